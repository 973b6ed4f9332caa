// The panels of the commands that sit below the described controls (redo, the view panel, the
// judge and hint panels), made alike, and the fitting of their captions in a row. The buttons
// themselves are made from the table of commands (CommandTable.h).
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QPalette>
#include <QList>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

#include "app/WindowFonts.h"

namespace kabefuda {

// The inactive title bar colour the command panels are filled with.
inline const QColor PanelColour(0xBF, 0xCD, 0xDB);

// A framed panel of added commands in the command panels' colour, hidden until its mode shows it.
inline QFrame* MakeAddedPanel(const QString& name, QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setFixedHeight(36);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, PanelColour);
  panel->setPalette(palette);
  panel->setAutoFillBackground(true);
  panel->hide();
  return panel;
}

// Buttons side by side in one row keep the places they were given while every caption fits them
// (the Japanese ones do). When one does not, as a longer translation may, the row they span is
// shared in proportion to their captions, and their font shrinks a pixel at a time, down to 9
// pixels, until every caption fits. Precondition: buttons in order from left to right, fonts in
// pixels.
inline void FitCaptionsInRow(const QList<QPushButton*>& buttons) {
  // Room the button's frame and a little air take beside its caption.
  constexpr int Padding = 8;
  constexpr int SmallestFont = 9;
  if (buttons.isEmpty()) return;
  const auto needed = [](const QFont& font, const QPushButton* button) {
    return QFontMetrics(font).horizontalAdvance(button->text()) + Padding;
  };
  bool fit = true;
  for (const QPushButton* button : buttons) fit = fit && needed(button->font(), button) <= button->width();
  if (fit) return;
  const int left = buttons.front()->x(), right = buttons.back()->geometry().right();
  const int gap = buttons.size() > 1 ? buttons[1]->x() - buttons[0]->geometry().right() - 1 : 0;
  const int room = right - left + 1 - gap * static_cast<int>(buttons.size() - 1);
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
  int x = left;
  for (int k = 0; k < buttons.size(); ++k) {
    buttons[k]->setFont(font);
    buttons[k]->setGeometry(x, buttons[k]->y(), widths[k], buttons[k]->height());
    x += widths[k] + gap;
  }
}


}  // namespace kabefuda
