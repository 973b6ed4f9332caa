// The engine: everything the program knows and does, without a window. It owns the board, the
// game and its history, the mark queue, the clock, the puzzle's name and records, the edit drag,
// and runs the rules (board/, play/, edit/, files/) in the order the program's behaviour depends
// on: repaints, beeps, messages, questions, command masks, the clock.
//
// The engine owns its state (GameState.h): the window and the painter read it through View(), and
// only the commands below change it; while a text loads, one gate (Obey) refuses those that could
// change what is being loaded. The main window owns one Engine and implements its Effects; tests
// drive one with a recording fake, tools with NoRepaints and SilentDialogue. The operations live
// in the files named for what they do:
//   Engine.cpp          the command state, the quit question, clearing for a new size
//   InputReader.cpp     what the pointer and the keys mean, mode by mode
//   PlayCommands.cpp    moves, undo, the completion check and the chain warning
//   ClockCommands.cpp   start, pause, continue and the clock tick
//   LoadSteps.cpp       loading a text in steps, with the replay of its saved game
//   FileCommands.cpp    open and save, names, records, the built-in problem
//   EditCommands.cpp    walls, clues, and a new problem of one of the four sizes
//   RedoCommands.cpp    redo: a move taken back made again
//   JudgeCommands.cpp   the check, hints and a made problem, through the judging service (Judging.h)
//   RecoveryCommands.cpp  the recovery copy of unsaved work, and restoring it
//   MadePuzzleCommands.cpp  a problem made at a level, written to the made folder
//   RevealCommands.cpp  the solution shown on the board, and taken back
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Board.h"
#include "engine/Commands.h"
#include "engine/Effects.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/InterfaceState.h"
#include "engine/Judging.h"
#include "engine/RecoveryKeeper.h"
#include "engine/ScreenState.h"
#include "play/MoveHistory.h"

namespace kabefuda {

struct DecodedPuzzle;
struct RecoveryCopy;

// A position no command reaches, set up by a test or a benchmark and taken over by a new engine
// as it is: the game (a drawn colouring, a full history), the marks on show, the interface.
// Nulls stand for the first board (an empty 10 x 10 board, idle, every command off, as the window
// shows before the first board is loaded) and for nothing marked. The game and the marks are
// large (fixed storage for the biggest board, history and mark queue), so they live on the heap.
struct StartPosition {
  StartPosition(std::unique_ptr<GameState> game = nullptr, std::unique_ptr<ScreenState> screen = nullptr,
                InterfaceState ui = {})
      : Game(std::move(game)), Screen(std::move(screen)), Interface(ui) {}
  std::unique_ptr<GameState> Game;
  std::unique_ptr<ScreenState> Screen;
  InterfaceState Interface;
};

// What became of a request to show the solution (RevealCommands.cpp).
enum class SolutionShowing {
  Refused = 0,   // no game runs, or a text loads
  NoneKept,      // no verdict is kept for the problem: judge it (HintJob), then ShowSolutionFrom
  NoSolution,    // the problem has none
  Several,       // the problem has more than one
  TooManyMoves,  // the moves that show it would overfill the history
  Shown,
};

class Engine {
 public:
  // folder is the first folder of the file on show, absolute: the folder the program was started
  // in, read once where it starts (main(), a tool, a test's own folder), against which the records
  // file and the answer file are resolved until a file is opened or saved elsewhere.
  // start is the first board unless a test or a benchmark gives a position of its own.
  // Precondition: start is a state the rules could hold.
  Engine(Repaints& repaints, Dialogue& dialogue, std::string folder, StartPosition start = {});
  Engine(Effects& effects, std::string folder, StartPosition start = {})
      : Engine(effects, effects, std::move(folder), std::move(start)) {}
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // The read-only view of the game: what the window, the painter, tools and tests read.
  const GameState& View() const { return state_; }
  // What the interface keeps between events, and what the screen marks over the board.
  const InterfaceState& Interface() const { return ui_; }
  const ScreenState& Screen() const { return screen_; }
  // The folder of the file on show, absolute: set by open and save to the chosen file's folder,
  // by a file opened without the dialog (OpenPuzzleFile) to its folder, and by a restored copy to
  // the copy's folder when that still exists. The records file and the answer file are resolved
  // against it, and the file dialogs open in it.
  const std::string& Folder() const { return folder_; }

