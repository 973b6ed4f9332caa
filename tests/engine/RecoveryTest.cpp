// The recovery copy from the engine's side: when unsaved work is copied and when the copy goes,
// what a copy holds, and a copy installed again as the work on show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/FileBytes.h"
#include "files/RecoveryCopy.h"
#include "support/BoardFixture.h"
#include "support/PuzzleFixture.h"
#include "support/TempFolder.h"

namespace kabefuda::testing {
namespace {

// Keeps the copy in memory and counts what the engine asks of it.
class MemoryKeeper : public RecoveryKeeper {
 public:
  std::optional<std::string> Copy;
  int Writes = 0;
  bool Fail = false;

  CopyWrite WriteCopy(const std::string& bytes, std::string& error) override {
    if (Fail) {
      error = "disk full";
      return CopyWrite::Failed;
    }
    ++Writes;
    Copy = bytes;
    return CopyWrite::Written;
  }
  void RemoveCopy() override { Copy.reset(); }
};

// The 3 x 3 problem of the window tests, as a file in the test's folder.
const std::vector<std::string> Problem3x3 = {
    "   3   3", "+---+-+", "|1  |1|", "|   | |", "|   | |", "+---+ |", "|1  | |", "+---+-+",
};

class RecoveryTest : public ::testing::Test {
 public:
  TempFolder folder;
  FakeEffects fx;
  MemoryKeeper keeper;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(fx, folder.Path().string());
  Engine& e = *engine;

  void SetUp() override { e.Recovery().SetRecoveryKeeper(&keeper); }

