// composer: composes problems for the puzzle and checks puzzle files.
//
//   composer compose ROWS COLS SEED PROBLEM [SOLUTION] [--plain] [--trial N] [--greens PCT] [--keep PCT]
//       composes a problem with a unique solution that reasoning finds and writes it, and its
//       solution as a saved game, in the puzzle text format. --plain: no trial at all; --trial N:
//       at most N cells left to trial; --greens: share of green cells aimed at; --keep: share of
//       rooms that keep their clue at least
//   composer check FILE... [--time-limit SECONDS]
//                                 judges each file: one line per file holding "unique solution",
//                                 "several solutions", "no solution" or "undecided (REASON)", and
//                                 the reasoning needed; a saved game's moves are replayed too.
//                                 SECONDS: above 0, at most a day; anything else is a usage error
//
// Files are read as the program reads them (files/FileBytes.h): regular files only, never waiting
// on a pipe, at most 16 MiB; and written as it writes them: atomically, regular files only (a
// device, a pipe or a link to one is refused). Numbers are read whole within their ranges (ROWS
// and COLS 1 to 126, SEED 0 to 2^64 - 1, PCT and PERCENT 0 to 100, N 0 to 126 * 126, SECONDS of a
// saved game 0 to 999999; Arguments.h); output lost on standard output ends with status 1.
//   composer solution FILE OUT [SECONDS]          writes FILE's unique solution as a saved game
//   composer progress FILE OUT PERCENT SECONDS    writes a game with PERCENT of the cells decided,
//                                                 in the order reasoning decides them
//   composer lines FILE           prints the problem's lines as C++ string literals
//   composer facts FILE           prints the problem as facts for the answer-set encoding in bench/
//   composer bench-boards DIR     writes the benchmark boards (bench/boards)
//   composer make, composer grade (LevelCommands.h)
//   composer suggest, composer redundant (AdviceCommands.h)
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "AdviceCommands.h"
#include "Arguments.h"
#include "BenchBoards.h"
#include "LevelCommands.h"
#include "MoveCheck.h"
#include "TextFormat.h"
#include "files/FileBytes.h"
#include "play/PlayClock.h"
#include "solve/Generator.h"
#include "solve/Judge.h"
#include "solve/Puzzle.h"
#include "solve/Solver.h"
#include "solve/YellowRunRule.h"

using namespace kabefuda;
using namespace kabefuda::composer;
using namespace kabefuda::solve;

namespace {

constexpr int kSolutionSeconds = 600;
constexpr double kMaxTimeLimitSeconds = 24 * 60 * 60;
// The most cells --trial can leave: every cell of the largest board.
constexpr uint64_t kMaxTrialCells = static_cast<uint64_t>(MaxSide) * MaxSide;

int Usage() {
  std::cerr << "usage: composer compose ROWS COLS SEED PROBLEM [SOLUTION] [--plain] [--trial N] [--greens PCT]"
               " [--keep PCT]\n"
               "       composer check FILE... [--time-limit SECONDS]\n"
               "       composer solution FILE OUT [SECONDS]\n"
               "       composer progress FILE OUT PERCENT SECONDS\n"
               "       composer lines FILE\n"
               "       composer facts FILE\n"
               "       composer bench-boards DIR\n"
               "       composer make ROWS COLS --level easy|medium|hard [--seed N]\n"
               "       composer grade FILE...\n"
               "       composer suggest FILE\n"
               "       composer redundant FILE\n";
  return 2;
}

// The seconds of --time-limit: a positive, finite number of seconds up to a day, written whole
// (no trailing characters); nothing for anything else.
std::optional<double> TimeLimitOf(const std::string& text) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const double seconds = std::strtod(text.c_str(), &end);
  if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(seconds)) return std::nullopt;
  if (seconds <= 0 || seconds > kMaxTimeLimitSeconds) return std::nullopt;
  return seconds;
}

// Writes a whole file atomically, as the program does; a failure is said with its reason.
bool WriteFile(const std::string& name, const std::string& text) {
  std::string error;
  if (WriteFileAtomically(name, text, error)) return true;
  std::cerr << "composer: cannot write " << error << "\n";
  return false;
}

