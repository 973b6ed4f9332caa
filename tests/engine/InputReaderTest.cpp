// The input reader: what a pointer event and a key event mean in each mode, read from the effects
// they give and the game they leave. The window's side of the same journeys, with real mouse
// events and keys, is in tests/app/PointerDispatchTest.cpp and tests/app/MainWindowTest.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/FakeEffects.h"
#include "support/PuzzleFixture.h"

namespace kabefuda {
namespace {

using testing::FakeEffects;

PointerEvent Press(PointerButton button, BoardPoint at, bool ctrl = false) {
  return {PointerAction::Press, button, {false, ctrl}, at};
}
PointerEvent Movement(BoardPoint at) { return {PointerAction::Move, PointerButton::Left, {}, at}; }
PointerEvent Release(PointerButton button, BoardPoint at) { return {PointerAction::Release, button, {}, at}; }

class InputReaderTest : public ::testing::Test {
 protected:
  FakeEffects fx;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(fx);

  // The centre of cell (i, j) on the board on show.
  BoardPoint CentreOf(int i, int j) {
    const Board& b = engine->View().board;
    return {2.0 * j - 1 - b.Cols, 2.0 * i - 1 - b.Rows};
  }
  // The 3 x 3 example problem, its game started.
  void Play3x3() {
    std::vector<std::string> problem(testing::Example3x3().begin(), testing::Example3x3().begin() + 8);
    ASSERT_TRUE(testing::LoadLines(*engine, fx, problem));
    ASSERT_TRUE(engine->StartGame());
    fx.Log.clear();
  }
  // An empty 10 x 10 problem being drawn.
  void Edit10x10() {
    engine->ChooseBoardSize(0);
    ASSERT_EQ(engine->View().Mode, ProgramMode::Editing);
    fx.Log.clear();
  }
  void Click(PointerButton button, BoardPoint at) {
    engine->HandlePointer(Press(button, at));
    engine->HandlePointer(Release(button, at));
  }
};

TEST_F(InputReaderTest, PressesWhilePlayingAreMovesOfTheirButtonsAndTheMiddleOneIsRefused) {
  Play3x3();
  Click(PointerButton::Left, CentreOf(3, 3));
  EXPECT_EQ(engine->View().board.Cell(3, 3).State, csYellow);
  Click(PointerButton::Right, CentreOf(1, 3));
  EXPECT_GE(engine->View().board.Cell(1, 3).State, csChainFree) << "a green cell pressed has its chain traced";
  ASSERT_EQ(engine->View().history.MoveCount, 2);
  EXPECT_EQ(engine->View().history.Moves[1].Kind, mvTowardYellow);
  EXPECT_EQ(engine->View().history.Moves[2].Kind, mvTowardGreen);
  EXPECT_FALSE(fx.Has("Beep"));

  fx.Log.clear();
  Click(PointerButton::Middle, CentreOf(2, 2));
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"DrawCell 1 5", "Beep"}))
      << "the marks go, then the beep";
  EXPECT_EQ(engine->View().history.MoveCount, 2);
}

TEST_F(InputReaderTest, MovementsWhilePlayingNameTheCellAndTraceOnlyGreenCells) {
  Play3x3();
  Click(PointerButton::Right, CentreOf(1, 1));
  engine->HandlePointer(Movement(CentreOf(2, 3)));
  EXPECT_EQ(engine->View().board.Cell(1, 1).State, csGreen) << "the marks are cleared away from the chain";
  EXPECT_EQ(fx.Log.back(), "CellPosition 2 3");
  engine->HandlePointer(Movement(CentreOf(1, 1)));
  EXPECT_GE(engine->View().board.Cell(1, 1).State, csChainFree);
  EXPECT_EQ(fx.Log.back(), "CellPosition 1 1");
  engine->HandlePointer(Movement({3.5, 0}));
  EXPECT_EQ(fx.Log.back(), "CellPosition none");
}

TEST_F(InputReaderTest, EditingDrawsWallsWithTheLeftButtonAndOffersCluesOnTheRight) {
  Edit10x10();
  engine->HandlePointer(Press(PointerButton::Left, {-3, -4}));  // the midpoint of the edge (6, 7)
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"DrawEdge 6 7", "Commands 4"}));
  engine->HandlePointer(Movement({1, -4}));  // on to (6, 11)
  EXPECT_EQ(engine->View().board.Grid(6, 11).State, esThick);
  engine->HandlePointer(Release(PointerButton::Left, {1, -4}));
  EXPECT_FALSE(engine->View().edit.Dragging);
  EXPECT_TRUE(engine->View().Modified);

  fx.Log.clear();
  Click(PointerButton::Right, CentreOf(4, 6));
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"CluePicker 4 6"}));
  EXPECT_EQ(engine->View().edit.PickRow, 7);
  EXPECT_EQ(engine->View().edit.PickCol, 11);
  fx.Log.clear();
  Click(PointerButton::Right, {-10.5, 0});  // off the board
  Click(PointerButton::Middle, CentreOf(4, 6));
  EXPECT_TRUE(fx.Log.empty());
}

