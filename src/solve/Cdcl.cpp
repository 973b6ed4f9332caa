// The search loop of the small CDCL solver: propagation, conflict analysis, restarts and the
// upkeep of learnt clauses.
#include "solve/Cdcl.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace kabefuda::solve {

namespace {

// The Luby sequence 1 1 2 1 1 2 4 1 1 2 ...: restart intervals that mix short and long runs.
double Luby(int index) {
  int size = 1, power = 0;
  while (size < index + 1) {
    ++power;
    size = 2 * size + 1;
  }
  while (size - 1 != index) {
    size = (size - 1) >> 1;
    --power;
    index %= size;
  }
  return std::pow(2.0, power);
}

constexpr int kRestartUnit = 100;       // conflicts in the shortest run between restarts
constexpr int64_t kReduceFirst = 2000;  // conflicts before the first reduction of learnt clauses
constexpr int64_t kReduceStep = 300;    // and how much longer each interval is than the last
// Learnt clauses this tight are never removed. On tall banded boards without clues what the
// search learns about the rows it has settled holds for a long time, and clauses of glue 3 to 6
// dropped half by half at each reduction had to be learnt again: keeping them made the top 112 to
// 124 rows of the 126 x 126 banded board three to five times faster. Searches that end within a
// few thousand conflicts never reduce and are unchanged.
constexpr uint32_t kKeptGlue = 6;
constexpr double kActivityDecay = 0.95;
constexpr int kPollsPerStopTest = 128;
constexpr int kChronoJump = 100;  // levels a backjump may skip before it is made chronological
// Conflicts before decisions follow the longest trail (SetTrailPhasesAfter): far beyond what the
// maker's, the live check's and every benchmark board's searches but the hardest need, so that
// those run as before; the banded 126 x 126 board without clues is decided only with them.
constexpr int64_t kTrailPhasesAfter = 200000;

}  // namespace

Cdcl::Cdcl() : nextReduce_(kReduceFirst), trailPhasesAfter_(kTrailPhasesAfter) {}

int Cdcl::NewVar(bool preferTrue, bool decision) {
  const int var = VarCount();
  values_.push_back(kUnassigned);
  litValues_.push_back(0);
  litValues_.push_back(0);
  phases_.push_back(preferTrue ? kTrue : kFalse);
  levels_.push_back(0);
  trailIndex_.push_back(0);
  reasons_.push_back(kNoReason);
  activities_.push_back(0);
  heapIndex_.push_back(-1);
  seen_.push_back(0);
  model_.push_back(0);
  watches_.emplace_back();
  watches_.emplace_back();
  binaryWatches_.emplace_back();
  binaryWatches_.emplace_back();
  decision_.push_back(decision);
  explained_.push_back(0);
  theoryOf_.push_back(0);
  if (!trailPhases_.empty()) trailPhases_.push_back(kUnassigned);
  if (decision) HeapInsert(var);
  return var;
}

Cdcl::ClauseRef Cdcl::Allocate(const std::vector<Lit>& literals, uint32_t flags, uint32_t glue) {
  const auto c = static_cast<ClauseRef>(arena_.size());
  arena_.push_back(static_cast<uint32_t>(literals.size()) | flags);
  arena_.push_back(glue);
  arena_.push_back(0);
  arena_.insert(arena_.end(), literals.begin(), literals.end());
  return c;
}

void Cdcl::Attach(ClauseRef c) {
  const Lit* lits = Lits(c);
  watches_[Negation(lits[0])].push_back({c, lits[1]});
  watches_[Negation(lits[1])].push_back({c, lits[0]});
}

void Cdcl::AddBinary(Lit a, Lit b) {
  binaryWatches_[Negation(a)].push_back(b);
  binaryWatches_[Negation(b)].push_back(a);
}