  // --- command state (Engine.cpp) ---
  // Applies a command mask (Commands.h); bits above the nine commands are dropped.
  void SetCommandState(uint16_t mask);
  // The quit question; true when the program may close. A replay under way is stopped when it may.
  bool ConfirmQuit();

  // --- loading (LoadSteps.cpp) ---
  // A text is being loaded. Its board is shown at once; the rest comes in steps that the
  // surroundings run when the engine asks for one (Dialogue::RequestLoadStep), each after they
  // have handled their events: a saved game's moves one per step, then the end of the load.
  // Meanwhile the gate refuses every command that could change the board, the history, the mode
  // or the clock.
  bool IsLoading() const { return load_ != nullptr; }
  // The next step of the load under way: one saved move, or the end of the load. Nothing when no
  // load is under way.
  void StepLoad();
  // Every step left, at once: for surroundings without an event loop (tools, benchmarks).
  void FinishLoad();
  // Ends a replay under way at its next step (the program is closing).
  void StopReplay();

  // --- input (InputReader.cpp) ---
  // What the pointer and the keys mean in the mode on show, decided here and nowhere else: a
  // press, a movement or a release on the board; a key pressed or let go anywhere in the window.
  // Each reaches the game through the commands below and the view through the Dialogue.
  void HandlePointer(const PointerEvent& event);
  void HandleKey(const KeyEvent& event);
  // The board got (gained true) or lost the keyboard focus: the cell cursor shows on its cell, or
  // goes. A focus given by a click shows none (the window does not report it).
  void HandleBoardFocus(bool gained);

