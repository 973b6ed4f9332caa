// PanelImage's controls: the zoom track bar, the two scroll bars and their layout around the board
// image. Painting is in BoardPainter.cpp, zoom and panning in ViewNavigation.cpp.
#include "view/BoardPanel.h"

#include <QScrollBar>
#include <QSlider>
#include <algorithm>

#include "view/PlotSurface.h"

namespace kabefuda {

namespace {

constexpr int TrackBarWidth = 33;
constexpr int ScrollBarThickness = 17;
// The scroll bars' range until the first board is fitted.
constexpr int InitialScrollMax = 100;

}  // namespace

BoardPanel::BoardPanel(const Board& board, QWidget* parent) : QWidget(parent), board_(board) {
  trackBarUnit_ = new QSlider(Qt::Vertical, this);
  trackBarUnit_->setObjectName(QStringLiteral("TrackBarUnit"));
  trackBarUnit_->setRange(3, 40);
  trackBarUnit_->setValue(20);
  trackBarUnit_->setPageStep(4);
  trackBarUnit_->setSingleStep(1);
  trackBarUnit_->setTickPosition(QSlider::TicksLeft);
  trackBarUnit_->setTickInterval(1);
  // The smallest zoom at the top, as the track bar the program was designed with shows it.
  trackBarUnit_->setInvertedAppearance(true);
  trackBarUnit_->setToolTip(tr("爪を移動すると拡大・縮小します"));
  trackBarUnit_->setAccessibleName(QStringLiteral("TrackBarUnit"));

  scrollBarTate_ = new QScrollBar(Qt::Vertical, this);
  scrollBarTate_->setObjectName(QStringLiteral("ScrollBarTate"));
  scrollBarTate_->setRange(0, InitialScrollMax);
  scrollBarTate_->setSingleStep(1);
  scrollBarTate_->setPageStep(1);
  scrollBarTate_->setAccessibleName(QStringLiteral("ScrollBarTate"));

  scrollBarYoko_ = new QScrollBar(Qt::Horizontal, this);
  scrollBarYoko_->setObjectName(QStringLiteral("ScrollBarYoko"));
  scrollBarYoko_->setRange(0, InitialScrollMax);
  scrollBarYoko_->setSingleStep(1);
  scrollBarYoko_->setPageStep(5);
  scrollBarYoko_->setAccessibleName(QStringLiteral("ScrollBarYoko"));

  connect(trackBarUnit_, &QSlider::valueChanged, this, [this] { TrackBarUnitChange(); });
  connect(scrollBarTate_, &QScrollBar::valueChanged, this, [this] { ScrollBarsScroll(); });
  connect(scrollBarYoko_, &QScrollBar::valueChanged, this, [this] { ScrollBarsScroll(); });
}

QRect BoardPanel::ImageBounds() const {
  const int w = std::max(width() - TrackBarWidth - ScrollBarThickness, 0);
  const int h = std::max(height() - ScrollBarThickness, 0);
  return QRect(TrackBarWidth, 0, w, h);
}

void BoardPanel::LayoutControls() {
  const int barsHeight = std::max(height() - ScrollBarThickness, 0);
  scrollBarYoko_->setGeometry(0, barsHeight, width(), ScrollBarThickness);
  trackBarUnit_->setGeometry(0, 0, TrackBarWidth, barsHeight);
  scrollBarTate_->setGeometry(std::max(width() - ScrollBarThickness, 0), 0, ScrollBarThickness, barsHeight);
  if (boardImage_) boardImage_->setGeometry(ImageBounds());
}

}  // namespace kabefuda
