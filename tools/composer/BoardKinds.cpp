// The varied kinds of benchmark board: room layouts drawn by a greedy tiling or along a path, and
// clues taken from a colouring that keeps every rule (the composer's colouring where it finds one,
// else a solution the search finds within a time limit). Unique problems are made from the
// colouring as the composer makes its own: the rooms cut where they let another solution in, then
// clues taken away while the search finds the solution the only one.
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
// For each judgement while a unique problem is made: the slowest so far took 5.5 s (a 126 x 126
// board of long-tailed rooms, every room numbered, several solutions), so that a machine several
// times slower makes the same problems.
constexpr double kUniqueJudgementSeconds = 60;
// Judgements spent taking clues away from a unique problem: on a 126 x 126 board each takes a few
// hundredths of a second to a second, so the problems keep more clues than the composer's would.
constexpr int kClueRemovalJudgements = 400;
constexpr int kClueRemovalBatches = 8;  // the first batch tries an eighth of the clues at once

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

// The verdict of the search on p, within kUniqueJudgementSeconds.
Verdict JudgeWithinTime(const Puzzle& p) {
  auto board = std::make_unique<Board>();
  BoardFromPuzzle(p, *board);
  Limits limits;
  limits.TimeLimitSeconds = kUniqueJudgementSeconds;
  limits.GradingSeconds = 0.01;
  return Judge(*board, limits);
}

// A straight cut of a room: across it above row At, or down it left of column At.
struct RoomCut {
  bool Across;
  int At;
};

// The piece of room before the cut (above or left of it) and the piece after it.
std::pair<RoomRect, RoomRect> PiecesOf(const RoomRect& room, const RoomCut& cut) {
  RoomRect first = room, second = room;
  if (cut.Across) {
    first.Height = cut.At - room.Top;
    second.Top = cut.At;
    second.Height = room.Height - first.Height;
  } else {
    first.Width = cut.At - room.Left;
    second.Left = cut.At;
    second.Width = room.Width - first.Width;
  }
  return {first, second};
}

int GreensIn(const Puzzle& p, const RoomRect& room, const Colouring& colours) {
  int greens = 0;
  for (int r = room.Top; r < room.Top + room.Height; ++r)
    for (int c = room.Left; c < room.Left + room.Width; ++c) greens += colours[p.Index(r, c)] == csGreen;
  return greens;
}

// The cuts of room in the order they are tried. First those that give the piece before them
// another green count in other than in ours, which keeps other out once both pieces are numbered:
// the one cutting off the smallest piece first, so that large rooms stay large. Then the others,
// from the middle of the room outwards: the pieces are smaller, and a later cut separates them.
std::vector<RoomCut> CutsToTry(const Puzzle& p, const RoomRect& room, const Colouring& ours, const Colouring& other) {
  struct Ranked {
    RoomCut Cut;
    bool Separates;
    int Rank;
  };
  std::vector<Ranked> ranked;
  for (const bool across : {true, false}) {
    const int from = across ? room.Top : room.Left, length = across ? room.Height : room.Width;
    for (int at = from + 1; at < from + length; ++at) {
      const RoomRect before = PiecesOf(room, {across, at}).first;
      const bool separates = GreensIn(p, before, ours) != GreensIn(p, before, other);
      const int smaller = std::min(at - from, from + length - at) * (across ? room.Width : room.Height);
      ranked.push_back({{across, at}, separates, separates ? smaller : -smaller});
    }
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return a.Separates != b.Separates ? a.Separates : a.Rank < b.Rank;
  });
  std::vector<RoomCut> cuts;
  for (const Ranked& r : ranked) cuts.push_back(r.Cut);
  return cuts;
}

// Whether the straight yellow run of colours through cell v, along its row or down its column,
// spans three rooms or more, rooms read from roomOf.
bool RunSpansThreeRooms(const Puzzle& p, const std::vector<int>& roomOf, const Colouring& colours, int v, bool alongRow) {
  const int r = v / p.Cols, c = v % p.Cols;
  auto cellAt = [&](int k) { return alongRow ? p.Index(r, k) : p.Index(k, c); };
  const int length = alongRow ? p.Cols : p.Rows;
  int first = alongRow ? c : r, last = first;
  while (first > 0 && colours[cellAt(first - 1)] == csYellow) --first;
  while (last + 1 < length && colours[cellAt(last + 1)] == csYellow) ++last;
  int rooms = 1;
  for (int k = first; k < last; ++k)
    if (roomOf[cellAt(k + 1)] != roomOf[cellAt(k)] && ++rooms >= 3) return true;
  return false;
}

