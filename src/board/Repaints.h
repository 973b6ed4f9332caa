// What the rules tell the screen: which parts of the board changed and must be painted again.
// The rules of play and editing report through it, so they stay free of any window; the main
// window paints, tests record, and tools pass NoRepaints.
//
// The order of the calls is behaviour: a flood repaints every cell as it reaches it.
#pragma once

namespace kabefuda {

class Repaints {
 public:
  virtual ~Repaints() = default;

  // (r, c) are doubled grid coordinates.
  virtual void DrawCell(int r, int c) = 0;
  virtual void DrawEdge(int r, int c) = 0;
  // The empty grid of the current size.
  virtual void DrawGrid() = 0;
  virtual void DrawBoard() = 0;
  // Zoom to fit the current board size and centre it; repaints the board.
  virtual void FitView() = 0;
};

// For using the rules where nothing is on show: tools, the solver, fuzzing.
class NoRepaints : public Repaints {
 public:
  void DrawCell(int, int) override {}
  void DrawEdge(int, int) override {}
  void DrawGrid() override {}
  void DrawBoard() override {}
  void FitView() override {}
};

}  // namespace kabefuda
