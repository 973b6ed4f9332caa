// The open and save commands, names, the built-in problem, and loading a text in steps with the
// replay of its saved game (PuzzleFiles.h).
#include "engine/PuzzleFiles.h"

#include <cstdio>
#include <utility>

#include "board/UserText.h"
#include "engine/Engine.h"
#include "files/DecodedPuzzle.h"
#include "files/FileBytes.h"
#include "files/MadePuzzles.h"
#include "files/PuzzleNames.h"
#include "files/PuzzleText.h"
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

bool IsReplayable(const Board& board, const Move& move) {
  return (move.Kind == mvTowardYellow || move.Kind == mvTowardGreen) && board.IsCellOnBoard(move.Row, move.Col);
}

}  // namespace

PuzzleFiles::PuzzleFiles(Engine& engine, Session& session) : EngineService(engine, session) {}

PuzzleFiles::~PuzzleFiles() = default;

// --- open and save ---

bool PuzzleFiles::WritePuzzleFile(const std::string& fileName, bool withMoves) {
  return WriteFile(fileName, withMoves).Kind == OutcomeKind::Saved;
}

Outcome PuzzleFiles::WriteFile(const std::string& fileName, bool withMoves) {
  const std::string text = withMoves ? GameText() : ProblemTextOf(game_.board);
  const HelpTaken help = withMoves ? engine_.Judge().HelpTakenInGame() : HelpTaken::None;
  // The mark first: a save stopped between the two leaves a mark of no file, never a helped game
  // without its mark.
  if (help != HelpTaken::None) KeepHintMarkOf(text, help);
  std::string error;
  if (!WriteFileAtomically(fileName, text, error)) {
    const Outcome failure = Outcome::Failure({KABEFUDA_TRANSLATE_NOOP("Core", "ファイルに書き込めません: %1"), {{error}}});
    dialogue_.Report(failure);
    return failure;
  }
  // Only once written: until then an earlier file of the same bytes keeps its mark.
  if (withMoves && help == HelpTaken::None) KeepHintMarkOf(text, help);
  NoteWorkWritten();
  return Outcome::Of(OutcomeKind::Saved, fileName);
}

void PuzzleFiles::KeepHintMarkOf(const std::string& text, HelpTaken help) {
  if (session_.UserDataFolder().empty()) return;
  std::string error;
  if (KeepHintMark(session_.UserDataFolder(), text, help, error)) {
    markFailureShown_ = false;
    return;
  }
  // Said once, as a recovery copy's failure is, until a mark is written again.
  if (!markFailureShown_)
    dialogue_.Report(Outcome::Failure({KABEFUDA_TRANSLATE_NOOP("Core", "ヒントの印を書けません: %1"), {{error}}}));
  markFailureShown_ = true;
}

std::string PuzzleFiles::GameText() const {
  return GameTextOf(game_.board, game_.history.Played(), game_.clock.ElapsedSeconds);
}

void PuzzleFiles::NoteWorkWritten() {
  game_.Modified = false;
  engine_.Recovery().DiscardRecoveryCopy();
}

void PuzzleFiles::RunOpenPuzzle(FileKind kind) {
  if (game_.Modified && !dialogue_.Ask({MsgOpenWithoutSaving, {}})) return;
  if (const auto fileName = dialogue_.ChooseFileToOpen(session_.Folder())) {
    // Chosen is chosen: the folder moves even when the file is refused, as it always did.
    session_.MoveToFolderOf(*fileName);
    // A refused file leaves the mode as it was, too; a file taken shows the mode once loaded.
    ReadPuzzleFile(kind, *fileName);
    return;
  }
  game_.Mode = ModeOf(kind);
}

void PuzzleFiles::RunOpenPuzzleFile(FileKind kind, const std::string& fileName) {
  session_.MoveToFolderOf(fileName);
  ReadPuzzleFile(kind, fileName);
}

