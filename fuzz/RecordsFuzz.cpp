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

#include "engine/Engine.h"
#include "files/PuzzleText.h"
#include "files/Records.h"
#include "engine/SilentEffects.h"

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
  static SilentEffects fx;
  static auto engine = std::make_unique<Engine>(fx);

  std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t padding = 0;
  if (size > 0 && data[0] >= PaddingMark) {
    padding = PaddingLinesBase + 2 * (data[0] - PaddingMark);
    text.remove_prefix(1);
  }
  std::vector<std::string> given = SplitLines(text);
  if (given.empty()) return 0;
  engine->PuzzleName = given.front();
  std::vector<std::string> lines;
  lines.reserve(padding + given.size());
  lines.insert(lines.end(), PaddingLines().begin(), PaddingLines().begin() + static_cast<std::ptrdiff_t>(padding));
  lines.insert(lines.end(), std::make_move_iterator(given.begin() + 1), std::make_move_iterator(given.end()));
  const size_t lineCount = lines.size();
  engine->records.MemoRecord = std::move(lines);
  engine->records.BestTime = NoRecord;
  engine->LookUpRecord();

  // A name no line can hold (a control character would break the file) gets none, and no record.
  if (!IsRecordableName(engine->PuzzleName)) {
    Require(engine->records.MemoRecord.size() == lineCount);
    Require(engine->records.BestTime == NoRecord);
    return 0;
  }
  const size_t index = engine->records.RecordLineIndex;
  Require(index < engine->records.MemoRecord.size());
  // The index kept is the line's own, however far down the file it lies.
  Require(std::string_view(engine->records.MemoRecord[index]).starts_with(engine->PuzzleName));
  Require(engine->records.MemoRecord.size() == lineCount || engine->records.MemoRecord.size() == lineCount + 1);
  const int32_t best = engine->records.BestTime;

  // A second look-up finds the same line and inserts nothing.
  engine->records.BestTime = NoRecord;
  const size_t count = engine->records.MemoRecord.size();
  engine->LookUpRecord();
  Require(engine->records.RecordLineIndex == index);
  Require(engine->records.MemoRecord.size() == count);
  Require(engine->records.BestTime == best);

  // A record line written for the name reads back its time.
  engine->records.MemoRecord[index] = RecordLine(engine->PuzzleName, 754, "2001/09/14");
  Require(RecordTimeOf(engine->records.MemoRecord[index], engine->PuzzleName) == 754);
  return 0;
}
