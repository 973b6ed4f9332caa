// Choosing a clue for a cell from the picker's items.
#include <gtest/gtest.h>

#include <memory>

#include "edit/CluePicker.h"
#include "engine/Engine.h"
#include "support/FakeEffects.h"
#include "support/TempFolder.h"

namespace kabefuda {
namespace {

using testing::FakeEffects;

TEST(ClueForItem, DigitsOfTheItemIndexAndBlankAbove35) {
  struct Case {
    int item;
    unsigned char clue;
  } cases[] = {{0, '0'}, {9, '9'}, {10, 'A'}, {35, 'Z'}, {36, ' '}, {37, ' '}, {39, ' '}};
  for (const Case& c : cases) EXPECT_EQ(ClueForItem(c.item), c.clue) << c.item;
}

TEST(ChooseClue, WritesTheClueRepaintsAndMarksTheProblemModified) {
  FakeEffects fx;
  testing::TempFolder folder;
  auto engine = std::make_unique<Engine>(fx, folder.Path().string());  // an empty 10 x 10 board
  engine->Edit().BeginCluePick({2, 3});
  engine->Edit().ChooseClue(10);
  EXPECT_EQ(engine->View().board.Cell(2, 3).Clue, 'A');
  EXPECT_EQ(fx.Log.front(), "DrawCell 3 5");
  EXPECT_TRUE(engine->View().Modified);
  EXPECT_TRUE(engine->View().IsCommandEnabled(Command::Save));

  // The same problem saved (nothing unsaved, the save command off), the picker still on (2, 3).
  auto saved = std::make_unique<GameState>(engine->View());
  saved->Modified = false;
  saved->EnabledCommands &= ~CommandBit(Command::Save);
  engine = std::make_unique<Engine>(fx, folder.Path().string(), StartPosition{std::move(saved), nullptr, engine->Interface()});
  engine->Edit().ChooseClue(10);  // the same value again still counts as an edit
  EXPECT_TRUE(engine->View().Modified);
  EXPECT_TRUE(engine->View().IsCommandEnabled(Command::Save));

  engine->Edit().ChooseClue(36);
  EXPECT_EQ(engine->View().board.Cell(2, 3).Clue, ' ');
}

}  // namespace
}  // namespace kabefuda
