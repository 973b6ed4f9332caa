// A long seeded run of everything a player and a composer do to one board: moves of every kind,
// undo, start, pause, continue, clock ticks, chain traces, edge drags and clue choices in editing
// mode, saves and reloads. After every step the board keeps the rules, and its game written as
// text and read back gives the same board and history.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "engine/Engine.h"
#include "files/DecodedPuzzle.h"
#include "files/PuzzleText.h"
#include "support/BoardFixture.h"
#include "support/FakeEffects.h"
#include "support/Invariants.h"
#include "support/PuzzleFixture.h"
#include "support/TempFolder.h"

namespace kabefuda::testing {
namespace {

const Picture Rooms = {
    "AABBBCDDEE", "AABBBCDDEE", "FFGGHCIIJJ", "FFGGHKIIJJ", "LLLMHKNNOO",
    "PQQMRRNNOO", "PQQMRRSTTU", "VVWWXXSTTU", "VVWWXXYYZZ", "abbcccYYZZ",
};
const std::map<char, int> Clues = {{'A', 1}, {'B', 2}, {'D', 1}, {'G', 0}, {'H', 1}, {'I', 2}, {'K', 1},
                                   {'M', 1}, {'N', 1}, {'Q', 2}, {'S', 1}, {'W', 1}, {'Z', 1}, {'c', 1}};

// The colours (the temporary marks are not on the board) and the history, as one comparable text.
std::string GameOf(const Engine& e) {
  std::string text;
  for (const std::string& line : CellPicture(e.View().board)) text += line + "\n";
  for (int k = 1; k <= e.View().history.MoveCount; ++k) {
    const Move& m = e.View().history.Moves[k];
    text += std::to_string(m.Kind) + "," + std::to_string(m.Row) + "," + std::to_string(m.Col) + " ";
  }
  return text;
}

class GameSoak : public ::testing::TestWithParam<unsigned> {
 protected:
  TempFolder folder;
  FakeEffects fx;
  FakeEffects fxCopy;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(fx, folder.Path().string());
  std::unique_ptr<Engine> copy = std::make_unique<Engine>(fxCopy, folder.Path().string());
  std::mt19937 rng{GetParam()};
  std::vector<std::string> problem;  // the last problem text that loaded

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

  ::testing::AssertionResult WrittenGameReadsBack() {
    const GameState& game = engine->View();
    if (!testing::LoadLines(*copy, fxCopy, SplitLines(GameTextOf(game.board, game.history.Played(), game.clock.ElapsedSeconds))))
      return ::testing::AssertionFailure() << "the written game was refused";
    if (GameOf(*copy) != GameOf(*engine))
      return ::testing::AssertionFailure() << "read back:\n" << GameOf(*copy) << "\nplayed:\n" << GameOf(*engine);
    return ::testing::AssertionSuccess();
  }

  // Walls and clues changed at random by the editing commands, then saved and opened for play
  // again; a board the room builder refuses is put back as it was, as a composer would mend it.
  void EditSession() {
    const int edits = Pick(1, 6);
    for (int k = 0; k < edits; ++k) {
      if (Pick(0, 2) == 0) {
        const int i = Pick(1, 10), j = Pick(1, 10);
        engine->Edit().BeginCluePick({i, j});
        engine->Edit().ChooseClue(Pick(0, 39));
      } else {
        engine->Edit().BeginEdgeDrag({Pick(-10, 10) + 0.25, Pick(-10, 10) + 0.5});
        engine->Edit().ContinueEdgeDrag({Pick(-10, 10), Pick(-10, 10)});
        engine->Edit().EndEdgeDrag();
      }
    }
    std::vector<std::string> edited = SplitLines(ProblemTextOf(engine->View().board));
    if (DecodePuzzleText(edited, false).Puzzle) problem = edited;
    ASSERT_TRUE(testing::LoadLines(*engine, fx, problem, false));
  }

  void SaveAndReopenGame() {
    fx.SaveChoices = {folder.File("Soak_.txt")};
    engine->Files().SavePuzzle(FileKind::Game);
    fx.OpenChoices = {folder.File("Soak_.txt")};
    const std::string before = GameOf(*engine);
    engine->Files().OpenPuzzle(FileKind::Game);
    testing::FinishLoading(*engine, fx);
    ASSERT_EQ(GameOf(*engine), before);
    engine->Clock().ContinueGame();
  }
};

TEST_P(GameSoak, HundredThousandStepsKeepTheRulesAndTheSavedGame) {
  auto rooms = std::make_unique<Board>();
  ASSERT_TRUE(BuildRoomsFromPicture(*rooms, Rooms, Clues));
  problem = SplitLines(ProblemTextOf(*rooms));
  ASSERT_TRUE(testing::LoadLines(*engine, fx, problem, false));
  fx.LogPainting = false;
  engine->Clock().StartGame();

  int accepted = 0, undone = 0;
  for (int step = 0; step < 100000; ++step) {
    const int action = Pick(0, 999);
    const uint16_t moves = engine->View().history.MoveCount;
    if (action < 600) {
      engine->Play().ApplyMove(static_cast<uint8_t>(Pick(0, 1)), {Pick(1, 10), Pick(1, 10)});
      accepted += engine->View().history.MoveCount > moves;
    } else if (action < 610) {
      engine->Play().ApplyMove(static_cast<uint8_t>(Pick(2, 255)), {Pick(1, 10), Pick(1, 10)});
      ASSERT_EQ(engine->View().history.MoveCount, moves);
    } else if (action < 780) {
      engine->Play().Undo();
      undone += engine->View().history.MoveCount < moves;
    } else if (action < 880) {
      // A pointer movement in play: marks cleared, the chain under the pointer traced.
      engine->Play().ClearMarks();
      const int i = Pick(1, 10), j = Pick(1, 10);
      if (engine->View().board.Cell(i, j).State == csGreen) engine->Play().TraceGreenChain({i, j});
    } else if (action < 940) {
      fx.AdvanceSeconds(Pick(0, 5));
      if (engine->View().clock.TimerEnabled) engine->Clock().TickClock();
    } else if (action < 960) {
      if (engine->View().clock.TimerEnabled)
        engine->Clock().PauseGame();
      else
        engine->Clock().ContinueGame();
    } else if (action < 965) {
      engine->Clock().StartGame();
    } else if (action < 967) {
      SaveAndReopenGame();
    } else if (action < 969) {
      EditSession();
      engine->Clock().StartGame();
    }
    ASSERT_TRUE(BoardKeepsRules(engine->View().board)) << "step " << step;
    ASSERT_TRUE(WrittenGameReadsBack()) << "step " << step;
    if (step % 1000 == 0) fx.Log.clear(), fxCopy.Log.clear();
  }
  EXPECT_GT(accepted, 5000);
  EXPECT_GT(undone, 2000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameSoak, ::testing::Values(7u, 2026u));

}  // namespace
}  // namespace kabefuda::testing
