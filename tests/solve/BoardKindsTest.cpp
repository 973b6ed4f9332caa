// The complete search on small boards of the varied benchmark kinds (corridors, long-tailed and
// huge rooms, a clue off by one, a single free cell, problems with one solution): its verdict is
// brute force's on every one. The layouts themselves are checked for what their kind promises.
#include "BoardKinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/SolveFixture.h"

namespace kabefuda::testing {
namespace {

using composer::BoardKind;
using composer::Clues;
using composer::Layout;
using solve::Puzzle;

constexpr Layout kLayouts[] = {Layout::Spiral, Layout::Maze,      Layout::Corridors,
                               Layout::LongTail, Layout::HugeRooms, Layout::Composed};
constexpr Clues kClues[] = {Clues::None,     Clues::Few,     Clues::Half,  Clues::All,
                            Clues::OffByOne, Clues::OneCell, Clues::Unique};
// Small enough for brute force, with the extreme shapes among them.
constexpr int kSizes[][2] = {{4, 4}, {5, 5}, {4, 6}, {6, 5}, {2, 12}, {12, 2}, {1, 9}};
constexpr uint64_t kSeeds = 4;

std::unique_ptr<Board> BoardOf(const Puzzle& puzzle) {
  auto board = std::make_unique<Board>();
  solve::BoardFromPuzzle(puzzle, *board);
  return board;
}

solve::VerdictKind BruteVerdict(size_t solutions) {
  return solutions == 0 ? solve::VerdictKind::None
                        : solutions == 1 ? solve::VerdictKind::Unique : solve::VerdictKind::Several;
}

TEST(BoardKindsTest, VerdictOfEverySmallBoardIsBruteForces) {
  for (Layout rooms : kLayouts)
    for (Clues given : kClues) {
      int made = 0;
      for (const auto& size : kSizes)
        for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
          Puzzle puzzle;
          if (!composer::MakeKindBoard({rooms, given, size[0], size[1]}, seed, puzzle)) continue;
          ++made;
          const auto board = BoardOf(puzzle);
          const std::string what = composer::KindName(rooms, given) + " " + std::to_string(size[0]) + "x" +
                                   std::to_string(size[1]) + " seed " + std::to_string(seed);
          const size_t solutions = BruteForceSolutions(*board).size();
          const solve::Verdict verdict = solve::Judge(*board);
          EXPECT_EQ(verdict.Kind, BruteVerdict(solutions)) << what << " " << verdict.Reason;
          if (given == Clues::OneCell) {
            EXPECT_EQ(solutions, 2u) << what;  // 2 is the brute limit
          }
          if (given == Clues::Unique) {
            EXPECT_EQ(solutions, 1u) << what;
          }
        }
      // A kind that never makes a board tests nothing; small boards often leave no colouring (or
      // no cell to free), as narrow corridors do, so a few of each suffice.
      EXPECT_GE(made, static_cast<int>(kSeeds)) << composer::KindName(rooms, given);
    }
}

// Two of the solutions differ in one cell alone.
TEST(BoardKindsTest, OneCellBoardsHaveSolutionsOneCellApart) {
  for (Layout rooms : kLayouts) {
    int made = 0;
    for (const auto& size : kSizes)
      for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        Puzzle puzzle;
        if (!composer::MakeKindBoard({rooms, Clues::OneCell, size[0], size[1]}, seed, puzzle)) continue;
        ++made;
        const auto solutions = BruteForceSolutions(*BoardOf(puzzle), 1000);
        bool apart = false;
        for (size_t a = 0; a < solutions.size(); ++a)
          for (size_t b = a + 1; b < solutions.size(); ++b) {
            int differing = 0;
            for (size_t v = 0; v < solutions[a].size(); ++v) differing += solutions[a][v] != solutions[b][v];
            apart = apart || differing == 1;
          }
        EXPECT_TRUE(apart) << composer::KindName(rooms, Clues::OneCell) << " " << size[0] << "x" << size[1]
                           << " seed " << seed;
      }
    EXPECT_GE(made, static_cast<int>(kSeeds)) << composer::KindName(rooms, Clues::OneCell);
  }
}

