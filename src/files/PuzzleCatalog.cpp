// The puzzles of a folder with their sizes, levels, best times and saved games (PuzzleCatalog.h).
#include "files/PuzzleCatalog.h"

#include <algorithm>
#include <filesystem>

#include "files/FileBytes.h"
#include "files/MadePuzzles.h"
#include "files/PuzzleNames.h"
#include "files/PuzzleText.h"
#include "files/Records.h"
#include "files/RecordsFolder.h"

namespace kabefuda {

namespace {

constexpr const char* Prefix = "Kabefuda";
constexpr const char* Extension = ".txt";

// The largest board the program opens, each way.
constexpr int MaxSide = 126;

// The records lines read for folder, where the program would read them; none when there is no
// file (a look-up would insert lines, a record write them: here nothing is written).
std::vector<std::string> RecordLinesOf(const std::string& folder, const std::string& userDataFolder) {
  const std::string recordsFolder = RecordsFolderOf(folder, userDataFolder);
  const std::optional<std::string> bytes = ReadFileBytes(RecordsFileToRead(folder, recordsFolder));
  if (!bytes) return {};
  return SplitLines(*bytes);
}

int32_t BestTimeIn(const std::vector<std::string>& lines, const std::string& name) {
  if (!IsRecordableName(name)) return NoRecord;
  const RecordPlace place = FindRecordLine(lines, name);
  return place.Found ? RecordTimeOf(lines[place.Index], name) : NoRecord;
}

// The header's size; nothing when the first line holds none the program would open.
std::optional<HeaderSize> SizeOf(const std::string& path) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  const std::string_view text(*bytes);
  const std::vector<std::string> first = SplitLines(text.substr(0, std::min<size_t>(text.size(), 64)));
  if (first.empty()) return std::nullopt;
  const HeaderSize size = ReadHeader(first.front());
  if (size.Rows < 1 || size.Rows > MaxSide || size.Cols < 1 || size.Cols > MaxSide) return std::nullopt;
  return size;
}

}  // namespace

bool CatalogEntry::Solved() const { return BestTime < NoRecord; }

bool IsCatalogFileName(const std::string& fileName) {
  const std::string prefix = Prefix;
  const std::string extension = Extension;
  if (fileName.size() < prefix.size() + extension.size()) return false;
  if (fileName.compare(0, prefix.size(), prefix) != 0) return false;
  return PuzzleNameOf(fileName) + extension == fileName;
}

std::vector<CatalogEntry> ListPuzzlesIn(const std::string& folder, const std::string& userDataFolder) {
  std::vector<CatalogEntry> entries;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return entries;
  std::vector<std::string> records;
  bool recordsRead = false;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string fileName = it->path().filename().string();
    if (!IsCatalogFileName(fileName) || !it->is_regular_file(ec)) continue;
    CatalogEntry entry;
    entry.Folder = folder;
    entry.Path = folder + "/" + fileName;
    const std::optional<HeaderSize> size = SizeOf(entry.Path);
    if (!size) continue;
    if (!recordsRead) {
      records = RecordLinesOf(folder, userDataFolder);
      recordsRead = true;
    }
    entry.Name = PuzzleNameOf(fileName);
    entry.Rows = size->Rows;
    entry.Cols = size->Cols;
    entry.LevelWord = MadeLevelWordOf(entry.Name);
    entry.BestTime = BestTimeIn(records, entry.Name);
    const std::string saved = folder + "/" + SavedGameNameOf(entry.Name) + Extension;
    if (FileExists(saved)) entry.SavedGamePath = saved;
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(), [](const CatalogEntry& a, const CatalogEntry& b) { return a.Name < b.Name; });
  return entries;
}

}  // namespace kabefuda
