// The composer's advice on a problem being drawn, for scripts:
//
//   composer suggest FILE
//       prints one line "ROW COLUMN NUMBER SETTLED": the room (its top-left cell, 1-based) and
//       the number that settles the most open cells while a solution stays, and SETTLED, the
//       cells that number newly settles (open before it, settled after it); exits 1 with the
//       reason on standard error when the problem has one solution, none, or no number settles
//       another cell
//   composer redundant FILE
//       prints one line "ROW COLUMN NUMBER" for each clue whose removal alone keeps the solution
//       unique, in reading order of the rooms, or the single word "none"; exits 1 with the
//       reason on standard error when the problem does not have exactly one solution
//
// Both read FILE through the program's bounded reader and exit 2, with the reason on standard
// error, on a usage error or a file that is no problem; nothing but the answer goes to standard
// output.
#pragma once

namespace kabefuda::composer {

int SuggestNextClue(int argc, char** argv);
int ListRedundantClues(int argc, char** argv);

}  // namespace kabefuda::composer