  // Kabefuda3.txt opened as a game and started.
  void StartProblem3x3() {
    const std::string file = folder.File("Kabefuda3.txt");
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(file, CrLfText(Problem3x3), error));
    fx.OpenChoices = {file};
    e.Files().OpenPuzzle(FileKind::Game);
    testing::FinishLoading(e, fx);
    ASSERT_EQ(e.Clock().StartGame().Kind, OutcomeKind::ClockStarted);
  }
  // n accepted moves: cell (1, 1) to yellow and back to white, again and again.
  void MoveTimes(int n) {
    for (int k = 0; k < n; ++k) e.Play().ApplyMove(k % 2 == 0 ? mvTowardYellow : mvTowardGreen, {1, 1});
    ASSERT_FALSE(fx.Has("Beep"));
  }
  RecoveryDecoding Decoded() {
    EXPECT_TRUE(keeper.Copy.has_value());
    return DecodeRecoveryCopy(keeper.Copy.value_or(""));
  }
};

TEST_F(RecoveryTest, AGameIsCopiedEveryFewChangesAndAtEveryPause) {
  StartProblem3x3();
  MoveTimes(RecoveryEveryChanges - 1);
  EXPECT_EQ(keeper.Writes, 0);
  fx.AdvanceSeconds(75);
  e.Clock().TickClock();
  e.Play().Undo();  // an undo is a change of the game as well
  ASSERT_EQ(keeper.Writes, 1);

  const RecoveryDecoding copy = Decoded();
  ASSERT_TRUE(copy.Copy) << copy.Refusal;
  EXPECT_EQ(copy.Copy->Header.Kind, RecoveryKind::Game);
  EXPECT_EQ(copy.Copy->Header.Name, "Kabefuda3");
  EXPECT_EQ(copy.Copy->Header.Folder, folder.Path().string());
  EXPECT_EQ(copy.Copy->Header.RecordsFile, folder.File("RecKabefuda.txt"));
  EXPECT_EQ(copy.Copy->Puzzle->Moves.size(), static_cast<size_t>(RecoveryEveryChanges - 2));
  EXPECT_EQ(copy.Copy->Puzzle->Seconds, 75);

  e.Play().ApplyMove(mvTowardYellow, {3, 3});
  fx.AdvanceSeconds(10);
  e.Clock().PauseGame();  // the clock banks what the display showed: 75 seconds
  EXPECT_EQ(keeper.Writes, 2);
  EXPECT_EQ(Decoded().Copy->Puzzle->Moves.size(), static_cast<size_t>(RecoveryEveryChanges - 1));
  EXPECT_EQ(Decoded().Copy->Puzzle->Seconds, 75);
}

TEST_F(RecoveryTest, ARunningClockIsReadWhenTheCopyIsWritten) {
  StartProblem3x3();
  fx.AdvanceSeconds(42);
  MoveTimes(RecoveryEveryChanges);
  EXPECT_EQ(Decoded().Copy->Puzzle->Seconds, 42);
}

struct EndCase {
  const char* name;
  std::function<void(RecoveryTest&)> end;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class RecoveryCopyGoesWhen : public RecoveryTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RecoveryCopyGoesWhen, TheWorkIsSavedOrGivenUp) {
  StartProblem3x3();
  MoveTimes(2);
  e.Clock().PauseGame();
  ASSERT_TRUE(keeper.Copy);
  GetParam().end(*this);
  EXPECT_FALSE(keeper.Copy);
}

const EndCase endCases[] = {
    {"GameSaved",
     [](RecoveryTest& t) {
       t.fx.SaveChoices = {t.folder.File("Kabefuda3_.txt")};
       t.e.Files().SavePuzzle(FileKind::Game);
     }},
    {"ProblemSaved",
     [](RecoveryTest& t) {
       t.fx.SaveChoices = {t.folder.File("Kabefuda3.txt")};
       t.e.Files().SavePuzzle(FileKind::Problem);
     }},
    {"AnotherFileOpened",
     [](RecoveryTest& t) {
       t.fx.OpenChoices = {t.folder.File("Kabefuda3.txt")};
       t.e.Files().OpenPuzzle(FileKind::Problem);
       testing::FinishLoading(t.e, t.fx);
     }},
    {"QuitConfirmed", [](RecoveryTest& t) { ASSERT_TRUE(t.e.ConfirmQuit()); }},
    {"NewBoardChosen", [](RecoveryTest& t) { t.e.Edit().ChooseBoardSize(1); }},
};
INSTANTIATE_TEST_SUITE_P(Ends, RecoveryCopyGoesWhen, ::testing::ValuesIn(endCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecoveryTest, WorkGivenUpOnlyByYesKeepsItsCopyOtherwise) {
  StartProblem3x3();
  MoveTimes(2);
  e.Clock().PauseGame();
  fx.Answers = {false, false};
  EXPECT_FALSE(e.ConfirmQuit());
  fx.OpenChoices = {folder.File("Kabefuda3.txt")};
  e.Files().OpenPuzzle(FileKind::Game);
  testing::FinishLoading(e, fx);
  EXPECT_TRUE(keeper.Copy);
  // A failed save keeps the work unsaved, and its copy with it.
  fx.SaveChoices = {folder.File("missing/Kabefuda3_.txt")};
  e.Files().SavePuzzle(FileKind::Game);
  EXPECT_TRUE(fx.HasPrefix("Error ファイルに書き込めません"));
  EXPECT_TRUE(keeper.Copy);
}

TEST_F(RecoveryTest, NothingIsCopiedWhileNothingIsUnsaved) {
  StartProblem3x3();
  // A saved game opened and replayed is no unsaved work, paused or running.
  const std::string game = folder.File("Kabefuda3_.txt");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(game, CrLfText(Example3x3()), error));
  fx.OpenChoices = {game};
  e.Files().OpenPuzzle(FileKind::Game);
  testing::FinishLoading(e, fx);
  e.Clock().ContinueGame();
  e.Clock().PauseGame();
  EXPECT_EQ(keeper.Writes, 0);
  EXPECT_FALSE(keeper.Copy);
}

TEST_F(RecoveryTest, AFailedCopyIsReportedOnceUntilOneIsWrittenAgain) {
  StartProblem3x3();
  keeper.Fail = true;
  MoveTimes(3 * RecoveryEveryChanges);
  e.Clock().PauseGame();
  EXPECT_EQ(fx.Count("Error 復元用の控えを書けません: disk full"), 1);
  keeper.Fail = false;
  e.Clock().ContinueGame();
  e.Clock().PauseGame();
  keeper.Fail = true;
  e.Clock().ContinueGame();
  e.Clock().PauseGame();
  EXPECT_EQ(fx.Count("Error 復元用の控えを書けません: disk full"), 2);
}

TEST_F(RecoveryTest, AFailureToldLaterIsSaidOnceLikeOneToldAtOnce) {
  e.Recovery().NoteRecoveryCopyWritten(false, "copy-1.txt: No space left on device");
  e.Recovery().NoteRecoveryCopyWritten(false, "copy-1.txt: No space left on device");
  e.Recovery().NoteRecoveryCopyWritten(true, "");
  e.Recovery().NoteRecoveryCopyWritten(false, "copy-1.txt: File too large");
  EXPECT_EQ(fx.Count("Error 復元用の控えを書けません: copy-1.txt: No space left on device"), 1);
  EXPECT_EQ(fx.Count("Error 復元用の控えを書けません: copy-1.txt: File too large"), 1);
}

TEST_F(RecoveryTest, WorkIsCopiedOnceMoreWhenTheProgramIsToldToEnd) {
  StartProblem3x3();
  MoveTimes(2);  // fewer than a copy waits for
  EXPECT_EQ(keeper.Writes, 0);
  e.Recovery().KeepRecoveryCopyForNextStart();
  ASSERT_EQ(keeper.Writes, 1);
  EXPECT_EQ(Decoded().Copy->Puzzle->Moves.size(), 2u);

  // Nothing unsaved, nothing copied.
  fx.SaveChoices = {folder.File("Kabefuda3_.txt")};
  e.Files().SavePuzzle(FileKind::Game);
  e.Recovery().KeepRecoveryCopyForNextStart();
  EXPECT_EQ(keeper.Writes, 1);
  EXPECT_FALSE(keeper.Copy);
}

// A second engine, as the next start of the program would make one.
class RestoreTest : public RecoveryTest {
 protected:
  FakeEffects fx2;
  MemoryKeeper keeper2;
  std::unique_ptr<Engine> engine2 = std::make_unique<Engine>(fx2, folder.Path().string());
  Engine& e2 = *engine2;
  void SetUp() override {
    RecoveryTest::SetUp();
    e2.Recovery().SetRecoveryKeeper(&keeper2);
  }
};

TEST_F(RestoreTest, AGameComesBackPausedWithItsBoardMovesTimeAndName) {
  StartProblem3x3();
  e.Play().ApplyMove(mvTowardGreen, {1, 1});
  e.Play().ApplyMove(mvTowardYellow, {1, 2});
  e.Play().ApplyMove(mvTowardYellow, {2, 3});
  fx.AdvanceSeconds(95);
  e.Clock().TickClock();
  e.Clock().PauseGame();
  const RecoveryDecoding copy = Decoded();
  ASSERT_TRUE(copy.Copy) << copy.Refusal;

  ASSERT_TRUE(e2.Recovery().RestoreRecoveryCopy(*copy.Copy));
  testing::FinishLoading(e2, fx2);

  EXPECT_TRUE(SameBoard(e2.View().board, e.View().board));
  ASSERT_EQ(e2.View().history.MoveCount, 3);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(e2.View().history.Moves[k].Kind, e.View().history.Moves[k].Kind);
    EXPECT_EQ(e2.View().history.Moves[k].Row, e.View().history.Moves[k].Row);
    EXPECT_EQ(e2.View().history.Moves[k].Col, e.View().history.Moves[k].Col);
  }
  EXPECT_EQ(e2.View().clock.ElapsedSeconds, 95);
  EXPECT_EQ(e2.View().clock.BankedSeconds, 95);
  EXPECT_TRUE(fx2.Has("Time    1分35秒"));
  EXPECT_EQ(e2.View().PuzzleName, "Kabefuda3");
  EXPECT_EQ(e2.View().records.FilePath, e.View().records.FilePath);
  EXPECT_EQ(e2.View().Mode, ProgramMode::Idle);
  EXPECT_EQ(e2.View().EnabledCommands, MaskPaused);
  EXPECT_TRUE(e2.View().Modified);
  // Still unsaved, so the restored work has a copy of its own at once.
  EXPECT_EQ(keeper2.Copy, keeper.Copy);

