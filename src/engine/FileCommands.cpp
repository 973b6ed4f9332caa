// The open and save commands, shared by the problem's buttons and the game's; naming a puzzle from
// its file name; the records file; and the built-in problem loaded at start. Loading itself, with
// the visible replay of a saved game, is in LoadSteps.cpp.
//
// A text is decoded whole before anything changes (files/DecodedPuzzle.h), so a damaged file is
// refused with its message while the board, the name, the clock and the buttons stay as they were.
#include <cstdio>
#include <filesystem>

#include "board/UserText.h"
#include "engine/Engine.h"
#include "files/DecodedPuzzle.h"
#include "files/FileBytes.h"
#include "files/MadePuzzles.h"
#include "files/PuzzleNames.h"
#include "files/PuzzleText.h"
#include "files/RecordsFolder.h"
#include "solve/Grading.h"

namespace kabefuda {

namespace {

constexpr const char* MsgOpenWithoutSaving = KABEFUDA_TRANSLATE_NOOP("Core", "保存してませんが，終了していいですか");

// The mode the open command of kind leaves.
ProgramMode ModeOf(FileKind kind) { return kind == FileKind::Problem ? ProgramMode::Editing : ProgramMode::Idle; }

// The puzzle's name and its best time, minutes right-aligned in ten places and seconds in two.
UserText CaptionOf(const std::string& puzzleName, int32_t bestSeconds) {
  char minutes[16];
  char seconds[16];
  std::snprintf(minutes, sizeof minutes, "%10d", bestSeconds / 60);
  std::snprintf(seconds, sizeof seconds, "%2d", bestSeconds % 60);
  // A made puzzle's level follows its name; every other caption stays as it always was.
  solve::Difficulty level;
  if (const auto word = MadeLevelWordOf(puzzleName); word && solve::LevelOfWord(*word, level))
    return {KABEFUDA_TRANSLATE_NOOP("Core", "トモロパズル　かべふだ　　　%1　%4%2分%3秒"),
            {{puzzleName}, {minutes}, {seconds}, {solve::LevelName(level), true}}};
  return {KABEFUDA_TRANSLATE_NOOP("Core", "トモロパズル　かべふだ　　　%1%2分%3秒"), {{puzzleName}, {minutes}, {seconds}}};
}

}  // namespace

// --- open and save ---

bool Engine::WritePuzzleFile(const std::string& fileName, bool withMoves) {
  return WritePuzzleFileShown(fileName, fileName, withMoves);
}

bool Engine::WritePuzzleFileShown(const std::string& path, const std::string& shownName, bool withMoves) {
  const std::string text =
      withMoves ? GameTextOf(state_.board, state_.history.Played(), state_.clock.ElapsedSeconds) : ProblemTextOf(state_.board);
  std::string error;
  if (!WriteFileAtomically(path, text, error)) {
    // The reason follows the path the write was given: the file is named as the user knows it.
    if (error.rfind(path + ":", 0) == 0) error = shownName + error.substr(path.size());
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "ファイルに書き込めません: %1"), {{error}}});
    return false;
  }
  state_.Modified = false;
  DiscardRecoveryCopy();
  return true;
}

void Engine::MoveToFolderOf(const std::string& file) {
  folder_ = std::filesystem::path(AbsolutePath(file)).parent_path().string();
}

void Engine::RunOpenPuzzle(FileKind kind) {
  if (state_.Modified && !dialogue_.AskYesCancel(MsgOpenWithoutSaving)) return;
  if (const auto fileName = dialogue_.ChooseFileToOpen(folder_)) {
    // Chosen is chosen: the folder moves even when the file is refused, as it always did.
    MoveToFolderOf(*fileName);
    // A refused file leaves the mode as it was, too; a file taken shows the mode once loaded.
    ReadPuzzleFile(kind, *fileName);
    return;
  }
  state_.Mode = ModeOf(kind);
}

void Engine::RunOpenPuzzleFile(FileKind kind, const std::string& fileName) {
  MoveToFolderOf(fileName);
  ReadPuzzleFile(kind, fileName);
}

bool Engine::ReadPuzzleFile(FileKind kind, const std::string& fileName) {
  std::string why;
  const auto bytes = ReadFileBytes(fileName, why);
  if (!bytes) {
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "ファイルを読めません: %1: %2"), {{fileName}, {why, true}}});
    return false;
  }
  // Refused before anything changes, records list and name included.
  PuzzleDecoding decoded = DecodePuzzleText(SplitLines(*bytes), kind == FileKind::Game, std::move(spareBoard_));
  if (!decoded.Puzzle) {
    dialogue_.ShowMessage(decoded.Refusal);
    return false;
  }
  state_.ProblemText = decoded.Puzzle->Lines;
  LoadRecords();
  InstallPuzzle(*decoded.Puzzle, [this, kind, fileName] {
    SetPuzzleName(fileName);
    state_.Modified = false;
    state_.Mode = ModeOf(kind);
  });
  spareBoard_ = std::move(decoded.Puzzle->Grid);
  return true;
}

