// The complete search: the rules as clauses for an incremental SAT solver, with yellow
// connectivity, which clauses state only at great size, added lazily as cuts whenever a model
// splits the yellow cells. Together with reasoning (which fixes cells first and so shrinks the
// problem) this decides every problem: unique, several solutions, or none.
//
// One variable per cell, true for green. The encoding:
//  - no two greens side by side: one binary clause per pair of neighbours;
//  - no yellow run across three rooms: each span line (see SpanLinesOf) holds a green;
//  - a room's clue: a sequential counter over its cells, "at least k" and "not at least k+1";
//  - connectivity: for a model whose yellow cells fall into several areas, take an area A and a
//    yellow cell x outside it, and the green cells S bordering A that x can reach without
//    entering A or crossing another of them. Every path from A to x passes a cell of S, and a
//    green cell's side neighbours are yellow, so with S all green there are yellow cells on
//    both sides and nothing joins them: "some cell of S yellow" holds in every solution;
//  - once most cuts run from edge to edge, every chain of greens between two edge cells is ruled
//    out at once, with a variable per cell and edge (see StateEdgeChains).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "solve/Puzzle.h"

namespace CaDiCaL {
class Solver;
}

namespace kabefuda::solve {

class SatSearch {
 public:
  enum class Outcome { Found, NoneLeft, Stopped };

  // known: cells fixed beforehand (csWhite where open). With clueSwitches, each clue holds only
  // while its room's switch is assumed (see Find), so that clues can be taken away cheaply.
  SatSearch(const Puzzle& puzzle, const Colouring& known, std::function<bool()> stop, bool clueSwitches = false);
  ~SatSearch();

  // A colouring obeying every rule, with the clues of the rooms in clueRooms switched on when
  // the search was made with switches (all clues count otherwise).
  Outcome Find(Colouring& solution, const std::vector<int>& clueRooms = {});

  // From now on every colouring found differs from solution in some cell.
  void Exclude(const Colouring& solution);

  // Rules out at once every chain of greens between two cells of the board's edge, each of
  // which splits the yellow cells. Find does this by itself once most of its cuts are such
  // chains; stating it earlier never changes an answer.
  void StateEdgeChains();

  int Cuts() const { return cuts_; }

 private:
  int CellVar(int v) const { return v + 1; }
  int NewVar() { return ++vars_; }
  void AddClause(const std::vector<int>& literals);
  void AddCounter(const std::vector<int>& cells, int clue, int switchVar);
  bool CutApart(const Colouring& model);
  std::vector<int> Separator(const Colouring& model, const std::vector<int>& inner, int outside,
                             std::vector<int>& mark, int& stamp) const;

  const Puzzle& puzzle_;
  std::unique_ptr<CaDiCaL::Solver> sat_;
  struct Stopper;
  std::unique_ptr<Stopper> stopper_;
  std::vector<int> switches_;  // per room, 0 when the room has no clue or clues are fixed
  int vars_ = 0;
  int cuts_ = 0;
  int edgeCuts_ = 0;  // cuts whose greens touch the board's edge in two cells or more
  bool chainsStated_ = false;
  static constexpr int kEdgeCutsBeforeChains = 50;
};

}  // namespace kabefuda::solve
