// Writing and reading the puzzle text.
#include "files/PuzzleText.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace kabefuda {

namespace {

constexpr const char* LineEnd = "\r\n";

bool IsThick(const Board& board, int r, int c) { return board.Grid(r, c).State == esThick; }

char EdgeCharacter(const Board& board, int r, int c) {
  if (board.Grid(r, c).State != esThick) return ' ';
  return (r % 2 != 0) ? '|' : '-';  // a vertical edge sits on an odd row
}

// The parity of r and c tells what an entry is: both odd a cell, one odd an edge, both even a
// corner. A corner's character is worked out from the edges around it.
char EntryCharacter(const Board& board, int r, int c) {
  const bool rowOdd = (r & 1) != 0, colOdd = (c & 1) != 0;
  if (rowOdd && colOdd) return static_cast<char>(board.Grid(r, c).Clue);
  if (rowOdd != colOdd) return EdgeCharacter(board, r, c);
  return CornerCharacter(board, r, c);
}

// The widths in format are minimums: a longer number widens its field and is not cut. Two 64-bit
// numbers of at most 20 characters each, with a blank between them, fit the buffer.
void AppendPrintf(std::string& out, const char* format, long a, long b) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, a, b);
  out += buffer;
}

}  // namespace

char CornerCharacter(const Board& board, int r, int c) {
  // For corners on the rim this asks Grid for entries one step outside the picture, such as row -1
  // when r is 0, so Grid must be able to answer there.
  const bool vertical = IsThick(board, r - 1, c) || IsThick(board, r + 1, c);
  const bool horizontal = IsThick(board, r, c - 1) || IsThick(board, r, c + 1);
  if (vertical) return horizontal ? '+' : '|';
  // Without a vertical edge only the left one counts: a line that starts here and runs to the
  // right leaves a blank.
  return IsThick(board, r, c - 1) ? '-' : ' ';
}

std::string ProblemTextOf(const Board& board) {
  std::string out;
  // One header line and 2*Rows + 1 picture lines, each of 2*Cols + 1 characters and CR LF. A 3 by
  // 3 board reserves 8 * 9 + 32 = 104 bytes and uses 10 + 63 = 73.
  out.reserve(static_cast<size_t>(2 * board.Rows + 2) * (2 * board.Cols + 3) + 32);
  AppendPrintf(out, "%4ld%4ld", board.Rows, board.Cols);
  out += LineEnd;
  for (int r = 0; r <= 2 * board.Rows; ++r) {
    for (int c = 0; c <= 2 * board.Cols; ++c) out += EntryCharacter(board, r, c);
    out += LineEnd;
  }
  return out;
}

std::string GameTextOf(const Board& board, std::span<const Move> moves, int32_t seconds) {
  std::string out = ProblemTextOf(board);
  out.reserve(out.size() + 16 * (moves.size() + 1));
  // The blank keeps the two numbers apart even when both fill their fields: a count of 65535
  // already takes five characters.
  AppendPrintf(out, "%4ld %6ld", static_cast<long>(moves.size()), seconds);
  out += LineEnd;
  for (const Move& m : moves) {
    out += std::to_string(m.Kind);
    AppendPrintf(out, "%4ld%4ld", m.Row, m.Col);
    out += LineEnd;
  }
  return out;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  // The mark must go before the split, or ReadNumber would meet it instead of the first digit and
  // read Rows as 0.
  if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark) bytes.remove_prefix(ByteOrderMark.size());
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    // Empty lines are kept, since a line's index is its place in the picture.
    lines.emplace_back(bytes.substr(start, i - start));
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
  return lines;
}

NumberScan ReadNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const size_t firstDigit = i;
  int64_t value = 0;
  constexpr int64_t Limit = std::numeric_limits<int32_t>::max();
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    // Held at the limit on every step, so the product stays far inside 64 bits however many digits
    // follow. The remaining digits are still consumed, which keeps Position right.
    value = std::min<int64_t>(value * 10 + (text[i] - '0'), Limit);
    ++i;
  }
  // A sign or a tab is no digit and no blank, so "-5" gives value 0 and position 1.
  if (i == firstDigit) return {0, static_cast<int>(i) + 1};
  return {static_cast<int32_t>(value), i == text.size() ? 0 : static_cast<int>(i) + 1};
}

std::string_view CutAfterNumber(std::string_view text, int position) {
  const size_t k = static_cast<size_t>(position);
  // Position may lie past the end, as with three blanks and no digit, which give 4; substr would
  // throw there.
  return k >= text.size() ? std::string_view{} : text.substr(k);
}