  // --- commands that wait for a load: each goes through the gate (Obey) ---
  // Play (PlayCommands.cpp). A move of kind (a MoveKind; any other value is refused) on cell.
  void ApplyMove(uint8_t kind, Cell cell) { Obey(&Engine::RunApplyMove, kind, cell); }
  void Undo() { Obey(&Engine::RunUndo); }
  // The chain warning for cell: its green chain marked with the chain's class (play/ChainTrace.h).
  void TraceGreenChain(Cell cell) { Obey(&Engine::RunTraceGreenChain, cell); }
  // Makes the move last taken back again, through the same rules, repaints and completion check as
  // any move. Nothing when nothing was taken back (RedoCommands.cpp).
  void Redo() { Obey(&Engine::RunRedo); }
  // The clock (ClockCommands.cpp). StartGame is false when the question was cancelled.
  bool StartGame() { return Obey(&Engine::RunStartGame); }
  void PauseGame() { Obey(&Engine::RunPauseGame); }
  void ContinueGame() { Obey(&Engine::RunContinueGame); }
  // Files (FileCommands.cpp).
  // Rebuilds the board from lines, a puzzle text line by line, which become the problem text. A
  // damaged text is refused with a message before the board is touched; returns whether the text
  // was taken (its load then goes on in steps).
  bool LoadPuzzleText(const std::vector<std::string>& lines, bool readMoves) {
    return Obey(&Engine::RunLoadPuzzleText, lines, readMoves, std::function<void()>());
  }
  void OpenPuzzle(FileKind kind) { Obey(&Engine::RunOpenPuzzle, kind); }
  // The open command with its file chosen already (a file named on the command line, a made
  // puzzle): the same checks, messages and result, without the question about unsaved work. The
  // file's folder becomes the folder of the file on show, as a file chosen in the dialog's does.
  void OpenPuzzleFile(FileKind kind, const std::string& fileName) { Obey(&Engine::RunOpenPuzzleFile, kind, fileName); }
  void SavePuzzle(FileKind kind) { Obey(&Engine::RunSavePuzzle, kind); }
  // The program's first board: the idle command state, then lines (the built-in problem,
  // files/BuiltInPuzzle.h) loaded as the problem named Kabefuda000, with no record looked up.
  void LoadBuiltInPuzzle(const std::vector<std::string>& lines) { Obey(&Engine::RunLoadBuiltInPuzzle, lines); }
  // Editing (EditCommands.cpp). A drag along a grid line from the edge nearest at
  // (edit/EdgeEditing.h); BeginNewPuzzle is false when the question was cancelled.
  void BeginEdgeDrag(BoardPoint at) { Obey(&Engine::RunBeginEdgeDrag, at); }
  void ContinueEdgeDrag(BoardPoint at) { Obey(&Engine::RunContinueEdgeDrag, at); }
  void EndEdgeDrag() { Obey(&Engine::RunEndEdgeDrag); }
  void ChooseClue(int itemIndex) { Obey(&Engine::RunChooseClue, itemIndex); }
  bool BeginNewPuzzle() { return Obey(&Engine::RunBeginNewPuzzle); }
  void ChooseBoardSize(int sizeIndex) { Obey(&Engine::RunChooseBoardSize, sizeIndex); }
  // Judging (JudgeCommands.cpp; the service is Judging.h). While the game runs: the next hint from
  // the verdict kept for the problem on show, its cells framed; none when no verdict is kept
  // (then HintJob is to run and its verdict to go to HintFrom).
  std::optional<HintShown> KeptHint() { return Obey(&Engine::RunKeptHint); }
  // The next hint from job's verdict, which is kept for the hints that follow; none when the
  // judgement was stopped or no game runs.
  std::optional<HintShown> HintFrom(const JudgeJob& job, const solve::Verdict& verdict) {
    return Obey(&Engine::RunHintFrom, job, verdict);
  }
  // Opens a problem the program made (walls and clues on made, cells ignored) as new, unsaved
  // work in editing, named as a new board of its size. False while a text loads.
  bool InstallMadeProblem(const Board& made) { return Obey(&Engine::RunInstallMadeProblem, made); }
  // The recovery copy (RecoveryCommands.cpp). Installs a decoded copy as the work on show, still
  // unsaved: a game paused where it stood, with its name, moves and time, or a problem in editing.
  // The copy's folder, when it is absolute and still exists, becomes the folder of the file on
  // show. then runs once the restored work has loaded. False while a text loads.
  bool RestoreRecoveryCopy(const RecoveryCopy& copy, std::function<void()> then = {}) {
    return Obey(&Engine::RunRestoreRecoveryCopy, copy, std::move(then));
  }
  // A made puzzle (MadePuzzleCommands.cpp): leaving the work on show for another, asked as the
  // open command asks when it is unsaved; false when the question was cancelled.
  bool ConfirmLeavingWork() { return Obey(&Engine::RunConfirmLeavingWork); }
  // The solution on the board (RevealCommands.cpp), while the game runs, from the verdict kept
  // for the problem: every wrongly coloured cell back to white, then every open cell to its
  // colour, as moves through the move rules. The game then ends as solved, with the clock
  // stopped, no record and no answer file; the next undo takes the whole reveal back at once.
  SolutionShowing ShowKeptSolution() { return Obey(&Engine::RunShowKeptSolution); }
  // The same from job's verdict, which is kept for what follows.
  SolutionShowing ShowSolutionFrom(const JudgeJob& job, const solve::Verdict& verdict) {
    return Obey(&Engine::RunShowSolutionFrom, job, verdict);
  }

