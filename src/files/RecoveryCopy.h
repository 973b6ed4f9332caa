// The recovery copy of unsaved work: a few header lines that say what the work is and where it
// belongs, then the work itself in the program's own puzzle text (files/PuzzleText.h).
//
//   KabefudaRecovery 1
//   kind game                                  game: a game with its moves and seconds;
//   name Kabefuda010                           problem: a problem being drawn
//   folder /home/me/puzzles                    the folder of the file on show: records, answers
//   records /home/me/puzzles/RecKabefuda.txt   the records file read, empty when none was (a
//                                              restore reads the folder's own, never this path)
//   filter 1                                   the save dialog's filter for the problem's size
//   hint 0                                     1: a hint was shown in the game (no record then);
//                                              2: the solution was shown (no answer file either)
//      3   3                                   the puzzle text, as a saved game or a problem
//   +---+-+
//   ...
//
// Lines end in CR LF like every file of the program. A header value is bytes; a byte below 32,
// "%" and DEL are written as "%" and two hexadecimal digits, so a value is always one line. The
// hint line came later: a copy without it is read as one without a hint; its value 2 later still.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/DecodedPuzzle.h"
#include "board/UserText.h"

namespace kabefuda {

enum class RecoveryKind { Game, Problem };

struct RecoveryHeader {
  RecoveryKind Kind = RecoveryKind::Game;
  std::string Name;
  std::string Folder;
  std::string RecordsFile;
  int FilterIndex = 1;
  bool HintUsed = false;
  // The solution was shown during the game; a hint counts as used then too.
  bool SolutionShown = false;
};

// The whole copy: the header, then puzzleText (ProblemTextOf or GameTextOf, lines ended by CR LF).
std::string RecoveryCopyText(const RecoveryHeader& header, std::string_view puzzleText);

struct RecoveryCopy {
  RecoveryHeader Header;
  // A game: decoded as an opened saved game is (rooms built, moves and seconds read). A problem
  // being drawn: size, walls and clues only, since its rooms need not be finished yet.
  std::unique_ptr<DecodedPuzzle> Puzzle;
};

struct RecoveryDecoding {
  std::unique_ptr<RecoveryCopy> Copy;  // null when refused
  std::string Refusal;                 // why, in the words every damaged file is refused with
};

inline constexpr const char* MsgNotARecoveryCopy = KABEFUDA_TRANSLATE_NOOP("Core", "復元用の控えとして読めません");

// Decodes a recovery copy whole. A header that is not one of this program's is refused with
// MsgNotARecoveryCopy; the puzzle text behind it is refused as any file of its kind would be, and
// a game without its moves section as a picture cut short.
RecoveryDecoding DecodeRecoveryCopy(std::string_view bytes);

// Decodes the lines of a problem that is still being drawn: the size, the picture and clue digits
// are checked as for any file, rooms are not built (RoomNo 0 everywhere, RoomCount 0).
PuzzleDecoding DecodeProblemDraft(std::vector<std::string> lines);

}  // namespace kabefuda
