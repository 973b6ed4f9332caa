// The built-in problem and every sample problem are solved by replaying their stored solutions
// through the real move rules: every move is accepted and the last one is congratulated.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "files/BuiltInPuzzle.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "support/FakeEffects.h"
#include "support/TempFolder.h"
#include "support/PuzzleFixture.h"
#include "support/DescribedTexts.h"

namespace kabefuda {
namespace {

using testing::FakeEffects;

const std::string CongratulationLine = testing::MessageLine(testing::Congratulation);

std::vector<std::string> LinesOf(const std::string& relativePath) {
  const auto bytes = ReadFileBytes(std::string(KABEFUDA_SOURCE_DIR) + "/" + relativePath);
  // EXPECT, because GoogleTest's ASSERT macros can't be used in a function that returns a value.
  // An unreadable file is recorded as a failure, and the test goes on with the lines of an empty
  // text.
  EXPECT_TRUE(bytes.has_value()) << relativePath;
  return SplitLines(bytes.value_or(""));
}

struct Replay {
  // The engine is built from fx and the folder's path, so both stand before it; members are
  // destroyed in reverse order, which takes the engine down first.
  testing::TempFolder folder;
  FakeEffects fx;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(fx, folder.Path().string());

  void Run(const std::vector<std::string>& solution) {
    fx.LogPainting = false;
    ASSERT_TRUE(testing::LoadLines(*engine, fx, solution));
  }
  void ExpectSolvedByEveryMove(size_t moveLines) {
    EXPECT_EQ(fx.Count("Beep"), 0);
    EXPECT_EQ(engine->View().history.MoveCount, moveLines);
    EXPECT_EQ(engine->View().board.WhiteCount, 0);
    EXPECT_EQ(fx.Count(CongratulationLine), 1);
    // Undo is masked out, so the commands match whether or not it is still offered.
    EXPECT_EQ(engine->View().EnabledCommands & ~CommandBit(Command::Undo), MaskSolved);
  }
};

TEST(SolutionReplay, BuiltInProblemIsSolvedByItsStoredSolution) {
  const std::vector<std::string> solution = LinesOf("tests/files/data/BuiltInSolution.txt");
  const std::vector<std::string>& problem = BuiltInPuzzleLines();
  // 50 rows: the size line and 2 * 50 + 1 = 101 picture lines.
  ASSERT_EQ(problem.size(), 102u);
  // The comparison below reads as many solution lines as the problem has, so there must be at
  // least that many.
  ASSERT_GE(solution.size(), problem.size());
  EXPECT_TRUE(std::equal(problem.begin(), problem.end(), solution.begin())) << "the solution is of the built-in board";
  Replay replay;
  replay.Run(solution);
  // One move for each cell of 50 rows by 64 columns, 3200 in all.
  replay.ExpectSolvedByEveryMove(50 * 64);
}

class SampleSolutions : public ::testing::TestWithParam<const char*> {};

TEST_P(SampleSolutions, AreSolvedByReplay) {
  const std::string name = GetParam();
  const std::vector<std::string> problem = LinesOf("puzzles/" + name + ".txt");
  const std::vector<std::string> solution = LinesOf("tests/files/data/" + name + "_solution.txt");
  ASSERT_TRUE(std::equal(problem.begin(), problem.end(), solution.begin()));
  Replay replay;
  replay.Run(solution);
  // After the problem's lines comes one line that is no move, then one line per move.
  replay.ExpectSolvedByEveryMove(solution.size() - problem.size() - 1);
}

// Each name stands for two files: the problem in puzzles and, with _solution added, its solution
// in tests/files/data.
INSTANTIATE_TEST_SUITE_P(Puzzles, SampleSolutions,
                         ::testing::Values("Kabefuda001", "Kabefuda002", "KabefudaG001", "KabefudaG002",
                                           "KabefudaH001", "KabefudaH002", "KabefudaS001", "KabefudaS002"));

TEST(SolutionReplay, SampleGameInProgressLoadsWithEveryMoveAndItsTime) {
  const std::vector<std::string> game = LinesOf("puzzles/Kabefuda001_.txt");
  Replay replay;
  replay.Run(game);
  EXPECT_EQ(replay.fx.Count("Beep"), 0);
  // Ten rows make 1 + 21 problem lines, and the one line before the moves makes 23.
  EXPECT_EQ(replay.engine->View().history.MoveCount, game.size() - 23);
  EXPECT_GT(replay.engine->View().board.WhiteCount, 0);
  EXPECT_EQ(replay.engine->View().clock.BankedSeconds, 125);
  EXPECT_EQ(replay.engine->View().EnabledCommands, MaskSavedGame | CommandBit(Command::Undo));
}

}  // namespace
}  // namespace kabefuda