  // --- commands that never change what a load is building ---
  // Play (PlayCommands.cpp).
  void ClearMarks();
  void CheckSolved();
  // The clock (ClockCommands.cpp).
  void TickClock();
  // Redo is offered while the clock runs and a move taken back waits (RedoCommands.cpp).
  bool CanRedo() const;
  // Files (FileCommands.cpp).
  // Writes the board (and the game) to fileName, atomically. On failure shows the error and
  // returns false, leaving any earlier file whole and Modified as it was.
  bool WritePuzzleFile(const std::string& fileName, bool withMoves);
  void SetPuzzleName(const std::string& fileName);
  // The user's data folder (absolute): the records and answer files of a puzzle folder in which no
  // file can be made go to the folder's place there (files/RecordsFolder.h). Empty, as it starts:
  // they stay beside the puzzles, whatever happens to their writes.
  void SetUserDataFolder(std::string folder) { userDataFolder_ = std::move(folder); }
  // Reads the records file of the records folder of Folder(). Beside the puzzles, a missing
  // file is created holding the lines in hand; in a place in the user's data folder, a missing
  // file is read from the puzzle folder's own records file when it has one, and is made with its
  // folder at the first record.
  void LoadRecords();
  void LookUpRecord();
  void UpdateRecord();
  // Editing (EditCommands.cpp): the cell whose clue the picker sets next.
  void BeginCluePick(Cell cell);
  // Judging (JudgeCommands.cpp). The service's state: the verdict kept, the hint taken.
  const Judging& Judgement() const { return judging_; }
  // The check of the problem on show: the job to run off the window's thread, whose verdict then
  // goes to FrameCheck to frame the cells it concerns.
  JudgeJob CheckJob() const { return Judging::JobFor(state_.board); }
  void FrameCheck(const solve::Verdict& verdict);
  // A hint is offered while the game runs and no text loads.
  bool CanHint() const;
  JudgeJob HintJob() const { return Judging::JobFor(state_.board); }
  // Making a problem of the size on show, seeded by seed; its board goes to InstallMadeProblem.
  MakeJob MakeProblemJob(uint64_t seed) const { return Judging::MakeJobFor(state_.board, seed); }
  // The cells a check or a hint framed go: at a press on the board, and at the window's commands.
  void ClearFrames();
  // A made puzzle (MadePuzzleCommands.cpp): the job that makes a problem graded at level, seeded
  // by seed; its result goes to WriteMadePuzzle.
  static LevelJob MakeLevelJob(int rows, int cols, solve::Difficulty level, uint64_t seed) {
    return {rows, cols, level, seed};
  }
  // Writes made's problem, atomically, into folder (made when missing) under the next free made
  // name of its size and level (files/MadePuzzles.h), and keeps its verdict for the hints and the
  // solution of that problem. The file's absolute path, or nothing when it could not be written
  // (said in an error). The window then opens it as a file chosen in the open dialog.
  std::optional<std::string> WriteMadePuzzle(const std::string& folder, const MadeProblem& made,
                                             solve::Difficulty level);
  // The solution is offered while the game runs and no text loads, as a hint is.
  bool CanShowSolution() const { return CanHint(); }
  // The live check (JudgeCommands.cpp): the analysis of the problem on show, to run off the
  // window's thread, whose settlement then goes to ShowSettlement. It is kept (Screen().Settled)
  // only while its problem is still the one on show: true when kept, false when dropped.
  SettleJob LiveCheckJob() const { return Judging::SettleJobFor(state_.board); }
  bool ShowSettlement(const SettleJob& job, solve::Settlement settlement);
  // The recovery copy (RecoveryCommands.cpp).
  // From now on unsaved work is copied to keeper (null: no copies). The keeper outlives the engine.
  void SetRecoveryKeeper(RecoveryKeeper* keeper) { recoveryKeeper_ = keeper; }
  // The recovery copy of the work on show (files/RecoveryCopy.h): a problem while editing, else
  // the game with its moves and the clock's seconds.
  std::string RecoveryCopyOfWork();
  // What became of a copy the keeper wrote on its own (CopyWrite::Pending), in the order they were
  // handed over: a failure is said once, until a copy is written again.
  void NoteRecoveryCopyWritten(bool written, const std::string& error);
  // The program is ending without its quit question (a signal): unsaved work is copied now, to be
  // offered at the next start.
  void KeepRecoveryCopyForNextStart();

