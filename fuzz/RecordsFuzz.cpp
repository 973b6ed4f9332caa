// Any bytes as a records file, looked up by a name taken from the input's first line: the
// look-up never crashes, keeps the lines sorted where they were sorted, and finds a line again
// once it has inserted it; a name with a control character gets no line at all.
//
// An input whose first byte is 0xF8 to 0xFF (never the start of a name in UTF-8) is read after
// that byte, below 65,528 to 65,542 generated record lines: a records file longer than a 16-bit
// line index reaches, which inputs of a few kilobytes could never be.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/PuzzleText.h"
#include "files/Records.h"

using namespace kabefuda;

namespace {

constexpr uint8_t PaddingMark = 0xF8;
constexpr size_t PaddingLinesBase = 65528;

void Require(bool condition) {
  if (!condition) std::abort();
}

// Lines of names "A00000", "A00001", ..., sorted, without a time (read as no record), made once.
// They are short enough to be copied without an allocation, so a long input still runs in
// milliseconds.
const std::vector<std::string>& PaddingLines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> made;
    for (size_t i = 0; i < PaddingLinesBase + 2 * (0xFF - PaddingMark); ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "A%05zu", i);
      made.emplace_back(name);
    }
    return made;
  }();
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t padding = 0;
  if (size > 0 && data[0] >= PaddingMark) {
    padding = PaddingLinesBase + 2 * (data[0] - PaddingMark);
    text.remove_prefix(1);
  }
  std::vector<std::string> given = SplitLines(text);
  if (given.empty()) return 0;
  const std::string name = given.front();
  std::vector<std::string> lines;
  lines.reserve(padding + given.size());
  lines.insert(lines.end(), PaddingLines().begin(), PaddingLines().begin() + static_cast<std::ptrdiff_t>(padding));
  lines.insert(lines.end(), std::make_move_iterator(given.begin() + 1), std::make_move_iterator(given.end()));
  const size_t lineCount = lines.size();
  RecordBook book;
  book.MemoRecord = std::move(lines);
  book.BestTime = NoRecord;
  LookUpRecord(book, name);

  // A name no line can hold (a control character would break the file) gets none, and no record.
  if (!IsRecordableName(name)) {
    Require(book.MemoRecord.size() == lineCount);
    Require(book.BestTime == NoRecord);
    return 0;
  }
  const size_t index = book.RecordLineIndex;
  Require(index < book.MemoRecord.size());
  // The index kept is the line's own, however far down the file it lies.
  Require(std::string_view(book.MemoRecord[index]).starts_with(name));
  Require(book.MemoRecord.size() == lineCount || book.MemoRecord.size() == lineCount + 1);
  const int32_t best = book.BestTime;

  // A second look-up finds the same line and inserts nothing.
  book.BestTime = NoRecord;
  const size_t count = book.MemoRecord.size();
  LookUpRecord(book, name);
  Require(book.RecordLineIndex == index);
  Require(book.MemoRecord.size() == count);
  Require(book.BestTime == best);

  // A record line written for the name reads back its time.
  book.MemoRecord[index] = RecordLine(name, 754, "2001/09/14");
  Require(RecordTimeOf(book.MemoRecord[index], name) == 754);
  return 0;
}
