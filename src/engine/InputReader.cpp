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
//   any press without Ctrl     the cells a check or a hint framed go
//   keys                       an arrow pans the view one cell (ten with Shift); letting a key go
//                              ends a key pan (a held key repeats its press and release: only the
//                              real release counts); every other key does nothing
//
// The pans are the view's (Dialogue); everything that changes the game goes through the commands,
// and so through the gate while a text loads. A pan is never refused: the view may move while a
// load goes on.
#include <optional>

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
    case Key::Other: return std::nullopt;
  }
  return std::nullopt;
}

constexpr int ShiftArrowCells = 10;

}  // namespace

void Engine::HandlePointer(const PointerEvent& event) {
  switch (event.Action) {
    case PointerAction::Press: ReadPress(event); return;
    case PointerAction::Move: ReadMovement(event); return;
    case PointerAction::Release: ReadRelease(event); return;
  }
}

void Engine::ReadPress(const PointerEvent& event) {
  if (event.Held.Ctrl) {
    pointerPanning_ = true;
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
    Obey(&Engine::RunRefuseMove);
  // Also after a refused move: the warning belongs to whatever green cell was pressed.
  if (IsGreen(*cell)) TraceGreenChain(*cell);
}

void Engine::ReadMovement(const PointerEvent& event) {
  if (state_.edit.Dragging) ContinueEdgeDrag(event.At);
  if (state_.Mode != ProgramMode::Playing) return;
  ClearMarks();
  const std::optional<Cell> cell = CellAtPoint(state_.board, event.At);
  if (cell && IsGreen(*cell)) TraceGreenChain(*cell);
  dialogue_.ShowCellPosition(cell);
}

void Engine::ReadRelease(const PointerEvent& event) {
  if (pointerPanning_) {
    pointerPanning_ = false;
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
  const std::optional<CellStep> step = ArrowStep(event.Pressed);
  if (!step) return;
  const int cells = event.Held.Shift ? ShiftArrowCells : 1;
  dialogue_.PanByCells(step->Cols * cells, step->Rows * cells);
}

}  // namespace kabefuda