void Cdcl::AddClause(std::vector<Lit> literals) {
  if (unsatisfiable_) return;
  std::sort(literals.begin(), literals.end());
  literals.erase(std::unique(literals.begin(), literals.end()), literals.end());
  size_t kept = 0;
  for (size_t i = 0; i < literals.size(); ++i) {
    const Lit lit = literals[i];
    if (IsTrue(lit) || (i + 1 < literals.size() && literals[i + 1] == Negation(lit))) return;  // satisfied
    if (!IsFalse(lit)) literals[kept++] = lit;
  }
  literals.resize(kept);
  if (literals.empty()) {
    unsatisfiable_ = true;
  } else if (literals.size() == 1) {
    Assign(literals[0], kNoReason, 0);
  } else if (literals.size() == 2) {
    AddBinary(literals[0], literals[1]);
  } else {
    const ClauseRef c = Allocate(literals, 0, 0);
    Attach(c);
    originals_.push_back(c);
  }
}

void Cdcl::Assign(Lit lit, uint32_t reason, int level) {
  const int var = VarOf(lit);
  values_[var] = lit & 1u ? kFalse : kTrue;
  litValues_[lit] = 1;
  litValues_[Negation(lit)] = -1;
  levels_[var] = level;
  reasons_[var] = reason;
  trailIndex_[var] = static_cast<int>(trail_.size());
  trail_.push_back(lit);
}

void Cdcl::Imply(Lit lit) {
  Assign(lit, kTheoryReason, DecisionLevel());
  theoryOf_[VarOf(lit)] = static_cast<uint8_t>(propagating_);
}

void Cdcl::Conflict(std::vector<Lit> clause) { theoryConflict_ = std::move(clause); }

// Unit propagation over binary and longer clauses; on a conflict, its clause's literals.
bool Cdcl::PropagateClauses(std::vector<Lit>& conflict) {
  while (propagated_ < trail_.size()) {
    const Lit p = trail_[propagated_++];  // true now: clauses holding its negation may be unit
    for (const Lit q : binaryWatches_[p]) {
      if (IsTrue(q)) continue;
      if (IsFalse(q)) {
        conflict.assign({Negation(p), q});
        propagated_ = trail_.size();
        return false;
      }
      Assign(q, kBinaryFlag | Negation(p), Level(VarOf(p)));
    }
    std::vector<Watcher>& watchers = watches_[p];
    const Lit falseLit = Negation(p);
    size_t i = 0, j = 0;
    const size_t end = watchers.size();
    while (i < end) {
      const Watcher w = watchers[i++];
      if (IsTrue(w.Blocker)) {
        watchers[j++] = w;
        continue;
      }
      Lit* lits = Lits(w.Clause);
      if (lits[0] == falseLit) std::swap(lits[0], lits[1]);
      const Lit first = lits[0];
      if (first != w.Blocker && IsTrue(first)) {
        watchers[j++] = {w.Clause, first};
        continue;
      }
      // The search for a new watch goes on from where the last one ended: a long clause (a
      // solution ruled out names every cell) is then walked once along a branch, not each time.
      const uint32_t size = Size(w.Clause);
      uint32_t& from = arena_[w.Clause + 2];
      if (from < 2 || from >= size) from = 2;
      uint32_t k = from;
      bool moved = false;
      for (uint32_t tried = 2; tried < size; ++tried) {
        if (!IsFalse(lits[k])) {
          lits[1] = lits[k];
          lits[k] = falseLit;
          watches_[Negation(lits[1])].push_back({w.Clause, first});
          from = k;
          moved = true;
          break;
        }
        if (++k == size) k = 2;
      }
      if (moved) continue;
      watchers[j++] = {w.Clause, first};
      if (IsFalse(first)) {
        while (i < end) watchers[j++] = watchers[i++];
        watchers.resize(j);
        conflict.assign(lits, lits + size);
        propagated_ = trail_.size();
        return false;
      }
      // On the level of the latest of the other literals: after a chronological backtrack the
      // trail holds literals of lower levels above higher ones.
      int level = 0;
      for (uint32_t k = 1; k < size; ++k) level = std::max(level, Level(VarOf(lits[k])));
      Assign(first, w.Clause, level);
    }
    watchers.resize(j);
  }
  return true;
}

