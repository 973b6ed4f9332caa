// Boards for play tests, drawn as small pictures.
//
// Rooms are drawn one character per cell; cells with the same character form one room, which
// must be a rectangle. Clues are given per room character. Colours are drawn the same way:
//   '.' white   'y' yellow   'g' green
// and read back, from the board with the mark queue's marks over it, as the painter shows them:
//   'Y' yellow reached by the flood (3)   'W' white + 3 (4)   '5'..'9' chain classes   '+' above 9
//
//   BuildRooms({"AAB",
//               "CCB"}, {{'A', 1}});   // a 2 x 3 board, room A with clue 1, B and C without
//   Paint({"y.g",
//          "yy."});                    // colours set directly, counters recounted
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/RadixDigits.h"
#include "board/RoomBuilder.h"
#include "engine/Engine.h"
#include "engine/GameState.h"
#include "support/FakeEffects.h"
#include "support/TempFolder.h"

namespace kabefuda::testing {

using Picture = std::vector<std::string>;

// Sets the board to the size of the room picture, clears it, raises a thick wall between every
// two side neighbours of different rooms, writes each clue into its room's top-left cell and
// builds the rooms. Precondition: a rectangular picture of 1..126 lines of 1..126 characters.
inline ::testing::AssertionResult BuildRoomsFromPicture(Board& b, const Picture& rooms,
                                                        const std::map<char, int>& clues = {}) {
  b.Rows = static_cast<int16_t>(rooms.size());
  b.Cols = static_cast<int16_t>(rooms[0].size());
  b.ClearBoard();
  std::map<char, bool> clueWritten;
  for (int i = 1; i <= b.Rows; ++i) {
    for (int j = 1; j <= b.Cols; ++j) {
      const char room = rooms[i - 1][j - 1];
      if (j < b.Cols && rooms[i - 1][j] != room) b.Grid(2 * i - 1, 2 * j).State = esThick;
      if (i < b.Rows && rooms[i][j - 1] != room) b.Grid(2 * i, 2 * j - 1).State = esThick;
      auto clue = clues.find(room);
      if (clue != clues.end() && !clueWritten[room]) {
        b.Cell(i, j).Clue = static_cast<unsigned char>(RadixDigits[clue->second]);
        clueWritten[room] = true;
      }
    }
  }
  if (!BuildRoomsOf(b).Ok) return ::testing::AssertionFailure() << "the room picture was refused";
  return ::testing::AssertionSuccess();
}

// Colours every cell as drawn, bypassing the move rules, and recounts the board's and the rooms'
// counters so that they agree with the picture. The history is left alone.
inline void PaintCells(Board& b, const Picture& colours) {
  b.WhiteCount = b.YellowCount = b.GreenCount = 0;
  for (int k = 1; k <= b.RoomCount; ++k) b.Rooms[k].Yellows = b.Rooms[k].Greens = 0;
  for (int i = 1; i <= b.Rows; ++i) {
    for (int j = 1; j <= b.Cols; ++j) {
      const char ch = colours[i - 1][j - 1];
      GridEntry& cell = b.Cell(i, j);
      Room& room = b.Rooms[cell.RoomNo];
      if (ch == 'y') {
        cell.State = csYellow;
        room.Yellows += 1;
        b.YellowCount += 1;
      } else if (ch == 'g') {
        cell.State = csGreen;
        room.Greens += 1;
        b.GreenCount += 1;
      } else {
        cell.State = csWhite;
        b.WhiteCount += 1;
      }
    }
  }
}

inline char StateChar(int state) {
  switch (state) {
    case csYellow: return 'y';
    case csWhite: return '.';
    case csGreen: return 'g';
    case csYellowReached: return 'Y';
    case csWhiteReached: return 'W';
    default: return state >= 5 && state <= 9 ? static_cast<char>('0' + state) : '+';
  }
}

// The cells' colours drawn as above; the board holds no marks.
inline Picture CellPicture(const Board& b) {
  Picture p(b.Rows, std::string(b.Cols, ' '));
  for (int i = 1; i <= b.Rows; ++i)
    for (int j = 1; j <= b.Cols; ++j) p[i - 1][j - 1] = StateChar(b.Cell(i, j).State);
  return p;
}

// The cells drawn as above, as they show with marks over them (ShownState, board/CellMarks.h).
inline Picture CellPicture(const Board& b, const CellMarks& marks) {
  Picture p(b.Rows, std::string(b.Cols, ' '));
  for (int i = 1; i <= b.Rows; ++i)
    for (int j = 1; j <= b.Cols; ++j) p[i - 1][j - 1] = StateChar(ShownStateAt(b, marks, 2 * i - 1, 2 * j - 1));
  return p;
}

// What cell (i, j) of the game shows: its colour, or the mark of the flood or the chain warning
// over it.
inline int8_t ShownStateOf(const GameState& s, const ScreenState& screen, int i, int j) {
  return static_cast<int8_t>(ShownStateAt(s.board, screen.queue.Marks, 2 * i - 1, 2 * j - 1));
}

// An engine with a recording fake, for tests of the play rules. A test draws its position first
// (Build, Paint, and whatever else it sets in Position()); the first command, through e(), hands
// that position to a new engine, which from then on changes only by commands and is read through
// its view. The state is large (fixed storage for the biggest board and history), so it lives on
// the heap. The engine's folder, where records and answers go, is the test's own.
class PlayTest : public ::testing::Test {
 protected:
  TempFolder folder;
  FakeEffects fx;

  // The engine, made from the position on first use.
  Engine& e() {
    if (!engine_) engine_ = std::make_unique<Engine>(fx, folder.Path().string(), std::move(position_));
    return *engine_;
  }
  // The position being set up, and the marks on show in it. Precondition: no command has been
  // given since the last Build.
  GameState& Position() {
    EXPECT_EQ(engine_, nullptr) << "the position is set up before the first command";
    return *position_.Game;
  }
  ScreenState& ScreenPosition() {
    EXPECT_EQ(engine_, nullptr) << "the position is set up before the first command";
    return *position_.Screen;
  }
  // The game and the marks as they stand: the engine's, or the position's while no command has
  // been given.
  const GameState& View() const { return engine_ ? engine_->View() : *position_.Game; }
  const ScreenState& Screen() const { return engine_ ? engine_->Screen() : *position_.Screen; }

  // A new position of the room picture, every cell white; the engine made before goes.
  void Build(const Picture& rooms, const std::map<char, int>& clues = {}) {
    engine_.reset();
    position_ = NewPosition();
    ASSERT_TRUE(BuildRoomsFromPicture(position_.Game->board, rooms, clues));
    fx.Log.clear();
  }
  void Paint(const Picture& colours) { PaintCells(Position().board, colours); }
  Picture Cells() const { return CellPicture(View().board, Screen().queue.Marks); }
  int8_t StateAt(int i, int j) const { return ShownStateOf(View(), Screen(), i, j); }
  // The log line of a repaint of cell (i, j).
  static std::string Drawn(int i, int j) {
    return "DrawCell " + std::to_string(2 * i - 1) + " " + std::to_string(2 * j - 1);
  }

 private:
  static StartPosition NewPosition() {
    return {std::make_unique<GameState>(), std::make_unique<ScreenState>()};
  }
  StartPosition position_ = NewPosition();
  std::unique_ptr<Engine> engine_;
};

}  // namespace kabefuda::testing
