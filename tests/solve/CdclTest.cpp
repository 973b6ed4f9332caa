// The small CDCL solver on its own: random formulas against brute force (every model found, and
// each satisfying every clause), and pigeonhole formulas, which take thousands of conflicts and
// so pass through restarts, reductions of learnt clauses and the arena's garbage collection.
#include "solve/Cdcl.h"

#include <gtest/gtest.h>

#include "solve/Generator.h"

namespace kabefuda::testing {
namespace {

using solve::Cdcl;
using solve::Lit;
using Clauses = std::vector<std::vector<Lit>>;

bool Satisfies(const Clauses& clauses, uint32_t assignment) {
  for (const auto& clause : clauses) {
    bool holds = false;
    for (Lit lit : clause) holds = holds || (((assignment >> solve::VarOf(lit)) & 1u) != (lit & 1u));
    if (!holds) return false;
  }
  return true;
}

Cdcl SolverOf(int vars, const Clauses& clauses) {
  Cdcl solver;
  for (int v = 0; v < vars; ++v) solver.NewVar();
  for (const auto& clause : clauses) solver.AddClause(clause);
  return solver;
}

TEST(CdclTest, FindsEveryModelOfRandomFormulas) {
  solve::Random random(25);
  int satisfiable = 0, unsatisfiable = 0;
  for (int round = 0; round < 60; ++round) {
    const int vars = 12;
    const int count = 40 + random.Below(25);  // around the threshold of three-literal clauses
    Clauses clauses(count);
    for (auto& clause : clauses)
      for (int k = 0; k < 3; ++k) clause.push_back((static_cast<Lit>(random.Below(vars)) << 1) | random.Below(2));
    int models = 0;
    for (uint32_t a = 0; a < (1u << vars); ++a) models += Satisfies(clauses, a);
    Cdcl solver = SolverOf(vars, clauses);
    int found = 0;
    while (solver.Solve() == Cdcl::Result::Satisfiable) {
      uint32_t model = 0;
      std::vector<Lit> block;
      for (int v = 0; v < vars; ++v) {
        model |= static_cast<uint32_t>(solver.ModelValue(v)) << v;
        block.push_back(solver.ModelValue(v) ? solve::NegativeLit(v) : solve::PositiveLit(v));
      }
      ASSERT_TRUE(Satisfies(clauses, model)) << "round " << round;
      solver.AddClause(block);
      ++found;
    }
    EXPECT_EQ(found, models) << "round " << round;
    ++(models ? satisfiable : unsatisfiable);
  }
  EXPECT_GT(satisfiable, 10);
  EXPECT_GT(unsatisfiable, 10);
}

// pigeons into holes, each pigeon in a hole, no two in one: satisfiable when pigeons <= holes.
Clauses Pigeonhole(int pigeons, int holes) {
  auto in = [&](int p, int h) { return p * holes + h; };
  Clauses clauses;
  for (int p = 0; p < pigeons; ++p) {
    std::vector<Lit> some;
    for (int h = 0; h < holes; ++h) some.push_back(solve::PositiveLit(in(p, h)));
    clauses.push_back(some);
  }
  for (int h = 0; h < holes; ++h)
    for (int p = 0; p < pigeons; ++p)
      for (int q = p + 1; q < pigeons; ++q)
        clauses.push_back({solve::NegativeLit(in(p, h)), solve::NegativeLit(in(q, h))});
  return clauses;
}

TEST(CdclTest, DecidesPigeonholeFormulas) {
  Cdcl tight = SolverOf(8 * 7, Pigeonhole(8, 7));
  EXPECT_EQ(tight.Solve(), Cdcl::Result::Unsatisfiable);
  EXPECT_GT(tight.Conflicts(), 5000);  // enough to have reduced and collected its learnt clauses
  EXPECT_EQ(tight.Solve(), Cdcl::Result::Unsatisfiable);

  const Clauses fitting = Pigeonhole(7, 7);
  Cdcl solver = SolverOf(7 * 7, fitting);
  ASSERT_EQ(solver.Solve(), Cdcl::Result::Satisfiable);
  for (const auto& clause : fitting) {
    bool holds = false;
    for (Lit lit : clause) holds = holds || solver.ModelValue(solve::VarOf(lit)) != static_cast<bool>(lit & 1u);
    EXPECT_TRUE(holds);
  }
}

TEST(CdclTest, StopsWhenAsked) {
  Cdcl solver = SolverOf(11 * 10, Pigeonhole(11, 10));
  solver.SetStopTest([] { return true; });
  EXPECT_EQ(solver.Solve(), Cdcl::Result::Stopped);
}

}  // namespace
}  // namespace kabefuda::testing
