// The engine: everything the program knows and does, without a window. It owns the board, the
// game and its history, the mark queue, the clock, the puzzle's name and records, the edit drag,
// and runs the rules (board/, play/, edit/, files/) in the order the program's behaviour depends
// on: repaints, beeps, messages, questions, command masks, the clock.
//
// The main window owns one Engine and implements its Effects; tests drive one with a recording
// fake, tools with SilentEffects. The operations live in the files named for what they do:
//   Engine.cpp          the command state, the quit question, clearing for a new size
//   PlayCommands.cpp    moves, undo, the completion check and the chain warning
//   ClockCommands.cpp   start, pause, continue and the clock tick
//   FileCommands.cpp    loading a text with the replay of its game, open and save, names, records
//   EditCommands.cpp    walls, clues, and a new problem of one of the four sizes
//   RedoCommands.cpp    redo: a move taken back made again
//   RecoveryCommands.cpp  the recovery copy of unsaved work, and restoring it
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/Board.h"
#include "edit/EdgeEditing.h"
#include "engine/Commands.h"
#include "engine/Effects.h"
#include "engine/RecoveryKeeper.h"
#include "files/Records.h"
#include "play/CellQueue.h"
#include "play/MoveHistory.h"
#include "play/PlayClock.h"
#include "play/RedoList.h"

namespace kabefuda {

struct DecodedPuzzle;
struct RecoveryCopy;

class Engine {
 public:
  explicit Engine(Effects& effects);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Board board;
  MoveHistory history;
  RedoList redo;
  CellQueue queue;
  ClockState clock;
  RecordBook records;
  EditState edit;
  // The puzzle text last loaded, one byte string per line (MemoMondai). The window fills it with
  // the built-in problem (files/BuiltInPuzzle.h) before the first resize loads it.
  std::vector<std::string> MemoMondai;
  std::string PuzzleName;
  ProgramMode Mode = ProgramMode::Idle;
  // Unsaved changes: set by accepted moves and edits, cleared by every load and file write.
  bool Modified = false;
  uint16_t EnabledCommands = 0;
  int SaveFilterIndex = 1;

  // --- command state (Engine.cpp) ---
  void SetCommandState(uint16_t mask);
  void SetCommandEnabled(Command c, bool on);
  bool IsCommandEnabled(Command c) const { return (EnabledCommands & CommandBit(c)) != 0; }
  // The quit question; true when the program may close. A replay under way is stopped when it may.
  bool ConfirmQuit();
  // A text is being loaded (a saved game's moves are replayed one by one, the window handling its
  // events between them): every command that could change the board, the history, the mode or
  // the clock is refused until the load ends.
  bool IsLoading() const { return loading_; }
  // Ends a replay under way after its current move (the program is closing).
  void StopReplay() { replayStopRequested_ = true; }

  // --- the board ---
  // Builds the rooms from the walls, showing the refusal when they are not all rectangles.
  bool BuildRooms();
  // ClearBoard, and the mark queue with it: its positions belong to the old board.
  void ClearBoardForNewSize();

  // --- play (PlayCommands.cpp) ---
  void ApplyMove(uint8_t kind, int row, int col);
  void Undo();
  void ClearMarks();
  void CheckSolved();
  void TraceGreenChain(int r, int c);

  // --- the clock (ClockCommands.cpp) ---
  bool StartGame();  // false when the question was cancelled
  void PauseGame();
  void ContinueGame();
  void TickClock();

