// The input reader's rules, decided by Ctrl at a press, then by the mode, then by the button or
// the key (the table is in InputReader.h).
#include "engine/InputReader.h"

#include <algorithm>
#include <optional>

#include "edit/CluePicker.h"
#include "engine/CellAtPoint.h"
#include "engine/Engine.h"

namespace kabefuda {

namespace {

// The move a press of button makes; none for the middle button.
std::optional<uint8_t> MoveKindOf(PointerButton button) {
  // No value means the press is a refusal: ReadPress then calls RefuseMove instead of ApplyMove.
  switch (button) {
    case PointerButton::Left: return mvTowardYellow;
    case PointerButton::Right: return mvTowardGreen;
    case PointerButton::Middle: return std::nullopt;
  }
  return std::nullopt;
}

// Columns come first here, the reverse of Cell's order; negative steps go left and up.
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

// Used both for panning the view and for moving the cell cursor.
constexpr int ShiftArrowCells = 10;
// Two digits typed within this make one clue.
constexpr double ClueTypingSeconds = 1.0;
// Dialogue::Now counts in days, so the difference of two readings is multiplied by this before it
// is compared with seconds.
constexpr double SecondsPerDay = 86400.0;

}  // namespace

InputReader::InputReader(Engine& engine, Session& session) : EngineService(engine, session) {}

void InputReader::HandlePointer(const PointerEvent& event) {
  switch (event.Action) {
    case PointerAction::Press: ReadPress(event); return;
    case PointerAction::Move: ReadMovement(event); return;
    case PointerAction::Release: ReadRelease(event); return;
  }
}

void InputReader::ReadPress(const PointerEvent& event) {
  // Comes before the Ctrl test, so a press that only starts a pan puts the cursor away too.
  HideCursor();
  if (event.Held.Ctrl) {
    // Stays set until the next release, which ReadRelease takes as the end of the pan whatever its
    // button. Returning here also leaves the framed cells as they are.
    ui_.PointerPanning = true;
    view_.BeginDragPan();
    return;
  }
  engine_.Judge().ClearFrames();
  if (game_.Mode == ProgramMode::Editing && event.Button == PointerButton::Left) engine_.Edit().BeginEdgeDrag(event.At);
  if (game_.Mode != ProgramMode::Playing) return;
  const std::optional<Cell> cell = CellAtPoint(game_.board, event.At);
  if (!cell) return;
  if (const std::optional<uint8_t> kind = MoveKindOf(event.Button))
    engine_.Play().ApplyMove(*kind, *cell);
  else
    engine_.Play().RefuseMove(*cell);
  // Also after a refused move: the warning belongs to whatever green cell was pressed.
  if (IsGreen(*cell)) engine_.Play().TraceGreenChain(*cell);
}

void InputReader::ReadMovement(const PointerEvent& event) {
  // Asks for the drag and not the mode, so a drag begun while editing still follows the pointer if
  // the mode has changed since.
  if (ui_.edit.Dragging) engine_.Edit().ContinueEdgeDrag(event.At);
  if (game_.Mode != ProgramMode::Playing) return;
  // Cleared before the cell is looked up, so the old warning also goes when the pointer is off the
  // board or on a cell that is not green.
  engine_.Play().ClearMarks();
  const std::optional<Cell> cell = CellAtPoint(game_.board, event.At);
  if (cell && IsGreen(*cell)) engine_.Play().TraceGreenChain(*cell);
  view_.ShowCellPosition(cell);
}

void InputReader::ReadRelease(const PointerEvent& event) {
  // Tested before the mode, since a pan can begin in any mode; the early return keeps its release
  // from ending an edge drag or offering the picker.
  if (ui_.PointerPanning) {
    ui_.PointerPanning = false;
    view_.EndDragPan();
    return;
  }
  if (game_.Mode != ProgramMode::Editing) return;
  if (event.Button == PointerButton::Left) engine_.Edit().EndEdgeDrag();
  if (event.Button != PointerButton::Right) return;
  if (const std::optional<Cell> cell = CellAtPoint(game_.board, event.At)) {
    // ChooseClue is given an item but no cell, so the cell has to be set here before a choice can
    // be made.
    engine_.Edit().BeginCluePick(*cell);
    view_.OfferCluePicker(*cell);
  }
}

bool InputReader::IsGreen(Cell cell) const { return game_.board.Cell(cell.Row, cell.Col).State == csGreen; }

void InputReader::HandleKey(const KeyEvent& event) {
  if (event.Action == KeyAction::Release) {
    if (!event.AutoRepeat) view_.EndKeyPan();
    return;
  }
  // While the cursor shows, every key press goes to it, so the arrows below pan only when it is
  // hidden.
  if (ui_.cursor.Shown) {
    ReadCursorKey(event);
    return;
  }
  const std::optional<CellStep> step = ArrowStep(event.Pressed);
  if (!step) return;
  const int cells = event.Held.Shift ? ShiftArrowCells : 1;
  view_.PanByCells(step->Cols * cells, step->Rows * cells);
}

void InputReader::HandleBoardFocus(bool gained) {
  if (gained)
    ShowCursorAt(ui_.cursor.At);
  else
    HideCursor();
}

void InputReader::PutCursorOn(Cell cell) {
  if (ui_.cursor.Shown) {
    ShowCursorAt(cell);
    return;
  }
  // Stored as given: ShowCursorAt clamps it to the board when the cursor is next shown.
  ui_.cursor.At = cell;
}

bool InputReader::StepThroughFramed(bool back) {
  const std::vector<Cell>& framed = screen_.Framed;
  if (framed.empty()) return false;
  const auto n = static_cast<std::ptrdiff_t>(framed.size());
  const auto at = std::find(framed.begin(), framed.end(), ui_.cursor.At) - framed.begin();
  std::ptrdiff_t next = 0;
  // The search gives n when the cursor is on no framed cell. Otherwise n is added before the
  // remainder so that stepping back from the first cell does not go negative: with three cells,
  // back from 0 gives (-1 + 3) % 3 = 2, and forward from 2 gives (3 + 3) % 3 = 0.
  if (at == n)
    next = back ? n - 1 : 0;
  else
    next = ((back ? at - 1 : at + 1) + n) % n;
  PutCursorOn(framed[static_cast<size_t>(next)]);
  return true;
}

void InputReader::ReadCursorKey(const KeyEvent& event) {
  const Cell at = ui_.cursor.At;
  const bool editing = game_.Mode == ProgramMode::Editing;
  // Any other key between two digits makes them two clues (a modifier alone is Other).
  if (DigitOf(event.Pressed) < 0 && event.Pressed != Key::Other) ui_.clueTyping = {};
  if (const std::optional<CellStep> step = ArrowStep(event.Pressed)) {
    if (editing && event.Held.Ctrl) {
      ToggleWallBeside(at, step->Rows, step->Cols);
      return;
    }
    const int cells = event.Held.Shift ? ShiftArrowCells : 1;
    // The target may lie off the board; ShowCursorAt clamps it, so Shift+Up from row 3 asks for
    // row -7 and lands on row 1.
    ShowCursorAt({at.Row + step->Rows * cells, at.Col + step->Cols * cells});
    return;
  }
  switch (event.Pressed) {
    case Key::Home: ShowCursorAt(event.Held.Ctrl ? Cell{1, 1} : Cell{at.Row, 1}); return;
    case Key::End:
      ShowCursorAt({event.Held.Ctrl ? static_cast<int>(game_.board.Rows) : at.Row, game_.board.Cols});
      return;
    case Key::Escape: HideCursor(); return;
    default: break;
  }
  if (game_.Mode == ProgramMode::Playing) {
    if (event.Pressed == Key::Enter) PressCursorCell(mvTowardYellow);
    if (event.Pressed == Key::Space) PressCursorCell(mvTowardGreen);
    return;
  }
  if (!editing) return;
  // A digit with Ctrl held sets nothing: it falls to the switch below, which has no case for it.
  if (const int digit = DigitOf(event.Pressed); digit >= 0 && !event.Held.Ctrl) {
    TypeClueDigit(at, digit);
    return;
  }
  switch (event.Pressed) {
    case Key::Delete:
    case Key::Backspace: SetClueByKey(at, ClueItemNone); return;
    case Key::F2:
    case Key::Menu:
      engine_.Edit().BeginCluePick(at);
      view_.OfferCluePickerAtCursor(at);
      return;
    default: return;
  }
}

void InputReader::ShowCursorAt(Cell cell) {
  cell.Row = std::clamp(cell.Row, 1, static_cast<int>(game_.board.Rows));
  cell.Col = std::clamp(cell.Col, 1, static_cast<int>(game_.board.Cols));
  // The clamped cell is what is stored, so a position left over from a larger board is corrected
  // here.
  ui_.cursor = {true, cell};
  view_.ShowCursor(cell);
  if (game_.Mode != ProgramMode::Playing) return;
  engine_.Play().ClearMarks();
  if (IsGreen(cell)) engine_.Play().TraceGreenChain(cell);
  view_.ShowCellPosition(cell);
}

void InputReader::HideCursor() {
  // With no cursor on show the marks are left alone, as they may come from the pointer's last
  // movement.
  if (!ui_.cursor.Shown) return;
  ui_.cursor.Shown = false;
  view_.ShowCursor(std::nullopt);
  // The warning belonged to the cursor's cell; the pointer shows its own again when it moves.
  if (game_.Mode == ProgramMode::Playing) engine_.Play().ClearMarks();
}

void InputReader::PressCursorCell(uint8_t kind) {
  const Cell cell = ui_.cursor.At;
  engine_.Judge().ClearFrames();
  engine_.Play().ApplyMove(kind, cell);
  // Read after the move, so the cell's new state decides whether a chain is traced.
  if (IsGreen(cell)) engine_.Play().TraceGreenChain(cell);
}

void InputReader::ToggleWallBeside(Cell cell, int rows, int cols) {
  if (ui_.edit.Dragging) return;  // the pointer's drag owns the edges until its release
  // The edge is one grid step from the cell's own grid position; rows and cols are the arrow's
  // step, so one of them is zero.
  const GridPos edge{GridPosOf(cell).R + rows, GridPosOf(cell).C + cols};
  // Refused before the frames are cleared, so a key against the board's frame leaves them on show.
  if (!game_.board.IsInterior(edge.R, edge.C)) {
    dialogue_.Report(Outcome::Refusal());
    return;
  }
  engine_.Judge().ClearFrames();
  // The midpoint of the edge, pressed and let go: the drag's own rules toggle it.
  const BoardPoint midpoint{static_cast<double>(edge.C - game_.board.Cols),
                            static_cast<double>(edge.R - game_.board.Rows)};
  engine_.Edit().BeginEdgeDrag(midpoint);
  // BeginEdgeDrag may have started no drag, and then there is none to end.
  if (ui_.edit.Dragging) engine_.Edit().EndEdgeDrag();
}

// Each digit sets a clue at once instead of waiting for a second: 2 then 7 in time sets 2, then
// 27. With a largest clue of 35, 3 then 6 would make 36, so the 6 is set alone.
void InputReader::TypeClueDigit(Cell cell, int digit) {
  const double now = dialogue_.Now();
  // Copied and cleared first, so a digit that completes a clue leaves nothing pending and a third
  // digit starts anew.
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

// Sets the cell, then chooses the item for it, in that order. For a typed clue the item index is
// the number itself; ClueItemNone removes the clue.
void InputReader::SetClueByKey(Cell cell, int itemIndex) {
  engine_.Judge().ClearFrames();
  engine_.Edit().BeginCluePick(cell);
  engine_.Edit().ChooseClue(itemIndex);
}

}  // namespace kabefuda