  e2.Clock().ContinueGame();
  fx2.AdvanceSeconds(5);
  e2.Clock().TickClock();
  EXPECT_EQ(e2.View().clock.ElapsedSeconds, 100);
}

// A trial is no part of the copy: its moves are copied as ordinary moves, and taken back, they go.
TEST_F(RestoreTest, ATrialsMovesComeBackAsOrdinaryMoves) {
  StartProblem3x3();
  e.Play().ApplyMove(mvTowardGreen, {1, 1});
  ASSERT_EQ(e.Trial().BeginTrial().Kind, OutcomeKind::TrialBegun);
  e.Play().ApplyMove(mvTowardYellow, {1, 2});
  e.Play().ApplyMove(mvTowardYellow, {2, 3});
  e.Clock().PauseGame();
  const RecoveryDecoding copy = Decoded();
  ASSERT_TRUE(copy.Copy) << copy.Refusal;
  EXPECT_EQ(copy.Copy->Puzzle->Moves.size(), 3u);

  ASSERT_TRUE(e2.Recovery().RestoreRecoveryCopy(*copy.Copy));
  testing::FinishLoading(e2, fx2);
  EXPECT_TRUE(SameBoard(e2.View().board, e.View().board));
  EXPECT_EQ(e2.View().history.MoveCount, 3);
  EXPECT_FALSE(e2.Trial().IsUnderWay());

  // The trial taken back in the first program: its next copy holds the one move before it.
  e.Clock().ContinueGame();
  ASSERT_EQ(e.Trial().UndoTrial().Moves, 2);
  e.Clock().PauseGame();
  EXPECT_EQ(Decoded().Copy->Puzzle->Moves.size(), 1u);
}