// Clauses first, then each theory in turn, the clauses again after any theory that adds
// something, until none has anything to add.
bool Cdcl::PropagateAll(std::vector<Lit>& conflict) {
  for (;;) {
    if (!PropagateClauses(conflict)) return false;
    bool added = false;
    for (propagating_ = 0; propagating_ < theories_.size() && !added; ++propagating_) {
      const size_t before = trail_.size();
      if (!theories_[propagating_]->Propagate(*this)) {
        conflict.swap(theoryConflict_);
        return false;
      }
      added = trail_.size() != before;
    }
    if (!added) return true;
  }
}

// Literals of the levels kept that stand above the cut (after a chronological backtrack) are
// placed again in their order.
void Cdcl::Backtrack(int level) {
  if (DecisionLevel() <= level) return;
  const size_t start = levelStarts_[level];
  kept_.clear();
  for (size_t i = trail_.size(); i-- > start;) {
    const int var = VarOf(trail_[i]);
    if (levels_[var] <= level) {
      kept_.push_back(trail_[i]);
      continue;
    }
    phases_[var] = values_[var];
    values_[var] = kUnassigned;
    litValues_[PositiveLit(var)] = litValues_[NegativeLit(var)] = 0;
    DropExplanation(var);
    Requeue(var);
  }
  trail_.resize(start);
  levelStarts_.resize(level);
  propagated_ = trail_.size();
  for (CdclTheory* theory : theories_) theory->Backtracked(static_cast<int>(trail_.size()));
  for (size_t i = kept_.size(); i-- > 0;) {
    trailIndex_[VarOf(kept_[i])] = static_cast<int>(trail_.size());
    trail_.push_back(kept_[i]);
  }
}

// An explanation asked of the theory lives as long as its literal stays assigned.
void Cdcl::DropExplanation(int var) {
  if (!explained_[var]) return;
  explained_[var] = 0;
  const uint32_t reason = reasons_[var];
  arena_[reason] |= kDeleted;
  wasted_ += kHeader + Size(reason);
  reasons_[var] = kNoReason;
}

// The literals that implied var, other than var's own; the theory is asked once and its answer
// kept as a clause. The pointer holds until the next explanation is made.
const Lit* Cdcl::ReasonLits(int var, uint32_t& size) {
  uint32_t reason = reasons_[var];
  if (reason == kTheoryReason) {
    explanation_.clear();
    explanation_.push_back(trail_[trailIndex_[var]]);
    std::vector<Lit> others;
    theories_[theoryOf_[var]]->Explain(*this, trail_[trailIndex_[var]], others);
    explanation_.insert(explanation_.end(), others.begin(), others.end());
    reason = Allocate(explanation_, kExplanation, 0);
    reasons_[var] = reason;
    explained_[var] = 1;
  }
  if (reason & kBinaryFlag) {
    binaryReason_ = reason & ~kBinaryFlag;
    size = 1;
    return &binaryReason_;
  }
  size = Size(reason) - 1;
  return Lits(reason) + 1;
}

