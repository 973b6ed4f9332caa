// The judging service through the engine: the cells a check frames, the verdict kept for the
// hints of its problem, the hint taken and when it is forgotten. The window's wording of the same
// answers is tested in tests/app/JudgePanelsTest.cpp.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "edit/CluePicker.h"
#include "engine/CommandAvailability.h"
#include "engine/Engine.h"
#include "support/FakeEffects.h"
#include "support/TempFolder.h"
#include "support/PuzzleFixture.h"

namespace kabefuda {
namespace {

using testing::FakeEffects;

// 1 x 3, one room numbered 0: all yellow, the only solution.
const std::vector<std::string> Unique1x3 = {"   1   3", "+-----+", "|0    |", "+-----+"};
// 1 x 3, one room without a number: yellow throughout, or one green at either end.
const std::vector<std::string> Several1x3 = {"   1   3", "+-----+", "|     |", "+-----+"};

TEST(JudgingCells, ACheckFramesWhatItsVerdictPointsAt) {
  solve::Verdict v;
  v.Differences = {{1, 2}};
  v.Conflict = {{2, 1}};
  v.FaultCells = {{3, 3}};
  const struct {
    solve::VerdictKind kind;
    std::vector<Cell> framed;
  } cases[] = {{solve::VerdictKind::Several, {{1, 2}}},
               {solve::VerdictKind::None, {{2, 1}}},
               {solve::VerdictKind::BadBoard, {{3, 3}}},
               {solve::VerdictKind::Unique, {}},
               {solve::VerdictKind::Stopped, {}}};
  for (const auto& c : cases) {
    v.Kind = c.kind;
    EXPECT_EQ(Judging::CellsOfCheck(v), c.framed) << static_cast<int>(c.kind);
  }
}

class JudgingTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  FakeEffects fx;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(fx, folder.Path().string());

  void Play(const std::vector<std::string>& problem) {
    ASSERT_TRUE(testing::LoadLines(*engine, fx, problem, false));
    ASSERT_EQ(engine->Clock().StartGame().Kind, OutcomeKind::ClockStarted);
  }
  // The hint as the window gets it: from the kept verdict, or from a judgement run now.
  std::optional<HintShown> Hint() {
    if (auto kept = engine->Judge().KeptHint()) return kept;
    const JudgeJob job = engine->Judge().HintJob();
    return engine->Judge().HintFrom(job, job.Run({}));
  }
};

TEST_F(JudgingTest, OneJudgementServesEveryHintOfTheSameProblem) {
  Play(Unique1x3);
  EXPECT_FALSE(engine->Judge().KeptHint()) << "nothing judged yet";
  const std::optional<HintShown> first = Hint();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Hint.Kind, solve::HintKind::Follows);
  EXPECT_EQ(engine->Screen().Framed, (std::vector<Cell>{{1, 1}, {1, 2}, {1, 3}}));
  EXPECT_TRUE(engine->Judge().HintUsed());
  EXPECT_TRUE(engine->Judge().KeptHint()) << "the verdict was kept";

  // Another problem: the kept verdict is not of it.
  Play(Several1x3);
  EXPECT_FALSE(engine->Judge().KeptHint());
  const std::optional<HintShown> none = Hint();
  ASSERT_TRUE(none);
  EXPECT_EQ(none->Hint.Kind, solve::HintKind::NoUniqueSolution);
  EXPECT_EQ(none->Of, solve::VerdictKind::Several);
  EXPECT_FALSE(engine->Judge().HintUsed()) << "no help was given";
}

TEST_F(JudgingTest, AStoppedJudgementIsNeitherKeptNorAHint) {
  Play(Unique1x3);
  const JudgeJob job = engine->Judge().HintJob();
  EXPECT_FALSE(engine->Judge().HintFrom(job, solve::Verdict{}));
  EXPECT_FALSE(engine->Judge().KeptHint());
  EXPECT_FALSE(engine->Judge().HintUsed());
}

TEST_F(JudgingTest, AHintCountsForTheGameOnShowOnly) {
  Play(Unique1x3);
  ASSERT_TRUE(Hint());
  ASSERT_TRUE(engine->Judge().HintUsed());
  ASSERT_EQ(engine->Clock().StartGame().Kind, OutcomeKind::ClockStarted);  // a new run
  EXPECT_FALSE(engine->Judge().HintUsed());

  ASSERT_TRUE(Hint());
  engine->Edit().ChooseBoardSize(0);  // a new board
  EXPECT_FALSE(engine->Judge().HintUsed());
}

TEST_F(JudgingTest, NoHintWithoutAGameRunning) {
  ASSERT_TRUE(testing::LoadLines(*engine, fx, Unique1x3, false));
  EXPECT_FALSE(engine->Judge().CanHint());
  const JudgeJob job = engine->Judge().HintJob();
  EXPECT_FALSE(engine->Judge().HintFrom(job, job.Run({})));
  EXPECT_TRUE(engine->Screen().Framed.empty());
}

// The live check's side of the service: the engine says when the problem changed and keeps an
// analysis only for the problem on show.
class ProblemChangeEffects : public FakeEffects {
 public:
  int Changes = 0;
  void ShowProblemChanged() override { ++Changes; }
};

class LiveCheckEngineTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  ProblemChangeEffects fx;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(fx, folder.Path().string());

  void SetClue(int i, int j, int item) {
    engine->Edit().BeginCluePick({i, j});
    engine->Edit().ChooseClue(item);
  }
  // A press and release on the edge between (1, 1) and (1, 2) of a 1 x 3 board: its wall toggles.
  void ToggleFirstWall() {
    engine->Edit().BeginEdgeDrag({-1, 0});
    engine->Edit().EndEdgeDrag();
  }
};

TEST_F(LiveCheckEngineTest, EveryKindOfChangeToTheProblemIsSaid) {
  ASSERT_TRUE(testing::LoadLines(*engine, fx, Several1x3, false));
  EXPECT_EQ(fx.Changes, 1) << "a load";
  SetClue(1, 1, 0);
  EXPECT_EQ(fx.Changes, 2) << "a clue";
  ToggleFirstWall();
  EXPECT_GE(fx.Changes, 3) << "a wall";
  const int beforeSize = fx.Changes;
  engine->Edit().ChooseBoardSize(0);
  EXPECT_EQ(fx.Changes, beforeSize + 1) << "a new board";
  ASSERT_TRUE(testing::LoadLines(*engine, fx, Unique1x3, false));
  const int beforeMade = fx.Changes;
  ASSERT_TRUE(engine->Edit().InstallMadeProblem(engine->View().board));
  testing::FinishLoading(*engine, fx);
  EXPECT_EQ(fx.Changes, beforeMade + 1) << "a made problem";
}

TEST_F(LiveCheckEngineTest, AnAnalysisIsKeptOnlyForTheProblemOnShowAndGoesWithTheNextChange) {
  ASSERT_TRUE(testing::LoadLines(*engine, fx, Several1x3, false));
  const SettleJob old = engine->Judge().LiveCheckJob();
  SetClue(1, 1, 0);
  // An analysis of the problem before the edit is dropped.
  EXPECT_FALSE(engine->Judge().ShowSettlement(old, old.Run({})));
  EXPECT_EQ(engine->Screen().Settled, nullptr);

  const SettleJob now = engine->Judge().LiveCheckJob();
  ASSERT_TRUE(engine->Judge().ShowSettlement(now, now.Run({})));
  ASSERT_NE(engine->Screen().Settled, nullptr);
  EXPECT_EQ(engine->Screen().Settled->Kind, solve::VerdictKind::Unique);
  // Setting the clue it already has changes nothing: the analysis stays, nothing is said.
  const int changes = fx.Changes;
  SetClue(1, 1, 0);
  EXPECT_EQ(fx.Changes, changes);
  EXPECT_NE(engine->Screen().Settled, nullptr);
  // A wall does change it.
  ToggleFirstWall();
  EXPECT_GT(fx.Changes, changes);
  EXPECT_EQ(engine->Screen().Settled, nullptr);
}

TEST_F(LiveCheckEngineTest, RemovableCluesAreKeptOnlyBesideTheAnalysisOfTheirProblem) {
  ASSERT_TRUE(testing::LoadLines(*engine, fx, testing::Thinnable1x4(), false));
  // The command that removes one: offered while the live check is off (it looks itself), and while
  // it is on only once the live check has found a clue.
  const auto offered = [this] { return IsAvailable(CommandId::RemoveClue, FactsOf(*engine)); };
  EXPECT_TRUE(offered());
  engine->Judge().NoteLiveCheckOn(true);
  EXPECT_FALSE(offered());
  const RedundantJob early = engine->Judge().RedundantCluesJob();
  // Without the analysis they belong to, the clues found are not kept.
  EXPECT_FALSE(engine->Judge().ShowRedundantClues(early, early.Run({})));
  EXPECT_EQ(engine->Screen().Removable, nullptr);
  EXPECT_FALSE(engine->Judge().KeptRedundantClue());

  const SettleJob analysis = engine->Judge().LiveCheckJob();
  ASSERT_TRUE(engine->Judge().ShowSettlement(analysis, analysis.Run({})));
  ASSERT_EQ(engine->Screen().Settled->Kind, solve::VerdictKind::Unique);
  const RedundantJob job = engine->Judge().RedundantCluesJob();
  const solve::RedundantClues clues = job.Run({});
  const std::vector<solve::ClueOnBoard> expected = {{{1, 1}, 1}, {{1, 2}, 0}};
  EXPECT_EQ(clues.Removable, expected);
  EXPECT_TRUE(clues.Complete);
  // The first of them alone, as the command that removes one asks when nothing is kept.
  EXPECT_EQ(job.RunFirst({}).Removable, std::vector<solve::ClueOnBoard>{expected.front()});
  ASSERT_TRUE(engine->Judge().ShowRedundantClues(job, clues));
  ASSERT_NE(engine->Screen().Removable, nullptr);
  EXPECT_EQ(engine->Judge().KeptRedundantClue(), expected.front());
  EXPECT_TRUE(offered());

  // An edit takes them away with the analysis; a look at the problem before it is dropped.
  SetClue(1, 4, ClueItemNone);
  EXPECT_EQ(engine->Screen().Removable, nullptr);
  EXPECT_FALSE(engine->Judge().KeptRedundantClue());
  EXPECT_FALSE(offered());
  const SettleJob after = engine->Judge().LiveCheckJob();
  ASSERT_TRUE(engine->Judge().ShowSettlement(after, after.Run({})));
  EXPECT_FALSE(engine->Judge().ShowRedundantClues(job, clues));
  EXPECT_EQ(engine->Screen().Removable, nullptr);
}

}  // namespace
}  // namespace kabefuda
