// Loading a puzzle text, with the visible replay of a saved game; the open and save commands,
// shared by the problem's buttons and the game's; naming a puzzle from its file name; the records
// file; and the built-in problem loaded at start.
//
// A text is decoded whole before anything changes (files/DecodedPuzzle.h), so a damaged file is
// refused with its message while the board, the name, the clock and the buttons stay as they were.
#include <cstdio>

#include "board/UserText.h"
#include "engine/Engine.h"
#include "files/DecodedPuzzle.h"
#include "files/FileBytes.h"
#include "files/PuzzleNames.h"
#include "files/PuzzleText.h"

namespace kabefuda {

namespace {

constexpr const char* MsgOpenWithoutSaving = KABEFUDA_TRANSLATE_NOOP("Core", "保存してませんが，終了していいですか");

// The puzzle's name and its best time, minutes right-aligned in ten places and seconds in two.
UserText CaptionOf(const std::string& puzzleName, int32_t bestSeconds) {
  char minutes[16];
  char seconds[16];
  std::snprintf(minutes, sizeof minutes, "%10d", bestSeconds / 60);
  std::snprintf(seconds, sizeof seconds, "%2d", bestSeconds % 60);
  return {KABEFUDA_TRANSLATE_NOOP("Core", "トモロパズル　かべふだ　　　%1%2分%3秒"), {{puzzleName}, {minutes}, {seconds}}};
}

bool IsReplayable(const Board& board, const TMove& move) {
  return (move.Kind == mvTowardYellow || move.Kind == mvTowardGreen) && board.IsCellOnBoard(move.Row, move.Col);
}

}  // namespace

// --- loading ---

void Engine::InstallPuzzle(const DecodedPuzzle& puzzle) {
  // The window handles its events while the board is shown and a saved game's moves unfold one
  // by one; meanwhile nothing the user does may change what is being loaded.
  loading_ = true;
  replayStopRequested_ = false;
  dialogue_.ShowLoading(true);
  // The work on show is replaced: its moves, its hint and its recovery copy go with it.
  ForgetMoves();
  ShowRedoState();
  DiscardRecoveryCopy();
  Modified = false;
  board.Rows = puzzle.Grid->Rows;
  board.Cols = puzzle.Grid->Cols;
  ClearBoardForNewSize();
  // The view fits the new size, showing its empty grid, before the board is painted whole.
  repaints_.FitView();
  board.CopyInUseFrom(*puzzle.Grid);
  repaints_.DrawBoard();
  dialogue_.ProcessPendingEvents();
  clock.BankedSeconds = 0;
  if (puzzle.HasSavedGame)
    ReplaySavedGame(puzzle);
  else
    SetCommandState(MaskIdle);
  loading_ = false;
  dialogue_.ShowLoading(false);
  ShowRedoState();
}

void Engine::ReplaySavedGame(const DecodedPuzzle& puzzle) {
  SetCommandState(MaskSavedGame);
  clock.BankedSeconds = puzzle.Seconds;
  clock.ElapsedSeconds = puzzle.Seconds;
  // Equal to the stored time, so a replay that completes the board sets no record.
  records.BestTime = puzzle.Seconds;
  for (const TMove& move : puzzle.Moves) {
    // A move of a kind the rules do not know, or off the board, never reaches the grid.
    if (IsReplayable(board, move)) {
      ClearMarks();
      if (!PerformMove(move.Kind, move.Row, move.Col, false)) dialogue_.Beep();
    } else {
      dialogue_.Beep();
    }
    dialogue_.ProcessPendingEvents();
    if (replayStopRequested_) break;
  }
  ClearMarks();
  ShowPlayTime(clock.BankedSeconds);
}

bool Engine::LoadPuzzleText(bool readMoves) {
  PuzzleDecoding decoded = DecodePuzzleText(MemoMondai, readMoves, std::move(spareBoard_));
  if (!decoded.Puzzle) {
    dialogue_.ShowMessage(decoded.Refusal);
    return false;
  }
  InstallPuzzle(*decoded.Puzzle);
  spareBoard_ = std::move(decoded.Puzzle->Grid);
  return true;
}

// --- open and save ---

bool Engine::WritePuzzleFile(const std::string& fileName, bool withMoves) {
  const std::string text =
      withMoves ? GameTextOf(board, history.Played(), clock.ElapsedSeconds) : ProblemTextOf(board);
  std::string error;
  if (!WriteFileAtomically(fileName, text, error)) {
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "ファイルに書き込めません: %1"), {{error}}});
    return false;
  }
  Modified = false;
  DiscardRecoveryCopy();
  return true;
}

