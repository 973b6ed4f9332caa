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

bool IsReplayable(const Board& board, const Move& move) {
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
  state_.Modified = false;
  state_.board.Rows = puzzle.Grid->Rows;
  state_.board.Cols = puzzle.Grid->Cols;
  ClearBoardForNewSize();
  // The view fits the new size, showing its empty grid, before the board is painted whole.
  repaints_.FitView();
  state_.board.CopyInUseFrom(*puzzle.Grid);
  repaints_.DrawBoard();
  dialogue_.ProcessPendingEvents();
  state_.clock.BankedSeconds = 0;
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
  state_.clock.BankedSeconds = puzzle.Seconds;
  state_.clock.ElapsedSeconds = puzzle.Seconds;
  // Equal to the stored time, so a replay that completes the board sets no record.
  state_.records.BestTime = puzzle.Seconds;
  for (const Move& move : puzzle.Moves) {
    // A move of a kind the rules do not know, or off the board, never reaches the grid.
    if (IsReplayable(state_.board, move)) {
      ClearMarks();
      if (!PerformMove(move.Kind, move.Row, move.Col, false)) dialogue_.Beep();
    } else {
      dialogue_.Beep();
    }
    dialogue_.ProcessPendingEvents();
    if (replayStopRequested_) break;
  }
  ClearMarks();
  ShowPlayTime(state_.clock.BankedSeconds);
}

bool Engine::LoadPuzzleText(const std::vector<std::string>& lines, bool readMoves) {
  PuzzleDecoding decoded = DecodePuzzleText(lines, readMoves, std::move(spareBoard_));
  if (!decoded.Puzzle) {
    dialogue_.ShowMessage(decoded.Refusal);
    return false;
  }
  state_.ProblemText = decoded.Puzzle->Lines;
  InstallPuzzle(*decoded.Puzzle);
  spareBoard_ = std::move(decoded.Puzzle->Grid);
  return true;
}

// --- open and save ---

bool Engine::WritePuzzleFile(const std::string& fileName, bool withMoves) {
  const std::string text =
      withMoves ? GameTextOf(state_.board, state_.history.Played(), state_.clock.ElapsedSeconds) : ProblemTextOf(state_.board);
  std::string error;
  if (!WriteFileAtomically(fileName, text, error)) {
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "ファイルに書き込めません: %1"), {{error}}});
    return false;
  }
  state_.Modified = false;
  DiscardRecoveryCopy();
  return true;
}

void Engine::OpenPuzzle(FileKind kind) {
  if (loading_) return;
  if (state_.Modified && !dialogue_.AskYesCancel(MsgOpenWithoutSaving)) return;
  if (const auto fileName = dialogue_.ChooseFileToOpen()) {
    // A refused file leaves the mode as it was, too.
    if (!ReadPuzzleFile(kind, *fileName)) return;
  }
  state_.Mode = kind == FileKind::Problem ? ProgramMode::Editing : ProgramMode::Idle;
}

void Engine::OpenPuzzleFile(FileKind kind, const std::string& fileName) {
  if (loading_ || !ReadPuzzleFile(kind, fileName)) return;
  state_.Mode = kind == FileKind::Problem ? ProgramMode::Editing : ProgramMode::Idle;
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
  state_.ProblemText = decoded.Puzzle->Lines;
  LoadRecords();
  InstallPuzzle(*decoded.Puzzle);
  spareBoard_ = std::move(decoded.Puzzle->Grid);
  SetPuzzleName(fileName);
  state_.Modified = false;
  return true;
}

void Engine::SavePuzzle(FileKind kind) {
  if (loading_) return;
  const std::string proposed = kind == FileKind::Game ? SavedGameNameOf(state_.PuzzleName) : state_.PuzzleName;
  const auto fileName = dialogue_.ChooseFileToSave(proposed, state_.SaveFilterIndex);
  if (!fileName) return;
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

void Engine::LoadBuiltInPuzzle(const std::vector<std::string>& lines) {
  SetCommandState(MaskIdle);
  state_.PuzzleName = "Kabefuda000";
  LoadPuzzleText(lines, true);
  state_.Modified = false;
}

// --- records ---

void Engine::LoadRecords() {
  state_.records.FilePath = AbsolutePath(RecordsFileName);
  if (FileExists(state_.records.FilePath)) {
    std::string why;
    if (auto bytes = ReadFileBytes(state_.records.FilePath, why)) {
      state_.records.MemoRecord = SplitLines(*bytes);
      return;
    }
    dialogue_.ShowErrorText(
        {KABEFUDA_TRANSLATE_NOOP("Core", "記録ファイルを読めません: %1: %2"), {{state_.records.FilePath}, {why, true}}});
    return;
  }
  std::string error;
  if (!WriteFileAtomically(state_.records.FilePath, RecordsText(state_.records.MemoRecord), error))
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "記録ファイルを作れません: %1"), {{error}}});
}

void Engine::LookUpRecord() { kabefuda::LookUpRecord(state_.records, state_.PuzzleName); }

void Engine::UpdateRecord() {
  const int32_t time = state_.clock.ElapsedSeconds;
  if (time >= state_.records.BestTime) return;
  if (state_.records.FilePath.empty()) {
    // No records file has been read yet: take the current folder's, so that none of its lines is
    // lost, and let its time for this puzzle stand if it is as good.
    LoadRecords();
    state_.records.BestTime = NoRecord;
    LookUpRecord();
    if (time >= state_.records.BestTime) return;
  }
  SetRecord(state_.records, state_.PuzzleName, time, dialogue_.ShortDateText());
  std::string error;
  if (!WriteFileAtomically(state_.records.FilePath, RecordsText(state_.records.MemoRecord), error)) {
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "記録ファイルに書き込めません: %1"), {{error}}});
    return;
  }
  WritePuzzleFile(AnswerFileNameOf(state_.PuzzleName), true);
}

}  // namespace kabefuda
