// Shared pieces of the solver tests: random small problems on boards, and a rule check of our
// own written straight from the rules (walking each yellow run and counting the walls it
// crosses), so that brute force does not lean on the solver's span lines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Board.h"
#include "solve/Generator.h"
#include "solve/Judge.h"
#include "solve/Puzzle.h"

namespace kabefuda::testing {


// A random tiling of small rectangles with a clue in roughly half the rooms, from 0 up to the
// room's size, so that problems with one, several and no solutions all come up; without clues
// when asked (many solutions).
inline solve::Puzzle RandomSmallPuzzle(int rows, int cols, uint64_t seed, bool withClues = true) {
  solve::Random random(seed);
  solve::Puzzle puzzle = solve::MakeRooms(rows, cols, random);
  for (solve::RoomRect& room : puzzle.Rooms)
    room.Clue = withClues && random.Below(2) ? random.Below(room.Size() / 2 + 2) : solve::kNoClue;
  return puzzle;
}

// The same as a board, walls and clue characters written as the editor would.
inline std::unique_ptr<Board> RandomSmallProblem(int rows, int cols, uint64_t seed) {
  const solve::Puzzle puzzle = RandomSmallPuzzle(rows, cols, seed);
  auto board = std::make_unique<Board>();
  solve::BoardFromPuzzle(puzzle, *board);
  return board;
}

// Rooms numbered by a flood across thin edges (the test's own reading).
inline std::vector<int> RoomLabels(const Board& board) {
  const int rows = board.Rows, cols = board.Cols;
  std::vector<int> label(rows * cols, -1);
  int next = 0;
  for (int start = 0; start < rows * cols; ++start) {
    if (label[start] >= 0) continue;
    std::vector<int> todo{start};
    label[start] = next;
    while (!todo.empty()) {
      const int v = todo.back();
      todo.pop_back();
      const int r = v / cols, c = v % cols;
      auto go = [&](int w, int gr, int gc) {
        if (board.Grid(gr, gc).State == esThin && label[w] < 0) {
          label[w] = next;
          todo.push_back(w);
        }
      };
      if (c + 1 < cols) go(v + 1, 2 * r + 1, 2 * c + 2);
      if (c > 0) go(v - 1, 2 * r + 1, 2 * c);
      if (r + 1 < rows) go(v + cols, 2 * r + 2, 2 * c + 1);
      if (r > 0) go(v - cols, 2 * r, 2 * c + 1);
    }
    ++next;
  }
  return label;
}

inline bool ObeysRules(const Board& board, const std::vector<int>& room, const std::vector<bool>& green) {
  const int rows = board.Rows, cols = board.Cols, n = rows * cols;
  std::vector<int> greens(n, 0);
  for (int v = 0; v < n; ++v) {
    if (!green[v]) continue;
    ++greens[room[v]];
    if ((v % cols + 1 < cols && green[v + 1]) || (v + cols < n && green[v + cols])) return false;
  }
  for (int v = 0; v < n; ++v) {
    const unsigned char clue = board.Cell(v / cols + 1, v % cols + 1).Clue;
    if (IsClueChar(clue) && greens[room[v]] != static_cast<int>(clue - '0')) return false;
  }
  // Every maximal yellow run, across and down, meets at most two rooms.
  for (int pass = 0; pass < 2; ++pass) {
    const int lines = pass == 0 ? rows : cols, length = pass == 0 ? cols : rows;
    for (int a = 0; a < lines; ++a) {
      int changes = 0, previous = -1;
      for (int b = 0; b < length; ++b) {
        const int v = pass == 0 ? a * cols + b : b * cols + a;
        if (green[v]) {
          previous = -1;
          changes = 0;
          continue;
        }
        if (previous >= 0 && room[v] != previous && ++changes >= 2) return false;
        previous = room[v];
      }
    }
  }
  int yellows = 0, first = -1;
  for (int v = 0; v < n; ++v)
    if (!green[v]) {
      ++yellows;
      if (first < 0) first = v;
    }
  if (yellows == 0) return true;
  std::vector<bool> seen(n, false);
  std::vector<int> todo{first};
  seen[first] = true;
  int reached = 0;
  while (!todo.empty()) {
    const int v = todo.back();
    todo.pop_back();
    ++reached;
    const int r = v / cols, c = v % cols;
    for (int w : {c > 0 ? v - 1 : -1, c + 1 < cols ? v + 1 : -1, r > 0 ? v - cols : -1, r + 1 < rows ? v + cols : -1})
      if (w >= 0 && !green[w] && !seen[w]) {
        seen[w] = true;
        todo.push_back(w);
      }
  }
  return reached == yellows;
}

// The solutions of a small board by brute force over the colourings with no two greens side by
// side, up to limit of them.
inline std::vector<std::vector<bool>> BruteForceSolutions(const Board& board, size_t limit = 2) {
  const int cols = board.Cols, n = board.Rows * cols;
  const std::vector<int> room = RoomLabels(board);
  std::vector<std::vector<bool>> found;
  std::vector<bool> green(n, false);
  auto visit = [&](auto& self, int v) -> void {
    if (found.size() >= limit) return;
    if (v == n) {
      if (ObeysRules(board, room, green)) found.push_back(green);
      return;
    }
    self(self, v + 1);
    const bool leftGreen = v % cols > 0 && green[v - 1], upGreen = v >= cols && green[v - cols];
    if (!leftGreen && !upGreen) {
      green[v] = true;
      self(self, v + 1);
      green[v] = false;
    }
  };
  visit(visit, 0);
  return found;
}

// Small boards of the kinds that are hard for the complete search at full size: bands of two-row
// rooms between whole-row rooms, whole-column rooms and whole-row rooms, with and without clues.
struct NamedPicture {
  const char* Name;
  std::vector<std::string> Picture;
};

inline const std::vector<NamedPicture>& BandedAndStripedBoards() {
  static const std::vector<NamedPicture> boards = {
      {"banded 7 x 5",
       {"   7   5", "+-+-+-+-+-+", "|         |", "+-+-+-+-+-+", "|   |     |", "+ + + + + +", "|   |     |",
        "+-+-+-+-+-+", "|         |", "+-+-+-+-+-+", "|     |   |", "+ + + + + +", "|     |   |", "+-+-+-+-+-+",
        "|         |", "+-+-+-+-+-+"}},
      {"banded 7 x 5 with clues",
       {"   7   5", "+-+-+-+-+-+", "|         |", "+-+-+-+-+-+", "|1  |     |", "+ + + + + +", "|   |     |",
        "+-+-+-+-+-+", "|2        |", "+-+-+-+-+-+", "|     |   |", "+ + + + + +", "|     |   |", "+-+-+-+-+-+",
        "|         |", "+-+-+-+-+-+"}},
      {"banded 6 x 5 with clues, ending in a band",
       {"   6   5", "+-+-+-+-+-+", "|1        |", "+-+-+-+-+-+", "|     |   |", "+ + + + + +", "|     |   |",
        "+-+-+-+-+-+", "|         |", "+-+-+-+-+-+", "|   |1    |", "+ + + + + +", "|   |     |", "+-+-+-+-+-+"}},
      {"banded 7 x 4, mirror-symmetric",
       {"   7   4", "+-+-+-+-+", "|       |", "+-+-+-+-+", "|   |   |", "+ + + + +", "|   |   |", "+-+-+-+-+",
        "|       |", "+-+-+-+-+", "|   |   |", "+ + + + +", "|   |   |", "+-+-+-+-+", "|       |", "+-+-+-+-+"}},
      {"columns 5 x 5",
       {"   5   5", "+-+-+-+-+-+", "| | | | | |", "+ + + + + +", "| | | | | |", "+ + + + + +", "| | | | | |",
        "+ + + + + +", "| | | | | |", "+ + + + + +", "| | | | | |", "+-+-+-+-+-+"}},
      {"columns 4 x 6 with clues",
       {"   4   6", "+-+-+-+-+-+-+", "|1|2| |2|1| |", "+ + + + + + +", "| | | | | | |", "+ + + + + + +",
        "| | | | | | |", "+ + + + + + +", "| | | | | | |", "+-+-+-+-+-+-+"}},
      {"rows 3 x 5",
       {"   3   5", "+-+-+-+-+-+", "|         |", "+-+-+-+-+-+", "|         |", "+-+-+-+-+-+", "|         |",
        "+-+-+-+-+-+"}},
      {"rows 6 x 4 with clues",
       {"   6   4", "+-+-+-+-+", "|1      |", "+-+-+-+-+", "|       |", "+-+-+-+-+", "|2      |", "+-+-+-+-+",
        "|       |", "+-+-+-+-+", "|1      |", "+-+-+-+-+", "|       |", "+-+-+-+-+"}},
  };
  return boards;
}

inline std::vector<CellColour> ColoursOf(const std::vector<bool>& green) {
  std::vector<CellColour> colours;
  for (bool g : green) colours.push_back(g ? csGreen : csYellow);
  return colours;
}

}  // namespace kabefuda::testing
