// Judging a problem: whether it has exactly one solution, several, or none; how much reasoning
// it needs; hints for a game in progress; and making new problems. The window and the tools
// use these and nothing else of the solver.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/Board.h"

namespace kabefuda::solve {

// The rule whose breach ended a line of reasoning, that drew a conclusion, or that a hint names.
enum class Rule : uint8_t { None, RoomCount, GreensSideBySide, YellowRunAcrossThreeRooms, YellowCutOff };

struct Limits {
  double TimeLimitSeconds = 0;                // 0: none
  // Grading a unique problem that plain reasoning leaves open tries every open cell again and
  // again; on a large board that needs search this could run for minutes after the verdict is
  // known, so grading gets this long of its own (0: as long as it takes).
  double GradingSeconds = 5;
  const std::atomic<bool>* Cancel = nullptr;  // honoured within 0.1 s
  std::function<void(int percent)> OnProgress;
};

enum class VerdictKind { Unique, Several, None, Stopped, BadBoard };
// The level of a problem with one solution: the weakest reasoning that decides every cell
// (solve/Grading.h says exactly what each allows). Search is beyond the three levels: reasoning
// with trial stops short, and only the complete search shows that the solution is the only one.
enum class Difficulty { Easy, Medium, Hard, Search };

// The level's name as the window shows it: a core source text (Japanese), translated there.
const char* LevelName(Difficulty level);

struct Verdict {
  VerdictKind Kind = VerdictKind::Stopped;
  std::vector<CellColour> Solution, OtherSolution;  // Rows*Cols, row-major
  std::vector<Cell> Differences;             // Several: cells where the two solutions differ
  std::vector<Cell> Conflict;                // None: where reasoning met the contradiction (may be empty)
  std::vector<Cell> FaultCells;              // BadBoard: cells of non-rectangular rooms / misplaced clues
  // Unique: the level. Past Limits::GradingSeconds (or when stopped while grading) the grade is
  // Search and Reason says so.
  Difficulty Grade = Difficulty::Search;
  int TrialSteps = 0;  // Hard: the cells decided by trial
  std::string Reason;  // why Stopped or BadBoard, or why grading stopped short
};

// board: walls and clues as the editor or the loader left them; rooms are read from the walls
// (the board's room numbers are not trusted) and cell states are ignored.
Verdict Judge(const Board& board, const Limits& limits = {});

enum class HintKind { WrongCell, Follows, NothingFollows, Solved, NoUniqueSolution };

struct Hint {
  HintKind Kind = HintKind::NothingFollows;
  Rule Reason = Rule::None;
  std::vector<Cell> Cells;
  CellColour Colour = csWhite;  // WrongCell: the right colour; Follows: the colour that follows
};

// board: the player's current colours (csGreen, csYellow, csWhite); verdict: Judge on the same
// problem.
Hint FindHint(const Board& board, const Verdict& verdict);

// A problem with a unique solution of rows x cols cells that plain reasoning solves (Easy or
// Medium): walls and clues on a cleared board. False when stopped (out is then unspecified).
bool Generate(int rows, int cols, uint64_t seed, Board& out, const Limits& limits = {});

// A problem of rows x cols cells (1 to MaxSide each) at the level asked (Easy, Medium or Hard),
// graded as Judge grades: walls and clues on a cleared board in out, and its verdict in verdict
// (Unique, the solution, the grade, which is always the level asked, and its trial steps).
// The same seed gives the same problem. False when stopped or when no problem at the level is
// found (out and verdict are then unspecified).
bool MakeProblem(int rows, int cols, Difficulty level, uint64_t seed, Board& out, Verdict& verdict,
                 const Limits& limits = {});

}  // namespace kabefuda::solve
