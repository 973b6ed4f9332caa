// A small conflict-driven clause-learning SAT solver with a hook for a theory that propagates
// inside the search. The SAT library the project uses takes clauses only between its runs, so a
// rule that clauses state only at great size (yellow connectivity) can be told to it only after
// a whole model breaks it; here the rule takes part in every step of the search instead: it
// implies literals, with reasons given when conflict analysis asks for them, and reports
// conflicts as clauses.
//
// The usual parts: two watched literals (binary clauses kept apart), first-UIP learning with
// recursive minimisation, variable activities in a heap, saved phases (in a long search, the
// values of the longest trail met at a conflict), restarts on the Luby sequence, learnt clauses
// reduced by their glue (the number of decision levels they span), and chronological
// backtracking where a conflict would jump far back: on a large board a long jump undid
// thousands of decisions that were then made again just as before.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace kabefuda::solve {

// A literal: variable v (from 0) is 2v when true, 2v + 1 when negated.
using Lit = uint32_t;
inline Lit PositiveLit(int var) { return static_cast<Lit>(var) << 1; }
inline Lit NegativeLit(int var) { return (static_cast<Lit>(var) << 1) | 1u; }
inline Lit Negation(Lit lit) { return lit ^ 1u; }
inline int VarOf(Lit lit) { return static_cast<int>(lit >> 1); }

class Cdcl;

// A rule beyond clauses. Propagate runs whenever unit propagation has nothing left to do.
class CdclTheory {
 public:
  virtual ~CdclTheory() = default;
  // Implies literals with Cdcl::Imply, or reports a conflict with Cdcl::Conflict and returns
  // false. Every literal implied must follow from the rule and the literals on the trail.
  virtual bool Propagate(Cdcl& solver) = 0;
  // The literals, all false, that together with the rule imply `implied` (implied earlier by
  // Propagate): only literals placed on the trail before it may appear.
  virtual void Explain(const Cdcl& solver, Lit implied, std::vector<Lit>& reason) = 0;
  // The trail has been cut back to trailSize literals.
  virtual void Backtracked(int trailSize) = 0;
};

class Cdcl {
 public:
  enum class Result { Satisfiable, Unsatisfiable, Stopped, OutOfConflicts };

  Cdcl();

  // A new variable, tried false first unless preferTrue. The search branches on decision
  // variables first; the others (which the clauses should settle once those are set) only after.
  int NewVar(bool preferTrue = false, bool decision = true);
  int VarCount() const { return static_cast<int>(values_.size()); }

  // Adds a clause between runs; duplicate and false-at-the-root literals are dropped.
  void AddClause(std::vector<Lit> literals);

  // Between runs; theories propagate in the order they are added.
  void AddTheory(CdclTheory* theory) { theories_.push_back(theory); }
  // Polled every few hundred steps; true ends Solve with Stopped.
  void SetStopTest(std::function<bool()> stop) { stop_ = std::move(stop); }

  // maxConflicts: a budget for this run (OutOfConflicts when spent), negative for none.
  Result Solve(int64_t maxConflicts = -1);
  // Between runs: the value var is tried with when it is next decided (until an assignment
  // saves another phase, or the longest trail gives it one: see SetTrailPhasesAfter).
  void SetPhase(int var, bool value) {
    phases_[var] = value ? kTrue : kFalse;
    if (!trailPhases_.empty()) trailPhases_[var] = kUnassigned;
  }
  // From this many conflicts on (counted over every run), a decision tries the value the variable
  // had on the longest trail that met a conflict so far, where it had one, rather than its last
  // value: a search that has run long without a model then builds on the largest partial
  // assignment it has seen instead of wandering off it at each restart. 0 for from the start.
  void SetTrailPhasesAfter(int64_t conflicts) { trailPhasesAfter_ = conflicts; }
  // After Satisfiable: the variable's value in the model.
  bool ModelValue(int var) const { return model_[var]; }

  // For the theory, during Propagate and Explain.
  bool IsTrue(Lit lit) const { return litValues_[lit] > 0; }
  bool IsFalse(Lit lit) const { return litValues_[lit] < 0; }
  bool IsAssigned(int var) const { return values_[var] != kUnassigned; }
  // Where the variable stands on the trail (valid while it is assigned).
  int TrailIndex(int var) const { return trailIndex_[var]; }
  int TrailSize() const { return static_cast<int>(trail_.size()); }
  Lit TrailAt(int index) const { return trail_[index]; }
  // Precondition: lit is unassigned. Its reason is asked of the theory when needed.
  void Imply(Lit lit);
  // Precondition: every literal of the clause is false; the clause follows from the rule.
  void Conflict(std::vector<Lit> clause);

  int64_t Conflicts() const { return conflicts_; }

