// The varied kinds of benchmark board: room layouts drawn by a greedy tiling or along a path, and
// clues taken from a colouring that keeps every rule (the composer's colouring where it finds one,
// else a solution the search finds within a time limit).
#include "BoardKinds.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "solve/Judge.h"

namespace kabefuda::composer {

using namespace kabefuda::solve;

namespace {

constexpr int kLongestCorridorRoom = 12;  // corridor rooms keep small clues, as drawn ones do
constexpr double kTailExponent = 1.6;     // P(side >= s) = s^-1.6: side 1 two in three, 30 one in 230
constexpr int kCorridorPitch = 3;         // corridors run 3 cells apart, small rooms between
constexpr int kFew = 10;                  // one room in kFew keeps its clue
constexpr int kLayoutAttempts = 5;
// For the search's solution when the colouring fails. A layout whose search needs longer counts
// as one without a solution, so a machine many times slower could draw other boards.
constexpr double kSolutionSeconds = 20;

Puzzle Indexed(Puzzle p) {
  std::sort(p.Rooms.begin(), p.Rooms.end(),
            [](const RoomRect& a, const RoomRect& b) { return a.Top != b.Top ? a.Top < b.Top : a.Left < b.Left; });
  IndexRooms(p);
  return p;
}

// A number in (0, 1], evenly spread.
double Uniform(Random& random) { return (static_cast<double>(random.Next() >> 11) + 1) / 9007199254740992.0; }

// Lengths of 2 to most (1 only where the whole is 1) that add up to total.
std::vector<int> CorridorPieces(int total, int most, Random& random) {
  std::vector<int> pieces;
  while (total > 0) {
    int length = total <= most ? total : 2 + random.Below(most - 1);
    if (total - length == 1) length = length > 2 ? length - 1 : length + 1;
    length = std::min(length, total);
    pieces.push_back(length);
    total -= length;
  }
  return pieces;
}

// Fills every cell not yet covered with rooms, in reading order: from each first free cell a
// room of the sides drawn, cut down to the free cells to its right and below.
template <class DrawSides>
void FillGreedily(Puzzle& p, std::vector<char>& covered, DrawSides drawSides) {
  const int rows = p.Rows, cols = p.Cols;
  for (int v = 0; v < rows * cols; ++v) {
    if (covered[v]) continue;
    const int r = v / cols, c = v % cols;
    auto [height, width] = drawSides();
    width = std::max(1, std::min(width, cols - c));
    for (int k = 1; k < width; ++k)
      if (covered[v + k]) width = k;
    int rowsFree = 1;
    while (rowsFree < std::min(height, rows - r) &&
           std::none_of(covered.begin() + (r + rowsFree) * cols + c, covered.begin() + (r + rowsFree) * cols + c + width,
                        [](char x) { return x != 0; }))
      ++rowsFree;
    for (int dr = 0; dr < rowsFree; ++dr)
      std::fill(covered.begin() + (r + dr) * cols + c, covered.begin() + (r + dr) * cols + c + width, 1);
    p.Rooms.push_back({r, c, rowsFree, width, kNoClue});
  }
}

// Marks the cells of a path of side steps as corridor and cuts it into rooms: each straight leg
// of it into 1-wide pieces.
void AddCorridorPath(Puzzle& p, std::vector<char>& covered, const std::vector<int>& path, Random& random) {
  const int cols = p.Cols;
  size_t first = 0;
  while (first < path.size()) {
    size_t last = first;
    const int step = last + 1 < path.size() ? path[last + 1] - path[last] : 1;
    while (last + 1 < path.size() && path[last + 1] - path[last] == step) ++last;
    // A turn's cell ends the leg before it; the next leg starts after it.
    const bool across = step == 1 || step == -1;
    const int from = std::min(path[first], path[last]);
    int offset = 0;
    for (int piece : CorridorPieces(static_cast<int>(last - first + 1), kLongestCorridorRoom, random)) {
      const int v = from + offset * (across ? 1 : cols);
      p.Rooms.push_back(across ? RoomRect{v / cols, v % cols, 1, piece, kNoClue} : RoomRect{v / cols, v % cols, piece, 1, kNoClue});
      offset += piece;
    }
    for (size_t k = first; k <= last; ++k) covered[path[k]] = 1;
    first = last + 1;
  }
}

// Small rooms, 1 or 2 cells high and 1 to 3 wide, between the corridors.
std::pair<int, int> SmallRoomSides(Random& random) { return {1 + random.Below(2), 1 + random.Below(3)}; }

// A corridor along the top edge, down the right one, back along the bottom and up the left, each
// time round kCorridorPitch cells further in, until it meets itself; small rooms between its arms.
Puzzle SpiralLayout(int rows, int cols, Random& random) {
  Puzzle p;
  p.Rows = rows;
  p.Cols = cols;
  std::vector<int> path{0};
  const int steps[4] = {1, cols, -1, -cols};
  for (int leg = 0;; ++leg) {
    const int turn = leg / 2;
    const int length = leg % 2 == 0 ? cols - 1 - std::max(0, turn - 1) * kCorridorPitch : rows - 1 - turn * kCorridorPitch;
    if (length <= 0) break;
    for (int k = 0; k < length; ++k) path.push_back(path.back() + steps[leg % 4]);
  }
  std::vector<char> covered(rows * cols, 0);
  AddCorridorPath(p, covered, path, random);
  FillGreedily(p, covered, [&] { return SmallRoomSides(random); });
  return Indexed(p);
}

// A maze dug depth first from a random corner (long winding passages, few branches) on the
// cells of every pitch-th row and column and the passages between them; each straight run of
// passage is cut into 1-wide rooms (from each passage cell not yet in a room, the run to the
// right, else downwards, up to kLongestCorridorRoom cells), and small rooms fill the rest.
// Pitch 1 digs through every cell: every room is a corridor.
Puzzle MazeLayout(int rows, int cols, int pitch, Random& random) {
  const int n = rows * cols;
  std::vector<char> openRight(n, 0), openDown(n, 0), dug(n, 0);
  const int nodeRows = (rows - 1) / pitch + 1, nodeCols = (cols - 1) / pitch + 1;
  std::vector<char> reached(nodeRows * nodeCols, 0);
  std::vector<int> trail{random.Below(nodeRows * nodeCols)};
  reached[trail.back()] = 1;
  dug[(trail.back() / nodeCols) * pitch * cols + (trail.back() % nodeCols) * pitch] = 1;
  while (!trail.empty()) {
    const int node = trail.back(), i = node / nodeCols, j = node % nodeCols;
    std::vector<int> next;
    if (i > 0 && !reached[node - nodeCols]) next.push_back(node - nodeCols);
    if (i + 1 < nodeRows && !reached[node + nodeCols]) next.push_back(node + nodeCols);
    if (j > 0 && !reached[node - 1]) next.push_back(node - 1);
    if (j + 1 < nodeCols && !reached[node + 1]) next.push_back(node + 1);
    if (next.empty()) {
      trail.pop_back();
      continue;
    }
    const int to = next[random.Below(static_cast<int>(next.size()))];
    const int a = std::min(node, to), b = std::max(node, to);
    const int from = (a / nodeCols) * pitch * cols + (a % nodeCols) * pitch;
    const bool across = b != a + nodeCols;  // with one node a row, a + 1 lies below
    for (int k = 0; k < pitch; ++k) {
      const int v = from + k * (across ? 1 : cols);
      (across ? openRight : openDown)[v] = 1;
      dug[v + (across ? 1 : cols)] = 1;
    }
    reached[to] = 1;
    trail.push_back(to);
  }
  Puzzle p;
  p.Rows = rows;
  p.Cols = cols;
  std::vector<char> covered(n, 0);
  for (int v = 0; v < n; ++v) {
    if (!dug[v] || covered[v]) continue;
    int across = 1, down = 1;
    while (across < kLongestCorridorRoom && openRight[v + across - 1] && !covered[v + across]) ++across;
    if (across == 1)
      while (down < kLongestCorridorRoom && openDown[v + (down - 1) * cols]) ++down;
    for (int k = 0; k < across; ++k) covered[v + k] = 1;
    for (int k = 0; k < down; ++k) covered[v + k * cols] = 1;
    p.Rooms.push_back({v / cols, v % cols, down, across, kNoClue});
  }
  FillGreedily(p, covered, [&] { return SmallRoomSides(random); });
  return Indexed(p);
}

// Rooms of a side s drawn with P(side >= s) = s^-kTailExponent (up to half the board's shorter
// side), the other side within half of it either way.
Puzzle LongTailLayout(int rows, int cols, Random& random) {
  Puzzle p;
  p.Rows = rows;
  p.Cols = cols;
  std::vector<char> covered(rows * cols, 0);
  const int largest = std::max(1, std::min(rows, cols) / 2);
  FillGreedily(p, covered, [&] {
    const int side = std::min(largest, static_cast<int>(std::pow(Uniform(random), -1 / kTailExponent)));
    const int other = std::max(1, side - side / 2 + random.Below(side + 1));
    return random.Below(2) ? std::pair{side, other} : std::pair{other, side};
  });
  return Indexed(p);
}

// Two to four rooms of a fifth to a third of the board's sides where they fit apart, among rooms
// of 1 to 3 cells a side.
Puzzle HugeRoomsLayout(int rows, int cols, Random& random) {
  Puzzle p;
  p.Rows = rows;
  p.Cols = cols;
  std::vector<char> covered(rows * cols, 0);
  auto side = [&](int length) { return std::max(1, length / 5 + random.Below(std::max(1, length / 3 - length / 5 + 1))); };
  const int wanted = 2 + random.Below(3);
  for (int placed = 0, tries = 0; placed < wanted && tries < 100; ++tries) {
    const int height = side(rows), width = side(cols);
    const int top = random.Below(rows - height + 1), left = random.Below(cols - width + 1);
    bool free = true;
    for (int r = top; r < top + height && free; ++r)
      for (int c = left; c < left + width && free; ++c) free = !covered[r * cols + c];
    if (!free) continue;
    for (int r = top; r < top + height; ++r) std::fill(covered.begin() + r * cols + left, covered.begin() + r * cols + left + width, 1);
    p.Rooms.push_back({top, left, height, width, kNoClue});
    ++placed;
  }
  FillGreedily(p, covered, [&] { return std::pair{1 + random.Below(3), 1 + random.Below(3)}; });
  return Indexed(p);
}

// A colouring that keeps every rule but the clues: the composer's, else the search's.
bool SomeColouring(const Puzzle& rooms, Random& random, Colouring& colours) {
  if (MakeColouring(rooms, 27, random, colours)) return true;
  auto board = std::make_unique<Board>();
  BoardFromPuzzle(rooms, *board);
  Limits limits;
  limits.TimeLimitSeconds = kSolutionSeconds;
  limits.GradingSeconds = 0.01;
  const Verdict verdict = Judge(*board, limits);
  if (verdict.Kind != VerdictKind::Unique && verdict.Kind != VerdictKind::Several) return false;
  colours = verdict.Solution;
  return true;
}

// Each room's green count as its clue, in one room of every `every` from a random start; a room
// holding more greens than one clue character can say keeps no clue.
Puzzle CluesFrom(const Puzzle& rooms, const Colouring& colours, int every, Random& random) {
  Puzzle p = rooms;
  std::vector<int> greens(p.Rooms.size(), 0);
  for (int v = 0; v < p.CellCount(); ++v)
    if (colours[v] == csGreen) ++greens[p.RoomOf[v]];
  const int start = random.Below(every);
  for (size_t k = 0; k < p.Rooms.size(); ++k)
    p.Rooms[k].Clue = static_cast<int>(k) % every == start && greens[k] <= kMaxClue ? greens[k] : kNoClue;
  return p;
}

// Raises or lowers one clue by one, to a count its room could still hold (at most every second
// cell green), so that no count alone settles the board.
void PutOneClueOffByOne(Puzzle& p, Random& random) {
  std::vector<std::pair<int, int>> changes;  // room, new clue
  for (size_t k = 0; k < p.Rooms.size(); ++k) {
    const RoomRect& room = p.Rooms[k];
    if (room.Clue == kNoClue) continue;
    if (room.Clue > 0) changes.push_back({static_cast<int>(k), room.Clue - 1});
    if (room.Clue < std::min(kMaxClue, (room.Size() + 1) / 2)) changes.push_back({static_cast<int>(k), room.Clue + 1});
  }
  if (changes.empty()) return;
  const auto [room, clue] = changes[random.Below(static_cast<int>(changes.size()))];
  p.Rooms[room].Clue = clue;
}

// Frees one cell of the solution that may take the other colour with every rule kept once its
// room's clue is gone, trying the smallest rooms first (a single cell's room frees nothing
// else). False when no cell may.
bool FreeOneCell(Puzzle& p, const Colouring& solution, Random& random) {
  std::vector<int> cells(p.CellCount());
  for (int v = 0; v < p.CellCount(); ++v) cells[v] = v;
  random.Shuffle(cells);
  std::stable_sort(cells.begin(), cells.end(),
                   [&](int a, int b) { return p.Rooms[p.RoomOf[a]].Size() < p.Rooms[p.RoomOf[b]].Size(); });
  Colouring other = solution;
  std::string why;
  for (int v : cells) {
    RoomRect& room = p.Rooms[p.RoomOf[v]];
    const int clue = room.Clue;
    room.Clue = kNoClue;
    other[v] = solution[v] == csGreen ? csYellow : csGreen;
    if (IsSolution(p, other, why)) return true;
    other[v] = solution[v];
    room.Clue = clue;
  }
  return false;
}

// The clues of the kind from the colouring; false when it frees no cell for OneCell.
bool GiveClues(Clues given, const Puzzle& rooms, const Colouring& colours, Random& random, Puzzle& board) {
  switch (given) {
    case Clues::None: board = rooms; return true;
    case Clues::Few: board = CluesFrom(rooms, colours, kFew, random); return true;
    case Clues::Half: board = CluesFrom(rooms, colours, 2, random); return true;
    case Clues::All: board = CluesFrom(rooms, colours, 1, random); return true;
    case Clues::OffByOne:
      board = CluesFrom(rooms, colours, 2, random);
      PutOneClueOffByOne(board, random);
      return true;
    case Clues::OneCell:
      board = CluesFrom(rooms, colours, 1, random);
      return FreeOneCell(board, colours, random);
  }
  return false;
}

}  // namespace

std::string KindName(Layout rooms, Clues given) {
  static const char* const layouts[] = {"spiral", "maze", "corridors", "long-tail", "huge-rooms", "composed"};
  static const char* const clues[] = {"none", "few", "half", "all", "off-by-one", "one-cell"};
  return std::string(layouts[static_cast<int>(rooms)]) + "-" + clues[static_cast<int>(given)];
}

Puzzle MakeLayout(Layout rooms, int rows, int cols, Random& random) {
  switch (rooms) {
    case Layout::Spiral: return SpiralLayout(rows, cols, random);
    case Layout::Maze: return MazeLayout(rows, cols, kCorridorPitch, random);
    case Layout::Corridors: return MazeLayout(rows, cols, 1, random);
    case Layout::LongTail: return LongTailLayout(rows, cols, random);
    case Layout::HugeRooms: return HugeRoomsLayout(rows, cols, random);
    case Layout::Composed: break;
  }
  return MakeRooms(rows, cols, random);
}

namespace {

// The composer's problem (a unique solution) at the kind's size, with the kind's clues.
bool MakeComposedBoard(const BoardKind& kind, uint64_t seed, Puzzle& board) {
  ComposeOptions options;
  options.Rows = kind.Rows;
  options.Cols = kind.Cols;
  options.Seed = seed;
  options.TrialBudget = 0;
  Composition composed;
  if (!Compose(options, composed)) return false;
  Random random(seed);
  // Freeing a cell and putting a clue off by one start from the problem's own clues, so that
  // only the change stands between the board and its one solution.
  if (kind.Given == Clues::OneCell) {
    board = composed.Problem;
    return FreeOneCell(board, composed.Solution, random);
  }
  if (kind.Given == Clues::OffByOne) {
    board = composed.Problem;
    PutOneClueOffByOne(board, random);
    return true;
  }
  Puzzle rooms = composed.Problem;
  for (RoomRect& room : rooms.Rooms) room.Clue = kNoClue;
  return GiveClues(kind.Given, rooms, composed.Solution, random, board);
}

}  // namespace

bool MakeKindBoard(const BoardKind& kind, uint64_t seed, Puzzle& board) {
  if (kind.Rooms == Layout::Composed) return MakeComposedBoard(kind, seed, board);
  Random random(seed);
  // Narrow boards of corridors often have no solution at all, and a small board may have no
  // cell to free: another layout then.
  for (int attempt = 1; attempt <= kLayoutAttempts; ++attempt) {
    const Puzzle rooms = MakeLayout(kind.Rooms, kind.Rows, kind.Cols, random);
    if (kind.Given == Clues::None) {
      board = rooms;
      return true;
    }
    Colouring colours;
    if (SomeColouring(rooms, random, colours) && GiveClues(kind.Given, rooms, colours, random, board)) return true;
  }
  return false;
}

std::vector<NamedKind> VariedBenchKinds() {
  const BoardKind kinds[] = {
      {Layout::Spiral, Clues::None, 126, 126},      {Layout::Spiral, Clues::Few, 20, 20},
      {Layout::Spiral, Clues::Few, 64, 64},         {Layout::Spiral, Clues::Few, 126, 126},
      {Layout::Spiral, Clues::All, 126, 126},       {Layout::Spiral, Clues::Few, 8, 126},
      {Layout::Maze, Clues::None, 126, 126},        {Layout::Maze, Clues::Few, 20, 20},
      {Layout::Maze, Clues::Few, 64, 64},           {Layout::Maze, Clues::Few, 126, 126},
      {Layout::Maze, Clues::All, 126, 126},         {Layout::Maze, Clues::Few, 8, 126},
      {Layout::Spiral, Clues::Half, 126, 5},         {Layout::Maze, Clues::OneCell, 126, 126},
      {Layout::Corridors, Clues::None, 20, 20},     {Layout::Corridors, Clues::None, 126, 126},
      {Layout::Corridors, Clues::None, 5, 126},
      {Layout::LongTail, Clues::Half, 50, 64},      {Layout::LongTail, Clues::Few, 126, 126},
      {Layout::LongTail, Clues::All, 126, 126},     {Layout::HugeRooms, Clues::Few, 126, 5},
      {Layout::LongTail, Clues::OffByOne, 64, 64},  {Layout::LongTail, Clues::OffByOne, 126, 126},
      {Layout::LongTail, Clues::OneCell, 50, 64},   {Layout::LongTail, Clues::OneCell, 126, 126},
      {Layout::HugeRooms, Clues::Few, 64, 64},      {Layout::HugeRooms, Clues::Few, 126, 126},
      {Layout::HugeRooms, Clues::None, 126, 126},   {Layout::HugeRooms, Clues::OffByOne, 126, 126},
      {Layout::Composed, Clues::OneCell, 50, 64},   {Layout::Composed, Clues::OneCell, 126, 126},
      {Layout::Composed, Clues::OffByOne, 50, 64},  {Layout::Composed, Clues::OffByOne, 126, 126},
  };
  std::vector<NamedKind> named;
  for (const BoardKind& kind : kinds)
    named.push_back({std::to_string(kind.Rows) + "x" + std::to_string(kind.Cols) + "-" + KindName(kind.Rooms, kind.Given), kind});
  return named;
}

}  // namespace kabefuda::composer
