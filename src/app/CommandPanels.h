// The panels and buttons of the commands that sit below the described controls (redo, the view
// panel, the judge and hint panels): made alike, each button with a window shortcut named in its
// tooltip.
#pragma once

#include <QAction>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QPalette>
#include <QKeySequence>
#include <QList>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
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

inline QPushButton* MakeAddedButton(const QString& name, const QString& caption, QRect bounds, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(bounds);
  // Like the nine command buttons: reached by the pointer, by shortcut and by Tab.
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

inline QString ShortcutText(const QList<QKeySequence>& keys) {
  QStringList texts;
  for (const QKeySequence& key : keys) texts << key.toString(QKeySequence::NativeText);
  return texts.join(QStringLiteral(" / "));
}

// The one maker of the window's shortcuts: an action named name that clicks, on keys, the first of
// buttons that is shown, so that a key does just what the click would do there and then, and
// nothing while its button is hidden (its panel not on show) or off. Each button's tooltip is its
// text of tooltips, with the keys named; fewer tooltips leave the rest as they are.
inline void AddShortcut(QWidget* window, const QString& name, const QList<QPushButton*>& buttons,
                        const QList<QKeySequence>& keys, const QStringList& tooltips) {
  auto* action = new QAction(buttons.front()->text(), window);
  action->setObjectName(name);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, window, [buttons] {
    for (QPushButton* button : buttons) {
      if (!button->isVisible()) continue;
      button->click();
      return;
    }
  });
  window->addAction(action);
  for (int k = 0; k < buttons.size() && k < tooltips.size(); ++k)
    buttons[k]->setToolTip(tooltips[k] + QStringLiteral(" (") + ShortcutText(keys) + QLatin1Char(')'));
}

// The same for one button, its action named after it; an empty tooltip leaves the button's own.
inline void AddShortcut(QWidget* window, QPushButton* button, const QList<QKeySequence>& keys, const QString& tooltip) {
  AddShortcut(window, button->objectName() + QStringLiteral("Shortcut"), {button}, keys,
              tooltip.isEmpty() ? QStringList() : QStringList{tooltip});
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