HeaderSize ReadHeader(std::string_view line) {
  const int32_t rows = ReadNumber(line).Value;
  // In "   3   3" Cols fills indexes 4 to 7. Index 4 is blank for up to three digits, so starting
  // at 5 loses nothing. A line of five characters or fewer gives Cols 0, which CheckPuzzleText
  // refuses.
  const std::string_view rest = line.size() > 5 ? line.substr(5) : std::string_view{};
  return {rows, ReadNumber(rest).Value};
}

void ReadPicture(const std::vector<std::string>& lines, Board& board) {
  for (int r = 1; r <= 2 * board.Rows - 1; ++r) {
    const std::string& line = lines[static_cast<size_t>(r) + 1];
    for (int c = 1; c <= 2 * board.Cols - 1; ++c) {
      const unsigned char ch = static_cast<unsigned char>(line[static_cast<size_t>(c)]);
      GridEntry& entry = board.Grid(r, c);
      if ((r & 1) && (c & 1))
        entry.Clue = ch;
      else if ((r + c) & 1)
        entry.State = (ch == ' ') ? esThin : esThick;
    }
  }
}

namespace {

size_t SectionLineOf(int rows) { return 2 * static_cast<size_t>(rows) + 2; }

// The section's first line: the move count and the seconds.
SavedGame ReadSectionHeader(const std::vector<std::string>& lines, int rows) {
  SavedGame game;
  std::string_view text = lines[SectionLineOf(rows)];
  NumberScan n = ReadNumber(text);
  text = CutAfterNumber(text, n.Position);
  game.MoveCount = n.Value;
  game.Seconds = ReadNumber(text).Value;
  return game;
}

}  // namespace

bool HasSavedGameSection(const std::vector<std::string>& lines, int rows) { return lines.size() > SectionLineOf(rows); }

SavedGame ReadSavedGame(const std::vector<std::string>& lines, int rows) {
  SavedGame game = ReadSectionHeader(lines, rows);
  const size_t sectionLine = SectionLineOf(rows);
  // ReadNumber takes no sign, so MoveCount is not negative and the cast keeps its value.
  const size_t count = std::min<size_t>(static_cast<size_t>(game.MoveCount), MoveHistory::Capacity);
  // Reserves no more than the lines present. The subtraction cannot wrap, because the precondition
  // puts sectionLine inside lines.
  game.Moves.reserve(std::min(count, lines.size() - sectionLine - 1));
  for (size_t b = 1; b <= count && sectionLine + b < lines.size(); ++b) {
    std::string_view line = lines[sectionLine + b];
    const NumberScan kind = ReadNumber(line);
    // For "1   1   2" the kind ends at position 2, leaving "  1   2" for the row, whose position 4
    // leaves "  2" for the column.
    line = CutAfterNumber(line, kind.Position);
    const NumberScan row = ReadNumber(line);
    line = CutAfterNumber(line, row.Position);
    const NumberScan col = ReadNumber(line);
    // Kinds and cells beyond what the move rules know are kept out of range, never wrapped into it.
    game.Moves.push_back(Move{static_cast<uint8_t>(std::min<int32_t>(kind.Value, 255)),
                               static_cast<int16_t>(std::min<int32_t>(row.Value, MaxSide + 1)),
                               static_cast<int16_t>(std::min<int32_t>(col.Value, MaxSide + 1))});
  }
  return game;
}

std::optional<std::string> CheckPuzzleText(const std::vector<std::string>& lines, bool withMoves) {
  if (lines.empty()) return MsgBadSize;
  const HeaderSize size = ReadHeader(lines[0]);
  // The size must be accepted before the tests below, which compute line indexes from it.
  if (size.Rows < 1 || size.Rows > MaxSide || size.Cols < 1 || size.Cols > MaxSide) return MsgBadSize;
  if (lines.size() < SectionLineOf(size.Rows)) return MsgPictureTooShort;  // header + 2*Rows + 1 lines
  // Only the lines ReadPicture indexes are measured. With 3 columns it reads up to index 5, so 6
  // characters suffice and the frame's last one may be missing.
  for (int r = 1; r <= 2 * size.Rows - 1; ++r)
    if (lines[static_cast<size_t>(r) + 1].size() < 2 * static_cast<size_t>(size.Cols)) return MsgPictureLineTooShort;
  if (withMoves && HasSavedGameSection(lines, size.Rows)) {
    // Told before any move is read: no writer of this program announces more than a history holds.
    const SavedGame header = ReadSectionHeader(lines, size.Rows);
    if (header.MoveCount > MoveHistory::Capacity) return MsgTooManyMoves;
    // A text without a section passes even when withMoves is set; callers that need one must ask
    // for it themselves.
    if (lines.size() - SectionLineOf(size.Rows) - 1 < static_cast<size_t>(header.MoveCount)) return MsgMovesCutOff;
  }
  return std::nullopt;
}

}  // namespace kabefuda
