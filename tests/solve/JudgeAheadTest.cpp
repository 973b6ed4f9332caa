// JudgeInOrder: verdicts made ahead on several threads are the ones judging in order gives, a
// commit that changes a clue stales the judgements near it, and the judging ends where asked;
// and the grade the maker takes from its own check is the grade GradePuzzle gives.
#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "solve/ComposeStages.h"
#include "solve/Generator.h"
#include "solve/Grading.h"
#include "solve/JudgeAhead.h"

namespace kabefuda::testing {
namespace {

using solve::Puzzle;
using solve::composing::Committed;

Puzzle NumberedRooms(int rows, int cols, uint64_t seed) {
  solve::Random random(seed);
  Puzzle p = solve::MakeRooms(rows, cols, random);
  for (size_t k = 0; k < p.Rooms.size(); ++k) p.Rooms[k].Clue = static_cast<int>(k % 5);
  return p;
}

// A verdict that reads exactly the clues a judgement may read: those of the rooms near k, with
// k's own taken away (as the maker judges a removal).
int VerdictNear(Puzzle& p, int k) {
  const int clue = std::exchange(p.Rooms[k].Clue, solve::kNoClue);
  int sum = 0;
  for (int j = 0; j < static_cast<int>(p.Rooms.size()); ++j)
    if (solve::composing::MayAlterJudgement(p, j, k) && p.Rooms[j].Clue != solve::kNoClue) sum += p.Rooms[j].Clue + 1;
  p.Rooms[k].Clue = clue;
  return sum % 3;
}

struct CommittedRun {
  std::vector<std::pair<size_t, int>> Commits;  // index and verdict, in the order committed
  std::vector<int> Clues;
  size_t End = 0;
};

// The commit both runs share: a verdict of 0 takes the room's clue away; every fifth removal
// gives the earliest removed clue back, as the maker's confirmations do; at stopAt it finishes.
template <typename Judge>
CommittedRun Commit(Puzzle p, const std::vector<int>& order, size_t stopAt, const Judge& judging) {
  CommittedRun run;
  std::vector<std::pair<int, int>> removed;
  auto commit = [&](size_t index, int k, int verdict) {
    if (index == stopAt) return Committed::Finished;
    run.Commits.push_back({index, verdict});
    if (verdict != 0) return Committed::Unchanged;
    removed.push_back({k, p.Rooms[k].Clue});
    p.Rooms[k].Clue = solve::kNoClue;
    if (removed.size() % 5 != 0) return Committed::RoomChanged;
    p.Rooms[removed.front().first].Clue = removed.front().second;
    removed.erase(removed.begin());
    return Committed::AllChanged;
  };
  run.End = judging(p, order, commit);
  for (const auto& room : p.Rooms) run.Clues.push_back(room.Clue);
  return run;
}

TEST(JudgeAheadTest, VerdictsAreThoseOfJudgingInOrder) {
  const Puzzle p = NumberedRooms(60, 60, 3);
  std::vector<int> order(p.Rooms.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
  solve::Random random(11);
  random.Shuffle(order);
  for (size_t stopAt : {order.size(), order.size() / 2, size_t{0}}) {
    SCOPED_TRACE(stopAt);
    const CommittedRun inOrder = Commit(p, order, stopAt, [](Puzzle& live, const std::vector<int>& rooms, auto& commit) {
      for (size_t i = 0; i < rooms.size(); ++i)
        if (commit(i, rooms[i], VerdictNear(live, rooms[i])) == Committed::Finished) return i;
      return rooms.size();
    });
    const CommittedRun ahead = Commit(p, order, stopAt, [](Puzzle& live, const std::vector<int>& rooms, auto& commit) {
      return solve::composing::JudgeInOrder(
          live, solve::Rules::Local, rooms, 0,
          [](Puzzle& copy, const solve::Solver&, int k) { return VerdictNear(copy, k); },
          commit);
    });
    EXPECT_EQ(ahead.End, inOrder.End);
    EXPECT_EQ(ahead.Commits, inOrder.Commits);
    EXPECT_EQ(ahead.Clues, inOrder.Clues);
    EXPECT_EQ(inOrder.Commits.size(), stopAt);
  }
}

// Reasoning near a room opens the cells within kJudgeMargin of it and reads the clues of the
// rooms of those cells, of their side neighbours and of the rooms beside those: two cells further.
TEST(JudgeAheadTest, NearnessReachesEveryRoomReasoningReads) {
  Puzzle p;
  p.Rows = p.Cols = 100;
  const int judged = 40, read = 40 + 1 + solve::composing::kJudgeMargin + 2;  // just past the judged room
  p.Rooms.push_back({judged, judged, 1, 1});
  struct Case {
    int Top, Left;
    bool Near;
  } cases[] = {
      {judged, judged + 1, true}, {judged, read, true},  {read, judged, true},     {read, read, true},
      {judged, 80, false},        {judged - 38, judged, false}, {read + 20, read + 20, false},
  };
  for (const Case& c : cases) p.Rooms.push_back({c.Top, c.Left, 1, 1});
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const int other = static_cast<int>(i) + 1;
    EXPECT_EQ(solve::composing::MayAlterJudgement(p, other, 0), cases[i].Near);
    EXPECT_EQ(solve::composing::MayAlterJudgement(p, 0, other), cases[i].Near);  // either way round
  }
}

TEST(JudgeAheadTest, AnExceptionEndsTheJudgingAndIsPassedOn) {
  Puzzle p = NumberedRooms(40, 40, 5);  // large enough to be judged on helper threads
  std::vector<int> order(p.Rooms.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
  auto judge = [](Puzzle&, const solve::Solver&, int k) {
    if (k == 7) throw std::runtime_error("judge");
    return 0;
  };
  size_t committed = 0;
  auto commit = [&](size_t index, int, int) {
    if (index == 3) throw std::runtime_error("commit");
    ++committed;
    return Committed::Unchanged;
  };
  EXPECT_THROW(solve::composing::JudgeInOrder(p, solve::Rules::Local, order, 0, judge, commit), std::runtime_error);
  EXPECT_LE(committed, 3u);
  EXPECT_THROW(solve::composing::JudgeInOrder(
                   p, solve::Rules::Local, order, 0, judge, [](size_t, int, int) { return Committed::Unchanged; }),
               std::runtime_error);
}

TEST(JudgeAheadTest, GradeFromTheCheckIsGradePuzzles) {
  for (const solve::Difficulty level : {solve::Difficulty::Easy, solve::Difficulty::Medium, solve::Difficulty::Hard})
    for (uint64_t seed : {1, 2}) {
      SCOPED_TRACE(::testing::Message() << solve::LevelWord(level) << " seed " << seed);
      solve::ComposeOptions options = solve::OptionsForLevel(17, 17, level, seed);
      options.Level.reset();  // any problem made, whatever its grade
      solve::Composition made;
      ASSERT_TRUE(solve::Compose(options, made));
      const solve::Grading direct = solve::GradePuzzle(made.Problem);
      const solve::Grading fromCheck = solve::GradeSolved(made.Problem, solve::Solver(made.Problem).Solve());
      EXPECT_EQ(fromCheck.Grade, direct.Grade);
      EXPECT_EQ(fromCheck.TrialSteps, direct.TrialSteps);
    }
}

}  // namespace
}  // namespace kabefuda::testing
