// The input reader: what a pointer event and a key event mean in each mode, read from the effects
// they give and the game they leave. The window's side of the same journeys, with real mouse
// events and keys, is in tests/app/PointerDispatchTest.cpp and tests/app/MainWindowTest.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "edit/CluePicker.h"
#include "engine/Engine.h"
#include "support/FakeEffects.h"
#include "support/PuzzleFixture.h"
#include "support/TempFolder.h"

namespace kabefuda {
namespace {

// What cell (i, j) shows on screen: its colour, or the flood or chain mark over it.
int ShownAt(const Engine& engine, int i, int j) {
  // Cell (i, j) sits at the odd grid position (2i - 1, 2j - 1), because the even rows and columns
  // hold the edges between cells. Cell (1, 3), for example, is grid (1, 5), which is also how
  // DrawCell names it in the log.
  return ShownStateAt(engine.View().board, engine.Screen().queue.Marks, 2 * i - 1, 2 * j - 1);
}

using testing::FakeEffects;

// The modifiers are given as Shift, then Ctrl, so a press made here never carries Shift.
PointerEvent Press(PointerButton button, BoardPoint at, bool ctrl = false) {
  return {PointerAction::Press, button, {false, ctrl}, at};
}
// The button field has to hold something, so it says Left even where no button is down. The tests
// of play and of idle send such movements with no press before them.
PointerEvent Movement(BoardPoint at) { return {PointerAction::Move, PointerButton::Left, {}, at}; }
PointerEvent Release(PointerButton button, BoardPoint at) { return {PointerAction::Release, button, {}, at}; }

// The members are built in the order they stand, and the engine is made from both the folder's
// path and the effects, so it must stay declared last. It is then also the first to be destroyed.
class InputReaderTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  FakeEffects fx;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(fx, folder.Path().string());

  // The centre of cell (i, j) on the board on show.
  BoardPoint CentreOf(int i, int j) {
    // Board points have their origin at the board's middle and a cell is 2 units wide, so a board
    // of 10 columns runs from -10 to 10. Cell (4, 6) of a 10 x 10 board gives x = 12 - 1 - 10 = 1
    // and y = 8 - 1 - 10 = -3. The size is read at the call, so load or choose the board first.
    const Board& b = engine->View().board;
    return {2.0 * j - 1 - b.Cols, 2.0 * i - 1 - b.Rows};
  }
  // The 3 x 3 example problem, its game started.
  void Play3x3() {
    // Eight lines are the size line and the 2 x 3 + 1 = 7 rows of the drawing. What follows them
    // in the example is a saved game, which would bring its own two moves into the history.
    std::vector<std::string> problem(testing::Example3x3().begin(), testing::Example3x3().begin() + 8);
    ASSERT_TRUE(testing::LoadLines(*engine, fx, problem));
    // A move is taken only in a running game, so the clock is started here. The log is emptied
    // after it, so that a test sees the effects of its own input alone.
    ASSERT_EQ(engine->Clock().StartGame().Kind, OutcomeKind::ClockStarted);
    fx.Log.clear();
  }
  // An empty 10 x 10 problem being drawn.
  void Edit10x10() {
    // Size choice 0 is the 10 x 10 board, and choosing it also switches the program to editing.
    engine->Edit().ChooseBoardSize(0);
    ASSERT_EQ(engine->View().Mode, ProgramMode::Editing);
    fx.Log.clear();
  }
  void Click(PointerButton button, BoardPoint at) {
    engine->Input().HandlePointer(Press(button, at));
    engine->Input().HandlePointer(Release(button, at));
  }
};

// The left button moves a cell toward yellow and the right one toward green. The history counts
// from 1, so Moves[1] is the first press.
TEST_F(InputReaderTest, PressesWhilePlayingAreMovesOfTheirButtonsAndTheMiddleOneIsRefused) {
  Play3x3();
  Click(PointerButton::Left, CentreOf(3, 3));
  EXPECT_EQ(ShownAt(*engine, 3, 3), csYellow);
  Click(PointerButton::Right, CentreOf(1, 3));
  // The marks have values from csChainFree upward, above the plain colours, so "at least
  // csChainFree" means that some chain mark is shown, whichever one it is.
  EXPECT_GE(ShownAt(*engine, 1, 3), csChainFree) << "a green cell pressed has its chain traced";
  ASSERT_EQ(engine->View().history.MoveCount, 2);
  EXPECT_EQ(engine->View().history.Moves[1].Kind, mvTowardYellow);
  EXPECT_EQ(engine->View().history.Moves[2].Kind, mvTowardGreen);
  EXPECT_FALSE(fx.Has("Beep"));

  fx.Log.clear();
  Click(PointerButton::Middle, CentreOf(2, 2));
  // DrawCell names grid positions: 1 5 is cell (1, 3), which the press before left marked. The
  // order matters here, as the whole log is compared.
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"DrawCell 1 5", "Beep"}))
      << "the marks go, then the beep";
  EXPECT_EQ(fx.Refusals, (std::vector<std::pair<Cell, MoveRefusal>>{{Cell{2, 2}, MoveRefusal::NotAMove}}))
      << "and the window is told which cell refused";
  EXPECT_EQ(engine->View().history.MoveCount, 2);
}