// First-UIP learning. Precondition: some literal of the conflict lies on the current level.
void Cdcl::Analyse(const std::vector<Lit>& conflict, std::vector<Lit>& learnt, int& backLevel, uint32_t& glue) {
  learnt.assign(1, 0);
  int open = 0;
  Lit p = 0;
  int index = static_cast<int>(trail_.size()) - 1;
  const Lit* lits = conflict.data();
  uint32_t size = static_cast<uint32_t>(conflict.size());
  for (;;) {
    for (uint32_t k = 0; k < size; ++k) {
      const Lit q = lits[k];
      const int var = VarOf(q);
      if (seen_[var] || Level(var) == 0) continue;
      Bump(var);
      seen_[var] = 1;
      if (Level(var) >= DecisionLevel())
        ++open;
      else
        learnt.push_back(q);
    }
    while (!seen_[VarOf(trail_[index])] || Level(VarOf(trail_[index])) != DecisionLevel()) --index;
    p = trail_[index--];
    seen_[VarOf(p)] = 0;
    if (--open == 0) break;
    lits = ReasonLits(VarOf(p), size);
  }
  learnt[0] = Negation(p);

  // Literals implied by others of the clause are left out (recursive minimisation). Literals the
  // theory implied and has not explained yet count as decisions, to spare their explanation.
  uint32_t levels = 0;
  for (size_t i = 1; i < learnt.size(); ++i) levels |= LevelMask(VarOf(learnt[i]));
  toClear_.assign(learnt.begin(), learnt.end());
  size_t kept = 1;
  for (size_t i = 1; i < learnt.size(); ++i) {
    const uint32_t reason = reasons_[VarOf(learnt[i])];
    if (reason == kNoReason || reason == kTheoryReason || !Redundant(learnt[i], levels)) learnt[kept++] = learnt[i];
  }
  learnt.resize(kept);
  for (const Lit lit : toClear_) seen_[VarOf(lit)] = 0;

  backLevel = 0;
  if (learnt.size() > 1) {
    size_t highest = 1;
    for (size_t i = 2; i < learnt.size(); ++i)
      if (Level(VarOf(learnt[i])) > Level(VarOf(learnt[highest]))) highest = i;
    std::swap(learnt[1], learnt[highest]);
    backLevel = Level(VarOf(learnt[1]));
  }
  ++glueStamp_;
  glue = 0;
  for (const Lit lit : learnt) {
    const int level = Level(VarOf(lit));
    if (level >= static_cast<int>(glueStamps_.size())) glueStamps_.resize(level + 1, 0);
    if (glueStamps_[level] != glueStamp_) {
      glueStamps_[level] = glueStamp_;
      ++glue;
    }
  }
}

// Whether lit follows from other literals of the learnt clause (marked seen) through reasons.
bool Cdcl::Redundant(Lit lit, uint32_t levels) {
  analyseStack_.assign(1, lit);
  const size_t top = toClear_.size();
  while (!analyseStack_.empty()) {
    const int var = VarOf(analyseStack_.back());
    analyseStack_.pop_back();
    uint32_t size = 0;
    const Lit* lits = ReasonLits(var, size);
    for (uint32_t k = 0; k < size; ++k) {
      const Lit q = lits[k];
      const int other = VarOf(q);
      if (seen_[other] || Level(other) == 0) continue;
      const uint32_t reason = reasons_[other];
      if (reason == kNoReason || reason == kTheoryReason || !(LevelMask(other) & levels)) {
        for (size_t i = top; i < toClear_.size(); ++i) seen_[VarOf(toClear_[i])] = 0;
        toClear_.resize(top);
        return false;
      }
      seen_[other] = 1;
      analyseStack_.push_back(q);
      toClear_.push_back(q);
    }
  }
  return true;
}

// A long jump back is made a short one (chronological backtracking): the levels between would
// mostly be decided again just as they were. The learnt literal still goes on its own level.
void Cdcl::LearnAndAssert(const std::vector<Lit>& learnt, uint32_t glue, int backLevel) {
  Backtrack(DecisionLevel() - backLevel > kChronoJump ? DecisionLevel() - 1 : backLevel);
  if (learnt.size() == 1) {
    Assign(learnt[0], kNoReason, 0);
  } else if (learnt.size() == 2) {
    AddBinary(learnt[0], learnt[1]);
    Assign(learnt[0], kBinaryFlag | learnt[1], backLevel);
  } else {
    const ClauseRef c = Allocate(learnt, kLearnt, glue);
    Attach(c);
    learnts_.push_back(c);
    Assign(learnt[0], c, backLevel);
  }
}

