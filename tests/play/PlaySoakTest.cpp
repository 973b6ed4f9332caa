// Long random games on seeded random boards: after every move, undo, trace and mark clearing the
// board still keeps every rule, and every undo brings back exactly the board before its move.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "support/BoardFixture.h"
#include "support/Invariants.h"

namespace kabefuda::testing {
namespace {

// Splits the rectangle into rooms by random straight cuts, each room drawn with its own character.
void CutIntoRooms(std::mt19937& rng, Picture& rooms, int top, int left, int bottom, int right, char& next) {
  const int height = bottom - top + 1, width = right - left + 1;
  const bool small = height * width <= 4 || std::uniform_int_distribution<int>(0, 5)(rng) == 0;
  if (small || (height == 1 && width == 1)) {
    for (int i = top; i <= bottom; ++i)
      for (int j = left; j <= right; ++j) rooms[i][j] = next;
    ++next;
    return;
  }
  const bool across = width == 1 || (height > 1 && std::uniform_int_distribution<int>(0, 1)(rng) == 0);
  if (across) {
    const int cut = std::uniform_int_distribution<int>(top, bottom - 1)(rng);
    CutIntoRooms(rng, rooms, top, left, cut, right, next);
    CutIntoRooms(rng, rooms, cut + 1, left, bottom, right, next);
  } else {
    const int cut = std::uniform_int_distribution<int>(left, right - 1)(rng);
    CutIntoRooms(rng, rooms, top, left, bottom, cut, next);
    CutIntoRooms(rng, rooms, top, cut + 1, bottom, right, next);
  }
}

// Snapshot of the colours, for comparing boards: the marks are not on the board.
Picture Colours(const Board& b) { return CellPicture(b); }

class PlaySoak : public PlayTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(PlaySoak, RandomMovesAndUndosKeepTheRules) {
  std::mt19937 rng(GetParam());
  const int rows = std::uniform_int_distribution<int>(1, 8)(rng);
  const int cols = std::uniform_int_distribution<int>(1, 9)(rng);
  Picture rooms(rows, std::string(cols, ' '));
  char next = '!';
  CutIntoRooms(rng, rooms, 0, 0, rows - 1, cols - 1, next);
  // Clues from none to the whole room, so that both limits are met often.
  std::map<char, int> clues;
  std::map<char, int> sizes;
  for (const std::string& line : rooms)
    for (char ch : line) ++sizes[ch];
  for (const auto& [room, size] : sizes)
    if (std::uniform_int_distribution<int>(0, 3)(rng) > 0)
      clues[room] = std::uniform_int_distribution<int>(0, std::min(size, 61))(rng);
  Build(rooms, clues);
  fx.LogPainting = false;

  std::vector<Picture> before;  // the board before each move still in the history
  std::uniform_int_distribution<int> pickRow(1, rows), pickCol(1, cols), pickAction(0, 99);
  int accepted = 0, undone = 0, solved = 0;
  for (int step = 0; step < 4000; ++step) {
    const int action = pickAction(rng);
    const Picture board = Colours(e().View().board);
    const size_t messages = fx.Log.size();
    if (action < 25) {
      const uint16_t count = e().View().history.MoveCount;
      e().Play().Undo();
      if (count > 0) {
        ASSERT_EQ(e().View().history.MoveCount, count - 1) << "step " << step;
        ASSERT_EQ(Colours(e().View().board), before.back()) << "step " << step;
        before.pop_back();
        ++undone;
      }
    } else if (action < 30) {
      const int i = pickRow(rng), j = pickCol(rng);
      e().Play().TraceGreenChain({i, j});
      ASSERT_EQ(Colours(e().View().board), board) << "step " << step;
    } else if (action < 33) {
      e().Play().ClearMarks();
      ASSERT_EQ(e().Screen().queue.QueueLength, 0);
    } else {
      const uint8_t kind = action < 98 ? static_cast<uint8_t>(action % 2) : 2;
      const uint16_t count = e().View().history.MoveCount;
      e().Play().ApplyMove(kind, {pickRow(rng), pickCol(rng)});
      if (e().View().history.MoveCount != count) {
        ASSERT_EQ(e().View().history.MoveCount, count + 1) << "step " << step;
        before.push_back(board);
        ++accepted;
      } else {
        ASSERT_EQ(Colours(e().View().board), board) << "a refused move changed the board at step " << step;
      }
    }
    for (size_t k = messages; k < fx.Log.size(); ++k)
      if (fx.Log[k].rfind("Message", 0) == 0) ++solved;
    ASSERT_TRUE(BoardKeepsRules(e().View().board)) << "step " << step;
    ASSERT_TRUE(MarksMatchQueue(View().board, Screen().queue)) << "step " << step;
    // The undo is offered while there is a move to take back, except right after a solve.
    if (e().View().history.MoveCount == 0) {
      ASSERT_FALSE(e().View().IsCommandEnabled(Command::Undo)) << "step " << step;
    } else if (e().View().EnabledCommands != MaskSolved) {
      ASSERT_TRUE(e().View().IsCommandEnabled(Command::Undo)) << "step " << step;
    }
  }
  // The walk must have exercised both directions, or it proved little.
  EXPECT_GT(accepted, 200);
  EXPECT_GT(undone, 100);
  RecordProperty("solved", solved);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlaySoak, ::testing::Values(1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u));

}  // namespace
}  // namespace kabefuda::testing