 private:
  // A load under way (LoadSteps.cpp).
  struct Load {
    bool HasSavedGame = false;
    int32_t Seconds = 0;
    std::vector<Move> Moves;
    size_t NextMove = 0;
    bool Begun = false;          // the first step has run
    bool StopRequested = false;  // the program is closing: the replay ends at its next step
    std::function<void()> Then;  // the load's own ending, once it has ended
  };

  // The gate: while a text loads, a command that could change the board, the history, the mode or
  // the clock is refused here, and only here. A refused command that answers gives its default:
  // false for a question not asked or a load not begun.
  template <typename Result, typename... Params, typename... Args>
  Result Obey(Result (Engine::*command)(Params...), Args&&... args) {
    if (IsLoading()) return Result();
    return (this->*command)(std::forward<Args>(args)...);
  }

  // The commands behind the gate, named after their public doors.
  void RunApplyMove(uint8_t kind, Cell cell);
  // A press on cell that is no move (the middle button): the marks go and the beep says no.
  void RunRefuseMove(Cell cell);
  void RunUndo();
  void RunTraceGreenChain(Cell cell);
  void RunRedo();
  bool RunStartGame();
  void RunPauseGame();
  void RunContinueGame();
  // then runs once the load has ended (its last step).
  bool RunLoadPuzzleText(const std::vector<std::string>& lines, bool readMoves, std::function<void()> then);
  void RunOpenPuzzle(FileKind kind);
  void RunOpenPuzzleFile(FileKind kind, const std::string& fileName);
  void RunSavePuzzle(FileKind kind);
  void RunLoadBuiltInPuzzle(const std::vector<std::string>& lines);
  void RunBeginEdgeDrag(BoardPoint at);
  void RunContinueEdgeDrag(BoardPoint at);
  void RunEndEdgeDrag();
  void RunChooseClue(int itemIndex);
  bool RunBeginNewPuzzle();
  void RunChooseBoardSize(int sizeIndex);
  std::optional<HintShown> RunKeptHint();
  std::optional<HintShown> RunHintFrom(const JudgeJob& job, const solve::Verdict& verdict);
  bool RunInstallMadeProblem(const Board& made);
  bool RunRestoreRecoveryCopy(const RecoveryCopy& copy, std::function<void()> then);
  bool RunConfirmLeavingWork();
  SolutionShowing RunShowKeptSolution();
  SolutionShowing RunShowSolutionFrom(const JudgeJob& job, const solve::Verdict& verdict);

  // The reveal's parts (RevealCommands.cpp): the moves that show verdict's solution; the whole
  // reveal taken back when it is the last thing done, true when it was.
  SolutionShowing RevealSolution(const solve::Verdict& verdict);
  bool TakeBackRevealedSolution();

  // Judging's parts (JudgeCommands.cpp): the hint from verdict for the board on show, its cells
  // framed when it points at any; the cells framed, shown when they change.
  HintShown ShowHint(const solve::Verdict& verdict);
  void FrameCells(std::vector<Cell> cells);
  // The walls or clues may have changed: when the problem's text is no longer the one the live
  // check's analysis is of, the analysis goes and the window is told (Dialogue::ShowProblemChanged).
  void ForgetSettlement();
  void NoteProblemChanged();

  // The input reader's parts (InputReader.cpp).
  void ReadPress(const PointerEvent& event);
  void ReadMovement(const PointerEvent& event);
  void ReadRelease(const PointerEvent& event);
  bool IsGreen(Cell cell) const;
  // The keys while the cell cursor shows: moving it, and what its cell's keys mean by mode.
  void ReadCursorKey(const KeyEvent& event);
  // The cursor shown on cell, brought onto the board; while playing, its cell's chain warning
  // and position are shown as the pointer's are.
  void ShowCursorAt(Cell cell);
  void HideCursor();
  // The keys of the cursor's cell while playing: a move as the button's press makes it.
  void PressCursorCell(uint8_t kind);
  // The keys of the cursor's cell while editing.
  void ToggleWallBeside(Cell cell, int rows, int cols);
  void TypeClueDigit(Cell cell, int digit);
  void SetClueByKey(Cell cell, int itemIndex);