void Cdcl::Bump(int var) {
  if ((activities_[var] += bump_) > 1e100) {
    for (double& activity : activities_) activity *= 1e-100;
    for (HeapEntry& entry : heap_) entry.Activity = activities_[entry.Var];
    bump_ *= 1e-100;
  }
  if (InHeap(var)) {
    heap_[heapIndex_[var]].Activity = activities_[var];
    HeapUp(heapIndex_[var]);
  }
}

void Cdcl::Requeue(int var) {
  if (!decision_[var]) nextOther_ = std::min(nextOther_, var);
  else if (!InHeap(var)) HeapInsert(var);
}

void Cdcl::DecayActivities() { bump_ /= kActivityDecay; }

void Cdcl::HeapInsert(int var) {
  heapIndex_[var] = static_cast<int>(heap_.size());
  heap_.push_back({activities_[var], var});
  HeapUp(heapIndex_[var]);
}

void Cdcl::HeapUp(int position) {
  const HeapEntry entry = heap_[position];
  while (position > 0) {
    const int parent = (position - 1) >> 1;
    if (heap_[parent].Activity >= entry.Activity) break;
    heap_[position] = heap_[parent];
    heapIndex_[heap_[position].Var] = position;
    position = parent;
  }
  heap_[position] = entry;
  heapIndex_[entry.Var] = position;
}

void Cdcl::HeapDown(int position) {
  const HeapEntry entry = heap_[position];
  const int size = static_cast<int>(heap_.size());
  for (;;) {
    int child = 2 * position + 1;
    if (child >= size) break;
    if (child + 1 < size && heap_[child + 1].Activity > heap_[child].Activity) ++child;
    if (heap_[child].Activity <= entry.Activity) break;
    heap_[position] = heap_[child];
    heapIndex_[heap_[position].Var] = position;
    position = child;
  }
  heap_[position] = entry;
  heapIndex_[entry.Var] = position;
}

int Cdcl::HeapPop() {
  const int top = heap_.front().Var;
  heapIndex_[top] = -1;
  const HeapEntry last = heap_.back();
  heap_.pop_back();
  if (!heap_.empty()) {
    heap_[0] = last;
    heapIndex_[last.Var] = 0;
    HeapDown(0);
  }
  return top;
}

int Cdcl::PickBranchVar() {
  while (!heap_.empty()) {
    const int var = HeapPop();
    if (values_[var] == kUnassigned) return var;
  }
  for (; nextOther_ < VarCount(); ++nextOther_)
    if (values_[nextOther_] == kUnassigned && !decision_[nextOther_]) return nextOther_;
  return -1;
}

// Keeps the tightest half of the learnt clauses (by glue, then length) and every clause of glue
// kKeptGlue or less. Runs at the root, where no clause is the reason of a literal that analysis
// reads.
void Cdcl::ReduceLearnts() {
  for (const Lit lit : trail_) {
    const int var = VarOf(lit);
    DropExplanation(var);
    reasons_[var] = kNoReason;
  }
  std::sort(learnts_.begin(), learnts_.end(), [&](ClauseRef a, ClauseRef b) {
    return arena_[a + 1] != arena_[b + 1] ? arena_[a + 1] < arena_[b + 1] : Size(a) < Size(b);
  });
  size_t kept = 0;
  for (size_t i = 0; i < learnts_.size(); ++i) {
    const ClauseRef c = learnts_[i];
    if (i < learnts_.size() / 2 || arena_[c + 1] <= kKeptGlue) {
      learnts_[kept++] = c;
    } else {
      arena_[c] |= kDeleted;
      wasted_ += kHeader + Size(c);
    }
  }
  learnts_.resize(kept);
  if (wasted_ * 2 > arena_.size()) {
    CollectGarbage();
    return;
  }
  for (std::vector<Watcher>& watchers : watches_)
    watchers.erase(std::remove_if(watchers.begin(), watchers.end(),
                                  [&](const Watcher& w) { return arena_[w.Clause] & kDeleted; }),
                   watchers.end());
}

