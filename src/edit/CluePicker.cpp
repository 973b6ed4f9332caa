// The clue picker's rule.
#include "edit/CluePicker.h"

#include "board/RadixDigits.h"

namespace kabefuda {

unsigned char ClueForItem(int itemIndex) {
  if (itemIndex < 0 || itemIndex > 35) return NoClue;
  return static_cast<unsigned char>(IntToRadix62(itemIndex)[0]);
}

void BeginCluePick(EditState& edit, int i, int j) {
  edit.PickRow = static_cast<int16_t>(2 * i - 1);
  edit.PickCol = static_cast<int16_t>(2 * j - 1);
}

bool SetPickedClue(Board& board, const EditState& edit, Repaints& repaints, int itemIndex) {
  // No item selected: the picker raised no choice.
  if (itemIndex < 0) return false;
  board.Grid(edit.PickRow, edit.PickCol).Clue = ClueForItem(itemIndex);
  repaints.DrawCell(edit.PickRow, edit.PickCol);
  return true;
}

}  // namespace kabefuda