// Cuts room k of rooms by cut as newRoom's number for the piece after it, in roomOf too, when
// colours still keeps every rule: only yellow runs across the cut line can now span a third
// room. False, with nothing changed, otherwise.
bool CutKeepingSolution(const Puzzle& p, std::vector<RoomRect>& rooms, std::vector<int>& roomOf, size_t k,
                        const RoomCut& cut, const Colouring& colours) {
  const auto [first, second] = PiecesOf(rooms[k], cut);
  const int newRoom = static_cast<int>(rooms.size());
  for (int r = second.Top; r < second.Top + second.Height; ++r)
    for (int c = second.Left; c < second.Left + second.Width; ++c) roomOf[p.Index(r, c)] = newRoom;
  bool kept = true;
  const int length = cut.Across ? second.Width : second.Height;
  // A cut across the room meets runs down the columns, a cut down it runs along the rows.
  for (int i = 0; i < length && kept; ++i) {
    const int b = cut.Across ? p.Index(second.Top, second.Left + i) : p.Index(second.Top + i, second.Left);
    const int a = cut.Across ? b - p.Cols : b - 1;
    if (colours[a] == csYellow && colours[b] == csYellow) kept = !RunSpansThreeRooms(p, roomOf, colours, b, !cut.Across);
  }
  if (!kept) {
    for (int r = second.Top; r < second.Top + second.Height; ++r)
      for (int c = second.Left; c < second.Left + second.Width; ++c) roomOf[p.Index(r, c)] = static_cast<int>(k);
    return false;
  }
  rooms[k] = first;
  rooms.push_back(second);
  return true;
}

// Every room's green count in colours as its clue, where one clue character holds it.
void GiveEveryClue(Puzzle& p, const Colouring& colours) {
  std::vector<int> greens(p.Rooms.size(), 0);
  for (int v = 0; v < p.CellCount(); ++v)
    if (colours[v] == csGreen) ++greens[p.RoomOf[v]];
  for (size_t k = 0; k < p.Rooms.size(); ++k) p.Rooms[k].Clue = greens[k] <= kMaxClue ? greens[k] : kNoClue;
}

// Cuts every room marked in differs by the first of its cuts to try, rules or not; then a
// colouring of the new rooms from the search: with every clue kept but those of the pieces and
// of the rooms beside them, else with only the large rooms kept yellow, else with no clue at all.
// False when it finds none.
bool CutAndColourAgain(Puzzle& p, const std::vector<char>& differs, Colouring& colours, const Colouring& other) {
  std::vector<RoomRect> rooms;
  std::vector<char> cut(p.CellCount(), 0);
  for (size_t k = 0; k < p.Rooms.size(); ++k) {
    if (!differs[k]) {
      rooms.push_back(p.Rooms[k]);
      continue;
    }
    const auto [first, second] = PiecesOf(p.Rooms[k], CutsToTry(p, p.Rooms[k], colours, other).front());
    rooms.push_back(first);
    rooms.push_back(second);
    for (int v = 0; v < p.CellCount(); ++v) cut[v] = cut[v] || p.RoomOf[v] == static_cast<int>(k);
  }
  p.Rooms = std::move(rooms);
  p = Indexed(p);
  std::vector<char> unclued(p.Rooms.size(), 0);
  for (int v = 0; v < p.CellCount(); ++v) {
    if (!cut[v]) continue;
    unclued[p.RoomOf[v]] = 1;
    for (int w : SideNeighbours(p, v))
      if (w >= 0) unclued[p.RoomOf[w]] = 1;
  }
  // Large rooms kept yellow stay so (ColouringWithLargeRoomsYellow).
  auto keptYellow = [](const RoomRect& room) { return room.Clue == 0 && room.Size() > kMaxRoomCells; };
  for (size_t k = 0; k < p.Rooms.size(); ++k)
    if (unclued[k] && !keptYellow(p.Rooms[k])) p.Rooms[k].Clue = kNoClue;
  for (int pass = 0; pass < 3; ++pass) {
    for (RoomRect& room : p.Rooms)
      if (pass == 2 || (pass == 1 && !keptYellow(room))) room.Clue = kNoClue;
    const Verdict verdict = JudgeWithinTime(p);
    if (verdict.Kind == VerdictKind::Unique || verdict.Kind == VerdictKind::Several) {
      colours = verdict.Solution;
      return true;
    }
  }
  return false;
}

// Every clue given, and each room in which another solution differs from the colouring cut in
// two, until the colouring is the only solution. A room is cut where the colouring keeps every
// rule; where no room that lets the other solution in can be cut so (a yellow run across the cut
// would span a third room), they are cut all the same and the search colours the board again
// around them. Rooms 1 wide stay 1 wide. False when the search runs out of time or finds no
// colouring.
bool CutUntilUnique(Puzzle& p, Colouring& colours) {
  for (;;) {
    GiveEveryClue(p, colours);
    const Verdict verdict = JudgeWithinTime(p);
    if (verdict.Kind == VerdictKind::Unique) return true;
    if (verdict.Kind != VerdictKind::Several) return false;
    const Colouring& other = verdict.Solution != colours ? verdict.Solution : verdict.OtherSolution;
    std::vector<char> differs(p.Rooms.size(), 0);
    for (int v = 0; v < p.CellCount(); ++v)
      if (other[v] != colours[v]) differs[p.RoomOf[v]] = 1;
    std::vector<RoomRect> rooms = p.Rooms;
    std::vector<int> roomOf = p.RoomOf;
    // Small rooms first: the other solution usually differs in a large room together with small
    // ones around it, and cutting those often shuts it out with the large room whole.
    bool cut = false;
    for (const bool large : {false, true}) {
      if (large && cut) break;
      for (size_t k = 0; k < differs.size(); ++k) {
        if (!differs[k] || (p.Rooms[k].Size() > kMaxRoomCells) != large) continue;
        for (const RoomCut& tried : CutsToTry(p, p.Rooms[k], colours, other))
          if (CutKeepingSolution(p, rooms, roomOf, k, tried, colours)) {
            cut = true;
            break;
          }
      }
    }
    if (!cut) {
      if (!CutAndColourAgain(p, differs, colours, other)) return false;
      continue;
    }
    p.Rooms = std::move(rooms);
    p = Indexed(p);
  }
}

