// The rule that all yellow cells are connected through shared sides, in every form the solver
// states it:
//  - the reasoning step (Solver::PropagateConnectivity, ConnectivityRule.cpp): yellow cells in
//    two areas of cells not green are a contradiction; an area of them without yellow is green;
//    an open cell whose loss would cut yellow cells apart (an articulation point) is yellow;
//  - a theory inside the CDCL search (ConnectivityTheory, below), with the edge chains' clauses
//    (WriteEdgeChainClauses) that ConnectedSearch states when the board calls for them;
//  - the check of a finished colouring (YellowAreas, AreYellowsConnected).
// Reasoning and the theory's walk find articulation points with one walk (ArticulationWalk.h).
// The maker keeps its colourings connected with a search of its own (GreenPlacer in
// MakeColouring.cpp), from the neighbours of the one cell it would turn green, which stops as
// soon as they meet. The player's check is play's completion flood (src/play/CompletionCheck.h):
// play lies below the solver, and neither includes the other.
//
// The theory, for ConnectedSearch:
//
// Greens never touch by a side, so greens that hang together do so corner to corner. Take the
// green cells as the nodes of a graph, joined when they touch by a corner, with one more node
// for the board's edge, joined to every green edge cell. The yellow cells are connected exactly
// when this graph has no cycle:
//  - a cycle is a closed curve through the centres of green cells (and around the outside of
//    the board); at each corner step the two cells sharing that corner are side neighbours of a
//    green, so yellow, and they lie on opposite sides of the curve;
//  - yellow cells in two areas are parted by the greens around one of them, and those greens
//    join up corner to corner into a closed chain, or into a chain from edge to edge.
// So the theory keeps the green forest as the trail grows, in a union-find that can be undone.
// A green that joins two cells of one tree closes a cycle: a conflict, whose clause is that
// cycle. An open cell touching two cells of one tree (or a tree and the edge, which is a node
// too) would close one: it is yellow, and its reason is the cycle it would close.
//
// The argument needs two rows and two columns at least; on a board one cell wide (and as a
// last check of every model) a walk over the cells not green decides instead: they must hang
// together, and a cell whose loss would part them is yellow.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "solve/ArticulationWalk.h"
#include "solve/Cdcl.h"
#include "solve/Puzzle.h"
#include "solve/RuleClauses.h"

namespace kabefuda::solve {

// The areas of yellow cells joined through shared sides (undecided cells count as walls), each
// listed from its first cell in reading order.
std::vector<std::vector<int>> YellowAreas(const Puzzle& puzzle, const Colouring& colours);

// True when the yellow cells of the colouring are connected through shared sides (undecided
// cells count as walls). An empty yellow set counts as connected.
bool AreYellowsConnected(const Puzzle& puzzle, const Colouring& colours);

// Rules out every chain of greens between two different cells of the board's edge (each splits
// the yellow cells), with a variable per cell and edge. Asks stop between rows and returns false,
// the clauses unfinished, when it says so.
bool WriteEdgeChainClauses(const Puzzle& puzzle, const ClauseWriter& out, const std::function<bool()>& stop);

// Precondition: the first CellCount variables of the solver are the cells, true for green.
class ConnectivityTheory : public CdclTheory {
 public:
  explicit ConnectivityTheory(const Puzzle& puzzle);

  bool Propagate(Cdcl& solver) override;
  void Explain(const Cdcl& solver, Lit implied, std::vector<Lit>& reason) override;
  void Backtracked(int trailSize) override;

  // Conflicts met so far, and those among them whose cycle runs through the board's edge.
  int64_t Cycles() const { return cycles_; }
  int64_t EdgeCycles() const { return edgeCycles_; }

 private:
  static constexpr int kNone = -1;
  bool IsGreen(const Cdcl& solver, int v) const { return solver.IsTrue(PositiveLit(v)); }
  bool OnEdge(int v) const { return onEdge_[v] != 0; }

  // The forest.
  int Find(int node) const;
  void Unite(int a, int b, int trailIndex);
  bool AddGreen(int g, int trailIndex, std::vector<int>& candidates, std::vector<Lit>& conflict);
  bool ClosesCycle(int p) const;
  template <typename IsNode>
  bool CycleThrough(int p, const IsNode& isNode, std::vector<int>& path);

  // The walk over the cells not green, and the plain flood that checks a whole model.
  bool WalkOpenCells(Cdcl& solver);
  bool OpenCellsHangTogether(const Cdcl& solver);
  template <typename Blocked>
  void Area(int start, const Blocked& blocked, size_t cap, std::vector<int>& area);
  template <typename Blocked>
  void Separator(const std::vector<int>& area, int outside, const Blocked& blocked, std::vector<int>& separator);

  const int cells_;
  const int edgeNode_;        // the node standing for the board's edge, after the cells
  const bool forestHolds_;    // two rows and two columns at least
  std::vector<int> sides_;    // four side neighbours per cell, kNone past the edge
  std::vector<int> corners_;  // four corner neighbours per cell, kNone past the edge
  std::vector<char> onEdge_;

  // Union-find without path compression, so that every union can be undone: the undo list
  // holds each union with the trail index of the green that made it.
  std::vector<int> parent_, size_, next_;  // next_: each tree's nodes in a ring, for listing
  std::vector<char> inForest_;
  struct Union {
    int TrailIndex, Child, Root;
  };
  std::vector<Union> unions_;
  std::vector<int> forestGreens_, forestCells_;  // trail index and cell of each green in the forest
  int processed_ = 0;                            // the trail up to here has been taken in

  // Scratch.
  std::vector<int> disc_, low_, articulations_, queue_, area_, separator_, candidates_, path_, cameFrom_;
  std::vector<WalkFrame> stack_;
  std::vector<unsigned> mark_;
  unsigned stamp_ = 0;
  bool cycleThroughEdge_ = false;  // the last cycle found passed the edge node
  int64_t cycles_ = 0, edgeCycles_ = 0;
};

}  // namespace kabefuda::solve