TEST_F(RestoreTest, AProblemBeingDrawnComesBackInEditingEvenWithUnfinishedRooms) {
  e.Edit().ChooseBoardSize(0);
  // One wall alone: the room around it is no rectangle yet, which a problem being drawn may be.
  e.Edit().BeginEdgeDrag({-8, -9});  // the midpoint of the vertical edge (1, 2)
  e.Edit().EndEdgeDrag();
  e.Edit().BeginCluePick({5, 5});
  e.Edit().ChooseClue(3);
  for (int k = 0; k < RecoveryEveryChanges; ++k) e.Edit().EndEdgeDrag();
  const RecoveryDecoding copy = Decoded();
  ASSERT_TRUE(copy.Copy) << copy.Refusal;
  ASSERT_EQ(copy.Copy->Header.Kind, RecoveryKind::Problem);

  ASSERT_TRUE(e2.Recovery().RestoreRecoveryCopy(*copy.Copy));
  testing::FinishLoading(e2, fx2);

  EXPECT_EQ(e2.View().board.Rows, 10);
  EXPECT_EQ(e2.View().board.Grid(1, 2).State, esThick);
  EXPECT_EQ(e2.View().board.Cell(5, 5).Clue, '3');
  EXPECT_EQ(e2.View().board.RoomCount, 0);
  EXPECT_EQ(e2.View().PuzzleName, "Kabefuda");
  EXPECT_EQ(e2.Interface().SaveFilterIndex, 1);
  EXPECT_EQ(e2.View().Mode, ProgramMode::Editing);
  EXPECT_TRUE(e2.View().Modified);
  EXPECT_EQ(e2.View().EnabledCommands, MaskIdle | CommandBit(Command::Save));
}

