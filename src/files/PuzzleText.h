// The puzzle text: one plain-text form for a problem, a saved game and an answer file.
//
//      3   3        header: Rows and Cols, 4 characters each
//   +---+-+         the picture: one character per grid entry, so a character's line and
//   |1  |1|         position are its doubled coordinates. Cells hold their clue character,
//   |   | |         edges a blank (thin) or "|"/"-" (thick; any non-blank reads as thick),
//   |   | |         corners follow the corner rule and are never read back.
//   +---+ |
//   |1  | |
//   +---+-+
//      2     75     saved game only: move count (4) and seconds (6),
//   1   1   2       then one line per move: kind, row (4), column (4)
//   0   2   2
//
// Written with CR LF; read with CR LF, CR or LF. Bytes throughout, one byte per character.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/Board.h"
#include "play/MoveHistory.h"
#include "board/UserText.h"

namespace kabefuda {

// The whole text of a problem: header and picture.
std::string ProblemTextOf(const Board& board);
// The whole text of a saved game: the problem, then the section with the moves and the seconds.
std::string GameTextOf(const Board& board, std::span<const Move> moves, int32_t seconds);

// The character written at a corner entry (r, c), both even.
char CornerCharacter(const Board& board, int r, int c);

// Splits bytes into lines at CR LF, CR or LF. A break at the very end makes no extra line.
// A UTF-8 byte-order mark at the start, which text editors add, is not part of the first line.
std::vector<std::string> SplitLines(std::string_view bytes);

struct NumberScan {
  int32_t Value;  // 0 when no digit follows the blanks; held at INT32_MAX when larger
  // 1-based position of the first character after the digits, 0 when the text ends right after
  // them; with no digits, the first non-blank character's position (one past the end if none).
  int Position;
};

// Skips leading blanks and reads the decimal digits that follow.
NumberScan ReadNumber(std::string_view text);

// What is left of text after ReadNumber reported position: the number and the one character
// behind it are removed; position 0 removes nothing.
std::string_view CutAfterNumber(std::string_view text, int position);

// The header's two numbers: Rows at the start of the line, Cols from the sixth character on.
struct HeaderSize {
  int32_t Rows;
  int32_t Cols;
};
HeaderSize ReadHeader(std::string_view line);

// Reads the picture into a board of the header's size: interior edge states and cell clue
// characters (after ClearBoard). Precondition: the lines were checked by CheckPuzzleText.
void ReadPicture(const std::vector<std::string>& lines, Board& board);

// Whether the text holds a saved-game section: more lines than the header and the picture of a
// board with that many rows.
bool HasSavedGameSection(const std::vector<std::string>& lines, int rows);

// The saved-game section.
struct SavedGame {
  int32_t MoveCount = 0;
  int32_t Seconds = 0;
  std::vector<Move> Moves;  // as written; kinds and cells not checked against the board
};
// Reads at most MoveHistory::Capacity moves: no game of this program holds more.
// Precondition: HasSavedGameSection(lines, rows).
SavedGame ReadSavedGame(const std::vector<std::string>& lines, int rows);

inline constexpr const char* MsgBadSize = KABEFUDA_TRANSLATE_NOOP("Core", "盤の大きさが正しくありません（縦横とも1～126）");
inline constexpr const char* MsgPictureTooShort = KABEFUDA_TRANSLATE_NOOP("Core", "盤面の行が足りません");
inline constexpr const char* MsgPictureLineTooShort = KABEFUDA_TRANSLATE_NOOP("Core", "盤面の行が短すぎます");
inline constexpr const char* MsgMovesCutOff = KABEFUDA_TRANSLATE_NOOP("Core", "手の記録が途中で切れています");
inline constexpr const char* MsgTooManyMoves = KABEFUDA_TRANSLATE_NOOP("Core", "手の数が多すぎます（65535手まで）");

// Checks what the reading rules rely on: a size of 1..126 each way, every picture line present,
// each read line long enough, and, when withMoves, no more moves announced than a history holds
// and as many move lines as the section announces.
// Returns the refusal message, or nothing when the text can be read.
std::optional<std::string> CheckPuzzleText(const std::vector<std::string>& lines, bool withMoves);

}  // namespace kabefuda
