// The open and save commands, and puzzle names from file names.
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

#include <filesystem>

#include <memory>

#include "engine/Engine.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "files/Records.h"
#include "support/FakeEffects.h"
#include "support/PuzzleFixture.h"
#include "support/NonRegularFiles.h"
#include "support/TempFolder.h"
#include "support/DescribedTexts.h"

namespace kabefuda {
namespace {

using testing::CrLfText;
using testing::Example3x3;
using testing::FakeEffects;
using testing::TempFolder;

// The line looked for in the log as proof that the question about unsaved work was asked.
const std::string AskOpen = testing::AskLine(testing::LeaveUnsavedQuestion);

// A test queues its answers in `fx`, runs a command on the engine and then reads what was done
// from `fx.Log` and `engine->View()`. The engine is declared last, so it is destroyed first, while
// the effects and the folder it was built with still exist.
class OpenSaveTest : public ::testing::Test {
 protected:
  TempFolder folder;
  FakeEffects fx;
  // Held by pointer because some tests put another engine in its place partway through.
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(fx, folder.Path().string());

  // The bytes go to disk as given, so callers bring their own line ends. A failed `ASSERT_TRUE`
  // leaves only this helper; the test itself runs on.
  void WriteFile(const std::string& name, const std::string& bytes) {
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(folder.File(name), bytes, error));
  }
  // The choice has to be queued before the command runs, since the dialog is answered during
  // `OpenPuzzle`. The load is then driven to its end, so callers can check the result at once.
  void Open(FileKind kind, const std::string& name) {
    fx.OpenChoices.push_back(folder.File(name));
    engine->Files().OpenPuzzle(kind);
    testing::FinishLoading(*engine, fx);
  }
};

// The folder part goes first, up to the last "/" or "\", and the rest is cut at its first "_" or
// ".". So "my.puzzle_1.txt" gives "my", while the "_" in "puz_zles" and the "." in "a.b" do no
// harm because they stand in the folder part.
TEST(SetPuzzleName, FromFileNames) {
  struct Case {
    const char* file;
    const char* name;
  } cases[] = {
      {"C:\\puzzles\\Kabefuda010_.txt", "Kabefuda010"},
      {"Kabefuda010_Kotae.txt", "Kabefuda010"},
      {"my.puzzle_1.txt", "my"},
      {"/home/me/puz_zles/KabefudaG002.txt", "KabefudaG002"},
      {"/home/me/a.b\\Kabefuda5", "Kabefuda5"},
      {"NoSeparators", "NoSeparators"},
      {"KabefudaS", "KabefudaS"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    FakeEffects fx;
    // A fresh engine for each case, so a name left by the case before cannot pass for this one's.
    auto engine = std::make_unique<Engine>(fx, folder.Path().string());
    engine->Files().SetPuzzleName(c.file);
    EXPECT_EQ(engine->View().PuzzleName, c.name) << c.file;
  }
}

// 754 seconds are 12 x 60 + 34, shown as 12 minutes 34 seconds. A name without a line in the
// records shows 60000 minutes 0 seconds. The minutes end 10 places after the name, so two digits
// follow 8 spaces and five digits follow 5.
TEST_F(OpenSaveTest, NamingShowsTheNameAndBestTimeInTheCaption) {
  WriteFile(RecordsFileName, RecordsText({RecordLine("Kabefuda010", 754, "2001/09/14")}));
  engine->Records().LoadRecords();
  engine->Files().SetPuzzleName("Kabefuda010_.txt");
  EXPECT_EQ(fx.Log.back(), "Caption " + std::string(testing::PuzzleCaptionHead) + "Kabefuda010        12分34秒");
  engine->Files().SetPuzzleName("Kabefuda011.txt");
  EXPECT_EQ(fx.Log.back(), "Caption " + std::string(testing::PuzzleCaptionHead) + "Kabefuda011     60000分 0秒");
}

// The same text opened as a game replays two moves, so the count of 0 here shows that the moves in
// the file were passed over, not that there were none.
TEST_F(OpenSaveTest, ProblemOpenLoadsForEditingAndReadsTheFolderRecords) {
  WriteFile("Kabefuda001.txt", CrLfText(Example3x3()));
  testing::MakeUnsaved(*engine);
  fx.Answers = {true};
  Open(FileKind::Problem, "Kabefuda001.txt");
  EXPECT_TRUE(fx.Has(AskOpen));
  EXPECT_EQ(engine->View().history.MoveCount, 0);  // the problem's open never replays
  EXPECT_EQ(engine->View().Mode, ProgramMode::Editing);
  EXPECT_FALSE(engine->View().Modified);
  EXPECT_EQ(engine->View().PuzzleName, "Kabefuda001");
  // The folder had no records file before. Opening the puzzle adds a line without a time for its
  // name and writes the file.
  EXPECT_EQ(engine->View().records.MemoRecord, std::vector<std::string>{RecordLine("Kabefuda001", NoRecord)});
  EXPECT_TRUE(FileExists(folder.File(RecordsFileName)));
}

TEST_F(OpenSaveTest, GameOpenReplaysAndWaitsForContinue) {
  WriteFile("Kabefuda001_.txt", CrLfText(Example3x3()));
  Open(FileKind::Game, "Kabefuda001_.txt");
  EXPECT_EQ(engine->View().history.MoveCount, 2);
  EXPECT_EQ(engine->View().Mode, ProgramMode::Idle);
  EXPECT_FALSE(engine->View().Modified);
  EXPECT_TRUE(engine->View().IsCommandEnabled(Command::Continue));
  EXPECT_EQ(engine->View().PuzzleName, "Kabefuda001");
}

// The three bytes EF BB BF stand before the board size in the first line. The problem text is
// compared too, so the mark must neither stop the reading nor stay in the text that is kept.
TEST_F(OpenSaveTest, AByteOrderMarkFromATextEditorIsSkipped) {
  WriteFile("Kabefuda001_.txt", "\xEF\xBB\xBF" + CrLfText(Example3x3()));
  Open(FileKind::Game, "Kabefuda001_.txt");
  EXPECT_FALSE(fx.HasPrefix("Message"));
  EXPECT_EQ(engine->View().history.MoveCount, 2);
  EXPECT_EQ(engine->View().ProblemText, Example3x3());
}

TEST_F(OpenSaveTest, AGameAnnouncingMoreMovesThanAHistoryHoldsIsRefusedUpFront) {
  // The first 8 lines are the problem without its moves. The two iterators come from separate
  // calls, so `Example3x3` must hand out the same vector each time.
  std::vector<std::string> lines(Example3x3().begin(), Example3x3().begin() + 8);
  lines.push_back("70000      0");
  // All 70000 announced moves are really there, so the refusal can only come from their number and
  // not from a file that ends early.
  for (int k = 0; k < 70000; ++k) lines.push_back("1   1   2");
  WriteFile("Kabefuda001_.txt", CrLfText(lines));
  Open(FileKind::Game, "Kabefuda001_.txt");
  EXPECT_TRUE(fx.Has(std::string("Message ") + MsgTooManyMoves));
  EXPECT_EQ(fx.Count("Beep"), 0) << "no move was tried";
  EXPECT_EQ(engine->View().history.MoveCount, 0);
  EXPECT_EQ(engine->View().PuzzleName, "");
  // The same file opened as a problem reads no moves and is fine.
  Open(FileKind::Problem, "Kabefuda001_.txt");
  EXPECT_EQ(engine->View().PuzzleName, "Kabefuda001");
}

TEST_F(OpenSaveTest, WhatIsNotAFileIsRefusedForWhatItIs) {
  std::filesystem::create_directory(folder.File("Kabefuda001.txt"));
  // Opening a pipe for reading normally waits for a writer, and none ever comes here, so the kind
  // of file has to be found out without such an open.
  ASSERT_EQ(::mkfifo(folder.File("Kabefuda002.txt").c_str(), 0600), 0);
  const struct {
    const char* name;
    const char* why;
  } cases[] = {{"Kabefuda001.txt", MsgReadFolder}, {"Kabefuda002.txt", MsgReadNotRegularFile}};
  for (const auto& c : cases) {
    fx.Log.clear();
    Open(FileKind::Problem, c.name);
    // The whole log is compared, so a caption or a message about records after the refusal would
    // fail the test as well.
    EXPECT_EQ(fx.Log, (std::vector<std::string>{"OpenDialog", "Error ファイルを読めません: " + folder.File(c.name) + ": " + c.why}))
        << c.name;
    EXPECT_EQ(engine->View().PuzzleName, "");
  }
}

// The question comes before the dialog and before the change of mode: a "no" leaves the game in
// play and no dialog is shown.
TEST_F(OpenSaveTest, CancelAtTheQuestionChangesNothing) {
  ASSERT_EQ(engine->Clock().StartGame().Kind, OutcomeKind::ClockStarted);
  testing::MakeUnsaved(*engine);
  fx.Answers = {false};
  engine->Files().OpenPuzzle(FileKind::Problem);
  EXPECT_FALSE(fx.Has("OpenDialog"));
  EXPECT_EQ(engine->View().Mode, ProgramMode::Playing);
  EXPECT_TRUE(engine->View().Modified);
}

// With no choice queued, the dialog counts as cancelled. By then the mode has already followed the
// kind of file asked for, unlike a "no" to the question, which leaves the mode alone.
TEST_F(OpenSaveTest, CancelledDialogStillSetsTheMode) {
  engine->Files().OpenPuzzle(FileKind::Problem);
  EXPECT_EQ(engine->View().Mode, ProgramMode::Editing);
  engine->Files().OpenPuzzle(FileKind::Game);
  EXPECT_EQ(engine->View().Mode, ProgramMode::Idle);
  EXPECT_EQ(engine->View().PuzzleName, "");
}

// A file that is chosen but cannot be used leaves even the mode as it was: the game stays in play,
// although a dialog cancelled from the problem's open ends in editing.
TEST_F(OpenSaveTest, RefusedOrUnreadableFileChangesNothingAtAll) {
  WriteFile("Kabefuda001.txt", CrLfText(Example3x3()));
  Open(FileKind::Game, "Kabefuda001.txt");
  engine->Clock().ContinueGame();
  testing::MakeUnsaved(*engine);
  std::vector<std::string> damaged = Example3x3();
  // Puts a 1 in a cell that is not the top left of its room, which the reader refuses with the
  // first message below.
  damaged[4] = "|  1| |";
  WriteFile("Kabefuda002.txt", CrLfText(damaged));
  // Copied before the opens, so the later comparison is with the old state and not with the live
  // board.
  const auto before = std::make_unique<Board>(engine->View().board);
  const auto recordsBefore = engine->View().records.MemoRecord;
  // Cleared so that the last check, that no caption was set, covers the two failed opens only.
  fx.Log.clear();

  Open(FileKind::Problem, "Kabefuda002.txt");
  Open(FileKind::Problem, "Missing.txt");

  EXPECT_TRUE(fx.Has("Message 左上でないマスに数があります"));
  EXPECT_TRUE(fx.Has("Error ファイルを読めません: " + folder.File("Missing.txt") + ": No such file or directory"));
  EXPECT_TRUE(testing::SameBoard(*before, engine->View().board));
  EXPECT_EQ(engine->View().PuzzleName, "Kabefuda001");
  EXPECT_EQ(engine->View().Mode, ProgramMode::Playing);
  EXPECT_TRUE(engine->View().Modified);
  // No line was added for Kabefuda002: the records are touched only once a file has been accepted.
  EXPECT_EQ(engine->View().records.MemoRecord, recordsBefore);
  EXPECT_EQ(engine->View().ProblemText, Example3x3());
  EXPECT_FALSE(fx.HasPrefix("Caption"));
}

// The dialog is offered the puzzle's name, with "_" added for a game. A game is written with its
// moves, a problem as its first 8 lines only, and only the problem's save takes the puzzle's name
// from the chosen file.
TEST_F(OpenSaveTest, ProblemSaveRenamesThePuzzleAndGameSaveDoesNot) {
  WriteFile("Kabefuda010.txt", CrLfText(Example3x3()));
  Open(FileKind::Game, "Kabefuda010.txt");
  testing::MakeUnsaved(*engine);

  fx.SaveChoices = {folder.File("Kabefuda010_.txt")};
  engine->Files().SavePuzzle(FileKind::Game);
  EXPECT_TRUE(fx.Has("SaveDialog Kabefuda010_ 1"));
  EXPECT_EQ(ReadFileBytes(folder.File("Kabefuda010_.txt")), CrLfText(Example3x3()));
  EXPECT_EQ(engine->View().PuzzleName, "Kabefuda010");
  EXPECT_FALSE(engine->View().Modified);

  // An index of 4 is put into the state so that the dialog's log line shows it was passed on.
  testing::Reseat(engine, fx, [](InterfaceState& s) { s.SaveFilterIndex = 4; });
  fx.SaveChoices = {folder.File("KabefudaS020.txt")};
  engine->Files().SavePuzzle(FileKind::Problem);
  EXPECT_TRUE(fx.Has("SaveDialog Kabefuda010 4"));
  EXPECT_EQ(engine->View().PuzzleName, "KabefudaS020");
  EXPECT_EQ(fx.Log.back(), "Caption " + std::string(testing::PuzzleCaptionHead) + "KabefudaS020     60000分 0秒");
  EXPECT_EQ(ReadFileBytes(folder.File("KabefudaS020.txt")),
            CrLfText(std::vector<std::string>(Example3x3().begin(), Example3x3().begin() + 8)));
}

TEST_F(OpenSaveTest, FailedSaveKeepsTheOldFileTheNameAndModified) {
  WriteFile("Kabefuda010.txt", CrLfText(Example3x3()));
  Open(FileKind::Game, "Kabefuda010.txt");
  testing::MakeUnsaved(*engine);
  fx.SaveChoices = {folder.File("Kabefuda010.txt"), "/nonexistent-folder/Kabefuda011.txt"};
  {
    // 16 bytes are fewer than the text needs, so the write breaks off partway. The limit ends with
    // the braces, so the second save fails for its missing folder alone.
    testing::FileSizeLimit limit(16);
    engine->Files().SavePuzzle(FileKind::Problem);
  }
  engine->Files().SavePuzzle(FileKind::Problem);
  EXPECT_EQ(fx.Count("Error ファイルに書き込めません: " + folder.File("Kabefuda010.txt") + ": File too large"), 1);
  EXPECT_TRUE(fx.HasPrefix("Error ファイルに書き込めません: /nonexistent-folder/Kabefuda011.txt"));
  // The file that was to be replaced still has all its old bytes, so the broken write never
  // reached it.
  EXPECT_EQ(ReadFileBytes(folder.File("Kabefuda010.txt")), CrLfText(Example3x3()));
  EXPECT_EQ(engine->View().PuzzleName, "Kabefuda010");
  EXPECT_TRUE(engine->View().Modified);
}

// A problem or a game saved over a device, a pipe or a link to one is refused by name: the node
// stays what it was, the name and the unsaved work as they were.
TEST_F(OpenSaveTest, ASaveOverADeviceOrPipeIsRefusedByNameAndTheNodeStays) {
  WriteFile("Kabefuda010.txt", CrLfText(Example3x3()));
  Open(FileKind::Game, "Kabefuda010.txt");
  testing::MakeUnsaved(*engine);
  const testing::NonRegularFiles nodes(folder.Path());
  // Opening a pipe for writing can wait forever for a reader, so a save that tried it would hang
  // here instead of failing.
  testing::HangGuard guard;
  for (const std::string& node : nodes.All()) {
    for (const FileKind kind : {FileKind::Problem, FileKind::Game}) {
      const std::filesystem::file_type before = testing::KindAt(node);
      fx.SaveChoices = {node};
      engine->Files().SavePuzzle(kind);
      EXPECT_EQ(fx.Count("Error ファイルに書き込めません: " + node + ": " + WriteRefusalNotRegularFile), 1) << node;
      // Cleared after each save, so that the count of 1 holds for every pair of node and kind.
      fx.Log.clear();
      EXPECT_EQ(testing::KindAt(node), before) << node;
      EXPECT_EQ(engine->View().PuzzleName, "Kabefuda010");
      EXPECT_TRUE(engine->View().Modified);
    }
  }
}

// A records file that is a link to a device is never replaced: the records say why, and the
// answer of a solve is written all the same.
TEST_F(OpenSaveTest, ARecordsFileLinkedToADeviceOrPipeIsLeftAsItIs) {
  const testing::NonRegularFiles nodes(folder.Path());
  for (const std::string& target : {nodes.LinkToPipe(), nodes.LinkToDevice()}) {
    // The device may not have been created; its round is then skipped.
    if (target == nodes.LinkToDevice() && !nodes.HasDevice()) continue;
    // Removes the link itself and not what it points to, so the pipe or device outlives the round.
    std::filesystem::remove(folder.File(RecordsFileName));
    std::filesystem::create_symlink(target, folder.File(RecordsFileName));
    // The answer file of the round before must go, or the last check would pass without a new one
    // being written.
    std::filesystem::remove(folder.File("Kabefuda010_Kotae.txt"));
    fx.Log.clear();
    engine = std::make_unique<Engine>(fx, folder.Path().string());
    WriteFile("Kabefuda010.txt", CrLfText(Example3x3()));
    Open(FileKind::Game, "Kabefuda010.txt");
    // The records file is tried twice, with a message for each: when the puzzle is opened, that it
    // cannot be made, and when the solve is recorded, that it cannot be written.
    EXPECT_EQ(fx.Count("Error 記録ファイルを作れません: " + folder.File(RecordsFileName) + ": " + WriteRefusalNotRegularFile), 1)
        << target;
    testing::Reseat(engine, fx, [](GameState& s) { s.clock.ElapsedSeconds = 42; });
    engine->Records().UpdateRecord();
    EXPECT_EQ(fx.Count("Error 記録ファイルに書き込めません: " + folder.File(RecordsFileName) + ": " + WriteRefusalNotRegularFile), 1)
        << target;
    // Writing a new file and renaming it over this name would replace the link by a regular file;
    // that it is still a link rules this out.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File(RecordsFileName)));
    EXPECT_NE(testing::KindAt(std::filesystem::read_symlink(folder.File(RecordsFileName))), std::filesystem::file_type::regular);
    EXPECT_TRUE(FileExists(folder.File("Kabefuda010_Kotae.txt"))) << target;
  }
}

TEST_F(OpenSaveTest, CancelledSaveWritesNothing) {
  engine->Edit().ChooseBoardSize(0);  // named Kabefuda
  testing::MakeUnsaved(*engine);
  engine->Files().SavePuzzle(FileKind::Problem);
  EXPECT_TRUE(engine->View().Modified);
  // The empty folder also shows that naming the puzzle by its board size created no records file.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// The folder of the file on show is the engine's own value: the dialogs open in it, a chosen file
// moves it (chosen is chosen, even when the file is then refused), a cancel does not, and the
// process's current folder stays where it was throughout.
TEST_F(OpenSaveTest, TheFolderOnShowFollowsEveryChosenFileAndTheDialogsOpenInIt) {
  const std::string start = folder.Path().string();
  const std::filesystem::path before = std::filesystem::current_path();
  for (const char* sub : {"a", "b", "c"}) std::filesystem::create_directory(folder.Path() / sub);
  WriteFile("a/Kabefuda001.txt", CrLfText(Example3x3()));
  WriteFile("c/Kabefuda002.txt", "damaged\r\n");
  struct Step {
    const char* what;
    std::function<void()> act;
    std::string folderAfter;
  };
  // The order matters: each step's dialog must open in the folder the step before left. The save,
  // for example, opens in "a" and chooses a file in "b", so the next dialog opens in "b".
  const Step steps[] = {
      {"open cancelled", [&] { fx.OpenChoices = {std::nullopt}; engine->Files().OpenPuzzle(FileKind::Game); }, start},
      {"open", [&] { Open(FileKind::Game, "a/Kabefuda001.txt"); }, folder.File("a")},
      {"save cancelled", [&] { fx.SaveChoices = {std::nullopt}; engine->Files().SavePuzzle(FileKind::Game); }, folder.File("a")},
      {"save", [&] { fx.SaveChoices = {folder.File("b/Kabefuda001_.txt")}; engine->Files().SavePuzzle(FileKind::Game); },
       folder.File("b")},
      {"open refused", [&] { Open(FileKind::Problem, "c/Kabefuda002.txt"); }, folder.File("c")},
      {"open without the dialog", [&] { engine->Files().OpenPuzzleFile(FileKind::Game, folder.File("a/Kabefuda001.txt")); },
       folder.File("a")},
  };
  std::string shownBefore = engine->Folder();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const size_t dialogs = fx.DialogFolders.size();
    step.act();
    // Runs after saves and cancelled dialogs too, so it must simply return when nothing is being
    // loaded.
    testing::FinishLoading(*engine, fx);
    // The last step opens its file without a dialog, so the folder is compared only if the step
    // added one.
    if (fx.DialogFolders.size() > dialogs) EXPECT_EQ(fx.DialogFolders.back(), shownBefore) << "the dialog opens there";
    EXPECT_EQ(engine->Folder(), step.folderAfter);
    EXPECT_EQ(std::filesystem::current_path(), before);
    shownBefore = engine->Folder();
  }
  // The records read at each open were the folder's own.
  EXPECT_TRUE(FileExists(folder.File("a/" + std::string(RecordsFileName))));
  // Nothing was opened from the starting folder, so no records file may appear there.
  EXPECT_FALSE(FileExists(folder.File(RecordsFileName)));
}

// A puzzle file's open adds a line to the records; the built-in puzzle gets its name and its two
// moves but leaves the records empty and the caption unset.
TEST_F(OpenSaveTest, BuiltInPuzzleIsNamedButLooksUpNoRecord) {
  engine->Files().LoadBuiltInPuzzle(Example3x3());
  testing::FinishLoading(*engine, fx);
  EXPECT_EQ(engine->View().PuzzleName, "Kabefuda000");
  EXPECT_EQ(engine->View().history.MoveCount, 2);
  EXPECT_FALSE(engine->View().Modified);
  EXPECT_FALSE(fx.HasPrefix("Caption"));
  EXPECT_TRUE(engine->View().records.MemoRecord.empty());
}

}  // namespace
}  // namespace kabefuda
