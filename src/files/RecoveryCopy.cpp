// Writing and decoding the recovery copy.
#include "files/RecoveryCopy.h"

#include <cstdio>
#include <iterator>
#include <optional>

#include "board/RadixDigits.h"
#include "board/RoomBuilder.h"
#include "files/PuzzleText.h"

namespace kabefuda {

namespace {

// The reader compares this with the whole first line, so a copy with another number after the word
// is refused. Changing it makes copies already on disk unreadable.
constexpr std::string_view Signature = "KabefudaRecovery 1";
constexpr const char* LineEnd = "\r\n";
// The header: the signature and five fields, in this order, then the hint's field, which copies
// written before it existed lack.
constexpr std::string_view FieldNames[] = {"kind", "name", "folder", "records", "filter"};
// 1 + 5 = 6, which is also the index of the line where the hint's field may stand.
constexpr size_t HeaderLines = 1 + std::size(FieldNames);
constexpr std::string_view HintField = "hint";

// A raw CR or LF would split the field's line, and a bare "%" would be read back as an escape.
// Bytes from 128 up pass unchanged; the unsigned parameter keeps them from comparing as negative,
// below 32.
bool NeedsEscape(unsigned char ch) { return ch < 32 || ch == '%' || ch == 127; }

std::string Escaped(std::string_view value) {
  std::string out;
  for (const char c : value) {
    const auto ch = static_cast<unsigned char>(c);
    if (NeedsEscape(ch)) {
      char hex[4];
      // Three characters and the terminating zero fill the buffer exactly. The digits are upper
      // case because HexValue takes no others.
      std::snprintf(hex, sizeof hex, "%%%02X", ch);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Nothing when the value holds a "%" that is not followed by two hexadecimal digits.
std::optional<std::string> Unescaped(std::string_view value) {
  std::string out;
  for (size_t k = 0; k < value.size(); ++k) {
    if (value[k] != '%') {
      out += value[k];
      continue;
    }
    // Both digits must exist before they are read: "%4" stops here (0 + 2 >= 2), while "%41" goes
    // on and gives 4 * 16 + 1 = 65, "A".
    if (k + 2 >= value.size()) return std::nullopt;
    const int high = HexValue(value[k + 1]), low = HexValue(value[k + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    k += 2;
  }
  return out;
}

// The value of line "name value", or nothing when the line holds another field.
std::optional<std::string> FieldValue(const std::string& line, std::string_view name) {
  // The length test comes first so that the character after the name can be read. "name " with
  // nothing behind the blank passes and gives an empty value, which differs from no value.
  if (line.size() < name.size() + 1 || line.compare(0, name.size(), name) != 0 || line[name.size()] != ' ')
    return std::nullopt;
  return Unescaped(std::string_view(line).substr(name.size() + 1));
}

// The header and how many lines it takes.
std::optional<RecoveryHeader> ReadRecoveryHeader(const std::vector<std::string>& lines, size_t& headerLines) {
  if (lines.size() < HeaderLines || lines[0] != Signature) return std::nullopt;
  std::optional<std::string> values[std::size(FieldNames)];
  for (size_t k = 0; k < std::size(FieldNames); ++k) {
    values[k] = FieldValue(lines[k + 1], FieldNames[k]);
    if (!values[k]) return std::nullopt;
  }
  RecoveryHeader header;
  if (*values[0] == "game")
    header.Kind = RecoveryKind::Game;
  else if (*values[0] == "problem")
    header.Kind = RecoveryKind::Problem;
  else
    return std::nullopt;
  header.Name = *values[1];
  header.Folder = *values[2];
  header.RecordsFile = *values[3];
  const std::string& filter = *values[4];
  // RecoveryCopyText writes FilterIndex unchecked, so a copy written with an index outside 1..5 is
  // refused here.
  if (filter.size() != 1 || filter[0] < '1' || filter[0] > '5') return std::nullopt;
  header.FilterIndex = filter[0] - '0';
  headerLines = HeaderLines;
  // Without the field, this line is the puzzle's size line, which starts with a blank or a digit
  // and so is not mistaken for it. A line that starts like the field but is malformed refuses the
  // whole copy.
  if (lines.size() > HeaderLines && lines[HeaderLines].starts_with(HintField)) {
    const std::optional<std::string> hint = FieldValue(lines[HeaderLines], HintField);
    if (!hint || (*hint != "0" && *hint != "1" && *hint != "2")) return std::nullopt;
    // "2" sets both flags, so SolutionShown written without HintUsed comes back with both.
    header.HintUsed = *hint != "0";
    header.SolutionShown = *hint == "2";
    ++headerLines;
  }
  return header;
}

}  // namespace

std::string RecoveryCopyText(const RecoveryHeader& header, std::string_view puzzleText) {
  // The order must match FieldNames, since names and values are paired by index here and in
  // ReadRecoveryHeader.
  const std::string values[] = {header.Kind == RecoveryKind::Game ? "game" : "problem", Escaped(header.Name),
                                Escaped(header.Folder), Escaped(header.RecordsFile),
                                std::to_string(header.FilterIndex)};
  std::string out(Signature);
  out += LineEnd;
  for (size_t k = 0; k < std::size(FieldNames); ++k) {
    out += FieldNames[k];
    out += ' ';
    out += values[k];
    out += LineEnd;
  }
  out += HintField;
  out += header.SolutionShown ? " 2" : header.HintUsed ? " 1" : " 0";
  out += LineEnd;
  // The puzzle text goes in unescaped: the reader takes whatever follows the header as its lines.
  out += puzzleText;
  return out;
}

PuzzleDecoding DecodeProblemDraft(std::vector<std::string> lines) {
  if (auto refusal = CheckPuzzleText(lines, false)) return {nullptr, *refusal};
  auto puzzle = std::make_unique<DecodedPuzzle>();
  puzzle->Grid = BoardOfPicture(lines);
  const Board& board = *puzzle->Grid;
  for (int i = 1; i <= board.Rows; ++i)
    for (int j = 1; j <= board.Cols; ++j) {
      // Cells count from 1. Only clue characters are tested; one without a digit value refuses the
      // draft.
      const unsigned char clue = board.Cell(i, j).Clue;
      if (IsClueChar(clue) && RadixDigitValue(clue) < 0) return {nullptr, MsgClueNotDigit};
    }
  puzzle->Lines = std::move(lines);
  return {std::move(puzzle), {}};
}

RecoveryDecoding DecodeRecoveryCopy(std::string_view bytes) {
  std::vector<std::string> lines = SplitLines(bytes);
  size_t headerLines = 0;
  const std::optional<RecoveryHeader> header = ReadRecoveryHeader(lines, headerLines);
  if (!header) return {nullptr, MsgNotARecoveryCopy};
  // The puzzle decoders expect the size line at index 0, so the 6 or 7 header lines must go first.
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(headerLines));

  PuzzleDecoding decoded;
  if (header->Kind == RecoveryKind::Game) {
    decoded = DecodePuzzleText(std::move(lines), true);
    // A text without a move section can still decode as a plain puzzle; in a copy marked as a game
    // that means its end is lost.
    if (decoded.Puzzle && !decoded.Puzzle->HasSavedGame) return {nullptr, MsgMovesCutOff};
  } else {
    decoded = DecodeProblemDraft(std::move(lines));
  }
  if (!decoded.Puzzle) return {nullptr, decoded.Refusal};
  auto copy = std::make_unique<RecoveryCopy>();
  copy->Header = *header;
  copy->Puzzle = std::move(decoded.Puzzle);
  return {std::move(copy), {}};
}

}  // namespace kabefuda
