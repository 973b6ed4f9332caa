// What the user does, as the engine reads it (InputReader.h): pointer
// events on the board and key events, with the buttons, keys and modifier keys the program knows.
// The window only converts its own events to these (pixels to board points, its key codes to
// Key); what they mean in each mode is decided in one place, engine/InputReader.h.
#pragma once

#include <cstdint>

#include "board/Positions.h"

namespace kabefuda {

// The modifier keys held during an event.
struct Modifiers {
  bool Shift = false;
  bool Ctrl = false;
};

enum class PointerButton : uint8_t { Left, Right, Middle };
enum class PointerAction : uint8_t { Press, Move, Release };

struct PointerEvent {
  PointerAction Action = PointerAction::Move;
  PointerButton Button = PointerButton::Left;  // the button pressed or let go; unused by a move
  Modifiers Held;
  BoardPoint At;  // where the pointer is on the board, in world units (board/Positions.h)
};

// The keys that mean something on the board; every other key is Other. The digits are in order,
// so that Digit0 + d is the key of digit d (DigitOf). Enter stands for either Enter key; Menu is
// the context-menu key.
enum class Key : uint8_t {
  Other,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Enter,
  Space,
  Escape,
  Delete,
  Backspace,
  F2,
  Menu,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
};

// The key of digit d. Precondition: 0 <= d <= 9.
inline constexpr Key DigitKey(int d) { return static_cast<Key>(static_cast<int>(Key::Digit0) + d); }
// The digit of a digit key, -1 for any other key.
inline constexpr int DigitOf(Key key) {
  const int d = static_cast<int>(key) - static_cast<int>(Key::Digit0);
  return d >= 0 && d <= 9 ? d : -1;
}
enum class KeyAction : uint8_t { Press, Release };

struct KeyEvent {
  KeyAction Action = KeyAction::Press;
  Key Pressed = Key::Other;
  Modifiers Held;
  bool AutoRepeat = false;  // a key held down repeats its press and release
};

}  // namespace kabefuda