TEST_F(InputReaderTest, MovementsWhilePlayingNameTheCellAndTraceOnlyGreenCells) {
  Play3x3();
  Click(PointerButton::Right, CentreOf(1, 1));
  // Cell (2, 3) has not been coloured, so this movement has no chain to trace. It still has to
  // take away the marks that the press left on (1, 1).
  engine->Input().HandlePointer(Movement(CentreOf(2, 3)));
  EXPECT_EQ(ShownAt(*engine, 1, 1), csGreen) << "the marks are cleared away from the chain";
  EXPECT_EQ(fx.Log.back(), "CellPosition 2 3");
  engine->Input().HandlePointer(Movement(CentreOf(1, 1)));
  EXPECT_GE(ShownAt(*engine, 1, 1), csChainFree);
  EXPECT_EQ(fx.Log.back(), "CellPosition 1 1");
  // A board of 3 columns ends at x = 3, so 3.5 lies just past its right side.
  engine->Input().HandlePointer(Movement({3.5, 0}));
  EXPECT_EQ(fx.Log.back(), "CellPosition none");
}

TEST_F(InputReaderTest, EditingDrawsWallsWithTheLeftButtonAndOffersCluesOnTheRight) {
  Edit10x10();
  // On this board a grid position (r, c) lies at x = c - 10, y = r - 10, so (-3, -4) is row 6,
  // column 7. An even row with an odd column is the edge between two cells one above the other,
  // here (3, 4) and (4, 4).
  engine->Input().HandlePointer(Press(PointerButton::Left, {-3, -4}));  // the midpoint of the edge (6, 7)
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"DrawEdge 6 7", "Commands 4"}));
  engine->Input().HandlePointer(Movement({1, -4}));  // on to (6, 11)
  EXPECT_EQ(engine->View().board.Grid(6, 11).State, esThick);
  engine->Input().HandlePointer(Release(PointerButton::Left, {1, -4}));
  EXPECT_FALSE(engine->Interface().edit.Dragging);
  EXPECT_TRUE(engine->View().Modified);

  fx.Log.clear();
  Click(PointerButton::Right, CentreOf(4, 6));
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"CluePicker 4 6"}));
  // The effect names the cell, 4 6, but the editing state keeps its grid position: 2 x 4 - 1 = 7
  // and 2 x 6 - 1 = 11.
  EXPECT_EQ(engine->Interface().edit.PickRow, 7);
  EXPECT_EQ(engine->Interface().edit.PickCol, 11);
  fx.Log.clear();
  Click(PointerButton::Right, {-10.5, 0});  // off the board
  Click(PointerButton::Middle, CentreOf(4, 6));
  EXPECT_TRUE(fx.Log.empty());
}

