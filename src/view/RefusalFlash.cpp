// A refused move seen and heard: besides the beep, the cell flashes for half a second in a red
// frame over a light red wash, painted over the board on screen only (never into its picture, a
// file or a print), and the board's accessible description carries the reason, which a screen
// reader reads out as the description of the focused board changes (the board's own description
// comes back after it). Qt 6.4 has no announcement
// event of its own; an Alert event is raised as well for the tools that listen for one.
#include <QAccessible>
#include <QPainter>
#include <QPen>
#include <QTimer>
#include <algorithm>

#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

namespace {

constexpr int FlashMilliseconds = 500;
const QColor FlashFrame(0xE0, 0x00, 0x00);
const QColor FlashWash(0xFF, 0x40, 0x40, 0x70);

}  // namespace

void BoardPanel::ShowRefusal(QPoint cell, const QString& why) {
  if (!boardImage_) return;
  if (!flashTimer_) {
    flashTimer_ = new QTimer(this);
    flashTimer_->setObjectName(QStringLiteral("RefusalFlashTimer"));
    flashTimer_->setSingleShot(true);
    flashTimer_->setInterval(FlashMilliseconds);
    connect(flashTimer_, &QTimer::timeout, this, &BoardPanel::EndFlash);
  }
  // The board's own description comes back when the flash ends.
  if (!flashedCell_) restingDescription_ = boardImage_->accessibleDescription();
  flashedCell_ = cell;
  UpdateOverlay();
  flashTimer_->start();
  boardImage_->setAccessibleDescription(why);
  QAccessibleEvent alert(boardImage_, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void BoardPanel::EndFlash() {
  flashedCell_.reset();
  UpdateOverlay();
  if (boardImage_) boardImage_->setAccessibleDescription(restingDescription_);
}

void BoardPanel::PaintFlash(QPainter& painter) const {
  if (!flashedCell_) return;
  const QRect cell = CellPixels(*flashedCell_);
  painter.fillRect(cell, FlashWash);
  const int width = std::max(2, cell.width() / 8);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(FlashFrame, width));
  painter.drawRect(cell.adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2));
}

}  // namespace kabefuda
