// What became of a command, as the engine tells it. A command that is done at once returns its
// outcome; and every outcome, whatever it came from, is reported through one function of the
// window (Dialogue::Report) as it happens, in the order the program's behaviour depends on: a
// move's acceptance before the completion check, the congratulation before the records are
// written, a records failure before the answer file.
//
// An outcome the program shows as a box (a congratulation, a refused file, a failed write)
// carries the box's text and says which box; a refused move carries its rule and its cell, and
// sounds the beep. The window renders each one (app/Notices.h); a test's fake records them.
//
//   kind          says                                   box
//   Accepted      At is Colour now                       -
//   Refused       At (when on a cell) refused for Why     - (the beep)
//   Undone        At is Colour again; no At: the solution shown taken back whole
//   Redone        At is Colour again                     -
//   Solved        How the solve counts                   Message: the congratulation
//   ClockStarted, Paused, Continued                      -
//   Saved         File written                           -
//   Loaded        File (empty for a text) loaded whole   -
//   FileRefused   the file or text not taken             Message: why
//   Error         a failed operation                     Error: what and why
//   StartRefused  the board on show is no valid problem:   Message: the room builder's why
//                 play did not start
//   TrialBegun    a trial begins at the position on show   -
//   TrialKept     the trial's Moves are ordinary moves now -
//   TrialUndone   the trial's Moves all taken back         -
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "board/Board.h"
#include "board/Positions.h"
#include "board/UserText.h"
#include "play/MoveRules.h"

namespace kabefuda {

enum class OutcomeKind : uint8_t {
  None,  // nothing happened: a text loads, nothing to take back or make again, a question cancelled
  Accepted,
  Refused,
  Undone,
  Redone,
  Solved,
  ClockStarted,
  Paused,
  Continued,
  Saved,
  Loaded,
  FileRefused,
  Error,
  StartRefused,
  TrialBegun,
  TrialKept,
  TrialUndone,
};

// How a solve counts.
enum class SolveKind : uint8_t {
  Record,              // a time better than the best: it is written as the puzzle's record
  NoRecord,            // a time no better than the best
  AfterHint,           // a hint helped: no record, the answer file all the same
  AfterSolutionShown,  // the solution was shown: no record and no answer file
};

// The box an outcome is shown in, if any.
enum class OutcomeBox : uint8_t { None, Message, Error };

struct Outcome {
  OutcomeKind Kind = OutcomeKind::None;
  // The cell a move was made, refused, taken back or made again on.
  std::optional<Cell> At;
  // The colour of At afterwards (csYellow, csWhite or csGreen).
  int8_t Colour = csWhite;
  // The rule a refused move would break (MoveRefusal::None when no rule of a cell's refused it).
  MoveRefusal Why = MoveRefusal::None;
  SolveKind How = SolveKind::NoRecord;
  // The file saved or loaded, as it was named.
  std::string File;
  // How many trial moves were kept or taken back.
  int Moves = 0;
  OutcomeBox Box = OutcomeBox::None;
  // The box's text, when there is a box.
  UserText Text;

  // A move made, taken back or made again on at, which is colour now.
  static Outcome Move(OutcomeKind kind, Cell at, int8_t colour) {
    Outcome o;
    o.Kind = kind;
    o.At = at;
    o.Colour = colour;
    return o;
  }
  // A refused move, with its beep: on at for why, or without a cell (a step of no cell's, an
  // undo the rules would not take back, a saved move skipped).
  static Outcome Refusal(std::optional<Cell> at = std::nullopt, MoveRefusal why = MoveRefusal::None) {
    Outcome o;
    o.Kind = OutcomeKind::Refused;
    o.At = at;
    o.Why = why;
    return o;
  }
  static Outcome Solve(SolveKind how, const char* congratulation) {
    Outcome o = Shown(OutcomeKind::Solved, OutcomeBox::Message, {congratulation, {}});
    o.How = how;
    return o;
  }
  // An outcome without a box of its own, of file when it is one of a file.
  static Outcome Of(OutcomeKind kind, std::string file = {}) {
    Outcome o;
    o.Kind = kind;
    o.File = std::move(file);
    return o;
  }
  // A trial begun, or kept or taken back with its moves.
  static Outcome OfTrial(OutcomeKind kind, int moves = 0) {
    Outcome o;
    o.Kind = kind;
    o.Moves = moves;
    return o;
  }
  // A file or text refused for why, a source text (files/DecodedPuzzle.h), shown in a plain box.
  static Outcome FileRefusal(const std::string& why) {
    return Shown(OutcomeKind::FileRefused, OutcomeBox::Message, {"%1", {{why, true}}});
  }
  // A failed operation, said in an error box.
  static Outcome StartRefusal(const std::string& why) {
    return Shown(OutcomeKind::StartRefused, OutcomeBox::Message, {"%1", {{why, true}}});
  }
  static Outcome Failure(UserText text) { return Shown(OutcomeKind::Error, OutcomeBox::Error, std::move(text)); }

 private:
  static Outcome Shown(OutcomeKind kind, OutcomeBox box, UserText text) {
    Outcome o;
    o.Kind = kind;
    o.Box = box;
    o.Text = std::move(text);
    return o;
  }
};

}  // namespace kabefuda
