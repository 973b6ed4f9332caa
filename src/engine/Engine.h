// The engine: everything the program knows and does, without a window. It owns the session (the
// game, what the interface keeps, what the screen marks, the folder of the file on show, the load
// gate: Session.h) and the services that act on it, one by job, each in the file named for it:
//
//   Edit()      Editing.h         walls, clues, a new board, a made problem installed
//   Play()      Playing.h         moves, undo, redo, the completion check, the chain warning
//   Clock()     GameClock.h       start, pause, continue, the tick
//   Files()     PuzzleFiles.h     open, save, names, the built-in problem, the load steps and replay
//   Records()   RecordKeeping.h   the records book, look-up, a record written, the answer file
//   Judge()     Judging.h         the check, hints, the live check's settled cells, a made puzzle
//   Recovery()  RecoveryCopies.h  the recovery copy of unsaved work, and restoring it
//   Reveal()    SolutionReveal.h  the solution shown on the board, and taken back
//   Trial()     TrialMoves.h      a trial of moves begun, kept, or taken back at once
//   Input()     InputReader.h     what the pointer and the keys mean, mode by mode
//
// They run the rules (board/, play/, edit/, files/, solve/) in the order the program's behaviour
// depends on, and call each other through the engine they belong to: repaints, beeps, messages,
// questions, command masks, the clock. The window, the painter, tools and tests read the session
// through the views below; only the services' commands change it, and while a text loads the
// session's gate refuses those that could change what is being loaded. The main window owns one
// Engine and implements its Effects; tests drive one with a recording fake, tools with NoRepaints
// and SilentDialogue:
//
//   a press on a cell -> engine.Input().HandlePointer -> engine.Play().ApplyMove -> the move rules
//     -> repaints, the completion check, messages, command masks
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Commands.h"
#include "engine/Editing.h"
#include "engine/FolderRecordsStore.h"
#include "engine/Effects.h"
#include "engine/GameClock.h"
#include "engine/GameState.h"
#include "engine/InputReader.h"
#include "engine/InterfaceState.h"
#include "engine/Outcome.h"
#include "engine/Judging.h"
#include "engine/Playing.h"
#include "engine/PuzzleFiles.h"
#include "engine/RecordKeeping.h"
#include "engine/RecoveryCopies.h"
#include "engine/ScreenState.h"
#include "engine/Session.h"
#include "engine/SolutionReveal.h"
#include "engine/TrialMoves.h"

namespace kabefuda {

class Engine {
 public:
  // folder is the first folder of the file on show, absolute: the folder the program was started
  // in, read once where it starts (main(), a tool, a test's own folder), against which the records
  // file and the answer file are resolved until a file is opened or saved elsewhere. start is the
  // first board unless a test or a benchmark gives a position of its own. Precondition: start is a
  // state the rules could hold.
  Engine(const Surroundings& around, std::string folder, StartPosition start = {});
  Engine(Effects& effects, std::string folder, StartPosition start = {})
      : Engine(Surroundings{effects, effects, effects}, std::move(folder), std::move(start)) {}
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // --- the views: what the window, the painter, tools and tests read ---
  // The game.
  const GameState& View() const { return session_.Game(); }
  // What the interface keeps between events, and what the screen marks over the board.
  const InterfaceState& Interface() const { return session_.Interface(); }
  const ScreenState& Screen() const { return session_.Screen(); }
  // The folder of the file on show (Session::Folder).
  const std::string& Folder() const { return session_.Folder(); }
  // A text is being loaded (PuzzleFiles.h): the gate refuses every command that could change it.
  bool IsLoading() const { return session_.IsLoading(); }

  // --- the services ---
  Editing& Edit() { return edit_; }
  const Editing& Edit() const { return edit_; }
  Playing& Play() { return play_; }
  const Playing& Play() const { return play_; }
  GameClock& Clock() { return clock_; }
  PuzzleFiles& Files() { return files_; }
  const PuzzleFiles& Files() const { return files_; }
  RecordKeeping& Records() { return records_; }
  Judging& Judge() { return judge_; }
  const Judging& Judge() const { return judge_; }
  RecoveryCopies& Recovery() { return recovery_; }
  SolutionReveal& Reveal() { return reveal_; }
  const SolutionReveal& Reveal() const { return reveal_; }
  TrialMoves& Trial() { return trial_; }
  const TrialMoves& Trial() const { return trial_; }
  InputReader& Input() { return input_; }

  // --- the session's own ---
  // Applies a command mask (Commands.h); bits above the nine commands are dropped.
  void SetCommandState(uint16_t mask) { session_.SetCommandState(mask); }
  // The quit question; true when the program may close. A replay under way is stopped when it may.
  bool ConfirmQuit();

 private:
  FolderRecordsStore ownStore_;
  Session session_;
  Editing edit_;
  Playing play_;
  GameClock clock_;
  PuzzleFiles files_;
  RecordKeeping records_;
  Judging judge_;
  RecoveryCopies recovery_;
  SolutionReveal reveal_;
  TrialMoves trial_;
  InputReader input_;
};

}  // namespace kabefuda