// Takes clues away in random order while the search still finds one solution, as the composer
// takes away its own, within kClueRemovalJudgements judgements: in batches, doubled after a batch
// that could go and halved after one that let another solution in; a single clue that cannot go
// stays.
void TakeCluesAwayWhileUnique(Puzzle& p, Random& random) {
  std::vector<int> clued;
  for (size_t k = 0; k < p.Rooms.size(); ++k)
    if (p.Rooms[k].Clue != kNoClue) clued.push_back(static_cast<int>(k));
  random.Shuffle(clued);
  size_t batch = std::max<size_t>(1, clued.size() / kClueRemovalBatches);
  std::vector<int> taken;
  for (size_t next = 0, judged = 0; next < clued.size() && judged < kClueRemovalJudgements; ++judged) {
    const size_t end = std::min(clued.size(), next + batch);
    taken.clear();
    for (size_t i = next; i < end; ++i) {
      taken.push_back(p.Rooms[clued[i]].Clue);
      p.Rooms[clued[i]].Clue = kNoClue;
    }
    if (JudgeWithinTime(p).Kind == VerdictKind::Unique) {
      next = end;
      batch *= 2;
      continue;
    }
    for (size_t i = next; i < end; ++i) p.Rooms[clued[i]].Clue = taken[i - next];
    if (batch == 1) ++next;
    batch = std::max<size_t>(1, batch / 2);
  }
}

// A colouring of rooms in which large rooms are yellow, from the search, so that the unique
// problem keeps its large rooms: a room of many greens holds them in many ways, and cutting such
// rooms until one way is left would cut the long tail off. The rooms larger than the composer's
// largest are taken largest first, each kept yellow when the rules still allow a colouring with
// it and the ones before. False when none can be.
bool ColouringWithLargeRoomsYellow(const Puzzle& rooms, Colouring& colours) {
  std::vector<int> large;
  for (size_t k = 0; k < rooms.Rooms.size(); ++k)
    if (rooms.Rooms[k].Size() > kMaxRoomCells) large.push_back(static_cast<int>(k));
  std::stable_sort(large.begin(), large.end(),
                   [&](int a, int b) { return rooms.Rooms[a].Size() > rooms.Rooms[b].Size(); });
  Puzzle p = rooms;
  bool found = false;
  for (int k : large) {
    p.Rooms[k].Clue = 0;
    const Verdict verdict = JudgeWithinTime(p);
    if (verdict.Kind == VerdictKind::Unique || verdict.Kind == VerdictKind::Several) {
      colours = verdict.Solution;
      found = true;
    } else {
      p.Rooms[k].Clue = kNoClue;
    }
  }
  return found;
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
    case Clues::Unique: {
      board = rooms;
      Colouring solution = colours;
      ColouringWithLargeRoomsYellow(rooms, solution);
      if (!CutUntilUnique(board, solution)) return false;
      TakeCluesAwayWhileUnique(board, random);
      return true;
    }
  }
  return false;
}

}  // namespace

std::string KindName(Layout rooms, Clues given) {
  static const char* const layouts[] = {"spiral", "maze", "corridors", "long-tail", "huge-rooms", "composed"};
  static const char* const clues[] = {"none", "few", "half", "all", "off-by-one", "one-cell", "unique"};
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
      // Last, so that every board above keeps its seed. Boards of corridors alone have no
      // solution at these sizes: the corridors of a maze or a spiral among small rooms.
      {Layout::Maze, Clues::Unique, 20, 20},        {Layout::Maze, Clues::Unique, 64, 64},
      {Layout::Maze, Clues::Unique, 126, 126},      {Layout::Maze, Clues::Unique, 8, 126},
      {Layout::Spiral, Clues::Unique, 64, 64},      {Layout::Spiral, Clues::Unique, 126, 126},
      {Layout::LongTail, Clues::Unique, 50, 64},    {Layout::LongTail, Clues::Unique, 126, 126},
  };
  std::vector<NamedKind> named;
  for (const BoardKind& kind : kinds)
    named.push_back({std::to_string(kind.Rows) + "x" + std::to_string(kind.Cols) + "-" + KindName(kind.Rooms, kind.Given), kind});
  return named;
}

}  // namespace kabefuda::composer
