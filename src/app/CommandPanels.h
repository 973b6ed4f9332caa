// The panels and buttons of the commands that sit below the described controls (redo, the view
// panel, the judge and hint panels): made alike, each button with a window shortcut named in its
// tooltip.
#pragma once

#include <QAction>
#include <QColor>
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
  // Like the nine command buttons: reached by the pointer and by shortcut, not by Tab.
  button->setFocusPolicy(Qt::ClickFocus);
  return button;
}

inline QString ShortcutText(const QList<QKeySequence>& keys) {
  QStringList texts;
  for (const QKeySequence& key : keys) texts << key.toString(QKeySequence::NativeText);
  return texts.join(QStringLiteral(" / "));
}

// A window action that clicks button on keys, and names the keys in the button's tooltip.
inline void AddShortcut(QWidget* window, QPushButton* button, const QList<QKeySequence>& keys, const QString& tooltip) {
  auto* action = new QAction(button->text(), window);
  action->setObjectName(button->objectName() + QStringLiteral("Shortcut"));
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, button, [button] { button->click(); });
  window->addAction(action);
  if (!tooltip.isEmpty()) button->setToolTip(tooltip + QStringLiteral(" (") + ShortcutText(keys) + QLatin1Char(')'));
}


}  // namespace kabefuda