bool LoadPuzzle(const std::string& name, PuzzleTextContent& content, Puzzle& puzzle) {
  std::string text, why;
  if (!ReadFile(name, text, why)) {
    std::cerr << name << ": cannot read: " << why << "\n";
    return false;
  }
  if (!ParsePuzzleText(text, content, why) || !PuzzleFromBoard(*content.Grid, puzzle, why)) {
    std::cerr << name << ": " << why << "\n";
    return false;
  }
  return true;
}

std::string ProblemText(const Puzzle& puzzle, const std::vector<Move>* moves = nullptr, int seconds = 0) {
  auto board = std::make_unique<Board>();
  BoardFromPuzzle(puzzle, *board);
  return PuzzleText(*board, moves, seconds);
}

void PrintReport(const std::string& name, const Puzzle& puzzle, const SolveReport& report) {
  int clues = 0;
  for (const RoomRect& room : puzzle.Rooms) clues += room.Clue != kNoClue ? 1 : 0;
  std::cout << name << ": " << puzzle.Rows << " x " << puzzle.Cols << ", " << puzzle.Rooms.size() << " rooms, "
            << clues << " clues; ";
  if (report.Solutions == 0)
    std::cout << (report.SearchComplete ? "no solution" : "undecided (search limit)");
  else if (report.Solutions == 1)
    std::cout << "unique solution";
  else
    std::cout << "several solutions";
  std::cout << "; " << (report.WithoutTrial ? "plain reasoning suffices"
                        : report.ByReasoning ? "reasoning with " + std::to_string(report.TrialDeductions) + " trial steps"
                                             : "reasoning decides " + std::to_string(report.DecidedByReasoning) + " of " +
                                                   std::to_string(puzzle.CellCount()) + " cells")
            << "\n";
}

int Compose(int argc, char** argv) {
  if (argc < 6) return Usage();
  ComposeOptions options;
  std::string refusal;
  const auto rows = WholeNumberFor("ROWS", argv[2], 1, MaxSide, refusal);
  const auto cols = WholeNumberFor("COLS", argv[3], 1, MaxSide, refusal);
  const auto seed = WholeNumberFor("SEED", argv[4], 0, UINT64_MAX, refusal);
  if (!rows || !cols || !seed) return UsageSaying(Usage, refusal);
  options.Rows = static_cast<int>(*rows);
  options.Cols = static_cast<int>(*cols);
  options.Seed = *seed;
  const std::string problemName = argv[5];
  std::string solutionName;
  for (int i = 6; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto valueOf = [&](int& field, uint64_t high) {
      if (i + 1 >= argc) return false;
      const auto value = WholeNumberFor(arg, argv[++i], 0, high, refusal);
      if (value) field = static_cast<int>(*value);
      return value.has_value();
    };
    if (arg == "--plain") {
      options.TrialBudget = 0;
    } else if (arg == "--trial" || arg == "--greens" || arg == "--keep") {
      int& field = arg == "--trial" ? options.TrialBudget : arg == "--greens" ? options.GreenPercent : options.KeepCluePercent;
      if (!valueOf(field, arg == "--trial" ? kMaxTrialCells : 100))
        return refusal.empty() ? Usage() : UsageSaying(Usage, refusal);
    } else if (solutionName.empty() && arg.rfind("--", 0) != 0) {
      solutionName = arg;
    } else {
      return Usage();
    }
  }
  Composition result;
  if (!Compose(options, result, &std::cerr)) {
    std::cerr << "no problem found in " << options.MaxAttempts << " attempts\n";
    return 1;
  }
  PrintReport(problemName, result.Problem, result.Report);
  if (!WriteFile(problemName, ProblemText(result.Problem))) return 1;
  if (!solutionName.empty()) {
    const std::vector<Move> moves = MovesInReadingOrder(result.Problem, result.Solution);
    if (!WriteFile(solutionName, ProblemText(result.Problem, &moves, kSolutionSeconds))) return 1;
  }
  return 0;
}

