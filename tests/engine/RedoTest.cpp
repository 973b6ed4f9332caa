// Redo: a move taken back made again through the same rules and effects as the move itself, the
// moves to redo emptied by anything else that changes the game, and the offer shown to the window
// only while the clock runs.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "support/BoardFixture.h"
#include "support/Invariants.h"
#include "support/PuzzleFixture.h"
#include "support/DescribedTexts.h"

namespace kabefuda::testing {
namespace {

// The exact log entry a congratulation leaves, so the tests can count it as a whole line.
const std::string CongratulationLine = MessageLine(Congratulation);

using Redo = PlayTest;

TEST_F(Redo, MakesTheMoveAgainWithTheEffectsOfTheMoveItself) {
  Build({"AAB", "CCB"}, {{'A', 1}});
  e().Play().ApplyMove(mvTowardGreen, {1, 1});
  // Clears the first move's effects, so moveLog holds only those of the second, the move that is
  // redone.
  fx.Log.clear();
  e().Play().ApplyMove(mvTowardYellow, {1, 2});
  const std::vector<std::string> moveLog = fx.Log;
  const Picture after = Cells();
  e().Play().Undo();
  // Without this save, Modified would still be set by the moves, and the check after the redo
  // would prove nothing.
  ASSERT_TRUE(e().Files().WritePuzzleFile(folder.File("Kabefuda_.txt"), true));  // saved: nothing unsaved
  fx.Log.clear();

  e().Play().Redo();

  EXPECT_EQ(fx.Log, moveLog);
  EXPECT_EQ(Cells(), after);
  EXPECT_EQ(e().View().history.MoveCount, 2);
  EXPECT_EQ(e().View().history.Last().Col, 2);
  EXPECT_TRUE(e().View().Modified);
  EXPECT_TRUE(e().View().redo.IsEmpty());
  EXPECT_TRUE(BoardKeepsRules(e().View().board));

  fx.Log.clear();
  e().Play().Redo();  // nothing left to redo
  EXPECT_TRUE(fx.Log.empty());
}

TEST_F(Redo, WalksAGameForwardAgainAfterItWasWalkedBack) {
  Build({"AAB", "CCB", "CCB"}, {{'A', 1}, {'B', 1}});
  // Cell (1, 3) goes green, white, then yellow, so redo has to repeat several moves on one cell in
  // the right order. Leaving green there also frees room B's single green for (3, 3).
  const std::pair<uint8_t, std::pair<int, int>> moves[] = {
      {mvTowardGreen, {1, 1}}, {mvTowardYellow, {1, 2}}, {mvTowardYellow, {2, 1}},
      {mvTowardGreen, {1, 3}}, {mvTowardYellow, {1, 3}}, {mvTowardYellow, {1, 3}},
      {mvTowardGreen, {2, 2}}, {mvTowardGreen, {3, 3}}, {mvTowardYellow, {2, 3}}};
  std::vector<Picture> boards;
  for (const auto& [kind, cell] : moves) {
    e().Play().ApplyMove(kind, {cell.first, cell.second});
    boards.push_back(Cells());
  }
  // Copied before the walk back, because undoing shortens the live history this range is read
  // from.
  const std::vector<Move> played(e().View().history.Played().begin(), e().View().history.Played().end());
  while (e().View().history.MoveCount > 0) e().Play().Undo();
  ASSERT_EQ(e().View().redo.Moves.size(), 9u);

  for (size_t k = 0; k < boards.size(); ++k) {
    e().Play().Redo();
    EXPECT_EQ(Cells(), boards[k]) << "after redoing move " << k + 1;
  }
  // Asserted rather than expected, as the loop below indexes the history up to this count.
  ASSERT_EQ(e().View().history.MoveCount, 9);
  for (size_t k = 0; k < played.size(); ++k) {
    EXPECT_EQ(e().View().history.Played()[k].Kind, played[k].Kind) << k;
    EXPECT_EQ(e().View().history.Played()[k].Row, played[k].Row) << k;
    EXPECT_EQ(e().View().history.Played()[k].Col, played[k].Col) << k;
  }
  // A refused move beeps, so silence means no move was turned down on the way forward or back.
  EXPECT_FALSE(fx.Has("Beep"));
}

TEST_F(Redo, RedoingTheSolvingMoveIsCongratulatedAgain) {
  Build({"AA", "AA"}, {{'A', 1}});
  e().Play().ApplyMove(mvTowardGreen, {1, 1});
  e().Play().ApplyMove(mvTowardYellow, {1, 2});
  e().Play().ApplyMove(mvTowardYellow, {2, 1});
  e().Play().ApplyMove(mvTowardYellow, {2, 2});  // solved
  ASSERT_EQ(fx.Count(CongratulationLine), 1);
  e().Play().Undo();
  ASSERT_EQ(Cells(), (Picture{"gy", "y."}));
  // Drops the first congratulation, so the count of 1 below can only come from the redo.
  fx.Log.clear();

  e().Play().Redo();

  EXPECT_EQ(Cells(), (Picture{"gy", "yy"}));
  EXPECT_EQ(fx.Count(CongratulationLine), 1);
  // The solved command state, exactly as after the move itself.
  EXPECT_EQ(fx.Log.back(), "Commands " + std::to_string(MaskSolved));
  EXPECT_EQ(e().View().EnabledCommands, MaskSolved);
}

// What the window is told: redo is offered while the clock runs and a move waits to be redone.
TEST_F(Redo, IsOfferedOnlyWhileTheClockRunsAndAMoveWaits) {
  Build({"AAA", "BBB"});
  e().Clock().StartGame();
  e().Play().ApplyMove(mvTowardYellow, {1, 1});
  e().Play().ApplyMove(mvTowardYellow, {1, 2});
  EXPECT_TRUE(fx.RedoShown.empty());
  e().Play().Undo();
  EXPECT_EQ(fx.RedoShown, (std::vector<bool>{true}));
  e().Clock().PauseGame();
  EXPECT_FALSE(e().Play().CanRedo());
  e().Clock().ContinueGame();
  EXPECT_TRUE(e().Play().CanRedo());
  e().Play().Undo();
  e().Play().Redo();
  EXPECT_TRUE(e().Play().CanRedo());
  e().Play().Redo();
  EXPECT_FALSE(e().Play().CanRedo());
  // Only changes of the offer are recorded: the first undo gives true, the pause false, the
  // continue true. The second undo and the first redo add nothing, since a move still waits, and
  // the last redo gives false.
  EXPECT_EQ(fx.RedoShown, (std::vector<bool>{true, false, true, false}));
}

// Everything else that changes the game empties the moves to redo.
struct ClearingCase {
  const char* name;
  std::function<void(Engine&, FakeEffects&)> change;
};
// GoogleTest finds this through the argument's type, so it has to stay in the namespace of
// ClearingCase. It prints the case's name in failure messages.
void PrintTo(const ClearingCase& c, std::ostream* os) { *os << c.name; }

class RedoClearedBy : public PlayTest, public ::testing::WithParamInterface<ClearingCase> {
 protected:
};

TEST_P(RedoClearedBy, Change) {
  Build({"AAA", "BBB"});
  e().Clock().StartGame();
  e().Play().ApplyMove(mvTowardYellow, {1, 1});
  e().Play().ApplyMove(mvTowardGreen, {2, 3});
  e().Play().Undo();
  ASSERT_TRUE(e().Play().CanRedo());

  GetParam().change(e(), fx);

  // Checked apart from CanRedo, which is also false when the clock merely stops and so would not
  // prove that the list was emptied.
  EXPECT_TRUE(e().View().redo.IsEmpty());
  EXPECT_FALSE(e().Play().CanRedo());
  // The undo above has already recorded a true, so there is an entry for back() to read.
  EXPECT_FALSE(fx.RedoShown.back());
  fx.Log.clear();
  e().Play().Redo();
  EXPECT_TRUE(fx.Log.empty());
}

// NewMoveOnTheSameCell plays the very move just undone, and even that empties the list. A failed
// ASSERT inside a lambda leaves only the lambda, so the checks in the test body still run.
const ClearingCase clearingCases[] = {
    {"NewMove", [](Engine& e, FakeEffects&) { e.Play().ApplyMove(mvTowardYellow, {1, 2}); }},
    {"NewMoveOnTheSameCell", [](Engine& e, FakeEffects&) { e.Play().ApplyMove(mvTowardGreen, {2, 3}); }},
    {"Start", [](Engine& e, FakeEffects&) { e.Clock().StartGame(); }},
    {"Load", [](Engine& e, FakeEffects& fx) { ASSERT_TRUE(LoadLines(e, fx, Example3x3())); }},
    {"NewSize", [](Engine& e, FakeEffects&) { e.Edit().ChooseBoardSize(0); }},
};
// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Changes, RedoClearedBy, ::testing::ValuesIn(clearingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Redo, ARefusedMoveKeepsWhatCanBeRedone) {
  Build({"AAA"});
  e().Clock().StartGame();
  e().Play().ApplyMove(mvTowardGreen, {1, 1});
  e().Play().ApplyMove(mvTowardYellow, {1, 3});
  e().Play().Undo();
  // Room A has no number, so the refusal comes from the green neighbour at (1, 1) alone.
  e().Play().ApplyMove(mvTowardGreen, {1, 2});  // beside a green cell: refused
  ASSERT_TRUE(fx.Has("Beep"));
  EXPECT_TRUE(e().Play().CanRedo());
  e().Play().Redo();
  EXPECT_EQ(Cells(), (Picture{"g.y"}));
}

}  // namespace
}  // namespace kabefuda::testing
