// The records file and the answer files in their folders (FolderRecordsStore.h).
#include "engine/FolderRecordsStore.h"

#include <filesystem>

#include "files/FileBytes.h"
#include "files/PuzzleNames.h"
#include "files/PuzzleText.h"
#include "files/RecordsFolder.h"
#include "files/RecordsUpdate.h"

namespace kabefuda {

namespace {

constexpr const char* MsgCannotWrite = KABEFUDA_TRANSLATE_NOOP("Core", "ファイルに書き込めません: %1");

std::string RecordsFolderOfPlace(const RecordsPlace& place) {
  return RecordsFolderOf(place.PuzzleFolder, place.UserDataFolder);
}

// A place in the user's data folder is made at its first write; a puzzle folder is never made
// again (a removed one fails the write, as it always did). False with the reason in error.
bool PrepareRecordsFolder(const RecordsPlace& place, const std::string& folder, std::string& error) {
  const std::string places = place.UserDataFolder + "/" + RecordsPlacesFolderName + "/";
  if (place.UserDataFolder.empty() || folder.rfind(places, 0) != 0) return true;
  return MakeFolders(folder, error);
}

}  // namespace

std::optional<UserText> FolderRecordsStore::ReadBook(const RecordsPlace& place, RecordBook& book) {
  const std::string& puzzleFolder = place.PuzzleFolder;
  const std::string folder = RecordsFolderOfPlace(place);
  book.FilePath = AbsolutePath(folder + "/" + RecordsFileName);
  // A place in the user's data folder: before its first record, the best times the puzzle folder
  // itself may hold stand. Nothing is made there until a record is set.
  const std::string kept = RecordsFileToRead(puzzleFolder, folder);
  if (FileExists(kept)) {
    std::string why;
    if (auto bytes = ReadFileBytes(kept, why)) {
      book.MemoRecord = SplitLines(*bytes);
      return std::nullopt;
    }
    return UserText{KABEFUDA_TRANSLATE_NOOP("Core", "記録ファイルを読めません: %1: %2"), {{kept}, {why, true}}};
  }
  if (folder != puzzleFolder) return std::nullopt;
  std::string error;
  if (!WriteFileAtomically(book.FilePath, RecordsText(book.MemoRecord), error))
    return UserText{KABEFUDA_TRANSLATE_NOOP("Core", "記録ファイルを作れません: %1"), {{error}}};
  return std::nullopt;
}

std::optional<UserText> FolderRecordsStore::UpdateRecord(const RecordsPlace& place, RecordBook& book,
                                                         const std::string& name, int32_t seconds,
                                                         const std::string& date) {
  SetRecord(book, name, seconds, date);
  std::string error;
  const std::string folder = std::filesystem::path(book.FilePath).parent_path().string();
  // Merged under the records file's lock into the file as it is now: another program may have
  // set records in it since it was read (files/RecordsUpdate.h).
  if (!PrepareRecordsFolder(place, folder, error) || !SaveRecordsMerging(book, name, error))
    return UserText{KABEFUDA_TRANSLATE_NOOP("Core", "記録ファイルに書き込めません: %1"), {{error}}};
  return std::nullopt;
}

std::optional<UserText> FolderRecordsStore::WriteAnswerFile(const RecordsPlace& place, const std::string& name,
                                                            const std::string& gameText) {
  const std::string folder = RecordsFolderOfPlace(place);
  const std::string fileName = AnswerFileNameOf(name);
  const std::string path = folder + "/" + fileName;
  const bool besidePuzzles = folder == place.PuzzleFolder;
  std::string error;
  if (!besidePuzzles && !PrepareRecordsFolder(place, folder, error)) return UserText{MsgCannotWrite, {{error}}};
  if (WriteFileAtomically(path, gameText, error)) return std::nullopt;
  // Beside the puzzles a failure names the file as it always did, by its name alone.
  if (besidePuzzles && error.rfind(path + ":", 0) == 0) error = fileName + error.substr(path.size());
  return UserText{MsgCannotWrite, {{error}}};
}

}  // namespace kabefuda
