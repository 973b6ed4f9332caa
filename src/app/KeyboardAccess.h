// The window by keyboard alone: which control a key goes to and the order of Tab
// (KeyboardAccess.cpp); the commands' shortcuts are made from the table of commands
// (CommandTable.h).
#pragma once

class QKeyEvent;
class QWidget;

namespace kabefuda {

// Where a key the form previews goes:
//   Engine       the engine's input reader (engine/InputReader.cpp): an arrow pans the board
//   Control      on to the control it was sent to (Tab, Space, a radio item's arrows, ...)
//   Swallowed    nowhere (an arrow that went past the end of a radio group)
//   PressButton  the button it was sent to is clicked (Enter)
enum class KeyRoute { Engine, Control, Swallowed, PressButton };

// The route of key, sent to target, a widget of the main window; board is the board image.
//   Tab, Shift+Tab                 Control: the focus moves on
//   any key on the board           Engine, as it always was
//   an arrow on a radio item or    Control: the item's group or the slider takes it
//   the zoom slider
//   an arrow on a radio group      Swallowed: the group's last item passed it on
//   any other arrow                Engine: the board pans whatever has the focus (the window itself
//                                  at the start and after a click: KeyboardAccess.cpp)
//   Enter on a button or item      PressButton (its release Swallowed)
//   any other key                  Control: Space presses a focused button, as Qt's buttons do
KeyRoute RouteOfKey(const QWidget* target, const QWidget* board, const QKeyEvent& key);

}  // namespace kabefuda