// The whole example is loaded, saved moves included, yet the mode stays idle until a game is
// started. An empty log means there is no beep and no position named either, unlike a refused
// press in play.
TEST_F(InputReaderTest, IdleTakesNoMoveAndNamesNoCell) {
  testing::LoadLines(*engine, fx, testing::Example3x3());
  ASSERT_EQ(engine->View().Mode, ProgramMode::Idle);
  fx.Log.clear();
  for (PointerButton button : {PointerButton::Left, PointerButton::Right, PointerButton::Middle})
    Click(button, CentreOf(1, 1));
  engine->Input().HandlePointer(Movement(CentreOf(3, 3)));
  EXPECT_TRUE(fx.Log.empty());
}

// The releases are sent without Ctrl, so a pan has to end by what its press began and not by the
// modifiers at the release. Otherwise the right button's release, or a key let go early, could
// leave the board dragging.
TEST_F(InputReaderTest, CtrlAtAPressPansInEveryModeAndItsReleaseDoesNothingElse) {
  struct Case {
    const char* mode;
    std::function<void()> enter;
  } cases[] = {{"idle", [] {}}, {"editing", [this] { Edit10x10(); }}, {"playing", [this] { Play3x3(); }}};
  // All the cases share one engine, and the idle one does nothing to enter its mode. It must stay
  // first, while the engine is still as it was built.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    c.enter();
    fx.Log.clear();
    engine->Input().HandlePointer(Press(PointerButton::Left, CentreOf(1, 1), true));
    engine->Input().HandlePointer(Release(PointerButton::Left, CentreOf(1, 1)));
    engine->Input().HandlePointer(Press(PointerButton::Right, CentreOf(1, 1), true));
    engine->Input().HandlePointer(Release(PointerButton::Right, CentreOf(1, 1)));
    EXPECT_EQ(fx.Log, (std::vector<std::string>{"DragPan begins", "DragPan ends", "DragPan begins", "DragPan ends"}));
    EXPECT_EQ(engine->View().history.MoveCount, 0);
    EXPECT_FALSE(engine->View().Modified);
  }
}

TEST_F(InputReaderTest, APressWithoutCtrlTakesTheFramesOfACheckAway) {
  Edit10x10();
  // The verdict is filled in by hand, so no solver runs. For the kind Several the cells framed are
  // those in Differences, in their order.
  solve::Verdict several;
  several.Kind = solve::VerdictKind::Several;
  several.Differences = {{1, 1}, {2, 2}};
  engine->Judge().FrameCheck(several);
  ASSERT_EQ(engine->Screen().Framed, (std::vector<Cell>{{1, 1}, {2, 2}}));
  engine->Input().HandlePointer(Press(PointerButton::Left, CentreOf(5, 5), true));  // a pan keeps them
  EXPECT_EQ(engine->Screen().Framed.size(), 2u);
  engine->Input().HandlePointer(Release(PointerButton::Left, CentreOf(5, 5)));
  fx.Log.clear();
  // The middle button does nothing else in editing, so the log holds just the repaint of the
  // frames, now with no cells named after it.
  Click(PointerButton::Middle, CentreOf(5, 5));
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"Framed"}));
  EXPECT_TRUE(engine->Screen().Framed.empty());
}

// No cursor is shown in this test, which is why the arrows pan. The two numbers are columns, then
// rows, with up and left negative, and Shift makes the step ten cells.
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
    engine->Input().HandleKey({KeyAction::Press, c.key, {c.shift, false}, false});
    EXPECT_EQ(fx.Log, c.log) << static_cast<int>(c.key) << (c.shift ? " with Shift" : "");
  }
  fx.Log.clear();
  // The last field marks an event as a keyboard repeat. Were such a release obeyed, the pan would
  // stop and start again for as long as the key is held.
  engine->Input().HandleKey({KeyAction::Release, Key::Left, {}, true});  // a held key repeats its release
  EXPECT_TRUE(fx.Log.empty());
  // The real release ends the pan even when the key is not an arrow.
  engine->Input().HandleKey({KeyAction::Release, Key::Other, {}, false});
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"KeyPan ends"}));
}