TEST_F(InputReaderTest, IdleTakesNoMoveAndNamesNoCell) {
  testing::LoadLines(*engine, fx, testing::Example3x3());
  ASSERT_EQ(engine->View().Mode, ProgramMode::Idle);
  fx.Log.clear();
  for (PointerButton button : {PointerButton::Left, PointerButton::Right, PointerButton::Middle})
    Click(button, CentreOf(1, 1));
  engine->HandlePointer(Movement(CentreOf(3, 3)));
  EXPECT_TRUE(fx.Log.empty());
}

TEST_F(InputReaderTest, CtrlAtAPressPansInEveryModeAndItsReleaseDoesNothingElse) {
  struct Case {
    const char* mode;
    std::function<void()> enter;
  } cases[] = {{"idle", [] {}}, {"editing", [this] { Edit10x10(); }}, {"playing", [this] { Play3x3(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    c.enter();
    fx.Log.clear();
    engine->HandlePointer(Press(PointerButton::Left, CentreOf(1, 1), true));
    engine->HandlePointer(Release(PointerButton::Left, CentreOf(1, 1)));
    engine->HandlePointer(Press(PointerButton::Right, CentreOf(1, 1), true));
    engine->HandlePointer(Release(PointerButton::Right, CentreOf(1, 1)));
    EXPECT_EQ(fx.Log, (std::vector<std::string>{"DragPan begins", "DragPan ends", "DragPan begins", "DragPan ends"}));
    EXPECT_EQ(engine->View().history.MoveCount, 0);
    EXPECT_FALSE(engine->View().Modified);
  }
}

TEST_F(InputReaderTest, APressWithoutCtrlTakesTheFramesOfACheckAway) {
  Edit10x10();
  solve::Verdict several;
  several.Kind = solve::VerdictKind::Several;
  several.Differences = {{1, 1}, {2, 2}};
  engine->FrameCheck(several);
  ASSERT_EQ(engine->Judgement().Framed(), (std::vector<Cell>{{1, 1}, {2, 2}}));
  engine->HandlePointer(Press(PointerButton::Left, CentreOf(5, 5), true));  // a pan keeps them
  EXPECT_EQ(engine->Judgement().Framed().size(), 2u);
  engine->HandlePointer(Release(PointerButton::Left, CentreOf(5, 5)));
  fx.Log.clear();
  Click(PointerButton::Middle, CentreOf(5, 5));
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"Framed"}));
  EXPECT_TRUE(engine->Judgement().Framed().empty());
}

TEST_F(InputReaderTest, ArrowKeysPanACellOrTenAndOnlyTheRealReleaseEndsAKeyPan) {
  struct Case {
    Key key;
    bool shift;
    std::vector<std::string> log;
  } cases[] = {
      {Key::Left, false, {"PanByCells -1 0"}},   {Key::Up, false, {"PanByCells 0 -1"}},
      {Key::Right, false, {"PanByCells 1 0"}},   {Key::Down, false, {"PanByCells 0 1"}},
      {Key::Left, true, {"PanByCells -10 0"}},   {Key::Down, true, {"PanByCells 0 10"}},
      {Key::Other, true, {}},                    {Key::Other, false, {}},
  };
  for (const Case& c : cases) {
    fx.Log.clear();
    engine->HandleKey({KeyAction::Press, c.key, {c.shift, false}, false});
    EXPECT_EQ(fx.Log, c.log) << static_cast<int>(c.key) << (c.shift ? " with Shift" : "");
  }
  fx.Log.clear();
  engine->HandleKey({KeyAction::Release, Key::Left, {}, true});  // a held key repeats its release
  EXPECT_TRUE(fx.Log.empty());
  engine->HandleKey({KeyAction::Release, Key::Other, {}, false});
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"KeyPan ends"}));
}

TEST_F(InputReaderTest, WhileALoadGoesOnThePointerPansButChangesNothing) {
  Play3x3();
  // A saved game loading while the mode is still play's: the gate holds whatever the mode.
  ASSERT_TRUE(engine->LoadPuzzleText(testing::Example3x3(), true));
  ASSERT_TRUE(engine->IsLoading());
  fx.Log.clear();
  engine->HandlePointer(Press(PointerButton::Left, CentreOf(3, 3), true));
  engine->HandlePointer(Release(PointerButton::Left, CentreOf(3, 3)));
  Click(PointerButton::Right, CentreOf(3, 3));
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"DragPan begins", "DragPan ends"}));
  testing::FinishLoading(*engine, fx);
  EXPECT_EQ(engine->View().history.MoveCount, 2) << "the saved game's moves alone";
}

}  // namespace
}  // namespace kabefuda
