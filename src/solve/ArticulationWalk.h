// The one walk for articulation points (nodes whose loss would part a connected area), shared by
// the two forms of yellow connectivity that look at the cells not green as a whole: reasoning
// (Solver::PropagateConnectivity) and the theory's walk on narrow boards and whole models
// (ConnectivityTheory::WalkOpenCells), both in ConnectivityRule.cpp. It is Tarjan's depth-first
// search with low points, written with a stack of its own: a board of 15,876 cells would go
// deeper than the call stack allows.
#pragma once

#include <algorithm>
#include <vector>

namespace kabefuda::solve {

// A discovery time later than any: a node marked with it is passed by.
inline constexpr int kNeverEntered = 1 << 30;

// A node on the walk's stack: the node, the node it was reached from (-1 for the root), and the
// next of its neighbours to look at.
struct WalkFrame {
  int Node, Parent, Next;
};

// Walks from root over neighbour(i, k), the k-th neighbour of node i for k = 0, 1, ... (-1 where
// there is none, -2 past the last). Each node reached gets its discovery time in disc (which
// holds -1 beforehand for every node to walk to, or kNeverEntered for one to pass by as though
// it had been there, changing no low point) and its low point in low: the earliest discovery
// time its subtree reaches by one edge that is not a tree edge. found(j, i) is told of node j reached
// from i; finished(child, parent) of each tree edge once the child's subtree is done, its low
// point final: parent then parts child's subtree from the rest when low[child] >= disc[parent]
// (for the root: when it has two children). Returns the number of nodes reached.
template <typename Neighbour, typename Found, typename Finished>
int WalkLowPoints(int root, std::vector<int>& disc, std::vector<int>& low, std::vector<WalkFrame>& stack,
                  const Neighbour& neighbour, const Found& found, const Finished& finished) {
  int time = 0;
  disc[root] = low[root] = time++;
  stack.assign(1, {root, -1, 0});
  while (!stack.empty()) {
    // The neighbours of the node on top are looked at in one loop until one is new: the walk
    // is much of reasoning's work on a large board, and each trip back to the stack costs.
    WalkFrame& f = stack.back();
    const int i = f.Node, parent = f.Parent;
    int next = f.Next, j, fresh = -1;
    while ((j = neighbour(i, next)) != -2) {
      ++next;
      if (j < 0) continue;
      if (disc[j] < 0) {
        fresh = j;
        break;
      }
      if (j != parent) low[i] = std::min(low[i], disc[j]);
    }
    if (fresh >= 0) {
      f.Next = next;
      disc[fresh] = low[fresh] = time++;
      found(fresh, i);
      stack.push_back({fresh, i, 0});  // f is not used again: the push may move it
      continue;
    }
    stack.pop_back();
    if (stack.empty()) break;
    const int p = stack.back().Node;
    low[p] = std::min(low[p], low[i]);
    finished(i, p);
  }
  return time;
}

}  // namespace kabefuda::solve