TEST_F(InputReaderTest, WhileALoadGoesOnThePointerPansButChangesNothing) {
  Play3x3();
  // A saved game loading while the mode is still play's: the gate holds whatever the mode.
  ASSERT_TRUE(engine->Files().LoadPuzzleText(testing::Example3x3(), true));
  // LoadPuzzleText only begins the load. The engine stays in this state until FinishLoading
  // carries it through, and all the input below falls in between.
  ASSERT_TRUE(engine->IsLoading());
  fx.Log.clear();
  engine->Input().HandlePointer(Press(PointerButton::Left, CentreOf(3, 3), true));
  engine->Input().HandlePointer(Release(PointerButton::Left, CentreOf(3, 3)));
  // This press would be a move in play. While loading it leaves no trace in the log, not even the
  // beep of a refusal.
  Click(PointerButton::Right, CentreOf(3, 3));
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"DragPan begins", "DragPan ends"}));
  testing::FinishLoading(*engine, fx);
  EXPECT_EQ(engine->View().history.MoveCount, 2) << "the saved game's moves alone";
}

// --- the cell cursor ---

KeyEvent KeyPress(Key key, bool shift = false, bool ctrl = false) {
  return {KeyAction::Press, key, {shift, ctrl}, false};
}

// Adds the keyboard to the pointer fixture. The strokes go through HandleKey as the window's
// would, so the cursor's place always comes from the input reader and is never set directly.
class CursorKeysTest : public InputReaderTest {
 protected:
  void Stroke(Key key, bool shift = false, bool ctrl = false) { engine->Input().HandleKey(KeyPress(key, shift, ctrl)); }
  void Type(int digit) { Stroke(DigitKey(digit)); }
  Cell At() const { return engine->Interface().cursor.At; }
  // The cursor shown on cell from row 1, column 1, by the arrows alone.
  void PutCursorOn(Cell cell) {
    // The focus shows the cursor, without which the arrows would pan. Ctrl+Home then gives a known
    // start: for (3, 4) there follow two Downs and three Rights. The arrows are plain because
    // Ctrl+arrow would toggle walls in editing. The log is emptied last, so the journey does not
    // show in the test.
    engine->Input().HandleBoardFocus(true);
    Stroke(Key::Home, false, true);
    for (int i = 1; i < cell.Row; ++i) Stroke(Key::Down);
    for (int j = 1; j < cell.Col; ++j) Stroke(Key::Right);
    ASSERT_EQ(At(), cell);
    fx.Log.clear();
  }
  const GridEntry& CellAt(int i, int j) const { return engine->View().board.Cell(i, j); }
};

// Hiding the cursor does not forget its cell: after one Down and one Right it comes back at (2,
// 2), not at (1, 1).
TEST_F(CursorKeysTest, TheCursorShowsWithTheFocusAtTheFirstCellAndGoesWithItOrWithEscape) {
  Edit10x10();
  EXPECT_FALSE(engine->Interface().cursor.Shown);
  engine->Input().HandleBoardFocus(true);
  EXPECT_TRUE(engine->Interface().cursor.Shown);
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"Cursor 1 1"}));
  Stroke(Key::Down);
  Stroke(Key::Right);
  engine->Input().HandleBoardFocus(false);
  EXPECT_FALSE(engine->Interface().cursor.Shown);
  EXPECT_EQ(fx.Log.back(), "Cursor none");
  fx.Log.clear();
  engine->Input().HandleBoardFocus(true);
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"Cursor 2 2"})) << "back where it was";

  fx.Log.clear();
  Stroke(Key::Escape);
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"Cursor none"}));
  Stroke(Key::Right);
  EXPECT_EQ(fx.Log.back(), "PanByCells 1 0") << "with no cursor the arrows pan as before";
  Stroke(Key::Escape);
  Stroke(Key::Enter);
  // The two entries are the "Cursor none" of the first Escape and the pan. The second Escape and
  // the Enter added none.
  EXPECT_EQ(fx.Log.size(), 2u) << "Escape and Enter mean nothing without a cursor";
}