// The 3 x 3 problem solved from a game whose cell (1, 1) is yellow: greens at (1, 2), (3, 1) and
// (3, 3), every other cell yellow.
void SolveFromYellowCorner(Engine& engine) {
  engine.Clock().ContinueGame();
  for (const auto& [row, col] : {std::pair{1, 2}, {3, 1}, {3, 3}}) engine.Play().ApplyMove(mvTowardGreen, {row, col});
  for (const auto& [row, col] : {std::pair{1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 2}}) engine.Play().ApplyMove(mvTowardYellow, {row, col});
}

// A judgement of the 3 x 3 problem that names the solution SolveFromYellowCorner reaches as the
// only one (the problem has others too).
solve::Verdict YellowCornerVerdict() {
  solve::Verdict verdict;
  verdict.Kind = solve::VerdictKind::Unique;
  verdict.Solution.assign(9, csYellow);
  for (const int v : {1, 6, 8}) verdict.Solution[v] = csGreen;
  return verdict;
}

TEST_F(RestoreTest, AHintTakenIsKeptThroughACrashAndSetsNoRecord) {
  StartProblem3x3();
  // The problem has other solutions too; the hint is told of the one the moves below reach, and
  // points at a colour that follows, which is help taken.
  const solve::Verdict oneSolution = YellowCornerVerdict();
  ASSERT_TRUE(e.Judge().HintFrom(e.Judge().HintJob(), oneSolution));
  ASSERT_TRUE(e.Judge().HintUsed());
  MoveTimes(RecoveryEveryChanges);  // (1, 1) ends yellow
  const RecoveryDecoding copy = Decoded();
  ASSERT_TRUE(copy.Copy) << copy.Refusal;
  EXPECT_TRUE(copy.Copy->Header.HintUsed);
  const std::string records = ReadFileBytes(folder.File(RecordsFileName)).value_or("(none)");

  ASSERT_TRUE(e2.Recovery().RestoreRecoveryCopy(*copy.Copy));
  testing::FinishLoading(e2, fx2);
  EXPECT_TRUE(e2.Judge().HintUsed());
  SolveFromYellowCorner(e2);

  ASSERT_EQ(e2.View().EnabledCommands, MaskSolved);
  EXPECT_EQ(ReadFileBytes(folder.File(RecordsFileName)), std::optional<std::string>(records));
  EXPECT_TRUE(FileExists(folder.File("Kabefuda3_Kotae.txt")));
}

TEST_F(RestoreTest, AShownSolutionIsKeptThroughACrashAndWritesNoAnswerFile) {
  StartProblem3x3();
  const solve::Verdict oneSolution = YellowCornerVerdict();
  ASSERT_EQ(e.Reveal().ShowSolutionFrom(e.Judge().HintJob(), oneSolution), SolutionShowing::Shown);
  const RecoveryDecoding copy = Decoded();
  ASSERT_TRUE(copy.Copy) << copy.Refusal;
  EXPECT_TRUE(copy.Copy->Header.SolutionShown);
  const std::string records = ReadFileBytes(folder.File(RecordsFileName)).value_or("(none)");

  ASSERT_TRUE(e2.Recovery().RestoreRecoveryCopy(*copy.Copy));
  testing::FinishLoading(e2, fx2);
  EXPECT_TRUE(e2.Judge().SolutionShown());
  // The last cell of the shown solution taken back and coloured again by the player: solved,
  // but neither a record nor an answer.
  e2.Clock().ContinueGame();
  const Move last = e2.View().history.Last();
  e2.Play().Undo();
  e2.Play().ApplyMove(last.Kind, {last.Row, last.Col});

  ASSERT_EQ(e2.View().EnabledCommands, MaskSolved);
  EXPECT_EQ(ReadFileBytes(folder.File(RecordsFileName)), std::optional<std::string>(records));
  EXPECT_FALSE(FileExists(folder.File("Kabefuda3_Kotae.txt")));
}

