// The composer's advice against brute force on small boards: every clue listed as not needed can
// be taken away with the solution staying the only one and every clue left out cannot; a proposed
// number goes to a room without one, keeps a solution and settles exactly as many more cells as
// it says, at least one.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>

#include "solve/NextClue.h"
#include "solve/RedundantClues.h"
#include "support/PuzzleFixture.h"
#include "support/SolveFixture.h"

namespace kabefuda::testing {
namespace {

using solve::ClueOnBoard;
using solve::VerdictKind;

constexpr size_t kEnough = size_t{1} << 20;

// The cells with one colour in every solution (precondition: at least one).
int SettledCount(const std::vector<std::vector<bool>>& solutions) {
  int settled = 0;
  for (size_t v = 0; v < solutions.front().size(); ++v)
    settled += std::all_of(solutions.begin(), solutions.end(), [&](const auto& s) { return s[v] == solutions[0][v]; });
  return settled;
}

// Every clue of the board, by its room's top-left cell, in reading order.
std::vector<ClueOnBoard> CluesOf(const Board& board) {
  std::vector<ClueOnBoard> clues;
  for (int r = 1; r <= board.Rows; ++r)
    for (int c = 1; c <= board.Cols; ++c)
      if (IsClueChar(board.Cell(r, c).Clue)) clues.push_back({{r, c}, board.Cell(r, c).Clue - '0'});
  return clues;
}

// The most cells one number for a room without one settles while a solution stays, over every
// such room and every number, from the solutions themselves: a number keeps the solutions that
// give its room that many greens.
int BestGain(const Board& board, const std::vector<std::vector<bool>>& solutions) {
  const std::vector<int> label = RoomLabels(board);
  const int before = SettledCount(solutions);
  int best = 0;
  for (int v = 0; v < board.CellCount(); ++v) {
    const bool topLeft = std::find(label.begin(), label.end(), label[v]) - label.begin() == v;
    if (!topLeft || IsClueChar(board.Cell(v / board.Cols + 1, v % board.Cols + 1).Clue)) continue;
    std::map<int, std::vector<std::vector<bool>>> byCount;
    for (const auto& solution : solutions) {
      int greens = 0;
      for (int w = 0; w < board.CellCount(); ++w) greens += label[w] == label[v] && solution[w];
      byCount[greens].push_back(solution);
    }
    for (const auto& [count, kept] : byCount) best = std::max(best, SettledCount(kept) - before);
  }
  return best;
}

const int kSizes[][2] = {{2, 3}, {3, 3}, {3, 4}, {4, 4}, {4, 5}};

TEST(RedundantCluesTest, ListsExactlyTheCluesWhoseRemovalKeepsTheSolutionUnique) {
  int unique = 0, removableSeen = 0, neededSeen = 0;
  for (const auto& size : kSizes)
    for (uint64_t seed = 1; seed <= 80; ++seed) {
      SCOPED_TRACE(::testing::Message() << size[0] << "x" << size[1] << " seed " << seed);
      const std::unique_ptr<Board> board = RandomSmallProblem(size[0], size[1], seed * 104729 + size[1]);
      const solve::RedundantClues found = solve::FindRedundantClues(*board);
      if (BruteForceSolutions(*board, 2).size() != 1) {
        EXPECT_NE(found.Kind, VerdictKind::Unique);
        EXPECT_TRUE(found.Removable.empty());
        continue;
      }
      ++unique;
      ASSERT_EQ(found.Kind, VerdictKind::Unique);
      EXPECT_TRUE(found.Complete);
      std::vector<ClueOnBoard> expected;
      for (const ClueOnBoard& clue : CluesOf(*board)) {
        std::unique_ptr<Board> without = solve::CopyOfBoard(*board);
        solve::ClearClue(*without, clue.Room);
        if (BruteForceSolutions(*without, 2).size() == 1) expected.push_back(clue);
      }
      EXPECT_EQ(found.Removable, expected);
      removableSeen += static_cast<int>(expected.size());
      neededSeen += static_cast<int>(CluesOf(*board).size() - expected.size());
      // One at a time: the first of the list goes, and nothing else on the board changes.
      ClueOnBoard removed;
      std::string why;
      std::unique_ptr<Board> thinned = solve::CopyOfBoard(*board);
      ASSERT_EQ(solve::RemoveOneRedundantClue(*thinned, removed, why), !expected.empty()) << why;
      if (expected.empty()) {
        EXPECT_EQ(why, "every clue is needed");
        EXPECT_EQ(CluesOf(*thinned), CluesOf(*board));
        continue;
      }
      EXPECT_EQ(removed, expected.front());
      std::vector<ClueOnBoard> left = CluesOf(*board);
      std::erase(left, removed);
      EXPECT_EQ(CluesOf(*thinned), left);
      EXPECT_EQ(BruteForceSolutions(*thinned, 2).size(), 1u);
    }
  // Without both answers in numbers the comparison proves little.
  EXPECT_GT(unique, 20);
  EXPECT_GT(removableSeen, 10);
  EXPECT_GT(neededSeen, 10);
}

TEST(NextClueTest, AProposalKeepsASolutionAndSettlesWhatItSays) {
  int proposals = 0, notSeveral = 0, exhaustive = 0;
  for (const auto& size : kSizes)
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      SCOPED_TRACE(::testing::Message() << size[0] << "x" << size[1] << " seed " << seed);
      const std::unique_ptr<Board> board = RandomSmallProblem(size[0], size[1], seed * 7907 + size[0]);
      const auto solutions = BruteForceSolutions(*board, kEnough);
      const solve::NextClue next = solve::ProposeNextClue(*board);
      if (solutions.size() < 2) {
        ++notSeveral;
        EXPECT_EQ(next.Kind, solutions.empty() ? VerdictKind::None : VerdictKind::Unique);
        EXPECT_FALSE(next.Found);
        EXPECT_FALSE(next.Reason.empty());
        continue;
      }
      ASSERT_EQ(next.Kind, VerdictKind::Several);
      EXPECT_EQ(next.OpenBefore, board->CellCount() - SettledCount(solutions));
      EXPECT_EQ(next.Differences, solve::Judge(*board).Differences);
      // Every candidate tried: nothing settles more than the proposal, and no proposal means
      // that no number settles another cell.
      if (next.Candidates <= solve::kCandidatesTried) {
        ++exhaustive;
        EXPECT_EQ(next.NewlySettled, BestGain(*board, solutions));
        EXPECT_EQ(next.Found, next.NewlySettled > 0);
      }
      if (!next.Found) continue;
      ++proposals;
      const Cell room = next.Clue.Room;
      EXPECT_FALSE(IsClueChar(board->Cell(room.Row, room.Col).Clue));
      const std::vector<int> label = RoomLabels(*board);
      const int index = (room.Row - 1) * board->Cols + room.Col - 1;
      EXPECT_TRUE(std::find(label.begin(), label.end(), label[index]) - label.begin() == index)
          << "not the room's top-left cell";
      std::unique_ptr<Board> with = solve::CopyOfBoard(*board);
      solve::SetClue(*with, room, next.Clue.Number);
      const auto kept = BruteForceSolutions(*with, kEnough);
      ASSERT_FALSE(kept.empty());
      EXPECT_GE(next.NewlySettled, 1);
      EXPECT_EQ(SettledCount(kept) - SettledCount(solutions), next.NewlySettled);
      EXPECT_EQ(next.LeavesOneSolution, kept.size() == 1);
    }
  EXPECT_GT(proposals, 30);
  EXPECT_GT(notSeveral, 30);
  EXPECT_GT(exhaustive, 30);
}

// One open 1 x 3 room: its middle cell is yellow in every solution, and of the numbers only 0
// (all yellow) and 2 (green at both ends) settle the ends; 1 leaves both ends open.
TEST(NextClueTest, ProposesANumberThatSettlesTheEndsOfAnOpenRow) {
  const std::unique_ptr<Board> board = BoardFromPicture({"   1   3", "+-----+", "|     |", "+-----+"});
  const solve::NextClue next = solve::ProposeNextClue(*board);
  ASSERT_EQ(next.Kind, VerdictKind::Several);
  ASSERT_TRUE(next.Found) << next.Reason;
  EXPECT_EQ(next.Clue.Room, (Cell{1, 1}));
  EXPECT_TRUE(next.Clue.Number == 0 || next.Clue.Number == 2) << next.Clue.Number;
  EXPECT_EQ(next.OpenBefore, 2);
  EXPECT_EQ(next.NewlySettled, 2);
  EXPECT_TRUE(next.LeavesOneSolution);
}

// The editor's picker offers fewer numbers than a file holds: a proposal for it stays within the
// largest number asked for, still keeps a solution and still settles a cell when it is found.
TEST(NextClueTest, NoNumberAboveTheLargestAskedForIsProposed) {
  int limited = 0;
  for (const auto& size : kSizes)
    for (uint64_t seed = 1; seed <= 30; ++seed) {
      SCOPED_TRACE(::testing::Message() << size[0] << "x" << size[1] << " seed " << seed);
      const std::unique_ptr<Board> board = RandomSmallProblem(size[0], size[1], seed * 7907 + size[0]);
      const solve::NextClue free = solve::ProposeNextClue(*board);
      const solve::NextClue next = solve::ProposeNextClue(*board, {}, 1);
      if (!next.Found) continue;
      EXPECT_LE(next.Clue.Number, 1);
      EXPECT_GE(next.NewlySettled, 1);
      EXPECT_LE(next.NewlySettled, free.NewlySettled);
      limited += free.Clue.Number > 1 ? 1 : 0;
      std::unique_ptr<Board> with = solve::CopyOfBoard(*board);
      solve::SetClue(*with, next.Clue.Room, next.Clue.Number);
      EXPECT_FALSE(BruteForceSolutions(*with, 2).empty());
    }
  // Boards whose best number lies above the limit, or the limit was never put to the test.
  EXPECT_GT(limited, 3);
}

// The window hands over the settled cells the live check found: the proposal is the one the
// whole search gives.
TEST(NextClueTest, AKnownSettlementGivesTheSameProposal) {
  int several = 0;
  for (const auto& size : kSizes)
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(::testing::Message() << size[0] << "x" << size[1] << " seed " << seed);
      const std::unique_ptr<Board> board = RandomSmallProblem(size[0], size[1], seed * 7907 + size[0]);
      const solve::Settlement settled = solve::FindSettledCells(*board);
      const solve::NextClue whole = solve::ProposeNextClue(*board);
      const solve::NextClue given = solve::ProposeNextClue(*board, {}, solve::kMaxClue, &settled);
      EXPECT_EQ(given.Kind, whole.Kind);
      EXPECT_EQ(given.Found, whole.Found);
      EXPECT_EQ(given.Clue, whole.Clue);
      EXPECT_EQ(given.OpenBefore, whole.OpenBefore);
      EXPECT_EQ(given.NewlySettled, whole.NewlySettled);
      EXPECT_EQ(given.Differences, whole.Differences);
      several += whole.Kind == VerdictKind::Several ? 1 : 0;
    }
  EXPECT_GT(several, 10);
}

// A cancel before the work starts: neither answer claims anything.
TEST(ClueAdviceTest, ACancelledCallClaimsNothing) {
  const std::unique_ptr<Board> several = BoardFromPicture({"   1   3", "+-----+", "|     |", "+-----+"});
  const std::unique_ptr<Board> unique = BoardFromPicture({"   1   3", "+-----+", "|0    |", "+-----+"});
  std::atomic<bool> cancel{true};
  solve::Limits limits;
  limits.Cancel = &cancel;
  const solve::NextClue next = solve::ProposeNextClue(*several, limits);
  EXPECT_EQ(next.Kind, VerdictKind::Stopped);
  EXPECT_FALSE(next.Found);
  EXPECT_EQ(next.Reason, "cancelled");
  const solve::RedundantClues redundant = solve::FindRedundantClues(*unique, limits);
  EXPECT_EQ(redundant.Kind, VerdictKind::Stopped);
  EXPECT_FALSE(redundant.Complete);
  ClueOnBoard found;
  std::string why;
  EXPECT_FALSE(solve::FindFirstRedundantClue(*unique, found, why, limits));
  EXPECT_EQ(why, "cancelled");
}

}  // namespace
}  // namespace kabefuda
