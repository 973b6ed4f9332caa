// The added panels, their rows and the fitting of their captions (CommandPanels.h).
#include "app/CommandPanels.h"

#include <QBoxLayout>
#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QVariant>
#include <algorithm>

namespace kabefuda {

namespace {
// The bottom edge of the panel's last row, kept on the panel for the row that comes next.
const char* const RowsBottom = "kabefudaRowsBottom";
const char* const Side = "kabefudaPanelSide";
}  // namespace

void SetPanelSide(QWidget& panel, PanelSide side) { panel.setProperty(Side, static_cast<int>(side)); }

PanelSide SideOf(const QWidget& panel) { return static_cast<PanelSide>(panel.property(Side).toInt()); }

QFrame* MakeAddedPanel(const QString& name, PanelSide side, QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  SetPanelSide(*panel, side);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setFixedHeight(36);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, PanelColour);
  panel->setPalette(palette);
  panel->setAutoFillBackground(true);
  panel->hide();
  return panel;
}

void AddPanelRow(QFrame& panel, const QList<QWidget*>& widgets, RowPlace place) {
  auto* column = qobject_cast<QVBoxLayout*>(panel.layout());
  const int frame = panel.frameWidth();
  if (!column) {
    column = new QVBoxLayout(&panel);
    // The frame already insets the layout's room; nothing more is kept at the edges.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);
    panel.setProperty(RowsBottom, frame);
  }
  const int above = panel.property(RowsBottom).toInt();
  auto* row = new QHBoxLayout;
  row->setSpacing(place.Gap);
  row->setContentsMargins(place.Left - frame, 0, 0, 0);
  int height = 0;
  int left = place.Left;
  for (QWidget* widget : widgets) {
    widget->setFixedSize(widget->size());
    height = std::max(height, widget->height());
    row->addWidget(widget, 0, Qt::AlignTop);
    // Where the layout will put it: a layout places nothing while its panel is hidden, and a
    // hidden panel has no width of its own yet.
    widget->move(left, place.Top);
    left += widget->width() + place.Gap;
  }
  row->addStretch(1);
  // Before the stretch that keeps the rows at the top.
  const int stretch = column->count() - 1;
  column->insertSpacing(stretch, place.Top - above);
  column->insertLayout(stretch + 1, row);
  panel.setProperty(RowsBottom, place.Top + height);
}

QList<QWidget*> ButtonRow(const QList<QList<QPushButton*>>& rows, qsizetype k) {
  const QList<QPushButton*> row = rows.value(k);
  return {row.begin(), row.end()};
}

void FitCaptionsInRow(const QList<QPushButton*>& buttons) {
  // Room the button's frame and a little air take beside its caption.
  constexpr int Padding = 8;
  constexpr int SmallestFont = 9;
  if (buttons.isEmpty()) return;
  const auto needed = [](const QFont& font, const QPushButton* button) {
    return QFontMetrics(font).horizontalAdvance(button->text()) + Padding;
  };
  bool fit = true;
  int room = 0;
  for (const QPushButton* button : buttons) {
    fit = fit && needed(button->font(), button) <= button->width();
    room += button->width();
  }
  if (fit) return;
  QFont font = buttons.front()->font();
  QList<int> widths;
  for (;;) {
    widths.clear();
    int total = 0;
    for (const QPushButton* button : buttons) total += widths.emplace_back(needed(font, button));
    if (total <= room || font.pixelSize() <= SmallestFont) {
      // What is left over goes to the buttons in turn, a pixel each.
      for (int k = 0; total < room; k = (k + 1) % static_cast<int>(widths.size()), ++total) ++widths[k];
      break;
    }
    font.setPixelSize(font.pixelSize() - 1);
  }
  for (int k = 0; k < buttons.size(); ++k) {
    buttons[k]->setFont(font);
    buttons[k]->resize(widths[k], buttons[k]->height());
  }
}

}  // namespace kabefuda
