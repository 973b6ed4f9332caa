// The benchmark boards. Composed problems come with five variants each; the layouts of the hard
// kinds are drawn here, each from a fixed seed, and take their clues from a colouring that keeps
// the rules (or, where none can exist, every rule but connectivity).
#include "BenchBoards.h"

#include <algorithm>
#include <memory>

#include "BoardKinds.h"
#include "solve/Generator.h"
#include "solve/Judge.h"

namespace kabefuda::composer {

using namespace kabefuda::solve;

namespace {

std::string SizeStem(int rows, int cols) { return std::to_string(rows) + "x" + std::to_string(cols); }

VerdictKind VerdictOf(const Puzzle& p) {
  auto board = std::make_unique<Board>();
  BoardFromPuzzle(p, *board);
  return Judge(*board).Kind;
}

void SetClues(Puzzle& p, const Colouring& colours) {
  for (RoomRect& room : p.Rooms) room.Clue = 0;
  for (int v = 0; v < p.CellCount(); ++v)
    if (colours[v] == csGreen) ++p.Rooms[p.RoomOf[v]].Clue;
  for (RoomRect& room : p.Rooms) room.Clue = std::min(room.Clue, kMaxClue);
}

// Variants of a composed problem: the problem itself (unique), with every clue given, with clues
// dropped until a second solution appears, with one clue raised until there is no solution, and
// with no clue at all.
bool SendVariants(const BenchBoardSink& sink, const std::string& stem, const Puzzle& problem,
                  const Colouring& solution, uint64_t seed) {
  Random random(seed);
  if (!sink(stem + "-unique", problem)) return false;
  Puzzle rich = problem;
  SetClues(rich, solution);
  if (!sink(stem + "-clue-rich", rich)) return false;
  Puzzle several = problem;
  std::vector<int> order(several.Rooms.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
  random.Shuffle(order);
  for (int k : order) {
    if (several.Rooms[k].Clue == kNoClue) continue;
    several.Rooms[k].Clue = kNoClue;
    if (VerdictOf(several) == VerdictKind::Several) break;
  }
  if (!sink(stem + "-several", several)) return false;
  for (int k : order) {
    Puzzle none = problem;
    if (none.Rooms[k].Clue == kNoClue || none.Rooms[k].Clue >= kMaxClue) continue;
    ++none.Rooms[k].Clue;
    if (VerdictOf(none) != VerdictKind::None) continue;
    if (!sink(stem + "-none", none)) return false;
    break;
  }
  Puzzle poor = problem;
  for (RoomRect& room : poor.Rooms) room.Clue = kNoClue;
  return sink(stem + "-clue-poor", poor);
}

Puzzle Indexed(Puzzle p) {
  std::sort(p.Rooms.begin(), p.Rooms.end(),
            [](const RoomRect& a, const RoomRect& b) { return a.Top != b.Top ? a.Top < b.Top : a.Left < b.Left; });
  IndexRooms(p);
  return p;
}

// Rooms of one row spanning the board's width. On boards of more than a few rows no colouring
// keeps the rules (every column needs a green in every three rows, so a green's neighbour to the
// side is yellow with a green above or below it, and the greens chain corner to corner from one
// edge to another, cutting the yellow cells apart): a hard case of "no solution" whose proof
// needs the whole board. With columns for rows, the same holds across.
Puzzle StripeRooms(int rows, int cols, bool byRows) {
  Puzzle p;
  p.Rows = rows;
  p.Cols = cols;
  for (int k = 0; k < (byRows ? rows : cols); ++k)
    p.Rooms.push_back(byRows ? RoomRect{k, 0, 1, cols, kNoClue} : RoomRect{0, k, rows, 1, kNoClue});
  return Indexed(p);
}

// Lengths between least and most that add up to total (at least least).
std::vector<int> Pieces(int total, int least, int most, Random& random) {
  std::vector<int> pieces;
  while (total > 0) {
    std::vector<int> fits;
    for (int length = least; length <= std::min(most, total); ++length)
      if (total - length == 0 || total - length >= least) fits.push_back(length);
    const int length = fits.empty() ? total : fits[random.Below(static_cast<int>(fits.size()))];
    pieces.push_back(length);
    total -= length;
  }
  return pieces;
}

// Rows 1, 4, 7, ... are whole-width rooms; between them run bands of rooms two rows high and two
// or three cells wide. Every column needs a green near each whole-width row, those greens chain
// across the board, and each solution is a narrow pattern of gaps in the chains.
Puzzle BandedRooms(int rows, int cols, Random& random) {
  Puzzle p;
  p.Rows = rows;
  p.Cols = cols;
  for (int r = 0; r < rows;) {
    if (r % 3 == 0) {
      p.Rooms.push_back({r, 0, 1, cols, kNoClue});
      ++r;
      continue;
    }
    const int height = std::min(2, rows - r);
    int left = 0;
    for (int width : Pieces(cols, 2, 3, random)) {
      p.Rooms.push_back({r, left, height, width, kNoClue});
      left += width;
    }
    r += height;
  }
  return Indexed(p);
}

// Rooms of 3 x 3 up to 6 x 6 cells: columns of such widths, each cut into rooms of such heights.
Puzzle BigRooms(int rows, int cols, Random& random) {
  Puzzle p;
  p.Rows = rows;
  p.Cols = cols;
  int left = 0;
  for (int width : Pieces(cols, 3, 6, random)) {
    int top = 0;
    for (int height : Pieces(rows, 3, 6, random)) {
      p.Rooms.push_back({top, left, height, width, kNoClue});
      top += height;
    }
    left += width;
  }
  return Indexed(p);
}

// A colouring of a whole-column board that keeps every rule but connectivity, which no colouring
// of it can keep: in each row a green every second or third cell, never below another green.
Colouring ColumnColouring(int rows, int cols, Random& random) {
  Colouring colours(rows * cols, csYellow);
  auto free = [&](int r, int c) { return c < cols && (r == 0 || colours[(r - 1) * cols + c] != csGreen); };
  for (int r = 0; r < rows; ++r) {
    int c = random.Below(std::min(3, cols));
    if (!free(r, c)) c = c == 0 ? 1 : c - 1;
    for (;;) {
      colours[r * cols + c] = csGreen;
      if (c + 3 >= cols) break;
      const int step = 2 + random.Below(2);
      c += free(r, c + step) ? step : 5 - step;
    }
  }
  return colours;
}

// Clues for one room in every `every` (from a random start), from the given colouring.
Puzzle WithClues(const Puzzle& p, const Colouring& colours, int every, Random& random) {
  Puzzle clued = p;
  SetClues(clued, colours);
  const int start = random.Below(every);
  for (size_t k = 0; k < clued.Rooms.size(); ++k)
    if (static_cast<int>(k) % every != start) clued.Rooms[k].Clue = kNoClue;
  return clued;
}

// A solution of the clue-less board for the clues: the composer's colouring where it finds one,
// else the search's (bands leave so few that the colouring's greedy steps rarely find one).
bool SomeSolution(const Puzzle& p, Random& random, Colouring& colours) {
  if (MakeColouring(p, 27, random, colours)) return true;
  auto board = std::make_unique<Board>();
  BoardFromPuzzle(p, *board);
  const Verdict verdict = Judge(*board);
  if (verdict.Kind != VerdictKind::Several && verdict.Kind != VerdictKind::Unique) return false;
  colours = verdict.Solution;
  return true;
}

struct HardKind {
  const char* Name;
  int Rows, Cols;
  const char* Clues;  // "none", "few" (one room in ten), "half" or "all"
};

constexpr int kFew = 10;

bool SendHardKind(const BenchBoardSink& sink, const HardKind& kind, uint64_t seed) {
  Random random(seed);
  const std::string name = kind.Name, clues = kind.Clues;
  Puzzle rooms;
  if (name == "banded") rooms = BandedRooms(kind.Rows, kind.Cols, random);
  if (name == "big-rooms") rooms = BigRooms(kind.Rows, kind.Cols, random);
  if (name == "columns") rooms = StripeRooms(kind.Rows, kind.Cols, false);
  Puzzle board = rooms;
  if (clues != "none") {
    Colouring colours;
    if (name == "columns") colours = ColumnColouring(kind.Rows, kind.Cols, random);
    else if (!SomeSolution(rooms, random, colours)) return false;
    board = WithClues(rooms, colours, clues == "all" ? 1 : clues == "half" ? 2 : kFew, random);
  }
  return sink(SizeStem(kind.Rows, kind.Cols) + "-" + name + "-" + clues, board);
}

}  // namespace

bool MakeBenchBoards(const BenchBoardSink& sink) {
  const int sizes[][2] = {{10, 10}, {17, 17}, {31, 45}, {50, 64}};
  for (const auto& size : sizes) {
    ComposeOptions options;
    options.Rows = size[0];
    options.Cols = size[1];
    options.TrialBudget = 0;
    Composition result;
    if (!Compose(options, result)) return false;
    if (!SendVariants(sink, SizeStem(size[0], size[1]), result.Problem, result.Solution, 7)) return false;
  }
  Random random(126);
  Puzzle big = MakeRooms(MaxSide, MaxSide, random);
  Colouring colours;
  if (!MakeColouring(big, 27, random, colours)) return false;
  SetClues(big, colours);
  if (!sink("126x126-clue-rich", big)) return false;
  for (size_t k = 0; k < big.Rooms.size(); k += 2) big.Rooms[k].Clue = kNoClue;
  if (!sink("126x126-half-clues", big)) return false;
  if (!sink("50x64-row-rooms", StripeRooms(50, 64, true))) return false;
  if (!sink("126x126-row-rooms", StripeRooms(MaxSide, MaxSide, true))) return false;
  // Sizes from 31 x 40 to 126 x 126; no banded board of 126 x 126 with clues, as no solution of
  // its walls is known to take them from.
  const HardKind kinds[] = {
      {"banded", 31, 40, "none"},      {"banded", 31, 40, "few"},       {"banded", 40, 50, "none"},
      {"banded", 49, 64, "none"},      {"banded", 49, 64, "few"},       {"banded", 49, 64, "all"},
      {"banded", 64, 64, "none"},      {"banded", 64, 64, "few"},       {"banded", 126, 126, "none"},
      {"big-rooms", 50, 64, "none"},   {"big-rooms", 50, 64, "few"},    {"big-rooms", 50, 64, "all"},
      {"big-rooms", 126, 126, "none"}, {"big-rooms", 126, 126, "few"},  {"big-rooms", 126, 126, "all"},
      {"columns", 31, 40, "all"},      {"columns", 50, 64, "few"},      {"columns", 50, 64, "all"},
      {"columns", 126, 126, "few"},    {"columns", 126, 126, "half"},   {"columns", 126, 126, "all"},
      // Added later, at the end so that the boards above keep their seeds.
      {"banded", 31, 40, "all"},       {"big-rooms", 31, 40, "none"},   {"big-rooms", 31, 40, "few"},
      {"big-rooms", 31, 40, "all"},    {"columns", 31, 40, "none"},     {"columns", 50, 64, "none"},
      {"columns", 126, 126, "none"},
  };
  uint64_t seed = 2500;
  for (const HardKind& kind : kinds)
    if (!SendHardKind(sink, kind, ++seed)) return false;
  seed = 3500;
  for (const NamedKind& varied : VariedBenchKinds()) {
    Puzzle board;
    if (!MakeKindBoard(varied.Kind, ++seed, board) || !sink(varied.Stem, board)) return false;
  }
  return true;
}

}  // namespace kabefuda::composer
