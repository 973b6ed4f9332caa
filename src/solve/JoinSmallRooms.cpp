// Stage 3 of the maker: the walk of stage 2 favours small rooms, which carry more information;
// rooms of one or two cells are then joined with a neighbour wherever reasoning still decides
// every cell, for a livelier board.
#include "solve/ComposeStages.h"

namespace kabefuda::solve::composing {

namespace {

// Joins are judged near each one (estimated) or over the whole board (exact).
// Rooms with their top-left cell marked in keepApart (when given) stay as they are.
void JoinSmallRooms(Puzzle& p, const Colouring& solution, const ComposeOptions& options, Random& random,
                    bool estimated, const std::vector<char>& keepApart) {
  for (int size : {1, 2}) {
    std::vector<int> corners;
    for (const RoomRect& room : p.Rooms)
      if (room.Size() == size) corners.push_back(p.Index(room.Top, room.Left));
    random.Shuffle(corners);
    for (int v : corners) {
      PollStop(options);
      const int k = p.RoomOf[v];
      if (p.Rooms[k].Size() != size || p.Index(p.Rooms[k].Top, p.Rooms[k].Left) != v) continue;
      if (!keepApart.empty() && keepApart[v]) continue;
      Puzzle candidate = p;
      if (!MergeRoom(candidate, solution, k, random, options.MaxRoomCells)) continue;
      Colouring known;
      const bool keeps = estimated ? DecidedNearChange(p, solution, solution, candidate, solution, known,
                                                       options.Reasoning, kJudgeMargin) == p.CellCount()
                                   : DecidedCells(candidate, options, known) == p.CellCount();
      if (keeps) p = std::move(candidate);
    }
  }
}

}  // namespace

// The walk favours small rooms, which carry more information. Joins rooms of one and two cells
// with a neighbour wherever reasoning still decides every cell, for a livelier board.
// Joins small rooms on estimates, which is fast; should the joins together leave cells open,
// they are made again without the joins near those cells, a few times over, and failing that
// (or when trial is wanted, which the estimate leaves out) with every join judged over the
// whole board, which on a large board takes many times as long.
void JoinSmallRooms(Puzzle& p, const Colouring& solution, const ComposeOptions& options, Random& random) {
  const Puzzle unjoined = p;
  const Random before = random;
  if (options.TrialBudget == 0) {
    constexpr int kTries = 4;
    std::vector<char> keepApart(p.CellCount(), 0);
    for (int tries = 0; tries < kTries; ++tries) {
      JoinSmallRooms(p, solution, options, random, true, keepApart);
      Colouring known;
      if (DecidedCells(p, options, known) == p.CellCount()) return;
      const std::vector<char> near = NearOpenCells(p, known);
      for (int v = 0; v < p.CellCount(); ++v) keepApart[v] = keepApart[v] || near[v];
      p = unjoined;
      random = before;
    }
  }
  JoinSmallRooms(p, solution, options, random, false, {});
}

}  // namespace kabefuda::solve::composing
