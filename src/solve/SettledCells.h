// The settled cells of a problem as it is being drawn: the cells that have the same colour in
// every solution (the backbone of the solution set), for the live check of the editor.
//
// Reasoning settles what it can at once (it is sound, so whatever it decides holds in every
// solution). The rest is asked of one incremental complete search: with a first solution S in
// hand, "is there a solution that differs from S in one of the cells still thought settled?"
// A solution found that way shows every cell where it differs to be open; no solution means
// every cell still thought settled is settled. Each question is stronger than the one before it
// (fewer cells), so the clause that states it is added to the same solver, which keeps what it
// learnt, and the answers take a handful of searches rather than one per cell. Before each
// question the cells still thought settled are tried first with the other colour than S gives
// them: the solver's saved colours would lead it back to a solution next to the last one, which
// opens a few cells, where a solution far from S opens many (a 50 x 64 board without clues: 35
// searches instead of 1450). On a board that maps onto itself, S's mirror image opens the cells
// where it differs before any question is asked.
#pragma once

#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Positions.h"
#include "solve/Judge.h"

namespace kabefuda::solve {

struct Settlement {
  // Unique, Several or None as proven so far; BadBoard when the walls or clues are no problem;
  // Stopped when stopped before anything was proven beyond reasoning.
  VerdictKind Kind = VerdictKind::Stopped;
  // The analysis ran to its end: Settled names every settled cell. False when stopped (by a
  // cancel or the time limit): Settled then holds the cells proven settled so far.
  bool Complete = false;
  // Rows*Cols, row-major: the colour a settled cell must take, csWhite for a cell that is open or
  // not yet known to be settled. Empty for BadBoard and None.
  std::vector<CellColour> Settled;
  // Complete and Several: the cells that differ between solutions.
  int OpenCells = 0;
  std::vector<Cell> Conflict;    // None: where reasoning met the contradiction (may be empty)
  std::vector<Cell> FaultCells;  // BadBoard: cells of rooms that are no rectangles, misplaced clues
  // Unique: the level (Limits::GradingSeconds bounds grading; past it Grade is Search and Reason
  // says so), as Judge grades.
  Difficulty Grade = Difficulty::Search;
  int TrialSteps = 0;
  std::string Reason;  // why Stopped or BadBoard, or why grading stopped short
  int Searches = 0;    // complete searches run (the first solution's included), for the figures
};

// board: walls and clues as the editor left them (rooms read from the walls, cell states
// ignored). Stops within a tenth of a second of a cancel or of the time limit of limits.
Settlement FindSettledCells(const Board& board, const Limits& limits = {});

}  // namespace kabefuda::solve
