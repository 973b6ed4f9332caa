// Stages 4 and 5 of the maker judge clue removals one after another, each on the problem as the
// ones before left it. A judgement reasons only near its room (DecidedNearRoom and its like), so
// it reads the clues of the rooms near it and no others: one made while the removals before it
// were still being decided holds as long as none of those that went ahead lies near its room.
// JudgeInOrder makes the judgements ahead on a few threads, each on its own copy of the problem,
// and hands them over in order; a judgement that a removal near it has made stale is made again
// on the problem as it now stands. Every verdict handed over is the one judging in order gives,
// so the problems made are the same, seed for seed.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "solve/Puzzle.h"
#include "solve/Solver.h"

namespace kabefuda::solve::composing {

// Threads at most, the caller's own included: beyond this the judgements mostly wait for each
// other (a removal near one stales it) and the machine's other work would feel it.
constexpr unsigned kMaxJudgingThreads = 8;
// Boards with fewer cells are judged on the caller's thread alone: there a judgement takes less
// than starting the threads (the puzzle of the day, 17 x 17, took 1.6 ms longer with them).
constexpr int kCellsForThreads = 1024;

// The threads, the caller's own included, that judge ahead on p: as many as the cores the process
// may run on, up to kMaxJudgingThreads, and one on a small board.
unsigned JudgingThreads(const Puzzle& p);

// What the caller did with a verdict.
enum class Committed {
  Unchanged,     // the problem is as it was (the clue stays)
  RoomChanged,   // the room's clue changed: judgements of rooms near it are stale
  AllChanged,    // clues changed anywhere (clues given back): every judgement ahead is stale
  Finished,      // the room was not taken, and no more are wanted
};

// Whether a change to room `changed`'s clue may alter a judgement that reasons near room
// `judged`: whether the room lies within reach of the cells reasoned over again.
bool MayAlterJudgement(const Puzzle& p, int changed, int judged);

// For rooms[first], rooms[first + 1], ... in turn: verdict = judge(copy, solver, room) on a copy
// of p whose clues are p's as the earlier commits left them (judge may change the copy's clues
// and must put them back; solver reasons on the copy with the rules given), then
// commit(index, room, verdict), which may change p's clues and says how. Returns the index of
// the room whose commit said Finished, or rooms.size() when every room was committed.
// An exception thrown by commit (a stop) or by judge ends the judging and is passed on.
using JudgeFunction = std::function<int(Puzzle& copy, const Solver& solver, int room)>;
using CommitFunction = std::function<Committed(size_t index, int room, int verdict)>;
size_t JudgeInOrder(Puzzle& p, Rules rules, const std::vector<int>& rooms, size_t first, const JudgeFunction& judge,
                    const CommitFunction& commit);

}  // namespace kabefuda::solve::composing
