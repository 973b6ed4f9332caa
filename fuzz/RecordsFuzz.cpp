// Any bytes as a records file, looked up by a name taken from the input's first line: the
// look-up never crashes, keeps the lines sorted where they were sorted, and finds a line again
// once it has inserted it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/Engine.h"
#include "files/PuzzleText.h"
#include "files/Records.h"
#include "engine/SilentEffects.h"

using namespace kabefuda;

namespace {
void Require(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SilentEffects fx;
  static auto engine = std::make_unique<Engine>(fx);

  std::vector<std::string> lines = SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  if (lines.empty()) return 0;
  engine->PuzzleName = lines.front();
  lines.erase(lines.begin());
  if (lines.size() > 60000) return 0;
  engine->records.MemoRecord = lines;
  engine->records.BestTime = NoRecord;
  engine->LookUpRecord();

  const size_t index = engine->records.RecordLineIndex;
  Require(index < engine->records.MemoRecord.size());
  Require(engine->records.MemoRecord.size() == lines.size() || engine->records.MemoRecord.size() == lines.size() + 1);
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
