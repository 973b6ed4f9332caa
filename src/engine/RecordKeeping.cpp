// The records book, look-up, update and answer file (RecordKeeping.h).
#include "engine/RecordKeeping.h"

#include <filesystem>

#include "board/UserText.h"
#include "engine/Engine.h"
#include "files/FileBytes.h"
#include "files/PuzzleNames.h"
#include "files/PuzzleText.h"
#include "files/Records.h"
#include "files/RecordsFolder.h"

namespace kabefuda {

RecordKeeping::RecordKeeping(Engine& engine, Session& session) : EngineService(engine, session) {}

std::string RecordKeeping::RecordsFolder() const {
  return RecordsFolderOf(session_.Folder(), session_.UserDataFolder());
}

void RecordKeeping::LoadRecords() {
  const std::string& puzzleFolder = session_.Folder();
  const std::string folder = RecordsFolder();
  game_.records.FilePath = AbsolutePath(folder + "/" + RecordsFileName);
  // A place in the user's data folder: before its first record, the best times the puzzle folder
  // itself may hold stand. Nothing is made there until a record is set.
  const std::string kept = FileExists(game_.records.FilePath) || folder == puzzleFolder
                               ? game_.records.FilePath
                               : AbsolutePath(puzzleFolder + "/" + RecordsFileName);
  if (FileExists(kept)) {
    std::string why;
    if (auto bytes = ReadFileBytes(kept, why)) {
      game_.records.MemoRecord = SplitLines(*bytes);
      return;
    }
    dialogue_.ShowErrorText(
        {KABEFUDA_TRANSLATE_NOOP("Core", "記録ファイルを読めません: %1: %2"), {{kept}, {why, true}}});
    return;
  }
  if (folder != puzzleFolder) return;
  std::string error;
  if (!WriteFileAtomically(game_.records.FilePath, RecordsText(game_.records.MemoRecord), error))
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "記録ファイルを作れません: %1"), {{error}}});
}

void RecordKeeping::LookUpRecord() { kabefuda::LookUpRecord(game_.records, game_.PuzzleName); }

void RecordKeeping::UpdateRecord() {
  const int32_t time = game_.clock.ElapsedSeconds;
  if (time >= game_.records.BestTime) return;
  if (!IsRecordableName(game_.PuzzleName)) {
    // Its line would split in two and hide every other puzzle's record after it: the records file
    // is left alone, and the answer is written as for any solve.
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "名前に制御文字があるので記録しません: %1"), {{game_.PuzzleName}}});
    WriteAnswerFile();
    return;
  }
  if (game_.records.FilePath.empty()) {
    // No records file has been read yet: take the folder's, so that none of its lines is lost,
    // and let its time for this puzzle stand if it is as good.
    LoadRecords();
    game_.records.BestTime = NoRecord;
    LookUpRecord();
    if (time >= game_.records.BestTime) return;
  }
  SetRecord(game_.records, game_.PuzzleName, time, dialogue_.ShortDateText());
  std::string error;
  const std::string folder = std::filesystem::path(game_.records.FilePath).parent_path().string();
  if (!PrepareRecordsFolder(folder, error) ||
      !WriteFileAtomically(game_.records.FilePath, RecordsText(game_.records.MemoRecord), error)) {
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "記録ファイルに書き込めません: %1"), {{error}}});
    return;
  }
  WriteAnswerFile();
}

bool RecordKeeping::PrepareRecordsFolder(const std::string& folder, std::string& error) const {
  const std::string& userData = session_.UserDataFolder();
  const std::string places = userData + "/" + RecordsPlacesFolderName + "/";
  if (userData.empty() || folder.rfind(places, 0) != 0) return true;
  return MakeFolders(folder, error);
}

void RecordKeeping::WriteAnswerFile() {
  const std::string folder = RecordsFolder();
  const std::string name = AnswerFileNameOf(game_.PuzzleName);
  // Beside the puzzles its failure names it as it always did, by its name alone.
  if (folder == session_.Folder()) {
    engine_.Files().WritePuzzleFileShown(folder + "/" + name, name, true);
    return;
  }
  std::string error;
  if (!PrepareRecordsFolder(folder, error)) {
    dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "ファイルに書き込めません: %1"), {{error}}});
    return;
  }
  engine_.Files().WritePuzzleFile(folder + "/" + name, true);
}

}  // namespace kabefuda
