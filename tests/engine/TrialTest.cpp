// Trial moves (engine/TrialMoves.h): a trial taken back gives back the board, the history and the
// moves to redo exactly as they were, a trial kept leaves ordinary moves that undo takes back, undo
// inside a trial stops at its start, the trial mark follows each cell's colour against the start,
// a game saved during a trial holds its moves as ordinary ones, a trial that solves the puzzle is
// kept and the solve counts as any other, and whatever forgets the moves ends the trial.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/CommandAvailability.h"
#include "files/FileBytes.h"
#include "support/BoardFixture.h"
#include "support/Invariants.h"
#include "support/PuzzleFixture.h"

namespace kabefuda::testing {
namespace {

// 3 x 3: room A (the top two cells of the left) numbered 1, room B (the right column) numbered 1,
// room C (the four cells below A) without a number.
const Picture Rooms3x3 = {"AAB", "CCB", "CCB"};
const std::map<char, int> Clues3x3 = {{'A', 1}, {'B', 1}};

struct Step {
  uint8_t Kind;
  Cell At;
};

class TrialTest : public PlayTest {
 protected:
  // The 3 x 3 board with the clock running and two moves made: (1, 1) green, (1, 2) yellow.
  void StartWithTwoMoves() {
    Build(Rooms3x3, Clues3x3);
    ASSERT_EQ(e().Clock().StartGame().Kind, OutcomeKind::ClockStarted);
    Make({{mvTowardGreen, {1, 1}}, {mvTowardYellow, {1, 2}}});
  }
  void Make(const std::vector<Step>& steps) {
    for (const Step& step : steps)
      ASSERT_EQ(e().Play().ApplyMove(step.Kind, step.At).Kind, OutcomeKind::Accepted)
          << "the move on " << step.At.Row << "," << step.At.Col;
  }
  // The cells carrying the trial mark.
  std::vector<Cell> Marked() const { return TrialMarkedCells(View().board, Screen().queue.Marks); }
  std::vector<Move> History() const {
    return {View().history.Played().begin(), View().history.Played().end()};
  }
  // The game as a saved game holds it.
  std::string Saved(const std::string& name) {
    const std::string file = folder.File(name);
    EXPECT_TRUE(e().Files().WritePuzzleFile(file, true));
    const std::optional<std::string> bytes = ReadFileBytes(file);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or("");
  }
  bool CommandOffered(CommandId id) { return IsAvailable(id, FactsOf(e())); }
};

TEST_F(TrialTest, TakenBackGivesBackTheBoardTheHistoryAndTheMovesToRedo) {
  StartWithTwoMoves();
  Make({{mvTowardYellow, {2, 1}}});
  e().Play().Undo();  // a move waiting to be redone when the trial begins
  const auto board = std::make_unique<Board>(View().board);
  const std::vector<Move> history = History();
  const std::vector<Move> redo = View().redo.Moves;
  const std::string savedBefore = Saved("before.txt");

  ASSERT_EQ(e().Trial().BeginTrial().Kind, OutcomeKind::TrialBegun);
  Make({{mvTowardGreen, {1, 3}}, {mvTowardYellow, {2, 2}}, {mvTowardYellow, {3, 1}}});
  ASSERT_EQ(Cells(), (Picture{"gyg", ".y.", "y.."}));
  fx.Outcomes.clear();

  const Outcome undone = e().Trial().UndoTrial();

  EXPECT_EQ(undone.Kind, OutcomeKind::TrialUndone);
  EXPECT_EQ(undone.Moves, 3);
  EXPECT_EQ(fx.Outcomes.back().Kind, OutcomeKind::TrialUndone);
  EXPECT_TRUE(SameBoard(View().board, *board));
  EXPECT_TRUE(SameMoves(History(), history));
  EXPECT_TRUE(SameMoves(View().redo.Moves, redo));
  EXPECT_EQ(Saved("after.txt"), savedBefore);
  EXPECT_FALSE(e().Trial().IsUnderWay());
  EXPECT_TRUE(Marked().empty());
  EXPECT_FALSE(fx.Has("Beep"));
  // The move waiting before the trial is made again as it would have been.
  EXPECT_TRUE(e().Play().CanRedo());
  EXPECT_EQ(e().Play().Redo().Kind, OutcomeKind::Redone);
  EXPECT_EQ(Cells(), (Picture{"gy.", "y..", "..."}));
}

TEST_F(TrialTest, KeptLeavesOrdinaryMovesThatUndoTakesBackOneByOne) {
  StartWithTwoMoves();
  e().Trial().BeginTrial();
  Make({{mvTowardYellow, {2, 1}}, {mvTowardGreen, {1, 3}}});
  const std::vector<Move> history = History();
  ASSERT_EQ(Marked(), (std::vector<Cell>{{1, 3}, {2, 1}}));
  fx.Log.clear();

  const Outcome kept = e().Trial().KeepTrial();

  EXPECT_EQ(kept.Kind, OutcomeKind::TrialKept);
  EXPECT_EQ(kept.Moves, 2);
  EXPECT_FALSE(e().Trial().IsUnderWay());
  EXPECT_TRUE(Marked().empty());
  // Each cell that loses its mark is painted again, and nothing else changes.
  EXPECT_TRUE(fx.Has(Drawn(1, 3)));
  EXPECT_TRUE(fx.Has(Drawn(2, 1)));
  EXPECT_TRUE(SameMoves(History(), history));
  EXPECT_EQ(Cells(), (Picture{"gyg", "y..", "..."}));
  // Undo now reaches past where the trial began, one move at a time.
  for (const Picture& expected : {Picture{"gy.", "y..", "..."}, Picture{"gy.", "...", "..."},
                                  Picture{"g..", "...", "..."}, Picture{"...", "...", "..."}}) {
    EXPECT_EQ(e().Play().Undo().Kind, OutcomeKind::Undone);
    EXPECT_EQ(Cells(), expected);
  }
}

TEST_F(TrialTest, UndoInsideATrialStopsAtItsStart) {
  StartWithTwoMoves();
  e().Trial().BeginTrial();
  EXPECT_FALSE(CommandOffered(CommandId::Undo)) << "nothing of the trial's to take back";
  Make({{mvTowardYellow, {2, 1}}, {mvTowardGreen, {1, 3}}});
  EXPECT_TRUE(CommandOffered(CommandId::Undo));

  EXPECT_EQ(e().Play().Undo().Kind, OutcomeKind::Undone);
  EXPECT_EQ(Marked(), (std::vector<Cell>{{2, 1}}));
  EXPECT_EQ(e().Play().Undo().Kind, OutcomeKind::Undone);
  EXPECT_TRUE(Marked().empty());
  EXPECT_FALSE(CommandOffered(CommandId::Undo));
  fx.Log.clear();
  fx.Outcomes.clear();

  EXPECT_EQ(e().Play().Undo().Kind, OutcomeKind::None);

  EXPECT_TRUE(fx.Log.empty());
  EXPECT_TRUE(fx.Outcomes.empty());
  EXPECT_EQ(View().history.MoveCount, 2);
  EXPECT_EQ(Cells(), (Picture{"gy.", "...", "..."}));
  EXPECT_TRUE(e().Trial().IsUnderWay());
  // Redo inside the trial makes the trial's moves again, marked as before.
  EXPECT_EQ(e().Play().Redo().Kind, OutcomeKind::Redone);
  EXPECT_EQ(Marked(), (std::vector<Cell>{{2, 1}}));
  EXPECT_EQ(e().Trial().UndoTrial().Moves, 1);
  EXPECT_EQ(View().history.MoveCount, 2);
}

// The mark says which cells differ from the trial's start, whatever the moves between.
TEST_F(TrialTest, MarksTheCellsWhoseColourDiffersFromTheStart) {
  StartWithTwoMoves();
  Make({{mvTowardGreen, {3, 3}}});
  e().Trial().BeginTrial();
  const struct {
    Step step;
    std::vector<Cell> marked;
  } steps[] = {
      {{mvTowardYellow, {2, 2}}, {{2, 2}}},  // white to yellow
      {{mvTowardGreen, {2, 2}}, {}},         // and back to white: as it began
      {{mvTowardGreen, {1, 2}}, {{1, 2}}},   // a yellow from before the trial to white
      {{mvTowardYellow, {1, 2}}, {}},        // and back
      {{mvTowardYellow, {3, 3}}, {{3, 3}}},  // a green from before the trial to white
      {{mvTowardYellow, {3, 3}}, {{3, 3}}},  // then yellow: still not the green it began as
  };
  for (const auto& [step, marked] : steps) {
    Make({step});
    EXPECT_EQ(Marked(), marked) << "after the move on " << step.At.Row << "," << step.At.Col;
    EXPECT_EQ(Screen().queue.Marks.TrialMarkCount, static_cast<int>(marked.size()));
  }
  EXPECT_EQ(e().Trial().MoveCount(), 6);
  EXPECT_EQ(e().Trial().UndoTrial().Moves, 6);
  EXPECT_EQ(Cells(), (Picture{"gy.", "...", "..g"}));
}

TEST_F(TrialTest, AGameSavedDuringATrialHoldsItsMovesAsOrdinaryOnes) {
  StartWithTwoMoves();
  e().Trial().BeginTrial();
  Make({{mvTowardYellow, {2, 1}}, {mvTowardGreen, {1, 3}}});
  const std::string duringTrial = Saved("trial.txt");
  EXPECT_TRUE(e().Trial().IsUnderWay()) << "the save leaves the trial as it is";
  EXPECT_EQ(Marked().size(), 2u);

  // The same moves without a trial.
  StartWithTwoMoves();
  Make({{mvTowardYellow, {2, 1}}, {mvTowardGreen, {1, 3}}});
  EXPECT_EQ(Saved("plain.txt"), duringTrial);
}

TEST_F(TrialTest, ATrialThatSolvesThePuzzleIsKeptAndTheSolveCounts) {
  const std::vector<Step> before = {{mvTowardGreen, {1, 1}}, {mvTowardYellow, {1, 2}}};
  const std::vector<Step> inTrial = {{mvTowardYellow, {2, 1}}, {mvTowardYellow, {2, 2}}};
  // The same game without a trial, for how its solve counts.
  Build({"AA", "AA"}, {{'A', 1}});
  e().Clock().StartGame();
  Make(before);
  Make(inTrial);
  ASSERT_EQ(fx.Outcomes.back().Kind, OutcomeKind::Solved);
  const SolveKind plainSolve = fx.Outcomes.back().How;

  Build({"AA", "AA"}, {{'A', 1}});
  e().Clock().StartGame();
  Make(before);
  e().Trial().BeginTrial();
  Make({inTrial[0]});
  fx.Outcomes.clear();

  Make({inTrial[1]});

  ASSERT_EQ(fx.Outcomes.back().Kind, OutcomeKind::Solved);
  EXPECT_EQ(fx.Outcomes.back().How, plainSolve);
  EXPECT_FALSE(e().Trial().IsUnderWay());
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(View().history.MoveCount, 4);
  EXPECT_EQ(View().EnabledCommands, MaskSolved);
  // Kept without a word of its own: the congratulation says what happened.
  for (const Outcome& o : fx.Outcomes) EXPECT_NE(o.Kind, OutcomeKind::TrialKept);
  // Undo after the solve takes back the last move, not the trial.
  EXPECT_EQ(e().Play().Undo().Kind, OutcomeKind::Undone);
  EXPECT_EQ(View().history.MoveCount, 3);
}

TEST_F(TrialTest, BeginsOnlyWhileTheClockRunsAndNeverInsideAnother) {
  Build(Rooms3x3, Clues3x3);
  // What the window offers, read from the engine as it goes.
  const auto offered = [this] {
    return std::vector<bool>{CommandOffered(CommandId::BeginTrial), CommandOffered(CommandId::KeepTrial),
                             CommandOffered(CommandId::UndoTrial)};
  };
  const std::vector<bool> beginOnly = {true, false, false}, endsOnly = {false, true, true}, none = {false, false, false};
  EXPECT_EQ(offered(), none);
  EXPECT_EQ(e().Trial().BeginTrial().Kind, OutcomeKind::None) << "before the start";
  e().Clock().StartGame();
  EXPECT_EQ(offered(), beginOnly);
  Make({{mvTowardGreen, {1, 1}}});
  e().Clock().PauseGame();
  EXPECT_EQ(offered(), none);
  EXPECT_EQ(e().Trial().BeginTrial().Kind, OutcomeKind::None) << "paused";
  e().Clock().ContinueGame();
  ASSERT_EQ(e().Trial().BeginTrial().Kind, OutcomeKind::TrialBegun);
  EXPECT_EQ(offered(), endsOnly);
  Make({{mvTowardYellow, {1, 2}}});
  fx.Outcomes.clear();

  EXPECT_EQ(e().Trial().BeginTrial().Kind, OutcomeKind::None) << "inside a trial";

  EXPECT_TRUE(fx.Outcomes.empty());
  EXPECT_EQ(e().Trial().MoveCount(), 1) << "the trial under way keeps its start";
  // A pause keeps the trial, which waits for the clock; the clock runs on as ever.
  e().Clock().PauseGame();
  EXPECT_TRUE(e().Trial().IsUnderWay());
  EXPECT_EQ(offered(), none);
  e().Clock().ContinueGame();
  EXPECT_EQ(offered(), endsOnly);
  EXPECT_EQ(e().Trial().UndoTrial().Moves, 1);
  EXPECT_EQ(e().Trial().KeepTrial().Kind, OutcomeKind::None) << "no trial left to keep";
  EXPECT_EQ(e().Trial().UndoTrial().Kind, OutcomeKind::None) << "nor to take back";
}

// Whatever forgets the moves, or puts the solution on the board, ends the trial with its marks.
struct EndingCase {
  const char* name;
  std::function<void(Engine&, FakeEffects&)> change;
};
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class TrialEndedBy : public TrialTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(TrialEndedBy, Change) {
  // 3 x 3, one room numbered 4: the four corners green, the only solution.
  Build({"AAA", "AAA", "AAA"}, {{'A', 4}});
  e().Clock().StartGame();
  e().Trial().BeginTrial();
  Make({{mvTowardGreen, {1, 1}}, {mvTowardYellow, {1, 2}}});
  ASSERT_EQ(Marked().size(), 2u);

  GetParam().change(e(), fx);

  EXPECT_FALSE(e().Trial().IsUnderWay());
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(Screen().queue.Marks.TrialMarkCount, 0);
}

const EndingCase endingCases[] = {
    {"Start", [](Engine& e, FakeEffects&) { e.Clock().StartGame(); }},
    {"Load", [](Engine& e, FakeEffects& fx) { ASSERT_TRUE(LoadLines(e, fx, Example3x3())); }},
    {"NewSize", [](Engine& e, FakeEffects&) { e.Edit().ChooseBoardSize(0); }},
    {"SolutionShown",
     [](Engine& e, FakeEffects&) {
       const JudgeJob job = e.Judge().HintJob();
       ASSERT_EQ(e.Reveal().ShowSolutionFrom(job, job.Run({})), SolutionShowing::Shown);
     }},
};
INSTANTIATE_TEST_SUITE_P(Changes, TrialEndedBy, ::testing::ValuesIn(endingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The solution shown during a trial keeps the trial's moves under it: one undo takes the
// solution back and leaves them as ordinary moves.
TEST_F(TrialTest, TheSolutionShownAndTakenBackLeavesTheTrialsMovesKept) {
  Build({"AAA", "AAA", "AAA"}, {{'A', 4}});
  e().Clock().StartGame();
  e().Trial().BeginTrial();
  Make({{mvTowardGreen, {1, 1}}, {mvTowardYellow, {1, 2}}});
  const JudgeJob job = e().Judge().HintJob();
  ASSERT_EQ(e().Reveal().ShowSolutionFrom(job, job.Run({})), SolutionShowing::Shown);

  EXPECT_EQ(e().Play().Undo().Kind, OutcomeKind::Undone);

  EXPECT_EQ(Cells(), (Picture{"gy.", "...", "..."}));
  EXPECT_EQ(View().history.MoveCount, 2);
  EXPECT_TRUE(Marked().empty());
}

}  // namespace
}  // namespace kabefuda::testing