bool PuzzleFiles::ReadPuzzleFile(FileKind kind, const std::string& fileName) {
  std::string why;
  const auto bytes = ReadFileBytes(fileName, why);
  if (!bytes) {
    dialogue_.Report(
        Outcome::Failure({KABEFUDA_TRANSLATE_NOOP("Core", "ファイルを読めません: %1: %2"), {{fileName}, {why, true}}}));
    return false;
  }
  // Refused before anything changes, records list and name included.
  PuzzleDecoding decoded = DecodePuzzleText(SplitLines(*bytes), kind == FileKind::Game, std::move(spareBoard_));
  if (!decoded.Puzzle) {
    dialogue_.Report(Outcome::FileRefusal(decoded.Refusal));
    return false;
  }
  game_.ProblemText = decoded.Puzzle->Lines;
  engine_.Records().LoadRecords();
  // A saved game that took help says so in its mark, kept by the bytes it was saved as.
  const HelpTaken help = decoded.Puzzle->HasSavedGame && !session_.UserDataFolder().empty()
                             ? ReadHintMark(session_.UserDataFolder(), *bytes)
                             : HelpTaken::None;
  InstallPuzzle(
      *decoded.Puzzle,
      [this, kind, fileName, help] {
        SetPuzzleName(fileName);
        // A saved game's file is never the problem's: writing a problem over it would lose its moves.
        if (kind == FileKind::Problem) game_.ProblemFile = fileName;
        game_.Modified = false;
        game_.Mode = ModeOf(kind);
        engine_.Judge().NoteHelpTaken(help);
      },
      fileName);
  spareBoard_ = std::move(decoded.Puzzle->Grid);
  return true;
}

Outcome PuzzleFiles::RunSavePuzzle(FileKind kind) {
  const std::string proposed = kind == FileKind::Game ? SavedGameNameOf(game_.PuzzleName) : game_.PuzzleName;
  const auto fileName = dialogue_.ChooseFileToSave(proposed, ui_.SaveFilterIndex, session_.Folder());
  if (!fileName) return {};
  session_.MoveToFolderOf(*fileName);
  const Outcome written = WriteFile(*fileName, kind == FileKind::Game);
  if (written.Kind != OutcomeKind::Saved) return written;
  // A problem saved is the puzzle of that name from now on; a game keeps its puzzle's name.
  if (kind == FileKind::Problem) {
    SetPuzzleName(*fileName);
    game_.ProblemFile = *fileName;
  }
  dialogue_.Report(written);
  return written;
}

Outcome PuzzleFiles::RunSaveProblemInPlace() {
  if (game_.ProblemFile.empty()) return RunSavePuzzle(FileKind::Problem);
  const Outcome written = WriteFile(game_.ProblemFile, false);
  if (written.Kind == OutcomeKind::Saved) dialogue_.Report(written);
  return written;
}

void PuzzleFiles::SetPuzzleName(const std::string& fileName) {
  game_.PuzzleName = PuzzleNameOf(fileName);
  game_.records.BestTime = NoRecord;
  engine_.Records().LookUpRecord();
  dialogue_.ShowCaption(CaptionOf(game_.PuzzleName, game_.records.BestTime));
}

void PuzzleFiles::RunLoadBuiltInPuzzle(const std::vector<std::string>& lines) {
  session_.SetCommandState(MaskIdle);
  game_.PuzzleName = "Kabefuda000";
  LoadText(lines, true, [this] { game_.Modified = false; });
}

bool PuzzleFiles::RunConfirmLeavingWork() {
  return !game_.Modified || dialogue_.Ask({MsgOpenWithoutSaving, {}});
}

// --- loading in steps ---

