// Showing the solution during a game (engine/SolutionReveal.h): the board becomes the solution
// through the move rules from any board the player left, the game ends with neither a record nor
// an answer file, one undo takes the whole reveal back, and a problem without one solution, or no
// game running, changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "files/PuzzleText.h"
#include "support/FakeEffects.h"
#include "support/PuzzleFixture.h"
#include "support/TempFolder.h"

namespace kabefuda {
namespace {

using testing::FakeEffects;

// 3 x 3, one room numbered 4: the four corners green, the rest yellow, the only solution.
const std::vector<std::string> Corners3x3 = {"   3   3", "+-----+", "|4    |", "|     |", "|     |", "|     |", "|     |", "+-----+"};
// 1 x 3, one room without a number: several solutions.
const std::vector<std::string> Several1x3 = {"   1   3", "+-----+", "|     |", "+-----+"};
// 1 x 2, one room numbered 2: no solution.
const std::vector<std::string> None1x2 = {"   1   2", "+---+", "|2  |", "+---+"};

class RevealTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  FakeEffects fx;
  Engine engine{fx, folder.Path().string()};

  void Play(const std::vector<std::string>& problem) {
    std::ofstream(folder.File("Kabefuda4.txt"), std::ios::binary) << testing::CrLfText(problem);
    engine.Files().OpenPuzzleFile(FileKind::Game, folder.File("Kabefuda4.txt"));
    testing::FinishLoading(engine, fx);
    ASSERT_EQ(engine.Clock().StartGame().Kind, OutcomeKind::ClockStarted);
    fx.Log.clear();
  }
  // As the window asks: from the verdict kept, or from a judgement run now.
  SolutionShowing Show() {
    const SolutionShowing kept = engine.Reveal().ShowKeptSolution();
    if (kept != SolutionShowing::NoneKept) return kept;
    const JudgeJob job = engine.Judge().HintJob();
    return engine.Reveal().ShowSolutionFrom(job, job.Run({}));
  }
  std::string Colours() {
    std::string text;
    const Board& b = engine.View().board;
    for (int i = 1; i <= b.Rows; ++i)
      for (int j = 1; j <= b.Cols; ++j) text += "YWG"[b.Cell(i, j).State];
    return text;
  }
  bool RecordOrAnswerWritten() {
    std::ifstream records(folder.File("RecKabefuda.txt"));
    const std::string text((std::istreambuf_iterator<char>(records)), {});
    return text.find("Kabefuda4") != std::string::npos || std::filesystem::exists(folder.File("Kabefuda4_Kotae.txt"));
  }
  bool Logged(const std::string& prefix) { return fx.HasPrefix(prefix); }
};

TEST_F(RevealTest, WrongCellsGoAndTheSolutionComesWithNoRecordAndOneUndoTakesItBack) {
  Play(Corners3x3);
  engine.Play().ApplyMove(mvTowardYellow, {1, 1});  // wrong: a corner is green
  engine.Play().ApplyMove(mvTowardYellow, {1, 2});  // right
  engine.Play().ApplyMove(mvTowardGreen, {3, 3});   // right
  ASSERT_EQ(Colours(), "YYWWWWWWG");
  EXPECT_EQ(engine.Reveal().ShowKeptSolution(), SolutionShowing::NoneKept) << "nothing judged yet";
  ASSERT_EQ(Show(), SolutionShowing::Shown);

  EXPECT_EQ(Colours(), "GYGYYYGYG");
  EXPECT_TRUE(engine.Judge().SolutionShown());
  EXPECT_FALSE(engine.View().clock.TimerEnabled);
  EXPECT_FALSE(Logged("Message")) << "no congratulation";
  EXPECT_FALSE(RecordOrAnswerWritten());
  EXPECT_TRUE(Logged("Commands " + std::to_string(MaskSolved)));
  EXPECT_FALSE(engine.Play().CanRedo());

  // One undo: the player's board again, their three moves still to take back one by one.
  engine.Play().Undo();
  EXPECT_EQ(Colours(), "YYWWWWWWG");
  EXPECT_EQ(engine.View().history.MoveCount, 3);
  EXPECT_FALSE(engine.Play().CanRedo()) << "the reveal's moves are not the player's to make again";
  engine.Play().Undo();
  EXPECT_EQ(Colours(), "YYWWWWWWW");
}

TEST_F(RevealTest, AMoveAfterTheRevealIsTakenBackFirstThenTheReveal) {
  Play(Corners3x3);
  engine.Play().ApplyMove(mvTowardYellow, {1, 2});
  ASSERT_EQ(Show(), SolutionShowing::Shown);
  engine.Play().ApplyMove(mvTowardGreen, {2, 2});  // the centre's yellow back to white
  ASSERT_EQ(Colours(), "GYGYWYGYG");
  engine.Play().Undo();
  EXPECT_EQ(Colours(), "GYGYYYGYG");
  engine.Play().Undo();
  EXPECT_EQ(Colours(), "WYWWWWWWW");
}

TEST_F(RevealTest, ASolveAfterTheRevealWasTakenBackSetsNoRecordUntilANewRun) {
  Play(Corners3x3);
  ASSERT_EQ(Show(), SolutionShowing::Shown);
  engine.Play().Undo();
  ASSERT_EQ(Colours(), "WWWWWWWWW");
  fx.Log.clear();
  // The kept verdict serves the second reveal as well: no judgement.
  ASSERT_EQ(engine.Reveal().ShowKeptSolution(), SolutionShowing::Shown);
  engine.Play().Undo();
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) engine.Play().ApplyMove((i == 2 || j == 2) ? mvTowardYellow : mvTowardGreen, {i, j});
  ASSERT_EQ(Colours(), "GYGYYYGYG");
  EXPECT_TRUE(Logged("Message 全部のマスが決まりました．"));
  EXPECT_FALSE(RecordOrAnswerWritten());

  // 開始: a new run of the same problem is the player's own again.
  ASSERT_EQ(engine.Clock().StartGame().Kind, OutcomeKind::ClockStarted);
  EXPECT_FALSE(engine.Judge().SolutionShown());
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) engine.Play().ApplyMove((i == 2 || j == 2) ? mvTowardYellow : mvTowardGreen, {i, j});
  EXPECT_TRUE(RecordOrAnswerWritten());
}

TEST_F(RevealTest, NothingChangesWithoutOneSolutionOrWithoutAGameRunning) {
  for (const auto& [problem, expected] : {std::pair{Several1x3, SolutionShowing::Several}, std::pair{None1x2, SolutionShowing::NoSolution}}) {
    Play(problem);
    engine.Play().ApplyMove(mvTowardYellow, {1, 1});
    const std::string before = Colours();
    EXPECT_EQ(Show(), expected);
    EXPECT_EQ(Colours(), before);
    EXPECT_TRUE(engine.View().clock.TimerEnabled);
    EXPECT_FALSE(engine.Judge().SolutionShown());
  }
  Play(Corners3x3);
  engine.Clock().PauseGame();
  EXPECT_EQ(engine.Reveal().ShowKeptSolution(), SolutionShowing::Refused);
  EXPECT_EQ(Colours(), "WWWWWWWWW");
}

}  // namespace
}  // namespace kabefuda
