// composer suggest and composer redundant (see AdviceCommands.h).
#include "AdviceCommands.h"

#include <iostream>
#include <string>

#include "TextFormat.h"
#include "solve/NextClue.h"
#include "solve/RedundantClues.h"

namespace kabefuda::composer {

namespace {

constexpr int kBadInput = 2;

int Usage() {
  std::cerr << "usage: composer suggest FILE\n"
               "       composer redundant FILE\n";
  return kBadInput;
}

// The problem of the one file named, read by the program's rules; false, the reason said on
// standard error, when the file cannot be read or holds no puzzle text.
bool ReadProblem(const std::string& name, PuzzleTextContent& content) {
  std::string text, why;
  if (!ReadFile(name, text, why)) {
    std::cerr << name << ": cannot read the file: " << why << "\n";
    return false;
  }
  if (!ParsePuzzleText(text, content, why)) {
    std::cerr << name << ": not a puzzle text: " << why << "\n";
    return false;
  }
  return true;
}

// The exit status for a problem the advice could not be given on: 2 when the walls or clues are
// no problem, 1 otherwise; the reason goes to standard error.
int Refuse(const std::string& name, solve::VerdictKind kind, const std::string& reason) {
  std::cerr << name << ": " << reason << "\n";
  return kind == solve::VerdictKind::BadBoard ? kBadInput : 1;
}

}  // namespace

int SuggestNextClue(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::string name = argv[2];
  PuzzleTextContent content;
  if (!ReadProblem(name, content)) return kBadInput;
  const solve::NextClue next = solve::ProposeNextClue(*content.Grid);
  if (!next.Found) return Refuse(name, next.Kind, next.Reason);
  std::cout << next.Clue.Room.Row << " " << next.Clue.Room.Col << " " << next.Clue.Number << " " << next.NewlySettled
            << "\n";
  return 0;
}

int ListRedundantClues(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::string name = argv[2];
  PuzzleTextContent content;
  if (!ReadProblem(name, content)) return kBadInput;
  const solve::RedundantClues redundant = solve::FindRedundantClues(*content.Grid);
  if (redundant.Kind != solve::VerdictKind::Unique || !redundant.Complete)
    return Refuse(name, redundant.Kind, redundant.Reason);
  if (redundant.Removable.empty()) std::cout << "none\n";
  for (const solve::ClueOnBoard& clue : redundant.Removable)
    std::cout << clue.Room.Row << " " << clue.Room.Col << " " << clue.Number << "\n";
  return 0;
}

}  // namespace kabefuda::composer