// A check or a hint puts the cursor on the first cell it frames, shown there at once when it
// shows, else there when it shows next; the cursor then steps through the framed cells.
TEST_F(CursorKeysTest, FramesPutTheCursorOnTheFirstFramedCellAndItStepsThroughThemRound) {
  Edit10x10();
  solve::Verdict several;
  several.Kind = solve::VerdictKind::Several;
  several.Differences = {{3, 4}, {1, 2}, {7, 7}};
  // The result tells the caller whether there was a frame to step to. With none, the cursor is
  // neither moved nor shown.
  EXPECT_FALSE(engine->Input().StepThroughFramed(false)) << "nothing framed";
  EXPECT_EQ(fx.Log, std::vector<std::string>{});

  // Framing moves the cursor's cell although the cursor is hidden, and the focus below then shows
  // it there. The first cell is the first in the verdict's order, (3, 4), not the topmost one, (1,
  // 2).
  engine->Judge().FrameCheck(several);  // no cursor shown
  EXPECT_EQ(At(), (Cell{3, 4}));
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"Framed 3,4 1,2 7,7"})) << "no cursor is shown for it";
  fx.Log.clear();
  engine->Input().HandleBoardFocus(true);
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"Cursor 3 4"}));

  const struct {
    Cell From;
    bool Back;
    Cell To;
  } steps[] = {
      {{3, 4}, false, {1, 2}},   // the next in the frames' order
      {{1, 2}, false, {7, 7}},
      {{7, 7}, false, {3, 4}},   // round to the first
      {{3, 4}, true, {7, 7}},    // back round to the last
      {{7, 7}, true, {1, 2}},
      {{5, 5}, false, {3, 4}},   // on no framed cell: the first
      {{5, 5}, true, {7, 7}},    // or, going back, the last
  };
  for (const auto& step : steps) {
    // The cursor walks to its start over other cells by the arrows, and that leaves the frames in
    // place. One check therefore serves all the steps.
    PutCursorOn(step.From);
    EXPECT_TRUE(engine->Input().StepThroughFramed(step.Back));
    EXPECT_EQ(At(), step.To) << step.From.Row << "," << step.From.Col << (step.Back ? " back" : "");
    EXPECT_EQ(fx.Log.front(), "Cursor " + std::to_string(step.To.Row) + " " + std::to_string(step.To.Col));
  }

  // A frame put away leaves the cursor where it is.
  PutCursorOn({5, 5});
  engine->Judge().ClearFrames();
  EXPECT_EQ(At(), (Cell{5, 5}));
  EXPECT_FALSE(engine->Input().StepThroughFramed(true));
  EXPECT_EQ(At(), (Cell{5, 5}));
}

// The cases are one journey: each starts where the one before ended. Shift+Down from (1, 1) would
// reach row 11 and is held at 10. A step against the side, like the second Left at (2, 1), leaves
// the cell as it is but still reports the cursor.
TEST_F(CursorKeysTest, ArrowsHomeAndEndMoveTheCursorAndHoldItOnTheBoard) {
  Edit10x10();  // 10 x 10
  engine->Input().HandleBoardFocus(true);
  struct Case {
    Key key;
    bool shift, ctrl;
    Cell expected;
  } cases[] = {
      {Key::Right, false, false, {1, 2}}, {Key::Down, false, false, {2, 2}}, {Key::Left, false, false, {2, 1}},
      {Key::Left, false, false, {2, 1}},  {Key::Up, false, false, {1, 1}},   {Key::Up, false, false, {1, 1}},
      {Key::Down, true, false, {10, 1}},  {Key::Right, true, false, {10, 10}}, {Key::Up, true, false, {1, 10}},
      {Key::Down, false, false, {2, 10}}, {Key::Home, false, false, {2, 1}}, {Key::End, false, false, {2, 10}},
      {Key::Home, false, true, {1, 1}},   {Key::End, false, true, {10, 10}}, {Key::Left, true, false, {10, 1}},
  };
  for (const Case& c : cases) {
    fx.Log.clear();
    Stroke(c.key, c.shift, c.ctrl);
    EXPECT_EQ(At(), c.expected) << static_cast<int>(c.key) << (c.shift ? " Shift" : "") << (c.ctrl ? " Ctrl" : "");
    EXPECT_EQ(fx.Log, (std::vector<std::string>{"Cursor " + std::to_string(c.expected.Row) + " " +
                                                 std::to_string(c.expected.Col)}));
  }
  EXPECT_FALSE(engine->View().Modified) << "moving the cursor changes nothing";
}