// The copy's folder becomes the folder of the file on show, where the restored game's records and
// answer go, when it still exists; a folder gone since, or one no program writes (relative), leaves
// the folder where it was.
TEST_F(RestoreTest, TheCopysFolderBecomesTheFolderOnShowWhenItStillExists) {
  StartProblem3x3();
  MoveTimes(RecoveryEveryChanges);
  const RecoveryDecoding decoded = Decoded();
  ASSERT_TRUE(decoded.Copy);
  ASSERT_EQ(decoded.Copy->Header.Folder, folder.Path().string());
  TempFolder elsewhere;
  const struct {
    std::string copyFolder;
    std::string shownAfter;
  } cases[] = {
      {folder.Path().string(), folder.Path().string()},
      {folder.File("gone"), elsewhere.Path().string()},
      {".", elsewhere.Path().string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.copyFolder);
    RecoveryCopy& copy = *decoded.Copy;
    copy.Header.Folder = c.copyFolder;
    FakeEffects effects;
    Engine next(effects, elsewhere.Path().string());
    ASSERT_TRUE(next.Recovery().RestoreRecoveryCopy(copy));
    testing::FinishLoading(next, effects);
    EXPECT_EQ(next.Folder(), c.shownAfter);
  }
}

// A copy is a file anyone could have written: the records file it names is never written. The
// records are the copy's folder's.
TEST_F(RestoreTest, TheRecordsFileIsTheFoldersWhateverTheCopyNames) {
  StartProblem3x3();
  MoveTimes(RecoveryEveryChanges);
  const RecoveryDecoding decoded = Decoded();
  ASSERT_TRUE(decoded.Copy);
  const std::string victim = folder.File("victim.txt");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(victim, "keep\nme\n", error));
  RecoveryCopy& copy = *decoded.Copy;
  copy.Header.RecordsFile = victim;

  ASSERT_TRUE(e2.Recovery().RestoreRecoveryCopy(copy));
  testing::FinishLoading(e2, fx2);
  EXPECT_EQ(e2.View().records.FilePath, folder.File(RecordsFileName));
  SolveFromYellowCorner(e2);

  ASSERT_EQ(e2.View().EnabledCommands, MaskSolved);
  EXPECT_EQ(ReadFileBytes(victim), std::optional<std::string>("keep\nme\n"));
  EXPECT_EQ(SplitLines(ReadFileBytes(folder.File(RecordsFileName)).value_or("")),
            std::vector<std::string>{RecordLine("Kabefuda3", 0, "2026/12/15")});
}

// The same help kept through a save instead of a crash: the saved game's text stays as it is, and
// its mark in the user's data folder (files/HintMarks.h) tells the engine that opens it again.
class SavedHelpTest : public RestoreTest {
 protected:
  TempFolder data;
  const std::string saved = folder.File("Kabefuda3_save.txt");
  void SetUp() override {
    RestoreTest::SetUp();
    e.Records().SetUserDataFolder(data.Path().string());
    e2.Records().SetUserDataFolder(data.Path().string());
  }
  void Save() {
    fx.SaveChoices = {saved};
    ASSERT_EQ(e.Files().SavePuzzle(FileKind::Game).Kind, OutcomeKind::Saved);
  }
  // The saved game opened by the second engine, as after a restart.
  void OpenSaved() {
    fx2.OpenChoices = {saved};
    e2.Files().OpenPuzzle(FileKind::Game);
    testing::FinishLoading(e2, fx2);
    ASSERT_FALSE(fx2.HasPrefix("Error")) << "refused";
  }
  std::string Records() const { return ReadFileBytes(folder.File(RecordsFileName)).value_or("(none)"); }
};

// The last move taken back and made again: the board solved once more by the player.
void RemakeLastMove(Engine& engine) {
  engine.Clock().ContinueGame();
  const Move last = engine.View().history.Last();
  engine.Play().Undo();
  engine.Play().ApplyMove(last.Kind, {last.Row, last.Col});
}

struct SavedHelpCase {
  const char* what;
  // The help taken before the save, and the game then brought to where it is saved.
  std::function<void(Engine&)> help;
  // The saved file changed by hand before it is opened again.
  bool edited;
  // The finish in the engine that opened it.
  std::function<void(Engine&)> finish;
  bool recordSet;
  std::optional<bool> answerWritten;  // nothing: not what the case is about
};