 private:
  static constexpr int8_t kTrue = 0, kFalse = 1, kUnassigned = 2;
  using ClauseRef = uint32_t;
  // A variable's reason: a clause, the other literal of a binary clause (flagged), the theory,
  // or none (a decision or a fact).
  static constexpr uint32_t kNoReason = 0xFFFFFFFFu, kTheoryReason = 0xFFFFFFFEu, kBinaryFlag = 0x80000000u;

  // The arena holds each clause as a header (size and flags), its glue, where the last search
  // for a new watch ended, then its literals; a clause that is a reason keeps its implied
  // literal first.
  static constexpr uint32_t kLearnt = 1u << 31, kDeleted = 1u << 30, kExplanation = 1u << 29,
                            kSizeMask = (1u << 29) - 1;
  static constexpr uint32_t kHeader = 3;
  uint32_t Size(ClauseRef c) const { return arena_[c] & kSizeMask; }
  Lit* Lits(ClauseRef c) { return &arena_[c + kHeader]; }
  ClauseRef Allocate(const std::vector<Lit>& literals, uint32_t flags, uint32_t glue);
  void Attach(ClauseRef c);
  void AddBinary(Lit a, Lit b);

  struct Watcher {
    ClauseRef Clause;
    Lit Blocker;  // a literal of the clause; when it is true the clause need not be looked at
  };

  int Level(int var) const { return levels_[var]; }
  int DecisionLevel() const { return static_cast<int>(levelStarts_.size()); }
  uint32_t LevelMask(int var) const { return 1u << (Level(var) & 31); }
  void Assign(Lit lit, uint32_t reason, int level);
  bool PropagateClauses(std::vector<Lit>& conflict);
  bool PropagateAll(std::vector<Lit>& conflict);
  void Backtrack(int level);
  void NoteLongestTrail();
  Lit DecisionLit(int var) const;
  void DropExplanation(int var);
  const Lit* ReasonLits(int var, uint32_t& size);
  void Analyse(const std::vector<Lit>& conflict, std::vector<Lit>& learnt, int& backLevel, uint32_t& glue);
  bool Redundant(Lit lit, uint32_t levels);
  void LearnAndAssert(const std::vector<Lit>& learnt, uint32_t glue, int backLevel);
  void Bump(int var);
  void DecayActivities();
  int PickBranchVar();
  void ReduceLearnts();
  void CollectGarbage();
  bool ShouldStop();

  // The heap of variables by activity (assigned ones leave it lazily).
  void HeapInsert(int var);
  void HeapUp(int position);
  void HeapDown(int position);
  int HeapPop();
  bool InHeap(int var) const { return heapIndex_[var] >= 0; }
  void Requeue(int var);

  std::vector<uint32_t> arena_;
  size_t wasted_ = 0;
  std::vector<ClauseRef> originals_, learnts_;
  std::vector<std::vector<Watcher>> watches_;     // by the literal whose truth falsifies a watch
  std::vector<std::vector<Lit>> binaryWatches_;  // by the literal whose truth implies the other
  std::vector<int8_t> values_, phases_;
  std::vector<int8_t> litValues_;  // per literal: 1 true, -1 false, 0 unassigned (one load a test)
  std::vector<int> levels_, trailIndex_;
  std::vector<uint32_t> reasons_;
  std::vector<Lit> trail_;
  std::vector<int> levelStarts_;
  size_t propagated_ = 0;
  std::vector<double> activities_;
  double bump_ = 1;
  // Each entry of the heap carries its variable's activity, so that sifting compares the entries
  // it holds rather than looking each activity up: a search on a large board pops every variable
  // at every descent, and those look-ups were much of its time.
  struct HeapEntry {
    double Activity;
    int Var;
  };
  std::vector<HeapEntry> heap_;
  std::vector<int> heapIndex_;
  std::vector<char> decision_, explained_;
  int nextOther_ = 0;  // where to look for an unassigned variable that is not a decision variable
  std::vector<char> seen_;
  std::vector<Lit> analyseStack_, toClear_, explanation_, theoryConflict_, kept_;
  Lit binaryReason_ = 0;
  std::vector<uint32_t> glueStamps_;
  uint32_t glueStamp_ = 0;
  std::vector<char> model_;
  bool unsatisfiable_ = false;
  std::vector<CdclTheory*> theories_;
  size_t propagating_ = 0;       // the theory whose Propagate runs
  std::vector<uint8_t> theoryOf_;  // per variable: the theory that implied it
  std::function<bool()> stop_;
  int64_t conflicts_ = 0, nextReduce_, stopPolls_ = 0;
  int restarts_ = 0, reductions_ = 0;
  // The longest trail met at a conflict once trailPhasesAfter_ conflicts are spent: each
  // variable's value there (kUnassigned where it had none), and the trail's length.
  int64_t trailPhasesAfter_;
  std::vector<int8_t> trailPhases_;
  size_t longestTrail_ = 0;
};

}  // namespace kabefuda::solve
