// The judging service through the engine: the cells a check frames, the verdict kept for the
// hints of its problem, the hint taken and when it is forgotten. The window's wording of the same
// answers is tested in tests/app/JudgePanelsTest.cpp.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/FakeEffects.h"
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
  FakeEffects fx;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(fx);

  void Play(const std::vector<std::string>& problem) {
    ASSERT_TRUE(testing::LoadLines(*engine, fx, problem, false));
    ASSERT_TRUE(engine->StartGame());
  }
  // The hint as the window gets it: from the kept verdict, or from a judgement run now.
  std::optional<HintShown> Hint() {
    if (auto kept = engine->KeptHint()) return kept;
    const JudgeJob job = engine->HintJob();
    return engine->HintFrom(job, job.Run({}));
  }
};

TEST_F(JudgingTest, OneJudgementServesEveryHintOfTheSameProblem) {
  Play(Unique1x3);
  EXPECT_FALSE(engine->KeptHint()) << "nothing judged yet";
  const std::optional<HintShown> first = Hint();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Hint.Kind, solve::HintKind::Follows);
  EXPECT_EQ(engine->Judgement().Framed(), (std::vector<Cell>{{1, 1}, {1, 2}, {1, 3}}));
  EXPECT_TRUE(engine->Judgement().HintUsed());
  EXPECT_TRUE(engine->KeptHint()) << "the verdict was kept";

  // Another problem: the kept verdict is not of it.
  Play(Several1x3);
  EXPECT_FALSE(engine->KeptHint());
  const std::optional<HintShown> none = Hint();
  ASSERT_TRUE(none);
  EXPECT_EQ(none->Hint.Kind, solve::HintKind::NoUniqueSolution);
  EXPECT_EQ(none->Of, solve::VerdictKind::Several);
  EXPECT_FALSE(engine->Judgement().HintUsed()) << "no help was given";
}

TEST_F(JudgingTest, AStoppedJudgementIsNeitherKeptNorAHint) {
  Play(Unique1x3);
  const JudgeJob job = engine->HintJob();
  EXPECT_FALSE(engine->HintFrom(job, solve::Verdict{}));
  EXPECT_FALSE(engine->KeptHint());
  EXPECT_FALSE(engine->Judgement().HintUsed());
}

TEST_F(JudgingTest, AHintCountsForTheGameOnShowOnly) {
  Play(Unique1x3);
  ASSERT_TRUE(Hint());
  ASSERT_TRUE(engine->Judgement().HintUsed());
  ASSERT_TRUE(engine->StartGame());  // a new run
  EXPECT_FALSE(engine->Judgement().HintUsed());

  ASSERT_TRUE(Hint());
  engine->ChooseBoardSize(0);  // a new board
  EXPECT_FALSE(engine->Judgement().HintUsed());
}

TEST_F(JudgingTest, NoHintWithoutAGameRunning) {
  ASSERT_TRUE(testing::LoadLines(*engine, fx, Unique1x3, false));
  EXPECT_FALSE(engine->CanHint());
  const JudgeJob job = engine->HintJob();
  EXPECT_FALSE(engine->HintFrom(job, job.Run({})));
  EXPECT_TRUE(engine->Judgement().Framed().empty());
}

}  // namespace
}  // namespace kabefuda
