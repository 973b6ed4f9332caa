// Hints: each step shown follows from the cells so far and agrees with the solution, a wrong
// cell comes first, and a problem without a unique solution gets no hint.
#include <gtest/gtest.h>

#include <memory>

#include "solve/Judge.h"
#include "support/SolveFixture.h"

namespace kabefuda::testing {
namespace {

using solve::FindHint;
using solve::Hint;
using solve::HintKind;
using solve::Rule;
using solve::Judge;
using solve::Verdict;
using solve::VerdictKind;

// Cell rows and columns count from 1, while the solution is one row-major list from 0: on 8
// columns, cell (5, 6) is entry 4 * 8 + 5 = 37.
CellColour SolutionAt(const Board& board, const Verdict& verdict, Cell cell) {
  return verdict.Solution[(cell.Row - 1) * board.Cols + (cell.Col - 1)];
}

// Every colour but csGreen is painted yellow, csWhite too, so this cannot open a cell again.
void Paint(Board& board, Cell cell, CellColour colour) {
  board.Cell(cell.Row, cell.Col).State = colour == csGreen ? csGreen : csYellow;
}

std::unique_ptr<Board> EmptyBoard(int rows, int cols) {
  auto board = std::make_unique<Board>();
  board->Rows = static_cast<int16_t>(rows);
  board->Cols = static_cast<int16_t>(cols);
  board->ClearBoard();
  return board;
}

// EXPECT rather than ASSERT, because a fatal assertion cannot return from a function with a value;
// the board comes back even when generation fails.
std::unique_ptr<Board> MadeProblem(int rows, int cols, uint64_t seed) {
  auto board = std::make_unique<Board>();
  EXPECT_TRUE(solve::Generate(rows, cols, seed, *board));
  return board;
}

TEST(FindHintTest, FollowingTheHintsSolvesTheProblemStepByStep) {
  for (uint64_t seed : {1, 2, 3}) {
    auto board = MadeProblem(8, 10, seed);
    const Verdict verdict = Judge(*board);
    ASSERT_EQ(verdict.Kind, VerdictKind::Unique);
    int steps = 0;
    for (;;) {
      // The verdict is the one taken before any painting; only the board's cells change from step
      // to step.
      const Hint hint = FindHint(*board, verdict);
      if (hint.Kind == HintKind::Solved) break;
      ASSERT_EQ(hint.Kind, HintKind::Follows) << "step " << steps;
      ASSERT_FALSE(hint.Cells.empty());
      EXPECT_NE(hint.Reason, Rule::None);
      for (const Cell& cell : hint.Cells) {
        EXPECT_EQ(board->Cell(cell.Row, cell.Col).State, csWhite);
        ASSERT_EQ(SolutionAt(*board, verdict, cell), hint.Colour);
        Paint(*board, cell, hint.Colour);
      }
      // Each hint colours at least one open cell, which bounds the loop. On these 80 cells the
      // 80th step fails, so some hint has to show more than one cell.
      ASSERT_LT(++steps, board->CellCount());
    }
    EXPECT_GT(steps, 1);
  }
}

TEST(FindHintTest, NamesTheSideBySideRuleNextToAGreen) {
  auto board = MadeProblem(8, 8, 4);
  const Verdict verdict = Judge(*board);
  ASSERT_EQ(verdict.Kind, VerdictKind::Unique);
  int green = 0;
  while (verdict.Solution[green] != csGreen) ++green;
  // The first green in reading order, back to counting from 1: entry 10 is row 2, column 3.
  const Cell cell{green / 8 + 1, green % 8 + 1};
  Paint(*board, cell, csGreen);
  const Hint hint = FindHint(*board, verdict);
  ASSERT_EQ(hint.Kind, HintKind::Follows);
  EXPECT_EQ(hint.Reason, Rule::GreensSideBySide);
  EXPECT_EQ(hint.Colour, csYellow);
  // A distance of 1 in rows plus columns admits side neighbours only; a diagonal one gives 2.
  for (const Cell& next : hint.Cells) EXPECT_EQ(std::abs(next.Row - cell.Row) + std::abs(next.Col - cell.Col), 1);
}

TEST(FindHintTest, ShowsAWrongCellBeforeAnythingElse) {
  auto board = MadeProblem(8, 8, 5);
  const Verdict verdict = Judge(*board);
  ASSERT_EQ(verdict.Kind, VerdictKind::Unique);
  // One right cell and one wrong one.
  Paint(*board, {1, 1}, SolutionAt(*board, verdict, {1, 1}));
  const Cell wrong{5, 6};
  const CellColour right = SolutionAt(*board, verdict, wrong);
  Paint(*board, wrong, right == csGreen ? csYellow : csGreen);
  const Hint hint = FindHint(*board, verdict);
  EXPECT_EQ(hint.Kind, HintKind::WrongCell);
  // The rightly painted corner must not be listed.
  EXPECT_EQ(hint.Cells, std::vector<Cell>{wrong});
  EXPECT_EQ(hint.Colour, right);
}

TEST(FindHintTest, GivesNoHintWithoutAUniqueSolution) {
  const auto board = EmptyBoard(3, 3);
  const Verdict verdict = Judge(*board);
  // Checked first, so that the refusal below is due to several solutions.
  ASSERT_EQ(verdict.Kind, VerdictKind::Several);
  EXPECT_EQ(FindHint(*board, verdict).Kind, HintKind::NoUniqueSolution);
}

}  // namespace
}  // namespace kabefuda::testing
