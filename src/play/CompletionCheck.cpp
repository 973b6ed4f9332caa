// The completion check and the mark queue it shares with the chain warning.
//
// A board is solved when no cell is white and every yellow cell is connected to the others
// through shared sides. The other rules need no test here: every step kept them, and with no
// white cell left they force each clue to be met exactly. Connectivity is tested by a flood over
// the yellow cells; when it reaches fewer cells than there are yellow cells, the reached area
// stays marked on the board to show the player which part is cut off.
//
// Marks are State + 3 on the cells pushed onto the queue. The queue is never shortened by
// popping, so entries 1..QueueLength are exactly the marked cells and ClearMarks restores them.
#include "app/Engine.h"

namespace kabefuda {

namespace {

constexpr const char* Congratulation = "　　お　め　で　と　う　　";

}  // namespace

void Engine::QueuePush(int r, int c) {
  // No flood or trace pushes a cell twice, so a board of at most 126 x 126 cells never comes near
  // the capacity; the guard only keeps a broken caller from writing past the queue, and stops one
  // entry short so that the 16-bit QueueRead cannot wrap to 0 after the last pop and loop forever.
  if (queue.QueueLength >= CellQueue::Capacity - 1) return;
  queue.QueueLength += 1;
  queue.Entries[queue.QueueLength] = CellQueue::Position{static_cast<int16_t>(r), static_cast<int16_t>(c)};
  board.Grid(r, c).State += 3;
  fx.DrawCell(r, c);
}

CellQueue::Position Engine::QueuePop() { return queue.Entries[queue.QueueRead++]; }

void Engine::FloodYellow(int r, int c) {
  queue.Restart();
  QueuePush(r, c);
  // First in, first out: the marks spread outward from the start cell as they are painted.
  while (queue.QueueRead <= queue.QueueLength) {
    const CellQueue::Position p = QueuePop();
    const int neighbours[4][2] = {{p.Row - 2, p.Col}, {p.Row + 2, p.Col}, {p.Row, p.Col - 2}, {p.Row, p.Col + 2}};
    for (const auto& n : neighbours)
      if (board.Grid(n[0], n[1]).State == csYellow) QueuePush(n[0], n[1]);
  }
  queue.ReachedCount = queue.QueueLength;
}

void Engine::ClearMarks() {
  while (queue.QueueLength > 0) {
    const CellQueue::Position p = queue.Entries[queue.QueueLength];
    queue.QueueLength -= 1;
    // A position listed for a larger board may lie on or beyond this board's ring: leave it.
    if (!board.IsInterior(p.Row, p.Col)) continue;
    int8_t& state = board.Grid(p.Row, p.Col).State;
    // A cell made white by a new start meanwhile stays white.
    if (state == csYellowReached)
      state = csYellow;
    else if (state >= csChainFree)
      state = csGreen;
    fx.DrawCell(p.Row, p.Col);
  }
}

void Engine::CheckSolved() {
  if (board.WhiteCount > 0) return;
  ClearMarks();
  // The first yellow cell in reading order. With no white cell and no green side neighbours, cell
  // (1, 1) or (1, 2) is yellow on any board two or more columns wide; this also finds a start on a
  // board one column wide. A board with no yellow cell at all is connected by itself.
  queue.ReachedCount = 0;
  bool flooded = false;
  for (int i = 1; i <= board.Rows && !flooded; ++i)
    for (int j = 1; j <= board.Cols && !flooded; ++j)
      if (board.Cell(i, j).State == csYellow) {
        FloodYellow(2 * i - 1, 2 * j - 1);
        flooded = true;
      }
  if (queue.ReachedCount < board.YellowCount) return;  // the reached area stays marked

  ClearMarks();
  SetTimerEnabled(false);
  fx.ShowMessage(Congratulation);
  SetCommandState(MaskSolved);
  // An equal time is no record; the stopped clock keeps the value of its last tick.
  if (clock.ElapsedSeconds < records.BestTime) UpdateRecord();
}

}  // namespace kabefuda
