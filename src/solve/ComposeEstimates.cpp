// What reasoning decides of a problem the maker is changing, over the whole board or estimated
// near a change: stages 2 to 5 try thousands of changes, and reasoning over the whole board for
// each made a big board take many minutes. The estimate reasons again only around the change, the
// cells further away keeping what reasoning decided before; it can be too kind, so every outcome
// it leads to is confirmed over the whole board by the stage that asked.
#include "solve/ComposeStages.h"

#include <algorithm>

namespace kabefuda::solve::composing {

bool IsDecided(const Colouring& colours) {
  return std::find(colours.begin(), colours.end(), csWhite) == colours.end();
}

// Reasoning alone decides every cell, leaving at most trialBudget cells to trial: plain
// reasoning first, which is much faster, then trial.
bool SolvesByReasoning(const Solver& solver, int trialBudget) {
  Colouring colours;
  if (!solver.Reason(false, colours)) return false;
  if (IsDecided(colours)) return true;
  int deductions = 0;
  return trialBudget > 0 && solver.Reason(true, colours, &deductions, trialBudget) && IsDecided(colours) &&
         deductions <= trialBudget;
}

int CountDecided(const Colouring& known) {
  return static_cast<int>(known.size()) - static_cast<int>(std::count(known.begin(), known.end(), csWhite));
}

int DecidedCells(const Solver& solver, int trialBudget, Colouring& known) {
  solver.Reason(false, known);
  const int cells = static_cast<int>(known.size()), decided = CountDecided(known);
  if (trialBudget == 0 || decided == cells || cells - decided > kFewCellsLeft) return decided;
  Colouring withTrial;
  int deductions = 0;
  solver.Reason(true, withTrial, &deductions, trialBudget);
  if (deductions > trialBudget) return decided;
  known = std::move(withTrial);
  return CountDecided(known);
}

// A solver that reasons over a whole large board answers the stop test, so that a cancel does
// not wait for it.
void LetStop(Solver& solver, const ComposeOptions& options) {
  if (options.Stop) solver.SetStopTest(options.Stop);
}

int DecidedCells(const Puzzle& p, const ComposeOptions& options, Colouring& known) {
  Solver solver(p, options.Reasoning);
  LetStop(solver, options);
  return DecidedCells(solver, options.TrialBudget, known);
}

namespace {

// The cells a change touched: where the room (its extent or clue) or the solution differs.
// False when nothing differs. The rooms of both lie in the order of their top-left cells, so one
// walk along the two lists finds the rooms that are new or changed, without looking at every cell.
bool ChangedBounds(const Puzzle& before, const Colouring& beforeSolution, const Puzzle& after,
                   const Colouring& afterSolution, Bounds& changed) {
  changed = {after.Rows, after.Cols, 0, 0};
  auto widen = [&](int top, int left, int bottom, int right) {
    changed = {std::min(changed.Top, top), std::min(changed.Left, left), std::max(changed.Bottom, bottom),
               std::max(changed.Right, right)};
  };
  auto same = [](const RoomRect& a, const RoomRect& b) {
    return a.Top == b.Top && a.Left == b.Left && a.Height == b.Height && a.Width == b.Width && a.Clue == b.Clue;
  };
  for (size_t i = 0, j = 0; j < after.Rooms.size();) {
    const RoomRect& room = after.Rooms[j];
    if (i < before.Rooms.size() && ComesFirst(before.Rooms[i], room)) {
      ++i;
      continue;
    }
    if (i == before.Rooms.size() || !same(before.Rooms[i], room))
      widen(room.Top, room.Left, room.Top + room.Height, room.Left + room.Width);
    if (i < before.Rooms.size() && !ComesFirst(room, before.Rooms[i])) ++i;
    ++j;
  }
  for (int v = 0; v < after.CellCount(); ++v)
    if (beforeSolution[v] != afterSolution[v]) widen(v / after.Cols, v % after.Cols, v / after.Cols + 1, v % after.Cols + 1);
  return changed.Top < changed.Bottom;
}

}  // namespace

// The cells of the box `around`, widened by kMargin on every side within the board.
std::vector<int> CellsNear(const Puzzle& p, const Bounds& around, int margin) {
  std::vector<int> cells;
  for (int r = std::max(0, around.Top - margin); r < std::min(p.Rows, around.Bottom + margin); ++r)
    for (int c = std::max(0, around.Left - margin); c < std::min(p.Cols, around.Right + margin); ++c)
      cells.push_back(p.Index(r, c));
  return cells;
}

// An estimate of the cells reasoning decides after a change: only the cells near the change
// are reasoned out again, and those further away keep what reasoning decided before (given as
// the new solution's colours). A change rarely reaches far, and reasoning over the whole board
// for each of thousands of tries is what made composing big boards slow. The estimate can run
// ahead of the truth, so its callers confirm with reasoning over the whole board.
int DecidedNearChange(const Puzzle& before, const Colouring& beforeSolution, const Colouring& beforeKnown,
                      const Puzzle& after, const Colouring& afterSolution, Colouring& afterKnown, Rules rules,
                      int margin) {
  Bounds changed;
  if (!ChangedBounds(before, beforeSolution, after, afterSolution, changed)) {
    afterKnown = beforeKnown;
    return CountDecided(afterKnown);
  }
  Colouring start(after.CellCount(), csWhite);
  for (int v = 0; v < after.CellCount(); ++v)
    if (beforeKnown[v] != csWhite) start[v] = afterSolution[v];
  const Solver solver(after, rules);
  if (!solver.ReasonAround(start, CellsNear(after, changed, margin), afterKnown)) return 0;  // givens are a solution's
  return CountDecided(afterKnown);
}

// The cells around room k that judging a change to it reasons over again.
std::vector<int> CellsNearRoom(const Puzzle& p, int k) {
  const RoomRect& room = p.Rooms[k];
  return CellsNear(p, {room.Top, room.Left, room.Top + room.Height, room.Left + room.Width}, kJudgeMargin);
}

// Whether reasoning, estimated near room k, still decides every cell of a solved problem.
bool DecidedNearRoom(const Solver& solver, const Puzzle& p, const Colouring& solution, int k) {
  Colouring known;
  return solver.ReasonAround(solution, CellsNearRoom(p, k), known) && IsDecided(known);
}

// The cells within kMargin rows and columns of a cell known leaves open.
std::vector<char> NearOpenCells(const Puzzle& p, const Colouring& known) {
  std::vector<char> near(p.CellCount(), 0);
  for (int v = 0; v < p.CellCount(); ++v)
    if (known[v] == csWhite)
      for (int w : CellsNear(p, {v / p.Cols, v % p.Cols, v / p.Cols + 1, v % p.Cols + 1})) near[w] = 1;
  return near;
}

}  // namespace kabefuda::solve::composing