  void SetCommandEnabled(Command c, bool on);
  // ClearBoard, and the mark queue with it: its positions belong to the old board.
  void ClearBoardForNewSize();
  // The step of ApplyMove without its beep; takingBack removes the last history entry instead of
  // adding one. True when the rules accepted it.
  bool PerformMove(uint8_t kind, int row, int col, bool takingBack);
  // PerformMove but for the recovery copy: a saved game's move replayed is no change of its own.
  bool PlayMove(uint8_t kind, int row, int col, bool takingBack);
  // Shows the decoded puzzle's board and begins its load; then runs at the load's end.
  void InstallPuzzle(const DecodedPuzzle& puzzle, std::function<void()> then);
  // The first step of a load: the clock and commands of what was loaded, and its first saved move.
  void BeginReplay();
  // The last step: the marks gone, the clock shown, the commands offered again, then the load's
  // own ending.
  void EndLoad();
  // Reads, checks and installs a file for the open commands, which shows kind's mode once loaded;
  // a refusal is said, changes nothing and gives false.
  bool ReadPuzzleFile(FileKind kind, const std::string& fileName);
  // The folder the records and answer files of Folder() go to (files/RecordsFolder.h).
  std::string RecordsFolder() const;
  // The folder holding file becomes the folder of the file on show.
  void MoveToFolderOf(const std::string& file);
  // WritePuzzleFile, its failure naming the file as shownName rather than by its path.
  bool WritePuzzleFileShown(const std::string& path, const std::string& shownName, bool withMoves);
  // A place in the user's data folder is made at its first write; a puzzle folder is never made
  // again (a removed one fails the write, as it always did). False with the reason in error.
  bool PrepareRecordsFolder(const std::string& folder, std::string& error) const;
  // The solved game written as the puzzle's answer file, in RecordsFolder.
  void WriteAnswerFile();
  void ShowPlayTime(int32_t seconds);
  void SetTimerEnabled(bool on);
  // Tells the window whether redo is on offer, when that has changed.
  void ShowRedoState();
  // A new run, a new board or a load: no move to take back or make again, and no hint taken.
  void ForgetMoves();
  // The work changed (a move, an undo, a redo, an edit): copied every RecoveryEveryChanges
  // changes while unsaved, the copy removed once nothing is unsaved.
  void NoteWorkChanged();
  // A pause, a new run, a new board: unsaved work is copied at once, or the copy removed.
  void NoteRecoveryCheckpoint();
  // The work was saved, replaced by a load or given up: its copy goes.
  void DiscardRecoveryCopy();
  void WriteRecoveryCopy();

  std::unique_ptr<GameState> owned_;
  GameState& state_;
  std::unique_ptr<ScreenState> ownedScreen_;
  ScreenState& screen_;
  InterfaceState ui_;
  Repaints& repaints_;
  Dialogue& dialogue_;
  // The board the last text was decoded into, kept for the next one.
  std::unique_ptr<Board> spareBoard_;
  // The load under way, null when none.
  std::unique_ptr<Load> load_;
  Judging judging_;
  bool redoShown_ = false;
  // The solution shown during the game on show: the history's length before and after its moves;
  // while revealing, the completion check waits for the last move.
  struct Reveal {
    bool Shown = false;
    int From = 0;
    int To = 0;
  };
  Reveal reveal_;
  bool revealing_ = false;
  RecoveryKeeper* recoveryKeeper_ = nullptr;
  std::string folder_;
  std::string userDataFolder_;
  int changesSinceCopy_ = 0;
  bool copyFailureShown_ = false;
};

}  // namespace kabefuda