bool PuzzleFiles::LoadText(const std::vector<std::string>& lines, bool readMoves, std::function<void()> then) {
  PuzzleDecoding decoded = DecodePuzzleText(lines, readMoves, std::move(spareBoard_));
  if (!decoded.Puzzle) {
    dialogue_.Report(Outcome::FileRefusal(decoded.Refusal));
    return false;
  }
  game_.ProblemText = decoded.Puzzle->Lines;
  InstallPuzzle(*decoded.Puzzle, std::move(then));
  spareBoard_ = std::move(decoded.Puzzle->Grid);
  return true;
}

void PuzzleFiles::InstallPuzzle(const DecodedPuzzle& puzzle, std::function<void()> then, std::string file) {
  load_ = std::make_unique<Load>();
  load_->File = std::move(file);
  load_->HasSavedGame = puzzle.HasSavedGame;
  load_->Seconds = puzzle.Seconds;
  load_->Moves = puzzle.Moves;
  load_->Then = std::move(then);
  session_.SetLoading(true);
  // The live check's analysis is of the problem being replaced; the end of the load says so.
  engine_.Judge().ForgetSettlement();
  dialogue_.ShowLoading(true);
  // The work on show is replaced: its moves, its hint and its recovery copy go with it.
  engine_.Play().ForgetMoves();
  engine_.Play().ShowRedoState();
  engine_.Recovery().DiscardRecoveryCopy();
  engine_.Edit().ForgetEdits();
  game_.ProblemFile.clear();
  game_.Modified = false;
  game_.board.Rows = puzzle.Grid->Rows;
  game_.board.Cols = puzzle.Grid->Cols;
  session_.ClearBoardForNewSize();
  // The view fits the new size, showing its empty grid, before the board is painted whole.
  repaints_.FitView();
  game_.board.CopyInUseFrom(*puzzle.Grid);
  repaints_.DrawBoard();
  dialogue_.RequestLoadStep();
}

void PuzzleFiles::StepLoad() {
  if (!load_) return;
  Load& load = *load_;
  if (!load.Begun) {
    BeginReplay();
  } else if (load.StopRequested) {
    EndLoad();
    return;
  }
  if (!load.HasSavedGame || load.NextMove == load.Moves.size()) {
    EndLoad();
    return;
  }
  const Move& move = load.Moves[load.NextMove++];
  // A move of a kind the rules do not know, or off the board, never reaches the grid. Replayed
  // moves are not changes of their own: no recovery copy counts them.
  if (IsReplayable(game_.board, move)) {
    engine_.Play().ClearMarks();
    if (!engine_.Play().PlayMove(move.Kind, move.Row, move.Col, false)) dialogue_.Report(Outcome::Refusal());
  } else {
    dialogue_.Report(Outcome::Refusal());
  }
  dialogue_.RequestLoadStep();
}

void PuzzleFiles::BeginReplay() {
  Load& load = *load_;
  load.Begun = true;
  game_.clock.BankedSeconds = 0;
  if (!load.HasSavedGame) return;
  session_.SetCommandState(MaskSavedGame);
  game_.clock.BankedSeconds = load.Seconds;
  game_.clock.ElapsedSeconds = load.Seconds;
  // Equal to the stored time, so a replay that completes the board sets no record.
  game_.records.BestTime = load.Seconds;
}

void PuzzleFiles::EndLoad() {
  const std::unique_ptr<Load> load = std::move(load_);
  session_.SetLoading(false);
  if (load->HasSavedGame) {
    engine_.Play().ClearMarks();
    engine_.Clock().ShowPlayTime(game_.clock.BankedSeconds);
  } else {
    session_.SetCommandState(MaskIdle);
  }
  dialogue_.ShowLoading(false);
  engine_.Play().ShowRedoState();
  if (load->Then) load->Then();
  engine_.Judge().NoteProblemChanged();
  dialogue_.Report(Outcome::Of(OutcomeKind::Loaded, load->File));
}

void PuzzleFiles::FinishLoad() {
  while (load_) StepLoad();
}

void PuzzleFiles::StopReplay() {
  if (load_) load_->StopRequested = true;
}

}  // namespace kabefuda
