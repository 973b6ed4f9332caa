// Which of the window's commands are on offer, as one function of the session's state. The nine
// described commands follow the described command mask the engine applies at its events
// (Commands.h), undo following the history within it; every command is off while a text loads
// but the view's own (the palette, the help, quitting), which never change the board; redo waits
// for a move taken back while the clock runs; a hint and the solution are offered while the clock
// runs, which is when the mask offers a pause; the check, the making of a problem, a new puzzle,
// the picture and the print whenever no text loads; the library of puzzles and the puzzle of the
// day when the play panel's 開く is offered, since they open their files as 開く does; the editor's
// undo while an edit can be taken back and its redo while one waits, whenever no text loads; the
// save in place while the problem has its file; the save of the problem with its dialog by its own
// key whenever no text loads, so that a problem made and played can still be saved as a problem;
// the removal of a clue that is not needed while the live check has found one, or, with the live
// check off, whenever no text loads (it looks for one itself); the steps of the cursor through
// the cells a check or a hint framed while any are framed.
//
// A trial (TrialMoves.h) begins while the clock runs and none is under way, and is kept or taken
// back while the clock runs and one is; undo, within the described mask, stops at the start of a
// trial under way (the moves before it are reached by keeping or taking back the trial).
//
// The window sets every command's enabled state from IsAvailable alone (RefreshCommands), so that
// no command reads another command's button. When a key is pressed for a command that is off, the
// window says why (WhyUnavailable), from the same facts, so that the reason never disagrees with
// the button.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/Commands.h"

namespace kabefuda {

class Engine;

// Every command of the window: the nine described ones first, with the values of their mask bits
// (Command), then the ones added below the described controls.
enum class CommandId : int {
  Open, New, Save, Start, Undo, Pause, Continue, SaveAll, OpenAll,
  Redo, Hint, ShowSolution, NewPuzzle, Library, DayPuzzle, Check, Make, LiveCheck, Palette, Picture, Print, HelpWindow, HelpText, GoToBoard, TellTimeAndCount, Quit,
  UndoEdit, RedoEdit, SaveInPlace, SaveAs, RemoveClue, BeginTrial, KeepTrial, UndoTrial, NextClue, NextFramedCell,
  PreviousFramedCell,
};
inline constexpr int CommandIdCount = static_cast<int>(CommandId::PreviousFramedCell) + 1;

// The described command id is, when it is one of the nine.
std::optional<Command> DescribedCommandOf(CommandId id);

// What availability depends on, read from the engine's state (FactsOf).
struct CommandFacts {
  // The described command mask as the engine last applied it (GameState::EnabledCommands).
  uint16_t EnabledCommands = 0;
  // A text is being loaded (Engine::IsLoading).
  bool Loading = false;
  // A move taken back waits to be made again while the clock runs (Playing::CanRedo).
  bool RedoWaits = false;
  // An edit can be taken back, or one taken back waits to be made again (Editing::CanUndoEdit,
  // CanRedoEdit).
  bool EditUndoWaits = false;
  bool EditRedoWaits = false;
  // The problem on show has its file (PuzzleFiles::HasProblemFile).
  bool ProblemHasFile = false;
  // The live check is on (Judging::LiveCheckOn), and it found a clue of the problem on show that
  // is not needed (Judging::KeptRedundantClue).
  bool LiveCheckOn = false;
  bool RedundantClueKept = false;
  // A trial is under way, and it holds no move yet (TrialMoves::IsUnderWay, IsAtItsStart).
  bool TrialUnderWay = false;
  bool TrialAtStart = false;
  // A check or a hint frames cells on the board (ScreenState::Framed).
  bool CellsFramed = false;
};

CommandFacts FactsOf(const Engine& engine);

bool IsAvailable(CommandId id, const CommandFacts& facts);

// Why a command is off: what would have to change for it to be offered.
enum class Unavailability : uint8_t {
  None,               // it is available
  Loading,            // a text is being loaded
  NoBoard,            // no board has been shown yet (the mask is empty)
  ClockRunning,       // the clock runs: 中断 first
  AlreadyRunning,     // 続行 while the clock already runs
  NotStarted,         // the clock has not been started: 開始 first
  Paused,             // the game is paused: 続行 first
  NothingToContinue,  // no paused or saved game to continue
  NothingToUndo,
  NothingToRedo,
  TrialAtStart,       // undo stops at the start of a trial under way
  NothingToSave,      // no edit or game since the last open or save
  NoFile,             // the problem on show has no file yet
  NothingFramed,      // no check or hint frames cells
  TrialUnderWay,
  NoTrial,
  NoClueFound,        // the live check has found no clue that is not needed
};

// None exactly when IsAvailable(id, facts); otherwise the first thing that keeps id off, in the
// order IsAvailable asks: the load, then the clock, then the command's own condition.
Unavailability WhyUnavailable(CommandId id, const CommandFacts& facts);

}  // namespace kabefuda
