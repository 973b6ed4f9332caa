// composer: composes problems for the puzzle and checks puzzle files.
//
//   composer compose ROWS COLS SEED PROBLEM [SOLUTION] [--plain] [--trial N] [--greens PCT] [--keep PCT]
//       composes a problem with a unique solution that reasoning finds and writes it, and its
//       solution as a saved game, in the puzzle text format. --plain: no trial at all; --trial N:
//       at most N cells left to trial; --greens: share of green cells aimed at; --keep: share of
//       rooms that keep their clue at least
//   composer check FILE...        solves each file and reports uniqueness and the reasoning needed;
//                                 a saved game's moves are replayed by the move rules
//   composer solution FILE OUT [SECONDS]          writes FILE's unique solution as a saved game
//   composer progress FILE OUT PERCENT SECONDS    writes a game with PERCENT of the cells decided,
//                                                 in the order reasoning decides them
//   composer lines FILE           prints the problem's lines as C++ string literals
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Generator.h"
#include "MoveCheck.h"
#include "Puzzle.h"
#include "Solver.h"
#include "TextFormat.h"

using namespace kabefuda;
using namespace kabefuda::composer;

namespace {

constexpr int kSolutionSeconds = 600;

int Usage() {
  std::cerr << "usage: composer compose ROWS COLS SEED PROBLEM [SOLUTION] [--plain] [--trial N] [--greens PCT]"
               " [--keep PCT]\n"
               "       composer check FILE...\n"
               "       composer solution FILE OUT [SECONDS]\n"
               "       composer progress FILE OUT PERCENT SECONDS\n"
               "       composer lines FILE\n";
  return 2;
}

bool ReadFile(const std::string& name, std::string& text) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

bool WriteFile(const std::string& name, const std::string& text) {
  std::ofstream out(name, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

bool LoadPuzzle(const std::string& name, PuzzleTextContent& content, Puzzle& puzzle) {
  std::string text, why;
  if (!ReadFile(name, text)) {
    std::cerr << name << ": cannot read\n";
    return false;
  }
  if (!ParsePuzzleText(text, content, why) || !PuzzleFromBoard(*content.Grid, puzzle, why)) {
    std::cerr << name << ": " << why << "\n";
    return false;
  }
  return true;
}

std::string ProblemText(const Puzzle& puzzle, const std::vector<TMove>* moves = nullptr, int seconds = 0) {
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
  options.Rows = std::atoi(argv[2]);
  options.Cols = std::atoi(argv[3]);
  options.Seed = std::strtoull(argv[4], nullptr, 10);
  const std::string problemName = argv[5];
  std::string solutionName;
  for (int i = 6; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--plain")
      options.TrialBudget = 0;
    else if (arg == "--trial" && i + 1 < argc)
      options.TrialBudget = std::atoi(argv[++i]);
    else if (arg == "--greens" && i + 1 < argc)
      options.GreenPercent = std::atoi(argv[++i]);
    else if (arg == "--keep" && i + 1 < argc)
      options.KeepCluePercent = std::atoi(argv[++i]);
    else if (solutionName.empty() && arg.rfind("--", 0) != 0)
      solutionName = arg;
    else
      return Usage();
  }
  if (options.Rows < 1 || options.Rows > MaxSide || options.Cols < 1 || options.Cols > MaxSide) return Usage();
  Composition result;
  if (!Compose(options, result, &std::cerr)) {
    std::cerr << "no problem found in " << options.MaxAttempts << " attempts\n";
    return 1;
  }
  PrintReport(problemName, result.Problem, result.Report);
  if (!WriteFile(problemName, ProblemText(result.Problem))) return 1;
  if (!solutionName.empty()) {
    const std::vector<TMove> moves = MovesInReadingOrder(result.Problem, result.Solution);
    if (!WriteFile(solutionName, ProblemText(result.Problem, &moves, kSolutionSeconds))) return 1;
  }
  return 0;
}

int Check(int argc, char** argv) {
  int status = 0;
  for (int i = 2; i < argc; ++i) {
    PuzzleTextContent content;
    Puzzle puzzle;
    if (!LoadPuzzle(argv[i], content, puzzle)) {
      status = 1;
      continue;
    }
    const SolveReport report = Solver(puzzle).Solve();
    PrintReport(argv[i], puzzle, report);
    if (report.Solutions != 1) status = 1;
    if (!content.HasGame) continue;
    Colouring colours;
    int refused = -1;
    if (!ReplayMoves(puzzle, content.Moves, colours, &refused)) {
      std::cout << "  move " << refused + 1 << " of " << content.Moves.size() << " is refused\n";
      status = 1;
      continue;
    }
    int decided = 0, wrong = 0;
    for (int v = 0; v < puzzle.CellCount(); ++v) {
      if (colours[v] == kUnknown) continue;
      ++decided;
      if (report.Solutions == 1 && colours[v] != report.Solution[v]) ++wrong;
    }
    std::cout << "  saved game: " << content.Moves.size() << " moves replay, " << content.Seconds << " s, " << decided
              << " cells decided, " << wrong << " differ from the solution\n";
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
  const int seconds = argc > 4 ? std::atoi(argv[4]) : kSolutionSeconds;
  const std::vector<TMove> moves = MovesInReadingOrder(puzzle, report.Solution);
  return WriteFile(argv[3], PuzzleText(*content.Grid, &moves, seconds)) ? 0 : 1;
}

int WriteProgress(int argc, char** argv) {
  if (argc < 6) return Usage();
  PuzzleTextContent content;
  Puzzle puzzle;
  if (!LoadPuzzle(argv[2], content, puzzle)) return 1;
  const SolveReport report = Solver(puzzle).Solve();
  if (report.Solutions != 1 || !report.ByReasoning) {
    PrintReport(argv[2], puzzle, report);
    return 1;
  }
  const size_t count = puzzle.CellCount() * static_cast<size_t>(std::atoi(argv[4])) / 100;
  const std::vector<int> cells(report.DeductionOrder.begin(),
                               report.DeductionOrder.begin() + std::min(count, report.DeductionOrder.size()));
  const std::vector<TMove> moves = MovesForCells(puzzle, report.Solution, cells);
  return WriteFile(argv[3], PuzzleText(*content.Grid, &moves, std::atoi(argv[5]))) ? 0 : 1;
}

int PrintLines(int argc, char** argv) {
  if (argc < 3) return Usage();
  PuzzleTextContent content;
  Puzzle puzzle;
  if (!LoadPuzzle(argv[2], content, puzzle)) return 1;
  for (const std::string& line : PuzzleLines(*content.Grid)) std::cout << "      \"" << line << "\",\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  if (command == "compose") return Compose(argc, argv);
  if (command == "check") return Check(argc, argv);
  if (command == "solution") return WriteSolution(argc, argv);
  if (command == "progress") return WriteProgress(argc, argv);
  if (command == "lines") return PrintLines(argc, argv);
  return Usage();
}