// Moves the live clauses to a fresh arena and watches them again. At the root only.
void Cdcl::CollectGarbage() {
  std::vector<uint32_t> fresh;
  fresh.reserve(arena_.size() - wasted_);
  auto move = [&](std::vector<ClauseRef>& clauses) {
    for (ClauseRef& c : clauses) {
      const auto moved = static_cast<ClauseRef>(fresh.size());
      fresh.insert(fresh.end(), arena_.begin() + c, arena_.begin() + c + kHeader + Size(c));
      c = moved;
    }
  };
  move(originals_);
  move(learnts_);
  arena_.swap(fresh);
  wasted_ = 0;
  for (std::vector<Watcher>& watchers : watches_) watchers.clear();
  for (const ClauseRef c : originals_) Attach(c);
  for (const ClauseRef c : learnts_) Attach(c);
}

void Cdcl::NoteLongestTrail() {
  if (conflicts_ < trailPhasesAfter_ || trail_.size() <= longestTrail_) return;
  longestTrail_ = trail_.size();
  if (trailPhases_.empty()) trailPhases_.assign(values_.size(), kUnassigned);
  for (const Lit lit : trail_) trailPhases_[VarOf(lit)] = values_[VarOf(lit)];
}

Lit Cdcl::DecisionLit(int var) const {
  const int8_t phase = !trailPhases_.empty() && trailPhases_[var] != kUnassigned ? trailPhases_[var] : phases_[var];
  return phase == kTrue ? PositiveLit(var) : NegativeLit(var);
}

bool Cdcl::ShouldStop() { return stop_ && ++stopPolls_ % kPollsPerStopTest == 0 && stop_(); }

Cdcl::Result Cdcl::Solve(int64_t maxConflicts) {
  const int64_t lastConflict = maxConflicts < 0 ? INT64_MAX : conflicts_ + maxConflicts;
  if (unsatisfiable_) return Result::Unsatisfiable;
  Backtrack(0);
  std::vector<Lit> conflict, learnt;
  if (!PropagateAll(conflict)) {
    unsatisfiable_ = true;
    return Result::Unsatisfiable;
  }
  for (;;) {
    int64_t budget = static_cast<int64_t>(kRestartUnit * Luby(restarts_++));
    for (;;) {
      if (!PropagateAll(conflict)) {
        ++conflicts_;
        NoteLongestTrail();
        int highest = 0;
        for (const Lit lit : conflict) highest = std::max(highest, Level(VarOf(lit)));
        if (highest == 0) {
          Backtrack(0);
          unsatisfiable_ = true;
          return Result::Unsatisfiable;
        }
        Backtrack(highest);
        int backLevel = 0;
        uint32_t glue = 0;
        Analyse(conflict, learnt, backLevel, glue);
        LearnAndAssert(learnt, glue, backLevel);
        DecayActivities();
        --budget;
        if (!ShouldStop()) continue;  // a long run of conflicts is asked too
        Backtrack(0);
        return Result::Stopped;
      }
      if (ShouldStop()) {
        Backtrack(0);
        return Result::Stopped;
      }
      if (conflicts_ >= lastConflict) {
        Backtrack(0);
        return Result::OutOfConflicts;
      }
      if (budget <= 0) break;
      const int var = PickBranchVar();
      if (var < 0) {
        for (int v = 0; v < VarCount(); ++v) model_[v] = values_[v] == kTrue;
        Backtrack(0);
        return Result::Satisfiable;
      }
      levelStarts_.push_back(static_cast<int>(trail_.size()));
      Assign(DecisionLit(var), kNoReason, DecisionLevel());
    }
    Backtrack(0);
    if (conflicts_ >= nextReduce_) {
      nextReduce_ = conflicts_ + kReduceFirst + kReduceStep * ++reductions_;
      ReduceLearnts();
    }
  }
}

}  // namespace kabefuda::solve