// The verdict in the words the check promises: exactly one of "unique solution", "several
// solutions", "no solution" or "undecided (REASON)".
std::string VerdictText(const Verdict& verdict) {
  switch (verdict.Kind) {
    case VerdictKind::Unique:
      return "unique solution; " + GradeText(verdict);
    case VerdictKind::Several:
      return "several solutions; " + std::to_string(verdict.Differences.size()) + " cells differ between two";
    case VerdictKind::None:
      return "no solution";
    case VerdictKind::Stopped:
      return "undecided (" + verdict.Reason + ")";
    case VerdictKind::BadBoard:
      return "undecided (" + verdict.Reason + ", " + std::to_string(verdict.FaultCells.size()) + " cells)";
  }
  return "undecided (unknown verdict)";
}

void ReportSavedGame(const PuzzleTextContent& content, const Verdict& verdict) {
  Puzzle puzzle;
  std::string why;
  auto board = std::make_unique<Board>();
  board->CopyInUseFrom(*content.Grid);
  if (!PuzzleFromBoard(*board, puzzle, why)) return;
  Colouring colours;
  int refused = -1;
  if (!ReplayMoves(puzzle, content.Moves, colours, &refused)) {
    std::cout << "  move " << refused + 1 << " of " << content.Moves.size() << " is refused\n";
    return;
  }
  int decided = 0, wrong = 0;
  for (int v = 0; v < puzzle.CellCount(); ++v) {
    if (colours[v] == csWhite) continue;
    ++decided;
    if (verdict.Kind == VerdictKind::Unique && colours[v] != (verdict.Solution[v] == csGreen ? csGreen : csYellow))
      ++wrong;
  }
  std::cout << "  saved game: " << content.Moves.size() << " moves replay, " << content.Seconds << " s, " << decided
            << " cells decided, " << wrong << " differ from the solution\n";
}

int Check(int argc, char** argv) {
  Limits limits;
  std::vector<std::string> files;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--time-limit") {
      const std::optional<double> seconds = i + 1 < argc ? TimeLimitOf(argv[++i]) : std::nullopt;
      if (!seconds) {
        std::cerr << "composer: --time-limit takes a number of seconds above 0, up to " << kMaxTimeLimitSeconds
                  << " (a day)\n";
        return Usage();
      }
      limits.TimeLimitSeconds = *seconds;
    } else if (arg.rfind("--", 0) == 0)
      return Usage();
    else
      files.push_back(arg);
  }
  if (files.empty()) return Usage();
  int status = 0;
  for (const std::string& name : files) {
    PuzzleTextContent content;
    if (!ReadPuzzleFileOrSayWhy(name, content)) {
      status = 1;
      continue;
    }
    const Verdict verdict = Judge(*content.Grid, limits);
    std::cout << name << ": " << content.Grid->Rows << " x " << content.Grid->Cols << "; " << VerdictText(verdict)
              << "\n";
    if (verdict.Kind != VerdictKind::Unique) status = 1;
    if (content.HasGame) ReportSavedGame(content, verdict);
  }
  return status;
}

int WriteSolution(int argc, char** argv) {
  if (argc < 4) return Usage();
  PuzzleTextContent content;
  Puzzle puzzle;
  if (!LoadPuzzle(argv[2], content, puzzle)) return 1;
  const SolveReport report = Solver(puzzle).Solve();
  if (report.Solutions != 1) {
    PrintReport(argv[2], puzzle, report);
    return 1;
  }
  // The time a saved game holds: its six-digit field's range, as the program's clock.
  std::string refusal;
  const auto seconds = argc > 4 ? WholeNumberFor("SECONDS", argv[4], 0, MaxPlaySeconds, refusal) : kSolutionSeconds;
  if (!seconds) return UsageSaying(Usage, refusal);
  const std::vector<Move> moves = MovesInReadingOrder(puzzle, report.Solution);
  return WriteFile(argv[3], PuzzleText(*content.Grid, &moves, static_cast<int>(*seconds))) ? 0 : 1;
}