void Engine::OpenPuzzle(FileKind kind) {
  if (loading_) return;
  if (Modified && !dialogue_.AskYesCancel(MsgOpenWithoutSaving)) return;
  if (const auto fileName = dialogue_.ChooseFileToOpen()) {
    // A refused file leaves the mode as it was, too.
    if (!ReadPuzzleFile(kind, *fileName)) return;
  }
  Mode = kind == FileKind::Problem ? ProgramMode::Editing : ProgramMode::Idle;
}

void Engine::OpenPuzzleFile(FileKind kind, const std::string& fileName) {
  if (loading_ || !ReadPuzzleFile(kind, fileName)) return;
  Mode = kind == FileKind::Problem ? ProgramMode::Editing : ProgramMode::Idle;
}

FileKind Engine::OpenKindOf(const std::string& fileName) {
  std::string why;
  const auto bytes = ReadFileBytes(fileName, why);
  if (!bytes) return FileKind::Problem;
  // A game section that is damaged still makes a game: the game's open says what is wrong with it.
  const std::vector<std::string> lines = SplitLines(*bytes);
  if (CheckPuzzleText(lines, false)) return FileKind::Problem;
  return HasSavedGameSection(lines, ReadHeader(lines[0]).Rows) ? FileKind::Game : FileKind::Problem;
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
  MemoMondai = decoded.Puzzle->Lines;
  LoadRecords();
  InstallPuzzle(*decoded.Puzzle);
  spareBoard_ = std::move(decoded.Puzzle->Grid);
  SetPuzzleName(fileName);
  Modified = false;
  return true;
}

void Engine::SavePuzzle(FileKind kind) {
  if (loading_) return;
  const std::string proposed = kind == FileKind::Game ? SavedGameNameOf(PuzzleName) : PuzzleName;
  const auto fileName = dialogue_.ChooseFileToSave(proposed, SaveFilterIndex);
  if (!fileName) return;
  if (kind == FileKind::Game) {
    WritePuzzleFile(*fileName, true);
  } else if (WritePuzzleFile(*fileName, false)) {
    SetPuzzleName(*fileName);
  }
}

void Engine::SetPuzzleName(const std::string& fileName) {
  PuzzleName = PuzzleNameOf(fileName);
  records.BestTime = NoRecord;
  LookUpRecord();
  dialogue_.ShowCaptionText(CaptionOf(PuzzleName, records.BestTime));
}

void Engine::LoadBuiltInPuzzle() {
  PuzzleName = "Kabefuda000";
  LoadPuzzleText(true);
  Modified = false;
}

// --- records ---

void Engine::LoadRecords() {
  records.FilePath = AbsolutePath(RecordsFileName);
  if (FileExists(records.FilePath)) {
    std::string why;
    if (auto bytes = ReadFileBytes(records.FilePath, why)) {
      records.MemoRecord = SplitLines(*bytes);
      return;
    }
    dialogue_.ShowErrorText(
        {KABEFUDA_TRANSLATE_NOOP("Core", "記録ファイルを読めません: %1: %2"), {{records.FilePath}, {why, true}}});
    return;
  }
  std::string error;
  if (!WriteFileAtomically(records.FilePath, RecordsText(records.MemoRecord), error))
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "記録ファイルを作れません: %1"), {{error}}});
}

void Engine::LookUpRecord() { kabefuda::LookUpRecord(records, PuzzleName); }

void Engine::UpdateRecord() {
  const int32_t time = clock.ElapsedSeconds;
  if (time >= records.BestTime) return;
  if (!IsRecordableName(PuzzleName)) {
    // Its line would split in two and hide every other puzzle's record after it: the records file
    // is left alone, and the answer is written as for any solve.
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "名前に制御文字があるので記録しません: %1"), {{PuzzleName}}});
    WritePuzzleFile(AnswerFileNameOf(PuzzleName), true);
    return;
  }
  if (records.FilePath.empty()) {
    // No records file has been read yet: take the current folder's, so that none of its lines is
    // lost, and let its time for this puzzle stand if it is as good.
    LoadRecords();
    records.BestTime = NoRecord;
    LookUpRecord();
    if (time >= records.BestTime) return;
  }
  SetRecord(records, PuzzleName, time, dialogue_.ShortDateText());
  std::string error;
  if (!WriteFileAtomically(records.FilePath, RecordsText(records.MemoRecord), error)) {
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "記録ファイルに書き込めません: %1"), {{error}}});
    return;
  }
  WritePuzzleFile(AnswerFileNameOf(PuzzleName), true);
}

}  // namespace kabefuda