  // --- files (FileCommands.cpp) ---
  // Writes the board (and the game) to fileName, atomically. On failure shows the error and
  // returns false, leaving any earlier file whole and Modified as it was.
  bool WritePuzzleFile(const std::string& fileName, bool withMoves);
  // Rebuilds the board from MemoMondai. A damaged text is refused with a message before the
  // board is touched; returns whether the text was loaded.
  bool LoadPuzzleText(bool readMoves);
  void OpenPuzzle(FileKind kind);
  // The open command with its file chosen already (a file named on the command line): the same
  // checks, messages and result, without the question about unsaved work.
  void OpenPuzzleFile(FileKind kind, const std::string& fileName);
  // The open command for a file named at start: the game's when the file holds a saved-game
  // section after a sound picture, else the problem's. Either says why a damaged file is refused.
  static FileKind OpenKindOf(const std::string& fileName);
  void SavePuzzle(FileKind kind);
  void SetPuzzleName(const std::string& fileName);
  void LoadBuiltInPuzzle();
  void LoadRecords();
  void LookUpRecord();
  void UpdateRecord();

  // --- editing (EditCommands.cpp) ---
  void BeginEdgeDrag(double x, double y);
  void ContinueEdgeDrag(double x, double y);
  void EndEdgeDrag();
  void BeginCluePick(int i, int j);
  void ChooseClue(int itemIndex);
  bool BeginNewPuzzle();  // false when the question was cancelled
  void ChooseBoardSize(int sizeIndex);

  // --- redo (RedoCommands.cpp) ---
  // Makes the move last taken back again, through the same rules, repaints and completion check as
  // any move. Nothing while a text loads or when nothing was taken back.
  void Redo();
  // Redo is offered while the clock runs and a move taken back waits (never while a text loads).
  bool CanRedo() const;

  // --- judging and making problems (JudgeCommands.cpp) ---
  // A hint was shown during the game on show: its solve is congratulated and its answer file
  // written as usual, but it sets no record. Cleared by a new run, a load and a new board; not
  // kept in a saved game, whose format stays as it is.
  bool HintUsed = false;
  void NoteHintShown();
  // Opens a problem the program made (walls and clues on made, cells ignored) as new, unsaved
  // work in editing, named as a new board of its size. False while a text loads.
  bool InstallMadeProblem(const Board& made);

  // --- the recovery copy (RecoveryCommands.cpp) ---
  // From now on unsaved work is copied to keeper (null: no copies). The keeper outlives the engine.
  void SetRecoveryKeeper(RecoveryKeeper* keeper) { recoveryKeeper_ = keeper; }
  // The recovery copy of the work on show (files/RecoveryCopy.h): a problem while editing, else
  // the game with its moves and the clock's seconds.
  std::string RecoveryCopyOfWork();
  // Installs a decoded copy as the work on show, still unsaved: a game paused where it stood, with
  // its name, moves, time and hint, or a problem in editing. The current folder is the copy's
  // folder when it still exists (the window moves it there first); the records are that folder's,
  // whatever the copy says. False while a text loads.
  bool RestoreRecoveryCopy(const RecoveryCopy& copy);
  // What became of a copy the keeper wrote on its own (CopyWrite::Pending), in the order they were
  // handed over: a failure is said once, until a copy is written again.
  void NoteRecoveryCopyWritten(bool written, const std::string& error);
  // The program is ending without its quit question (a signal): unsaved work is copied now, to be
  // offered at the next start.
  void KeepRecoveryCopyForNextStart();

 private:
  // The step of ApplyMove without its beep; takingBack removes the last history entry instead of
  // adding one. True when the rules accepted it.
  bool PerformMove(uint8_t kind, int row, int col, bool takingBack);
  void InstallPuzzle(const DecodedPuzzle& puzzle);
  // Reads, checks and installs a file for the open commands; a refusal is said, changes nothing
  // and gives false.
  bool ReadPuzzleFile(FileKind kind, const std::string& fileName);
  void ReplaySavedGame(const DecodedPuzzle& puzzle);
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

  Repaints& repaints_;
  Dialogue& dialogue_;
  // The board the last text was decoded into, kept for the next one.
  std::unique_ptr<Board> spareBoard_;
  bool loading_ = false;
  bool replayStopRequested_ = false;
  bool redoShown_ = false;
  RecoveryKeeper* recoveryKeeper_ = nullptr;
  int changesSinceCopy_ = 0;
  bool copyFailureShown_ = false;
};

}  // namespace kabefuda