TEST_F(CursorKeysTest, APointerPressPutsTheCursorAwayAndACursorOffANewBoardComesBackOntoIt) {
  Edit10x10();
  PutCursorOn({10, 10});
  // Ctrl makes this press a pan, and even that puts the cursor away.
  engine->Input().HandlePointer(Press(PointerButton::Left, CentreOf(5, 5), true));
  engine->Input().HandlePointer(Release(PointerButton::Left, CentreOf(5, 5)));
  EXPECT_EQ(fx.Log.front(), "Cursor none");
  EXPECT_FALSE(engine->Interface().cursor.Shown);

  Play3x3();
  // The cursor was last on (10, 10), which the 3 x 3 board does not have, so row and column are
  // each brought down to 3.
  engine->Input().HandleBoardFocus(true);
  EXPECT_EQ(At(), (Cell{3, 3})) << "held to the 3 x 3 board";
}

// Two engines are driven side by side, each with its own effects, so that their logs can be
// compared line by line. Space stands for the right button and Enter for the left.
TEST_F(CursorKeysTest, EnterAndSpaceWhilePlayingAreTheButtonsPressesOnTheCursorsCell) {
  // The same three presses by the pointer and by the keys leave the same game and the same effects.
  FakeEffects byPointer;
  Engine pointerEngine(byPointer, folder.Path().string());
  std::vector<std::string> problem(testing::Example3x3().begin(), testing::Example3x3().begin() + 8);
  ASSERT_TRUE(testing::LoadLines(pointerEngine, byPointer, problem));
  ASSERT_EQ(pointerEngine.Clock().StartGame().Kind, OutcomeKind::ClockStarted);
  byPointer.Log.clear();
  const auto pointerPress = [&](PointerButton button, Cell cell) {
    // This is the reckoning of CentreOf for a board of 3: 2 x Col - 1 - 3. Cell (1, 2) gives (0,
    // -2). CentreOf itself reads the fixture's engine, which has no 3 x 3 board yet.
    pointerEngine.Input().HandlePointer(Press(button, {2.0 * cell.Col - 4, 2.0 * cell.Row - 4}));
    pointerEngine.Input().HandlePointer(Release(button, {2.0 * cell.Col - 4, 2.0 * cell.Row - 4}));
  };
  pointerPress(PointerButton::Right, {1, 1});
  pointerPress(PointerButton::Left, {1, 2});
  // This press takes the yellow off (1, 2) and is accepted. The next one would make the cell green
  // beside the green (1, 1), so the history ends at three moves.
  pointerPress(PointerButton::Right, {1, 2});
  pointerPress(PointerButton::Right, {1, 2});  // green beside green: refused with the beep

  Play3x3();
  PutCursorOn({1, 1});
  Stroke(Key::Space);
  Stroke(Key::Right);
  Stroke(Key::Enter);
  Stroke(Key::Space);
  Stroke(Key::Space);
  EXPECT_TRUE(testing::SameBoard(engine->View().board, pointerEngine.View().board));
  EXPECT_EQ(engine->View().history.MoveCount, 3);
  // The cursor's move from (1, 1) takes the chain warning down just before the pointer's next
  // press would: the repaints fall in the same order.
  std::vector<std::string> keyLog;
  // The lines that differ by nature are left out: the keys report the cursor and the cell it is
  // on, while the pointer here presses without any movement that would name a cell.
  for (const std::string& line : fx.Log)
    if (line.rfind("Cursor", 0) != 0 && line.rfind("CellPosition", 0) != 0) keyLog.push_back(line);
  EXPECT_EQ(keyLog, byPointer.Log);
  EXPECT_EQ(fx.Count("Beep"), 1);
}

