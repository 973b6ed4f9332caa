// Setting a cell's clue from the picker: item k (0..35) writes the base-62 digit of k, so "10"
// writes "A"; "なし" and the empty items after it clear the clue.
#pragma once

#include "board/Board.h"
#include "board/Repaints.h"
#include "edit/EdgeEditing.h"

namespace kabefuda {

// The largest clue the picker offers, and its item "なし", which clears the clue.
inline constexpr int LargestPickedClue = 35;
inline constexpr int ClueItemNone = 36;

// The clue character that picker item k writes: the digit of k for 0..35, a blank above.
unsigned char ClueForItem(int itemIndex);

// Remembers cell (i, j) (1-based) as the one the picker sets.
void BeginCluePick(EditState& edit, int i, int j);

// Writes item itemIndex's clue into the picked cell and repaints it. False, changing nothing,
// when no item is selected (itemIndex < 0).
bool SetPickedClue(Board& board, const EditState& edit, Repaints& repaints, int itemIndex);

}  // namespace kabefuda
