// The main window's controls as tests reach them: by the object names the program knows them by
// (ButtonOpen, PanelMasu, ...), through findChild, as assistive technology finds them. The window
// keeps its controls to itself; a name that finds nothing stops the program here rather than
// somewhere later.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "engine/Commands.h"
#include "platform/RadioGroup.h"

namespace kabefuda::testing {

template <typename Control>
Control* ControlOf(const QWidget& window, const char* name) {
  auto* control = window.findChild<Control*>(QString::fromLatin1(name));
  if (!control) {
    std::fprintf(stderr, "the window has no control named %s of that kind\n", name);
    std::abort();
  }
  return control;
}

inline QPushButton* ButtonOf(const QWidget& window, const char* name) { return ControlOf<QPushButton>(window, name); }
inline RadioGroup* ChoiceOf(const QWidget& window, const char* name) { return ControlOf<RadioGroup>(window, name); }
inline QFrame* PanelOf(const QWidget& window, const char* name) { return ControlOf<QFrame>(window, name); }
inline QLabel* LabelOf(const QWidget& window, const char* name) { return ControlOf<QLabel>(window, name); }
// The one-second clock timer.
inline QTimer* ClockTimerOf(const QWidget& window) { return ControlOf<QTimer>(window, "Timer"); }
// One tick of the clock timer, as if a second had passed: the timer's own signal, so that the tick
// goes where the timer's go.
inline void TickClock(const QWidget& window) { QMetaObject::invokeMethod(ClockTimerOf(window), "timeout"); }
// The help text held up by its button.
inline QPlainTextEdit* HelpTextOf(const QWidget& window) { return ControlOf<QPlainTextEdit>(window, "MemoSetsumei"); }

// Clicks the button of command id, found by the object name its row of the table of commands gives
// it, as the pointer does: nothing happens while the button is off.
inline void ClickCommand(const QWidget& window, CommandId id) { ButtonOf(window, CommandEntryOf(id).Button)->click(); }
// Runs what the row of command id runs when it is chosen, whether its button is on or not: how a
// test reaches a handler's own guard behind a button that is off.
inline void RunCommandRow(MainWindow& window, CommandId id) { CommandEntryOf(id).Run(window); }

// The command whose button is button, by its object name in the table of commands.
inline CommandId CommandIdOf(const QPushButton& button) {
  for (const CommandEntry& entry : CommandTable())
    if (entry.Button && button.objectName() == QLatin1String(entry.Button)) return entry.Id;
  std::fprintf(stderr, "no command has the button %s\n", qPrintable(button.objectName()));
  std::abort();
}

// The nine command buttons in the order of their bits in a command mask (Command).
inline std::array<QPushButton*, CommandCount> CommandButtonsOf(const QWidget& window) {
  static const char* const names[CommandCount] = {"ButtonOpen",  "ButtonNew",      "ButtonSave",    "ButtonStart", "ButtonUndo",
                                                  "ButtonPause", "ButtonContinue", "ButtonSaveAll", "ButtonOpenAll"};
  std::array<QPushButton*, CommandCount> buttons;
  for (int n = 0; n < CommandCount; ++n) buttons[n] = ButtonOf(window, names[n]);
  return buttons;
}

}  // namespace kabefuda::testing
