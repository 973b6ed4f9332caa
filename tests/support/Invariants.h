// What must hold on the board between any two play operations, as checks that name the first
// thing found wrong. For soak tests and for any test that drives many moves.
//
// The board's cells hold the three colours only; the temporary marks lie in the mark queue's layer
// (board/CellMarks.h).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/GameState.h"
#include "play/CellQueue.h"

namespace kabefuda::testing {

// The counters equal a recount; every room's Yellows and Greens equal its cells and stay within
// its clue; no two green cells share a side; no straight run of yellow cells touches three rooms.
inline ::testing::AssertionResult BoardKeepsRules(const Board& b) {
  int whites = 0, yellows = 0, greens = 0;
  std::vector<int> roomYellows(b.RoomCount + 1), roomGreens(b.RoomCount + 1);
  for (int i = 1; i <= b.Rows; ++i) {
    for (int j = 1; j <= b.Cols; ++j) {
      const int8_t state = b.Cell(i, j).State;
      if (state != csYellow && state != csWhite && state != csGreen)
        return ::testing::AssertionFailure() << "cell (" << i << ", " << j << ") has state " << int(state);
      const uint16_t room = b.Cell(i, j).RoomNo;
      if (room < 1 || room > b.RoomCount)
        return ::testing::AssertionFailure() << "cell (" << i << ", " << j << ") is in room " << room;
      switch (state) {
        case csYellow: ++yellows, ++roomYellows[room]; break;
        case csWhite: ++whites; break;
        case csGreen: ++greens, ++roomGreens[room]; break;
      }
    }
  }
  if (whites != b.WhiteCount || yellows != b.YellowCount || greens != b.GreenCount)
    return ::testing::AssertionFailure() << "counters white/yellow/green " << b.WhiteCount << "/" << b.YellowCount
                                         << "/" << b.GreenCount << ", recount " << whites << "/" << yellows << "/"
                                         << greens;
  for (int k = 1; k <= b.RoomCount; ++k) {
    const Room& room = b.Rooms[k];
    if (room.Yellows != roomYellows[k] || room.Greens != roomGreens[k])
      return ::testing::AssertionFailure() << "room " << k << " counts yellow/green " << room.Yellows << "/"
                                           << room.Greens << ", recount " << roomYellows[k] << "/" << roomGreens[k];
    // A clue above the room's size allows no yellow cell at all, not a negative number of them.
    if (room.Clue >= 0 && (room.Greens > room.Clue || room.Yellows > std::max(0, room.Size - room.Clue)))
      return ::testing::AssertionFailure() << "room " << k << " with clue " << int(room.Clue) << " and size "
                                           << room.Size << " holds " << room.Yellows << " yellow and " << room.Greens
                                           << " green cells";
  }
  for (int i = 1; i <= b.Rows; ++i) {
    for (int j = 1; j <= b.Cols; ++j) {
      if (b.Cell(i, j).State != csGreen) continue;
      if ((i < b.Rows && b.Cell(i + 1, j).State == csGreen) || (j < b.Cols && b.Cell(i, j + 1).State == csGreen))
        return ::testing::AssertionFailure() << "green cell (" << i << ", " << j << ") has a green side neighbour";
    }
  }
  // Every maximal straight yellow run, along rows and along columns, counting the rooms it touches.
  for (int pass = 0; pass < 2; ++pass) {
    const int lines = pass == 0 ? b.Rows : b.Cols, length = pass == 0 ? b.Cols : b.Rows;
    for (int a = 1; a <= lines; ++a) {
      std::set<uint16_t> rooms;
      for (int k = 1; k <= length + 1; ++k) {
        const bool inside = k <= length;
        const GridEntry* cell = inside ? (pass == 0 ? &b.Cell(a, k) : &b.Cell(k, a)) : nullptr;
        if (inside && cell->State == csYellow) {
          rooms.insert(cell->RoomNo);
          continue;
        }
        if (rooms.size() > 2)
          return ::testing::AssertionFailure() << "a yellow run ending before " << (pass == 0 ? "row " : "column ")
                                               << a << " position " << k << " touches " << rooms.size() << " rooms";
        rooms.clear();
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Every marked cell is listed in the queue, once, and every listed cell is marked. A listed cell
// shows its mark unless it is white: a new start whitens the cells still listed.
inline ::testing::AssertionResult MarksMatchQueue(const Board& board, const CellQueue& queue) {
  std::set<std::pair<int, int>> listed;
  for (int k = 1; k <= queue.QueueLength; ++k) {
    const auto p = queue.Entries[k];
    if (!listed.insert({p.Row, p.Col}).second)
      return ::testing::AssertionFailure() << "(" << p.Row << ", " << p.Col << ") is listed twice";
  }
  for (int i = 1; i <= board.Rows; ++i) {
    for (int j = 1; j <= board.Cols; ++j) {
      const int8_t mark = queue.Marks.At(2 * i - 1, 2 * j - 1);
      const bool isListed = listed.count({2 * i - 1, 2 * j - 1}) > 0;
      if (mark != NoMark && !isListed)
        return ::testing::AssertionFailure() << "cell (" << i << ", " << j << ") is marked but not listed";
      if (isListed && mark == NoMark)
        return ::testing::AssertionFailure() << "cell (" << i << ", " << j << ") is listed but not marked";
      if (isListed && ShownStateAt(board, queue.Marks, 2 * i - 1, 2 * j - 1) < csYellowReached &&
          board.Cell(i, j).State != csWhite)
        return ::testing::AssertionFailure() << "cell (" << i << ", " << j << ") is listed but does not show its mark";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kabefuda::testing
