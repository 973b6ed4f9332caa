// While a text loads, and a saved game's moves are replayed with the window handling its events
// between them, no command may change the board, the history, the mode or the clock: whatever is
// tried then, the load ends exactly as an undisturbed one.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "support/FakeEffects.h"
#include "support/PuzzleFixture.h"
#include "support/TempFolder.h"
#include "support/DescribedTexts.h"

namespace kabefuda {
namespace {

using testing::FakeEffects;
using testing::TempFolder;

// A 10 x 10 problem with its solution as a saved game of 100 moves.
std::vector<std::string> SolvedGame() {
  // ASSERT_TRUE cannot stand in a function that returns a value, so an unreadable file is recorded
  // here as a failure and the caller goes on with the lines of an empty text.
  const auto bytes = ReadFileBytes(KABEFUDA_SOURCE_DIR "/tests/files/data/Kabefuda001_solution.txt");
  EXPECT_TRUE(bytes.has_value());
  return SplitLines(bytes.value_or(""));
}

// Every command a user can give, as the window would pass it on.
void TryEveryCommand(Engine& e, FakeEffects& fx, const std::string& otherProblem) {
  // One choice for each of the two open and two save commands below: a command let through would
  // find a file name waiting instead of stopping at a cancelled dialog.
  fx.OpenChoices = {otherProblem, otherProblem};
  fx.SaveChoices = {std::string("Stolen.txt"), std::string("Stolen.txt")};
  e.Play().Undo();
  e.Clock().StartGame();
  e.Clock().PauseGame();
  e.Clock().ContinueGame();
  e.Play().ApplyMove(mvTowardGreen, {3, 3});
  e.Play().TraceGreenChain({1, 1});
  e.Files().OpenPuzzle(FileKind::Problem);
  e.Files().OpenPuzzle(FileKind::Game);
  e.Files().SavePuzzle(FileKind::Game);
  e.Files().SavePuzzle(FileKind::Problem);
  // Size 0 is chosen only if the new puzzle was granted, as after a real question. The next line
  // chooses size 1 without asking, so the size command is tried even when the first is refused.
  if (e.Edit().BeginNewPuzzle()) e.Edit().ChooseBoardSize(0);
  e.Edit().ChooseBoardSize(1);
  // The drag and the clue pick are given whole, from beginning to end, so each later step is tried
  // even though the one before it should have been refused.
  e.Edit().BeginEdgeDrag({0.0, 1.0});
  e.Edit().ContinueEdgeDrag({2.0, 1.0});
  e.Edit().EndEdgeDrag();
  e.Edit().BeginCluePick({1, 1});
  e.Edit().ChooseClue(5);
}

// Members are built in the order declared and destroyed in reverse: the engine is handed the
// folder and the effects, so it must stay last to be built after them and go before them.
struct Loaded {
  testing::TempFolder folder;
  FakeEffects fx;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(fx, folder.Path().string());
};

TEST(LoadLock, CommandsDuringALoadChangeNothing) {
  TempFolder folder;
  // A real, well-formed problem file, so that an open command let through would have something to
  // load over the game.
  const std::string other = folder.File("Kabefuda3.txt");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(other, testing::CrLfText(testing::Example3x3()), error));
  const std::vector<std::string> game = SolvedGame();

  // The undisturbed load, against which the busy one is compared field by field below.
  Loaded quiet;
  ASSERT_TRUE(testing::LoadLines(*quiet.engine, quiet.fx, game));

  Loaded busy;
  int calls = 0;
  // Runs inside LoadLines, each time the load lets the window handle its events. Everything is
  // captured by reference, so the handler must not outlive this test's locals.
  busy.fx.OnPendingEvents = [&] {
    ++calls;
    EXPECT_TRUE(busy.engine->IsLoading());
    TryEveryCommand(*busy.engine, busy.fx, other);
  };
  ASSERT_TRUE(testing::LoadLines(*busy.engine, busy.fx, game));
  // Taken away before the checks, so that nothing done after the load can try the commands on an
  // engine that is no longer locked.
  busy.fx.OnPendingEvents = nullptr;

