// The small CDCL solver on its own: random formulas against brute force (every model found, and
// each satisfying every clause), and pigeonhole formulas, which take thousands of conflicts and
// so pass through restarts, reductions of learnt clauses and the arena's garbage collection; each
// with decisions by saved phases and by the longest trail.
#include "solve/Cdcl.h"

#include <gtest/gtest.h>

#include <utility>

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

// trailPhasesFromTheStart: decisions follow the longest trail from the first conflict on, a course
// the solver otherwise takes only in long searches.
Cdcl SolverOf(int vars, const Clauses& clauses, bool trailPhasesFromTheStart = false) {
  Cdcl solver;
  if (trailPhasesFromTheStart) solver.SetTrailPhasesAfter(0);
  for (int v = 0; v < vars; ++v) solver.NewVar();
  for (const auto& clause : clauses) solver.AddClause(clause);
  return solver;
}

TEST(CdclTest, FindsEveryModelOfRandomFormulas) {
  for (const bool trailPhases : {false, true}) {
  SCOPED_TRACE(trailPhases ? "decisions by the longest trail" : "saved phases");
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
    Cdcl solver = SolverOf(vars, clauses, trailPhases);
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
  // By the longest trail the search refutes eight pigeons sooner, before its first collection.
  for (const auto& [trailPhases, pigeons] : {std::pair{false, 8}, std::pair{true, 9}}) {
    SCOPED_TRACE(trailPhases ? "decisions by the longest trail" : "saved phases");
    Cdcl tight = SolverOf(pigeons * (pigeons - 1), Pigeonhole(pigeons, pigeons - 1), trailPhases);
    EXPECT_EQ(tight.Solve(), Cdcl::Result::Unsatisfiable);
    EXPECT_GT(tight.Conflicts(), 5000);  // enough to have reduced and collected its learnt clauses
    EXPECT_EQ(tight.Solve(), Cdcl::Result::Unsatisfiable);

    const Clauses fitting = Pigeonhole(7, 7);
    Cdcl solver = SolverOf(7 * 7, fitting, trailPhases);
    ASSERT_EQ(solver.Solve(), Cdcl::Result::Satisfiable);
    for (const auto& clause : fitting) {
      bool holds = false;
      for (Lit lit : clause) holds = holds || solver.ModelValue(solve::VarOf(lit)) != static_cast<bool>(lit & 1u);
      EXPECT_TRUE(holds);
    }
  }
}

// A phase set between runs wins over the longest trail's value, as the live check relies on when
// it asks for solutions away from the last one; and a variable made after the trail's values were
// taken is decided like any other.
TEST(CdclTest, ASetPhaseOverridesTheLongestTrail) {
  Cdcl solver = SolverOf(7 * 7, Pigeonhole(7, 7), true);
  const int early = solver.NewVar();  // in no clause, decided along the trails
  // Models ruled out one by one until the search has met conflicts and noted a longest trail.
  while (solver.Conflicts() == 0) {
    ASSERT_EQ(solver.Solve(), Cdcl::Result::Satisfiable);
    std::vector<Lit> block;
    for (int v = 0; v < 7 * 7; ++v) block.push_back(solver.ModelValue(v) ? solve::NegativeLit(v) : solve::PositiveLit(v));
    solver.AddClause(block);
  }
  const int late = solver.NewVar();
  for (const bool value : {true, false, true})
    for (const int var : {early, late}) {
      solver.SetPhase(early, value);
      solver.SetPhase(late, value);
      ASSERT_EQ(solver.Solve(), Cdcl::Result::Satisfiable);
      EXPECT_EQ(solver.ModelValue(var), value) << (var == early ? "early" : "late");
    }
}

TEST(CdclTest, StopsWhenAsked) {
  Cdcl solver = SolverOf(11 * 10, Pigeonhole(11, 10));
  solver.SetStopTest([] { return true; });
  EXPECT_EQ(solver.Solve(), Cdcl::Result::Stopped);
}

}  // namespace
}  // namespace kabefuda::testing
