// The input reader: what a pointer event on the board and a key event mean, decided by Ctrl at a
// press, then by the mode, then by the button or the key. This is the only place that reads them.
//
//   pointer, Ctrl at a press   a drag pan, whatever the button and the mode; its release ends the
//                              pan and does nothing else
//   pointer, editing           left: press, drag and release toggle a run of edges; right release
//                              on a cell: the clue picker for that cell
//   pointer, playing           a press on a cell is one move: left toward yellow, right toward
//                              green, middle refused with the beep; a cell green afterwards has its
//                              chain traced (after a refused move too); every movement clears the
//                              marks, traces the chain of a green cell under the pointer and names
//                              the cell
//   pointer, idle              nothing, except that an edge drag already under way still follows
//   any press without Ctrl     the cells a check or a hint framed go; a cell cursor shown goes
//   keys, no cursor shown      an arrow pans the view one cell (ten with Shift); every other key
//                              does nothing
//   keys, releases             letting a key go ends a key pan (a held key repeats its press and
//                              release: only the real release counts)
//
// The cell cursor shows when the board gets the keyboard focus (row 1, column 1 the first time,
// afterwards where it was) and goes when it loses it, at a press of the pointer and at Escape.
// While it shows, in every mode:
//
//   arrow                      the cursor one cell that way (ten with Shift), held at the edge
//   Home / End                 the first / last cell of the cursor's row
//   Ctrl+Home / Ctrl+End       the first cell of the board / its last
//   Escape                     the cursor goes (the arrows pan again)
//
// and by mode, on the cursor's cell:
//
//   playing   Enter            the left button's press: a move toward yellow (green, white, yellow)
//             Space            the right button's press: a move toward green (yellow, white, green)
//             (moving)         the cell's chain warning and position, as under the pointer
//   editing   Ctrl+arrow       the wall on that side toggled, as a drag over that one edge does;
//                              the board's frame is no wall to toggle: the beep
//             digit            the clue of that digit; a second digit within a second after 1, 2
//                              or 3 makes 10 to 35 (the picker's largest), any other starts anew
//             Delete, Backspace  the clue removed (the picker's なし)
//             F2, Menu         the clue picker opened on the cell, for the arrows and Enter
//
// The pans are the view's (Dialogue); everything that changes the game goes through the commands
// of the engine's services, and so through the gate while a text loads. A pan is never refused:
// the view may move while a load goes on.
#pragma once

#include <cstdint>

#include "board/Positions.h"
#include "engine/Input.h"
#include "engine/EngineService.h"
#include "engine/Outcome.h"
#include "engine/Session.h"

namespace kabefuda {


class InputReader : private EngineService {
 public:
  InputReader(Engine& engine, Session& session);

  // What the pointer and the keys mean in the mode on show, decided here and nowhere else: a
  // press, a movement or a release on the board; a key pressed or let go anywhere in the window.
  // Each reaches the game through the services' commands and the view through the Dialogue.
  void HandlePointer(const PointerEvent& event);
  void HandleKey(const KeyEvent& event);
  // The board got (gained true) or lost the keyboard focus: the cell cursor shows on its cell, or
  // goes. A focus given by a click shows none (the window does not report it).
  void HandleBoardFocus(bool gained);
  // The cursor put on cell: shown there at once while it shows, else it shows there when the board
  // next gets the keyboard's focus. A check or a hint that frames cells puts it on the first.
  void PutCursorOn(Cell cell);
  // The cursor to the next cell a check or a hint framed (the previous one when back), round the
  // list in its order; to the first (the last) when it stands on none of them. False, and the
  // cursor where it was, when no cell is framed.
  bool StepThroughFramed(bool back);

 private:
  void ReadPress(const PointerEvent& event);
  void ReadMovement(const PointerEvent& event);
  void ReadRelease(const PointerEvent& event);
  bool IsGreen(Cell cell) const;
  // The keys while the cell cursor shows: moving it, and what its cell's keys mean by mode.
  void ReadCursorKey(const KeyEvent& event);
  // The cursor shown on cell, brought onto the board; while playing, its cell's chain warning
  // and position are shown as the pointer's are.
  void ShowCursorAt(Cell cell);
  void HideCursor();
  // The keys of the cursor's cell while playing: a move as the button's press makes it.
  void PressCursorCell(uint8_t kind);
  // The keys of the cursor's cell while editing.
  void ToggleWallBeside(Cell cell, int rows, int cols);
  void TypeClueDigit(Cell cell, int digit);
  void SetClueByKey(Cell cell, int itemIndex);
};

}  // namespace kabefuda