int WriteProgress(int argc, char** argv) {
  if (argc < 6) return Usage();
  std::string refusal;
  const auto percent = WholeNumberFor("PERCENT", argv[4], 0, 100, refusal);
  const auto seconds = WholeNumberFor("SECONDS", argv[5], 0, MaxPlaySeconds, refusal);
  if (!percent || !seconds) return UsageSaying(Usage, refusal);
  PuzzleTextContent content;
  Puzzle puzzle;
  if (!LoadPuzzle(argv[2], content, puzzle)) return 1;
  const SolveReport report = Solver(puzzle).Solve();
  if (report.Solutions != 1 || !report.ByReasoning) {
    PrintReport(argv[2], puzzle, report);
    return 1;
  }
  const size_t count = puzzle.CellCount() * static_cast<size_t>(*percent) / 100;
  const std::vector<int> cells(report.DeductionOrder.begin(),
                               report.DeductionOrder.begin() + std::min(count, report.DeductionOrder.size()));
  const std::vector<Move> moves = MovesForCells(puzzle, report.Solution, cells);
  return WriteFile(argv[3], PuzzleText(*content.Grid, &moves, static_cast<int>(*seconds))) ? 0 : 1;
}

// The rules' facts for an answer-set solver, for the comparison in bench/: cells, rooms, clues
// and the lines that must hold a green (see YellowRunRule.h).
int PrintFacts(int argc, char** argv) {
  if (argc < 3) return Usage();
  PuzzleTextContent content;
  Puzzle puzzle;
  if (!LoadPuzzle(argv[2], content, puzzle)) return 1;
  std::ostringstream out;
  for (int v = 0; v < puzzle.CellCount(); ++v)
    out << "cell(" << v / puzzle.Cols << "," << v % puzzle.Cols << "," << puzzle.RoomOf[v] << ").\n";
  for (size_t k = 0; k < puzzle.Rooms.size(); ++k)
    if (puzzle.Rooms[k].Clue != kNoClue) out << "clue(" << k << "," << puzzle.Rooms[k].Clue << ").\n";
  const SpanLineTable lines = SpanLineTableOf(puzzle);
  for (int l = 0; l < lines.Count(); ++l)
    for (int v : lines.Cells[l]) out << "linecell(" << l << "," << v / puzzle.Cols << "," << v % puzzle.Cols << ").\n";
  std::cout << out.str();
  return 0;
}

// The benchmark boards (see BenchBoards.h), one file each, named on the error stream.
int WriteBenchBoards(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string dir = argv[2];
  // An empty name would make every board's name begin with "/": the root is never meant.
  if (std::string refusal; !IsFolder(dir, refusal)) return UsageSaying(Usage, refusal);
  const bool made = MakeBenchBoards([&](const std::string& stem, const Puzzle& board) {
    const std::string name = dir + "/" + stem + ".txt";
    std::cerr << name << "\n";
    return WriteFile(name, ProblemText(board));
  });
  return made ? 0 : 1;
}

int PrintLines(int argc, char** argv) {
  if (argc < 3) return Usage();
  PuzzleTextContent content;
  Puzzle puzzle;
  if (!LoadPuzzle(argv[2], content, puzzle)) return 1;
  for (const std::string& line : PuzzleLines(*content.Grid)) std::cout << "      \"" << line << "\",\n";
  return 0;
}

int RunCommand(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  if (command == "compose") return Compose(argc, argv);
  if (command == "check") return Check(argc, argv);
  if (command == "solution") return WriteSolution(argc, argv);
  if (command == "progress") return WriteProgress(argc, argv);
  if (command == "lines") return PrintLines(argc, argv);
  if (command == "facts") return PrintFacts(argc, argv);
  if (command == "bench-boards") return WriteBenchBoards(argc, argv);
  if (command == "make") return MakeAtLevel(argc, argv);
  if (command == "grade") return GradeFiles(argc, argv);
  if (command == "suggest") return SuggestNextClue(argc, argv);
  if (command == "redundant") return ListRedundantClues(argc, argv);
  return Usage();
}

}  // namespace

// Whatever a command printed must have reached standard output: output lost (a full disk,
// /dev/full) is a failure, said on standard error.
int main(int argc, char** argv) { return StatusAfterOutput(RunCommand(argc, argv)); }
