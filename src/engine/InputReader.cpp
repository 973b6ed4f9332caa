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
// The pans are the view's (Dialogue); everything that changes the game goes through the commands,
// and so through the gate while a text loads. A pan is never refused: the view may move while a
// load goes on.
#include <optional>

#include <algorithm>

#include "edit/CluePicker.h"
#include "engine/CellAtPoint.h"
#include "engine/Engine.h"

namespace kabefuda {

namespace {

// The move a press of button makes; none for the middle button.
std::optional<uint8_t> MoveKindOf(PointerButton button) {
  switch (button) {
    case PointerButton::Left: return mvTowardYellow;
    case PointerButton::Right: return mvTowardGreen;
    case PointerButton::Middle: return std::nullopt;
  }
  return std::nullopt;
}

struct CellStep {
  int Cols;
  int Rows;
};

// The view's move for an arrow key, one cell; none for any other key.
std::optional<CellStep> ArrowStep(Key key) {
  switch (key) {
    case Key::Left: return CellStep{-1, 0};
    case Key::Right: return CellStep{1, 0};
    case Key::Up: return CellStep{0, -1};
    case Key::Down: return CellStep{0, 1};
    default: return std::nullopt;
  }
}

constexpr int ShiftArrowCells = 10;
// Two digits typed within this make one clue.
constexpr double ClueTypingSeconds = 1.0;
constexpr double SecondsPerDay = 86400.0;

}  // namespace

void Engine::HandlePointer(const PointerEvent& event) {
  switch (event.Action) {
    case PointerAction::Press: ReadPress(event); return;
    case PointerAction::Move: ReadMovement(event); return;
    case PointerAction::Release: ReadRelease(event); return;
  }
}

void Engine::ReadPress(const PointerEvent& event) {
  HideCursor();
  if (event.Held.Ctrl) {
    ui_.PointerPanning = true;
    dialogue_.BeginDragPan();
    return;
  }
  ClearFrames();
  if (state_.Mode == ProgramMode::Editing && event.Button == PointerButton::Left) BeginEdgeDrag(event.At);
  if (state_.Mode != ProgramMode::Playing) return;
  const std::optional<Cell> cell = CellAtPoint(state_.board, event.At);
  if (!cell) return;
  if (const std::optional<uint8_t> kind = MoveKindOf(event.Button))
    ApplyMove(*kind, *cell);
  else
    Obey(&Engine::RunRefuseMove, *cell);
  // Also after a refused move: the warning belongs to whatever green cell was pressed.
  if (IsGreen(*cell)) TraceGreenChain(*cell);
}

void Engine::ReadMovement(const PointerEvent& event) {
  if (ui_.edit.Dragging) ContinueEdgeDrag(event.At);
  if (state_.Mode != ProgramMode::Playing) return;
  ClearMarks();
  const std::optional<Cell> cell = CellAtPoint(state_.board, event.At);
  if (cell && IsGreen(*cell)) TraceGreenChain(*cell);
  dialogue_.ShowCellPosition(cell);
}

void Engine::ReadRelease(const PointerEvent& event) {
  if (ui_.PointerPanning) {
    ui_.PointerPanning = false;
    dialogue_.EndDragPan();
    return;
  }
  if (state_.Mode != ProgramMode::Editing) return;
  if (event.Button == PointerButton::Left) EndEdgeDrag();
  if (event.Button != PointerButton::Right) return;
  if (const std::optional<Cell> cell = CellAtPoint(state_.board, event.At)) {
    BeginCluePick(*cell);
    dialogue_.OfferCluePicker(*cell);
  }
}

bool Engine::IsGreen(Cell cell) const { return state_.board.Cell(cell.Row, cell.Col).State == csGreen; }

void Engine::HandleKey(const KeyEvent& event) {
  if (event.Action == KeyAction::Release) {
    if (!event.AutoRepeat) dialogue_.EndKeyPan();
    return;
  }
  if (ui_.cursor.Shown) {
    ReadCursorKey(event);
    return;
  }
  const std::optional<CellStep> step = ArrowStep(event.Pressed);
  if (!step) return;
  const int cells = event.Held.Shift ? ShiftArrowCells : 1;
  dialogue_.PanByCells(step->Cols * cells, step->Rows * cells);
}

void Engine::HandleBoardFocus(bool gained) {
  if (gained)
    ShowCursorAt(ui_.cursor.At);
  else
    HideCursor();
}

void Engine::ReadCursorKey(const KeyEvent& event) {
  const Cell at = ui_.cursor.At;
  const bool editing = state_.Mode == ProgramMode::Editing;
  // Any other key between two digits makes them two clues (a modifier alone is Other).
  if (DigitOf(event.Pressed) < 0 && event.Pressed != Key::Other) ui_.clueTyping = {};
  if (const std::optional<CellStep> step = ArrowStep(event.Pressed)) {
    if (editing && event.Held.Ctrl) {
      ToggleWallBeside(at, step->Rows, step->Cols);
      return;
    }
    const int cells = event.Held.Shift ? ShiftArrowCells : 1;
    ShowCursorAt({at.Row + step->Rows * cells, at.Col + step->Cols * cells});
    return;
  }
  switch (event.Pressed) {
    case Key::Home: ShowCursorAt(event.Held.Ctrl ? Cell{1, 1} : Cell{at.Row, 1}); return;
    case Key::End:
      ShowCursorAt({event.Held.Ctrl ? static_cast<int>(state_.board.Rows) : at.Row, state_.board.Cols});
      return;
    case Key::Escape: HideCursor(); return;
    default: break;
  }
  if (state_.Mode == ProgramMode::Playing) {
    if (event.Pressed == Key::Enter) PressCursorCell(mvTowardYellow);
    if (event.Pressed == Key::Space) PressCursorCell(mvTowardGreen);
    return;
  }
  if (!editing) return;
  if (const int digit = DigitOf(event.Pressed); digit >= 0 && !event.Held.Ctrl) {
    TypeClueDigit(at, digit);
    return;
  }
  switch (event.Pressed) {
    case Key::Delete:
    case Key::Backspace: SetClueByKey(at, ClueItemNone); return;
    case Key::F2:
    case Key::Menu:
      BeginCluePick(at);
      dialogue_.OfferCluePickerAtCursor(at);
      return;
    default: return;
  }
}

void Engine::ShowCursorAt(Cell cell) {
  cell.Row = std::clamp(cell.Row, 1, static_cast<int>(state_.board.Rows));
  cell.Col = std::clamp(cell.Col, 1, static_cast<int>(state_.board.Cols));
  ui_.cursor = {true, cell};
  dialogue_.ShowCursor(cell);
  if (state_.Mode != ProgramMode::Playing) return;
  ClearMarks();
  if (IsGreen(cell)) TraceGreenChain(cell);
  dialogue_.ShowCellPosition(cell);
}

void Engine::HideCursor() {
  if (!ui_.cursor.Shown) return;
  ui_.cursor.Shown = false;
  dialogue_.ShowCursor(std::nullopt);
  // The warning belonged to the cursor's cell; the pointer shows its own again when it moves.
  if (state_.Mode == ProgramMode::Playing) ClearMarks();
}

void Engine::PressCursorCell(uint8_t kind) {
  const Cell cell = ui_.cursor.At;
  ClearFrames();
  ApplyMove(kind, cell);
  if (IsGreen(cell)) TraceGreenChain(cell);
}

void Engine::ToggleWallBeside(Cell cell, int rows, int cols) {
  if (ui_.edit.Dragging) return;  // the pointer's drag owns the edges until its release
  const GridPos edge{GridPosOf(cell).R + rows, GridPosOf(cell).C + cols};
  if (!state_.board.IsInterior(edge.R, edge.C)) {
    dialogue_.Beep();
    return;
  }
  ClearFrames();
  // The midpoint of the edge, pressed and let go: the drag's own rules toggle it.
  const BoardPoint midpoint{static_cast<double>(edge.C - state_.board.Cols),
                            static_cast<double>(edge.R - state_.board.Rows)};
  BeginEdgeDrag(midpoint);
  if (ui_.edit.Dragging) EndEdgeDrag();
}

void Engine::TypeClueDigit(Cell cell, int digit) {
  const double now = dialogue_.Now();
  const ClueTyping before = ui_.clueTyping;
  ui_.clueTyping = {};
  const bool extends = before.FirstDigit >= 0 && before.At == cell &&
                       (now - before.Time) * SecondsPerDay <= ClueTypingSeconds &&
                       10 * before.FirstDigit + digit <= LargestPickedClue;
  if (extends) {
    SetClueByKey(cell, 10 * before.FirstDigit + digit);
    return;
  }
  // Only 1, 2 and 3 can begin a clue of two digits.
  if (digit >= 1 && 10 * digit <= LargestPickedClue) ui_.clueTyping = {digit, cell, now};
  SetClueByKey(cell, digit);
}

void Engine::SetClueByKey(Cell cell, int itemIndex) {
  ClearFrames();
  BeginCluePick(cell);
  ChooseClue(itemIndex);
}

}  // namespace kabefuda