TEST_F(CursorKeysTest, TheCursorOnAGreenCellWhilePlayingShowsItsChainWarningAndNamesTheCell) {
  Play3x3();
  // The move is made through the game itself, so the chain marks seen below come from the cursor's
  // arrival and not from a press.
  engine->Play().ApplyMove(mvTowardGreen, {1, 1});
  PutCursorOn({1, 2});
  Stroke(Key::Left);
  EXPECT_GE(ShownAt(*engine, 1, 1), csChainFree);
  EXPECT_EQ(fx.Log.back(), "CellPosition 1 1");
  Stroke(Key::Down);
  EXPECT_EQ(ShownAt(*engine, 1, 1), csGreen) << "the warning goes with the cursor";
  // Going back up brings the warning on again, so that Escape has one to take away.
  Stroke(Key::Up);
  Stroke(Key::Escape);
  EXPECT_EQ(ShownAt(*engine, 1, 1), csGreen);
}

TEST_F(CursorKeysTest, EnterAndSpaceOutsidePlayAndEditingKeysOutsideEditingDoNothing) {
  testing::LoadLines(*engine, fx, testing::Example3x3());
  ASSERT_EQ(engine->View().Mode, ProgramMode::Idle);
  PutCursorOn({2, 2});
  // None of these five keys may leave an entry: the single line expected below belongs to the
  // Ctrl+arrow after them.
  for (Key key : {Key::Enter, Key::Space, Key::Digit3, Key::Delete, Key::F2}) Stroke(key);
  Stroke(Key::Right, false, true);
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"Cursor 2 3"})) << "Ctrl+arrow outside editing only moves";

  Edit10x10();
  PutCursorOn({2, 2});
  Stroke(Key::Enter);
  Stroke(Key::Space);
  EXPECT_TRUE(fx.Log.empty());
}

// The wall is drawn once by the pointer and once by the key, and both the effects and the boards
// must agree. Grid (7, 12) lies at x = 12 - 10 = 2, y = 7 - 10 = -3.
TEST_F(CursorKeysTest, CtrlArrowTogglesTheWallOnThatSideAsADragOverThatEdgeDoes) {
  FakeEffects byPointer;
  Engine pointerEngine(byPointer, folder.Path().string());
  pointerEngine.Edit().ChooseBoardSize(0);
  byPointer.Log.clear();
  // The right edge of cell (4, 6) is grid (7, 12), at world (2, -3).
  pointerEngine.Input().HandlePointer(Press(PointerButton::Left, {2, -3}));
  pointerEngine.Input().HandlePointer(Release(PointerButton::Left, {2, -3}));

  Edit10x10();
  PutCursorOn({4, 6});
  Stroke(Key::Right, false, true);
  EXPECT_EQ(fx.Log, byPointer.Log);
  EXPECT_EQ(engine->View().board.Grid(7, 12).State, esThick);
  EXPECT_TRUE(testing::SameBoard(engine->View().board, pointerEngine.View().board));
  EXPECT_TRUE(engine->View().Modified);

  struct Case {
    Key key;
    GridPos edge;
  } sides[] = {{Key::Up, {6, 11}}, {Key::Down, {8, 11}}, {Key::Left, {7, 10}}, {Key::Right, {7, 12}}};
  // Cell (4, 6) is grid (7, 11), and its four edges are one step away from that. Right comes last
  // and meets the wall drawn above, so it is the one that turns thin again. The first log entry is
  // compared because a toggle may report more than the edge.
  for (const Case& side : sides) {
    fx.Log.clear();
    Stroke(side.key, false, true);
    EXPECT_EQ(fx.Log.front(), "DrawEdge " + std::to_string(side.edge.R) + " " + std::to_string(side.edge.C));
  }
  EXPECT_EQ(engine->View().board.Grid(7, 12).State, esThin) << "toggled back";
  EXPECT_EQ(At(), (Cell{4, 6})) << "Ctrl+arrow leaves the cursor where it is";
}

// Cell (1, 10) is the top right corner, so its upper edge is grid (0, 19) and its right edge is in
// column 20, both on the frame. Each try gives a beep and leaves the problem unmodified.
TEST_F(CursorKeysTest, TheBoardsFrameIsNoWallToToggle) {
  Edit10x10();
  PutCursorOn({1, 10});
  Stroke(Key::Up, false, true);
  Stroke(Key::Right, false, true);
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"Beep", "Beep"}));
  EXPECT_EQ(engine->View().board.Grid(0, 19).State, esThick);
  EXPECT_FALSE(engine->View().Modified);
}

