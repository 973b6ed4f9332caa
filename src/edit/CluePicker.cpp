// Setting a cell's clue from the picker: item k (0..35) writes the base-62 digit of k, so "10"
// writes "A"; "なし" and the empty items after it clear the clue.
#include "app/Engine.h"
#include "board/ZembMath.h"

namespace kabefuda {

unsigned char ClueForItem(int itemIndex) {
  if (itemIndex < 0 || itemIndex > 35) return NoClue;
  return static_cast<unsigned char>(IntToRadix62(itemIndex)[0]);
}

void Engine::BeginCluePick(int i, int j) {
  edit.PickRow = static_cast<int16_t>(2 * i - 1);
  edit.PickCol = static_cast<int16_t>(2 * j - 1);
}

void Engine::ChooseClue(int itemIndex) {
  // No item selected: the picker raised no choice.
  if (itemIndex < 0) return;
  board.Grid(edit.PickRow, edit.PickCol).Clue = ClueForItem(itemIndex);
  fx.DrawCell(edit.PickRow, edit.PickCol);
  Modified = true;
  SetCommandEnabled(Command::Save, true);
}

}  // namespace kabefuda
