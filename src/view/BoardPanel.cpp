// PanelImage's controls: the zoom slider, the two scroll bars and their layout around the board
// image. Painting is in BoardPainter.cpp, zoom and panning in ViewNavigation.cpp.
#include "view/BoardPanel.h"

#include <QScrollBar>
#include <QSlider>
#include <algorithm>

#include "view/BoardAccessibility.h"
#include "view/PlotSurface.h"

namespace kabefuda {

namespace {

constexpr int TrackBarWidth = 33;
constexpr int ScrollBarThickness = 17;
// The scroll bars' range until the first board is fitted.
constexpr int InitialScrollMax = 100;

}  // namespace

BoardPanel::BoardPanel(const Board& board, const CellMarks& marks, QWidget* parent)
    : QWidget(parent), board_(board), marks_(marks) {
  // Before the board image exists: Qt keeps the first accessible interface it makes for an object,
  // and the image's accessible name already asks for one.
  InstallBoardAccessibility();
  zoomSlider_ = new QSlider(Qt::Vertical, this);
  zoomSlider_->setObjectName(QStringLiteral("ZoomSlider"));
  zoomSlider_->setRange(3, 40);
  zoomSlider_->setValue(20);
  zoomSlider_->setPageStep(4);
  zoomSlider_->setSingleStep(1);
  zoomSlider_->setTickPosition(QSlider::TicksLeft);
  zoomSlider_->setTickInterval(1);
  // The smallest zoom at the top, as the track bar the program was designed with shows it.
  zoomSlider_->setInvertedAppearance(true);
  zoomSlider_->setToolTip(tr("爪を移動すると拡大・縮小します"));
  zoomSlider_->setAccessibleName(tr("拡大率"));
  zoomSlider_->setAccessibleDescription(tr("盤の拡大率．大きいほど盤が大きく見えます．盤の上で Ctrl+ホイールでも変わります"));

  verticalScrollBar_ = new QScrollBar(Qt::Vertical, this);
  verticalScrollBar_->setObjectName(QStringLiteral("VerticalScrollBar"));
  verticalScrollBar_->setRange(0, InitialScrollMax);
  verticalScrollBar_->setSingleStep(1);
  verticalScrollBar_->setPageStep(1);
  verticalScrollBar_->setAccessibleName(tr("縦スクロール"));
  verticalScrollBar_->setAccessibleDescription(tr("盤を上下に動かします．盤の上でホイールでも動きます"));

  horizontalScrollBar_ = new QScrollBar(Qt::Horizontal, this);
  horizontalScrollBar_->setObjectName(QStringLiteral("HorizontalScrollBar"));
  horizontalScrollBar_->setRange(0, InitialScrollMax);
  horizontalScrollBar_->setSingleStep(1);
  horizontalScrollBar_->setPageStep(5);
  horizontalScrollBar_->setAccessibleName(tr("横スクロール"));
  horizontalScrollBar_->setAccessibleDescription(tr("盤を左右に動かします．盤の上で Shift+ホイールでも動きます"));

  connect(zoomSlider_, &QSlider::valueChanged, this, [this] { ZoomChange(); });
  connect(verticalScrollBar_, &QScrollBar::valueChanged, this, [this] { ScrollBarsScroll(); });
  connect(horizontalScrollBar_, &QScrollBar::valueChanged, this, [this] { ScrollBarsScroll(); });
}

BoardPanel::~BoardPanel() = default;

QRect BoardPanel::ImageBounds() const {
  const int w = std::max(width() - TrackBarWidth - ScrollBarThickness, 0);
  const int h = std::max(height() - ScrollBarThickness, 0);
  return QRect(TrackBarWidth, 0, w, h);
}

void BoardPanel::LayoutControls() {
  const int barsHeight = std::max(height() - ScrollBarThickness, 0);
  horizontalScrollBar_->setGeometry(0, barsHeight, width(), ScrollBarThickness);
  zoomSlider_->setGeometry(0, 0, TrackBarWidth, barsHeight);
  verticalScrollBar_->setGeometry(std::max(width() - ScrollBarThickness, 0), 0, ScrollBarThickness, barsHeight);
  if (boardImage_) boardImage_->setGeometry(ImageBounds());
}

}  // namespace kabefuda