// Every layout tiles the board; corridor rooms are 1 cell wide; the same seed gives the same rooms.
TEST(BoardKindsTest, LayoutsTileTheBoardAsTheirKindSays) {
  for (Layout rooms : kLayouts)
    for (const auto& size : {std::pair{20, 20}, std::pair{5, 126}, std::pair{126, 8}, std::pair{12, 2}}) {
      solve::Random random(9), again(9);
      const Puzzle p = composer::MakeLayout(rooms, size.first, size.second, random);
      const Puzzle q = composer::MakeLayout(rooms, size.first, size.second, again);
      const std::string what = composer::KindName(rooms, Clues::None) + " " + std::to_string(size.first);
      std::vector<int> cover(p.CellCount(), 0);
      int largest = 0;
      for (const solve::RoomRect& room : p.Rooms) {
        for (int r = room.Top; r < room.Top + room.Height; ++r)
          for (int c = room.Left; c < room.Left + room.Width; ++c) ++cover[p.Index(r, c)];
        if (rooms == Layout::Corridors) {
          EXPECT_EQ(std::min(room.Height, room.Width), 1) << what;
        }
        largest = std::max(largest, room.Size());
      }
      EXPECT_EQ(std::count(cover.begin(), cover.end(), 1), p.CellCount()) << what;
      ASSERT_EQ(p.Rooms.size(), q.Rooms.size()) << what;
      for (size_t k = 0; k < p.Rooms.size(); ++k) {
        const solve::RoomRect &a = p.Rooms[k], &b = q.Rooms[k];
        EXPECT_TRUE(a.Top == b.Top && a.Left == b.Left && a.Height == b.Height && a.Width == b.Width) << what;
      }
      // The tails: a 20 x 20 board holds a room of a fifth of its side squared or more.
      if ((rooms == Layout::HugeRooms || rooms == Layout::LongTail) && size.first == 20) {
        EXPECT_GE(largest, 16) << what;
      }
    }
}

// Unique problems: one solution, rooms cut only where they let another in (corridor rooms stay
// 1 wide, every cell stays covered once), and clues taken away where the solution stays alone.
TEST(BoardKindsTest, UniqueProblemsKeepTheirLayoutsKindAndLoseClues) {
  for (Layout rooms : kLayouts) {
    int made = 0, withoutSomeClue = 0;
    for (const auto& size : kSizes)
      for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        Puzzle puzzle;
        if (!composer::MakeKindBoard({rooms, Clues::Unique, size[0], size[1]}, seed, puzzle)) continue;
        ++made;
        const std::string what = composer::KindName(rooms, Clues::Unique) + " " + std::to_string(size[0]) + "x" +
                                 std::to_string(size[1]) + " seed " + std::to_string(seed);
        std::vector<int> cover(puzzle.CellCount(), 0);
        bool someClueGone = false;
        for (const solve::RoomRect& room : puzzle.Rooms) {
          for (int r = room.Top; r < room.Top + room.Height; ++r)
            for (int c = room.Left; c < room.Left + room.Width; ++c) ++cover[puzzle.Index(r, c)];
          if (rooms == Layout::Corridors) {
            EXPECT_EQ(std::min(room.Height, room.Width), 1) << what;
          }
          someClueGone = someClueGone || room.Clue == solve::kNoClue;
        }
        EXPECT_EQ(std::count(cover.begin(), cover.end(), 1), puzzle.CellCount()) << what;
        withoutSomeClue += someClueGone;
        EXPECT_EQ(BruteForceSolutions(*BoardOf(puzzle)).size(), 1u) << what;
      }
    EXPECT_GE(made, static_cast<int>(kSeeds)) << composer::KindName(rooms, Clues::Unique);
    EXPECT_GE(withoutSomeClue, made / 2) << composer::KindName(rooms, Clues::Unique) << ": clues were taken away";
  }
}

// The same seed makes the same unique problem, as every board of the benchmark is remade.
TEST(BoardKindsTest, AUniqueProblemIsTheSameFromTheSameSeed) {
  for (Layout rooms : {Layout::Corridors, Layout::LongTail}) {
    // Corridors often leave no colouring: the first size and seed that make a board.
    Puzzle a, b;
    composer::BoardKind kind{rooms, Clues::Unique, 0, 0};
    uint64_t seed = 0;
    for (const auto& size : kSizes) {
      kind.Rows = size[0];
      kind.Cols = size[1];
      for (seed = 1; seed <= kSeeds && !composer::MakeKindBoard(kind, seed, a); ++seed) {
      }
      if (seed <= kSeeds) break;
    }
    ASSERT_TRUE(composer::MakeKindBoard(kind, seed, b)) << seed;
    ASSERT_EQ(a.Rooms.size(), b.Rooms.size());
    for (size_t k = 0; k < a.Rooms.size(); ++k) {
      EXPECT_TRUE(a.Rooms[k].Top == b.Rooms[k].Top && a.Rooms[k].Left == b.Rooms[k].Left &&
                  a.Rooms[k].Height == b.Rooms[k].Height && a.Rooms[k].Width == b.Rooms[k].Width &&
                  a.Rooms[k].Clue == b.Rooms[k].Clue);
    }
  }
}

}  // namespace
}  // namespace kabefuda::testing