// A clue is kept as one character: 0 to 9 as digits, then letters from A for 10. So 12 is 'C', two
// after 'A', and 35 is 'Z', the last letter, which is why 36 cannot be a clue.
TEST_F(CursorKeysTest, DigitsTypeAClueAndTwoWithinASecondMakeTenToThirtyFive) {
  struct Case {
    const char* what;
    std::vector<int> digits;  // -1: a second and a half passes; -2: Delete; -3: the cursor moves away and back
    unsigned char clue;
  } cases[] = {
      {"one digit", {7}, '7'},
      {"zero", {0}, '0'},
      {"two digits", {1, 2}, 'C'},
      {"the largest", {3, 5}, 'Z'},
      {"thirty-six is no clue: the second digit alone", {3, 6}, '6'},
      {"four cannot begin two digits", {4, 1}, '1'},
      {"too slow: two clues", {2, -1, 5}, '5'},
      {"three digits: the third begins again", {1, 2, 3}, '3'},
      {"another key between", {2, -2, 5}, '5'},
      {"another cell between", {2, -3, 5}, '5'},
      {"Delete clears", {2, 4, -2}, NoClue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Edit10x10();
    PutCursorOn({2, 2});
    for (int d : c.digits) {
      // Half a second passes before each entry, so two digits in a row are 0.5 s apart and join.
      // In the case {2, -1, 5} the pause takes 0.5 + 1.0 s and the 5 another 0.5 s: it comes 2 s
      // after the 2 and stands alone.
      fx.AdvanceSeconds(0.5);
      if (d == -1) fx.AdvanceSeconds(1.0);
      if (d == -2) Stroke(Key::Delete);
      if (d == -3) {
        Stroke(Key::Right);
        Stroke(Key::Left);
      }
      if (d >= 0) Type(d);
    }
    EXPECT_EQ(CellAt(2, 2).Clue, c.clue);
  }
  EXPECT_TRUE(engine->View().Modified);
  // Grid (3, 3) is cell (2, 2), repainted by the Delete that ends the last case.
  EXPECT_EQ(fx.Log.back(), "DrawCell 3 3");
  Type(9);
  Stroke(Key::Backspace);
  EXPECT_EQ(CellAt(2, 2).Clue, NoClue);
  Stroke(DigitKey(5), false, true);
  EXPECT_EQ(CellAt(2, 2).Clue, NoClue) << "Ctrl+digit is no clue";
}

TEST_F(CursorKeysTest, F2AndTheMenuKeyOpenTheClueCluePickerOnTheCursorsCell) {
  Edit10x10();
  for (Key key : {Key::F2, Key::Menu}) {
    PutCursorOn({3, 4});
    Stroke(key);
    EXPECT_EQ(fx.Log, (std::vector<std::string>{"CluePicker at cursor 3 4"}));
    // Item 12 of the picker is the clue 12, kept as 'C'. The cell is cleared again below, so the
    // second key starts from the same empty cell as the first.
    engine->Edit().ChooseClue(12);
    EXPECT_EQ(CellAt(3, 4).Clue, 'C');
    engine->Edit().ChooseClue(ClueItemNone);
    EXPECT_EQ(CellAt(3, 4).Clue, NoClue);
  }
}

// The cursor belongs to the interface and not to the game, so it may still step to (1, 2) during
// the load. Enter and Space would be moves there and are dropped, so the two moves read from the
// saved game stand alone.
TEST_F(CursorKeysTest, WhileALoadGoesOnTheCursorMovesButItsKeysChangeNothing) {
  Play3x3();
  PutCursorOn({1, 1});
  ASSERT_TRUE(engine->Files().LoadPuzzleText(testing::Example3x3(), true));
  Stroke(Key::Right);
  Stroke(Key::Enter);
  Stroke(Key::Space);
  EXPECT_EQ(At(), (Cell{1, 2}));
  testing::FinishLoading(*engine, fx);
  EXPECT_EQ(engine->View().history.MoveCount, 2) << "the saved game's moves alone";
}

}  // namespace
}  // namespace kabefuda
