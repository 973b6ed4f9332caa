// The state reasoning works on, shared by Solver.cpp, which drives the rules, and the rule files
// that hold the solver's reasoning step for their rule (YellowRunRule.cpp, RoomCountRule.cpp,
// ConnectivityRule.cpp). Not for use outside the solver.
#pragma once

#include <vector>

#include "solve/Solver.h"

namespace kabefuda::solve {

struct Solver::State {
  Colouring Cells;
  int Unknown = 0;
  std::vector<int> Order;         // cells in the order they were decided
  std::vector<int> Pending;       // decided cells whose consequences are not drawn yet
  std::vector<char> RoomDirty;
  std::vector<int> DirtyRooms;    // rooms whose cells or surroundings changed
  Rule Current = Rule::None;      // the rule being applied, named when an assignment fails
  Contradiction Fault;            // the first contradiction met
  // Where connectivity is looked at: the whole board, or while reasoning around a few open cells
  // a window around them (see PropagateConnectivity). Rows Top..Bottom-1, columns Left..Right-1.
  struct {
    int Top = 0, Left = 0, Bottom = 0, Right = 0;
  } Window;
  bool YellowOutside = false;  // some cell outside the window is yellow

  void MarkRoom(int room) {
    if (RoomDirty[room]) return;
    RoomDirty[room] = 1;
    DirtyRooms.push_back(room);
  }
};

// Keeps the first contradiction met; false, for the step that met it to return.
inline bool Fail(Contradiction& fault, Rule rule, std::vector<int> cells) {
  if (fault.Broken == Rule::None) fault = {rule, std::move(cells)};
  return false;
}

inline bool Solver::Assign(State& s, int v, CellColour colour) const {
  if (s.Cells[v] == colour) return true;
  if (s.Cells[v] != csWhite) return Fail(s.Fault, s.Current, {v});
  s.Cells[v] = colour;
  --s.Unknown;
  s.Order.push_back(v);
  s.Pending.push_back(v);
  return true;
}

}  // namespace kabefuda::solve
