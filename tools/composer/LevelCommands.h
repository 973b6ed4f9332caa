// The composer's level commands: making a problem at a level and grading problem files, by the
// levels of solve/Grading.h.
//
//   composer make ROWS COLS --level easy|medium|hard [--seed N]
//       prints a new problem at the level in the puzzle text format (a fresh seed when none is
//       given; the seed used goes to standard error)
//   composer grade FILE...
//       prints one line per file: its level ("easy", "medium", "hard"), or "beyond hard (search
//       needed)", or the verdict when it has no unique solution ("several solutions", "no
//       solution", "undecided (REASON)"); exits 1 when any file has no level
#pragma once

#include <string>

#include "solve/Judge.h"

namespace kabefuda::composer {

int MakeAtLevel(int argc, char** argv);
int GradeFiles(int argc, char** argv);

// A unique problem's grade in the words of the composer's check: the level and what it takes.
std::string GradeText(const solve::Verdict& verdict);

}  // namespace kabefuda::composer
