// The clues that are not needed: for a problem with exactly one solution, every clue whose
// removal alone keeps that solution the only one, so that a composer can thin a problem to the
// clues it needs.
//
// How: the problem is judged once, then once more for each clue with that clue taken away (the
// one solution still holds without it, so the answer is one solution or several). Grading plays
// no part and is cut short. The judgements stand alone, so they are shared among up to eight
// threads (a 126 x 126 problem has well over a thousand clues, each a judgement of a few
// milliseconds). The list holds for removing any one of the clues; after a removal
// it changes (a clue that could go alone may be needed once another has gone), so the clues are
// taken away one at a time, each time asking again.
#pragma once

#include <string>
#include <vector>

#include "board/Board.h"
#include "solve/ClueOnBoard.h"
#include "solve/Judge.h"

namespace kabefuda::solve {

struct RedundantClues {
  // The problem as it stands: Unique when the clues were looked at; Several, None, BadBoard, or
  // Stopped (cancelled or out of time).
  VerdictKind Kind = VerdictKind::Stopped;
  bool Complete = false;  // every clue was looked at (Removable is then the whole list)
  std::vector<ClueOnBoard> Removable;  // in reading order of their rooms
  std::string Reason;     // why not Unique, or why stopped
};

// board: walls and clues as the editor left them (cell states ignored). Limits bound the whole
// call; stopped, Removable holds the clues found so far.
RedundantClues FindRedundantClues(const Board& board, const Limits& limits = {});

// As FindRedundantClues, looking no further than the first removable clue in reading order of
// the rooms: Removable holds it or nothing, Kind and Reason say what the problem is.
RedundantClues LookForFirstRedundantClue(const Board& board, const Limits& limits = {});

// The first clue, in reading order of the rooms, whose removal keeps the solution unique: true
// and the clue in found; false when there is none, the problem is not unique, or the call was
// stopped (why says which).
bool FindFirstRedundantClue(const Board& board, ClueOnBoard& found, std::string& why, const Limits& limits = {});

// Takes away the first clue FindFirstRedundantClue names: true and the clue in removed, the
// board changed in that one digit; false and the board as it was otherwise.
bool RemoveOneRedundantClue(Board& board, ClueOnBoard& removed, std::string& why, const Limits& limits = {});

}  // namespace kabefuda::solve