  EXPECT_EQ(calls, 1 + 100) << "the board shown, then each move";
  EXPECT_FALSE(busy.engine->IsLoading());
  // One true and one false: no refused command began a second load or ended this one early.
  EXPECT_EQ(busy.fx.Loading, (std::vector<bool>{true, false}));
  const Engine &a = *quiet.engine, &b = *busy.engine;
  EXPECT_TRUE(testing::SameBoard(a.View().board, b.View().board));
  // An ASSERT, because the loop below reads the moves up to number 100. Moves are numbered from 1.
  ASSERT_EQ(b.View().history.MoveCount, 100);
  for (int k = 1; k <= 100; ++k) {
    EXPECT_EQ(b.View().history.Moves[k].Row, a.View().history.Moves[k].Row) << k;
    EXPECT_EQ(b.View().history.Moves[k].Col, a.View().history.Moves[k].Col) << k;
  }
  EXPECT_EQ(b.View().Mode, a.View().Mode);
  EXPECT_EQ(b.View().Modified, a.View().Modified);
  EXPECT_EQ(b.View().EnabledCommands, a.View().EnabledCommands);
  EXPECT_EQ(b.View().clock.TimerEnabled, false);
  EXPECT_EQ(b.View().clock.ElapsedSeconds, a.View().clock.ElapsedSeconds);
  EXPECT_EQ(b.View().clock.BankedSeconds, a.View().clock.BankedSeconds);
  EXPECT_FALSE(busy.fx.Has("Timer on"));
  EXPECT_FALSE(busy.fx.HasPrefix("Ask ")) << "no question is asked for a refused command";
  EXPECT_FALSE(busy.fx.HasPrefix("OpenDialog"));
  EXPECT_FALSE(busy.fx.HasPrefix("SaveDialog"));
  EXPECT_FALSE(std::filesystem::exists(folder.File("Stolen.txt")));

  // Afterwards the commands work again.
  busy.engine->Play().Undo();
  EXPECT_EQ(busy.engine->View().history.MoveCount, 99);
}

TEST(LoadLock, QuitDuringAReplayAsksAndStopsItThere) {
  Loaded t;
  int calls = 0;
  t.fx.Answers = {true};
  t.fx.OnPendingEvents = [&] {
    // The first call comes with the board shown, before any move, and one more follows each move.
    // The eleventh therefore comes after move 10, which is the count expected below.
    if (++calls == 11) EXPECT_TRUE(t.engine->ConfirmQuit());
  };
  // A replay stopped by quitting still counts as a successful load.
  ASSERT_TRUE(testing::LoadLines(*t.engine, t.fx, SolvedGame()));
  EXPECT_TRUE(t.fx.Has(testing::AskLine(testing::QuitQuestion))) << "moves replayed so far count as unsaved, as they do";
  EXPECT_EQ(t.engine->View().history.MoveCount, 10) << "the replay ends after the move under way";
  EXPECT_FALSE(t.engine->IsLoading());
  EXPECT_EQ(t.fx.Loading, (std::vector<bool>{true, false}));
}

TEST(LoadLock, QuitCancelledDuringAReplayLetsItFinish) {
  Loaded t;
  int calls = 0;
  // The same moment as in the test above, but the question is answered no: ConfirmQuit returns
  // false and the other 90 moves are still replayed.
  t.fx.Answers = {false};
  t.fx.OnPendingEvents = [&] {
    if (++calls == 11) EXPECT_FALSE(t.engine->ConfirmQuit());
  };
  ASSERT_TRUE(testing::LoadLines(*t.engine, t.fx, SolvedGame()));
  EXPECT_EQ(t.engine->View().history.MoveCount, 100);
}

}  // namespace
}  // namespace kabefuda