TEST_F(SavedHelpTest, HelpTakenBeforeASaveStillCostsTheRecordOnceOpenedAgain) {
  const auto hint = [](Engine& engine) {
    ASSERT_TRUE(engine.Judge().HintFrom(engine.Judge().HintJob(), YellowCornerVerdict()));
    ASSERT_TRUE(engine.Judge().HintUsed());
  };
  const auto toYellowCorner = [](Engine& engine) {
    engine.Play().ApplyMove(mvTowardYellow, {1, 1});
    engine.Clock().PauseGame();
  };
  const SavedHelpCase cases[] = {
      {"no help: the record is set, as always", toYellowCorner, false, SolveFromYellowCorner, true, std::nullopt},
      {"a hint: answered, no record",
       [&](Engine& engine) {
         hint(engine);
         toYellowCorner(engine);
       },
       false, SolveFromYellowCorner, false, true},
      {"the solution shown: neither a record nor an answer",
       [](Engine& engine) {
         ASSERT_EQ(engine.Reveal().ShowSolutionFrom(engine.Judge().HintJob(), YellowCornerVerdict()),
                   SolutionShowing::Shown);
       },
       false, RemakeLastMove, false, false},
      {"a hint, the file edited since: its mark is not the edited file's",
       [&](Engine& engine) {
         hint(engine);
         toYellowCorner(engine);
       },
       true, SolveFromYellowCorner, true, std::nullopt},
  };
  for (const SavedHelpCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(folder.File(RecordsFileName));
    std::filesystem::remove(folder.File("Kabefuda3_Kotae.txt"));
    StartProblem3x3();
    c.help(e);
    Save();
    if (c.edited) {
      std::string error;
      ASSERT_TRUE(WriteFileAtomically(saved, GameTextOf(e.View().board, e.View().history.Played(), 7), error));
    }
    const std::string records = Records();

    OpenSaved();
    c.finish(e2);

    ASSERT_EQ(e2.View().EnabledCommands, MaskSolved);
    EXPECT_EQ(Records() != records, c.recordSet);
    if (c.answerWritten) {
      EXPECT_EQ(FileExists(folder.File("Kabefuda3_Kotae.txt")), *c.answerWritten);
    }
  }
}

TEST_F(SavedHelpTest, AMarkThatCannotBeWrittenIsSaidOnceAndStopsNoSave) {
  // A file where the marks' folder would be.
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(data.File("hints"), "in the way", error)) << error;
  StartProblem3x3();
  const auto markFailures = [this] {
    return std::count_if(fx.Log.begin(), fx.Log.end(),
                         [](const std::string& line) { return line.rfind("Error ヒントの印を書けません: ", 0) == 0; });
  };
  // A game without help needs no mark, and its save says nothing of one.
  e.Play().ApplyMove(mvTowardYellow, {1, 1});
  Save();
  EXPECT_EQ(markFailures(), 0);
  ASSERT_TRUE(e.Judge().HintFrom(e.Judge().HintJob(), YellowCornerVerdict()));
  e.Clock().PauseGame();
  for (int save = 1; save <= 2; ++save) {
    Save();
    EXPECT_EQ(ReadFileBytes(saved), std::optional<std::string>(e.Files().GameText())) << "save " << save;
    EXPECT_FALSE(e.View().Modified);
  }
  EXPECT_EQ(markFailures(), 1);

  // Once a mark is written again, a later failure is said again.
  std::filesystem::remove(data.File("hints"));
  Save();
  EXPECT_EQ(markFailures(), 1);
  std::filesystem::remove_all(data.File("hints"));
  ASSERT_TRUE(WriteFileAtomically(data.File("hints"), "in the way", error)) << error;
  Save();
  EXPECT_EQ(markFailures(), 2);
}

}  // namespace
}  // namespace kabefuda::testing