void Engine::RunSavePuzzle(FileKind kind) {
  const std::string proposed = kind == FileKind::Game ? SavedGameNameOf(state_.PuzzleName) : state_.PuzzleName;
  const auto fileName = dialogue_.ChooseFileToSave(proposed, ui_.SaveFilterIndex, folder_);
  if (!fileName) return;
  MoveToFolderOf(*fileName);
  if (kind == FileKind::Game) {
    WritePuzzleFile(*fileName, true);
  } else if (WritePuzzleFile(*fileName, false)) {
    SetPuzzleName(*fileName);
  }
}

void Engine::SetPuzzleName(const std::string& fileName) {
  state_.PuzzleName = PuzzleNameOf(fileName);
  state_.records.BestTime = NoRecord;
  LookUpRecord();
  dialogue_.ShowCaptionText(CaptionOf(state_.PuzzleName, state_.records.BestTime));
}

void Engine::RunLoadBuiltInPuzzle(const std::vector<std::string>& lines) {
  SetCommandState(MaskIdle);
  state_.PuzzleName = "Kabefuda000";
  RunLoadPuzzleText(lines, true, [this] { state_.Modified = false; });
}

// --- records ---

std::string Engine::RecordsFolder() const { return RecordsFolderOf(folder_, userDataFolder_); }

void Engine::LoadRecords() {
  const std::string& puzzleFolder = folder_;
  const std::string folder = RecordsFolderOf(puzzleFolder, userDataFolder_);
  state_.records.FilePath = AbsolutePath(folder + "/" + RecordsFileName);
  // A place in the user's data folder: before its first record, the best times the puzzle folder
  // itself may hold stand. Nothing is made there until a record is set.
  const std::string kept = FileExists(state_.records.FilePath) || folder == puzzleFolder
                               ? state_.records.FilePath
                               : AbsolutePath(puzzleFolder + "/" + RecordsFileName);
  if (FileExists(kept)) {
    std::string why;
    if (auto bytes = ReadFileBytes(kept, why)) {
      state_.records.MemoRecord = SplitLines(*bytes);
      return;
    }
    dialogue_.ShowErrorText(
        {KABEFUDA_TRANSLATE_NOOP("Core", "記録ファイルを読めません: %1: %2"), {{kept}, {why, true}}});
    return;
  }
  if (folder != puzzleFolder) return;
  std::string error;
  if (!WriteFileAtomically(state_.records.FilePath, RecordsText(state_.records.MemoRecord), error))
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "記録ファイルを作れません: %1"), {{error}}});
}

void Engine::LookUpRecord() { kabefuda::LookUpRecord(state_.records, state_.PuzzleName); }

void Engine::UpdateRecord() {
  const int32_t time = state_.clock.ElapsedSeconds;
  if (time >= state_.records.BestTime) return;
  if (!IsRecordableName(state_.PuzzleName)) {
    // Its line would split in two and hide every other puzzle's record after it: the records file
    // is left alone, and the answer is written as for any solve.
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "名前に制御文字があるので記録しません: %1"), {{state_.PuzzleName}}});
    WriteAnswerFile();
    return;
  }
  if (state_.records.FilePath.empty()) {
    // No records file has been read yet: take the folder's, so that none of its lines is
    // lost, and let its time for this puzzle stand if it is as good.
    LoadRecords();
    state_.records.BestTime = NoRecord;
    LookUpRecord();
    if (time >= state_.records.BestTime) return;
  }
  SetRecord(state_.records, state_.PuzzleName, time, dialogue_.ShortDateText());
  std::string error;
  const std::string folder = std::filesystem::path(state_.records.FilePath).parent_path().string();
  if (!PrepareRecordsFolder(folder, error) ||
      !WriteFileAtomically(state_.records.FilePath, RecordsText(state_.records.MemoRecord), error)) {
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "記録ファイルに書き込めません: %1"), {{error}}});
    return;
  }
  WriteAnswerFile();
}

bool Engine::PrepareRecordsFolder(const std::string& folder, std::string& error) const {
  const std::string places = userDataFolder_ + "/" + RecordsPlacesFolderName + "/";
  if (userDataFolder_.empty() || folder.rfind(places, 0) != 0) return true;
  return MakeFolders(folder, error);
}

void Engine::WriteAnswerFile() {
  const std::string folder = RecordsFolder();
  const std::string name = AnswerFileNameOf(state_.PuzzleName);
  // Beside the puzzles its failure names it as it always did, by its name alone.
  if (folder == folder_) {
    WritePuzzleFileShown(folder + "/" + name, name, true);
    return;
  }
  std::string error;
  if (!PrepareRecordsFolder(folder, error)) {
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "ファイルに書き込めません: %1"), {{error}}});
    return;
  }
  WritePuzzleFile(folder + "/" + name, true);
}

}  // namespace kabefuda
