// The window's commands, each declared once: its identity, its button, the panel the button sits
// in and its place there, its caption, its shortcut keys, its tooltip, its accessible name, its line in the help
// window and (by its identity) its availability (engine/CommandAvailability.h). The buttons, the
// shortcuts, the tooltips, the accessible names and the help window's rows of commands all read
// this table (CommandTable.cpp); the keyboard table of the docs is checked against it by a test.
//
// A row also says what runs when the command is chosen (Run): the window binds every button's
// click and every key without a button to it once (MainWindow::ConnectCommands), each through
// the one place after which the buttons follow what the engine did (MainWindow::Dispatch).
// Adding a command: docs/developer.md, "Adding a command".
#pragma once

#include <QKeySequence>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <span>

#include "engine/CommandAvailability.h"

class QPushButton;
class QWidget;

namespace kabefuda {

class MainWindow;

// One of the program's own texts: its source text (marked for lupdate with QT_TRANSLATE_NOOP in
// the table) and the translation context it has always had, so that its translations still apply.
struct CommandText {
  const char* Context = nullptr;
  const char* Source = nullptr;

  bool IsEmpty() const { return Source == nullptr; }
  // In the language shown; empty when there is none.
  QString Translated() const;
};

// Where a command's line stands in the help window.
enum class HelpSection {
  None,
  // Among the window's keys: the keys, then what they do.
  Keys,
  // Among the added commands: the caption and the keys, then what the command does.
  Added,
};

// Where the button of a command of an added panel goes (CommandPanels.h): its row of the panel, the
// first at the top, and its size before its row's captions are fitted; a toggle stays down until it
// is pressed again. A row's buttons stand in the order of the table. The described buttons, and the
// live check's toggle (LiveCheck.h), are made and placed by their panels themselves.
struct ButtonPlace {
  int Row = 0;
  // None: the button is not made from its place.
  int Width = 0;
  int Height = 28;
  bool Toggle = false;
};

struct CommandEntry {
  CommandId Id;
  // The object names the program knows its button and the button's panel by; no button for a
  // command reached by its keys alone (the window connects its shortcut), and then the panel, if
  // any, is the one whose showing the key waits for (the key says nothing while it is hidden).
  const char* Button;
  const char* Panel;
  ButtonPlace Place{};
  // What choosing the command runs in the window: a click of its button, its keys. None for a
  // command its control runs itself (説明表示 held down, 自動検査's toggle, LiveCheck.h).
  void (*Run)(MainWindow& window) = nullptr;
  CommandText Caption;
  // The keys in Qt's portable form, "; " between two; none for a command reached by Tab alone.
  const char* Keys = nullptr;
  // The shortcut's object name when its keys are shared (the problem's and the game's 開く and 保存:
  // one shortcut clicking the first of their buttons that is shown); otherwise the button's name
  // with "Shortcut". A command without a button names its shortcut here.
  const char* SharedShortcut = nullptr;
  // The tooltip's text; the keys are added in brackets. None for a command without a button.
  CommandText Tooltip{};
  // Said by a screen reader in place of the caption; empty when the caption says it.
  CommandText AccessibleName{};
  HelpSection Help = HelpSection::None;
  // The help window's line: what the command does.
  CommandText HelpWhat{};
};

// Every command, in the order of the help window's lines.
std::span<const CommandEntry> CommandTable();
const CommandEntry& CommandEntryOf(CommandId id);

QList<QKeySequence> KeysOf(const CommandEntry& entry);
// The keys as the help window and the docs name them: "Ctrl+Shift+Z / Ctrl+Y".
QString KeysText(const CommandEntry& entry);
QString ShortcutNameOf(const CommandEntry& entry);
// The help window's line of entry, keys and what they do, in the language shown. Precondition:
// entry.Help is not None.
QString HelpKeysOf(const CommandEntry& entry);

// The button of id, made from its row: its object name, caption, tooltip (with the keys) and
// accessible name, at bounds in parent; reached by the pointer, by its shortcut and by Tab (the
// keyboard focus by Tab alone: a click leaves it where it was).
QPushButton* MakeCommandButton(CommandId id, QRect bounds, QWidget* parent);
// The same of size, for a panel's layout to place (CommandPanels.h).
QPushButton* MakeCommandButton(CommandId id, QSize size, QWidget* parent);

// The buttons of panel's commands made from their rows (their Place) as panel's children, by row of
// the panel, for its Build function to fit and lay out (FitCaptionsInRow, AddPanelRow): a command
// given a place in a panel is made there with no line of the panel's own.
QList<QList<QPushButton*>> MakePanelButtons(QWidget& panel);

// The shortcuts of the table on window, one a key (a shared key is one shortcut over the buttons
// that share it): each clicks the first of its buttons that is shown and on, so that a key does just what
// the click would do there and then, and nothing while its button is hidden (its panel not on
// show) or off. When buttons are shown but all off, the key tells sayWhyOff the command of the
// last of them (the described button behind an added one sharing its key: 保存 behind 上書き保存),
// so that the window says why; a key whose buttons are all hidden tells nothing. The shortcut of
// a command without a button is made and left for the window to connect. Precondition: every
// button of the table is a child of window.
void AddCommandShortcuts(QWidget* window, std::function<void(CommandId)> sayWhyOff);

// Whether the key of entry, a command without a button, reaches it now: its panel, if it has one,
// is on show in window.
bool KeyReachesCommand(const CommandEntry& entry, const QWidget& window);

}  // namespace kabefuda
