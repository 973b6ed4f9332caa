// The records book, look-up, update and answer file (RecordKeeping.h), kept by the records store
// the engine was given (RecordsStore.h).
#include "engine/RecordKeeping.h"

#include "board/UserText.h"
#include "engine/Engine.h"
#include "files/Records.h"

namespace kabefuda {

RecordKeeping::RecordKeeping(Engine& engine, Session& session) : EngineService(engine, session) {}

RecordsPlace RecordKeeping::Place() const { return {session_.Folder(), session_.UserDataFolder()}; }

void RecordKeeping::Fail(const std::optional<UserText>& error) {
  if (error) dialogue_.Report(Outcome::Failure(*error));
}

void RecordKeeping::LoadRecords() { Fail(session_.Store().ReadBook(Place(), game_.records)); }

void RecordKeeping::LookUpRecord() { kabefuda::LookUpRecord(game_.records, game_.PuzzleName); }

void RecordKeeping::UpdateRecord() {
  const int32_t time = game_.clock.ElapsedSeconds;
  if (time >= game_.records.BestTime) return;
  if (!IsRecordableName(game_.PuzzleName)) {
    // Its line would split in two and hide every other puzzle's record after it: the records file
    // is left alone, and the answer is written as for any solve.
    Fail(UserText{KABEFUDA_TRANSLATE_NOOP("Core", "名前に制御文字があるので記録しません: %1"), {{game_.PuzzleName}}});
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
  // A records file that cannot be written is said, and the solved game's answer is written all
  // the same: the two files are independent.
  Fail(session_.Store().UpdateRecord(Place(), game_.records, game_.PuzzleName, time, dialogue_.ShortDateText()));
  WriteAnswerFile();
}

void RecordKeeping::WriteAnswerFile() {
  PuzzleFiles& files = engine_.Files();
  const std::optional<UserText> error = session_.Store().WriteAnswerFile(Place(), game_.PuzzleName, files.GameText());
  if (error) {
    Fail(error);
    return;
  }
  // The solved game is written whole: nothing is unsaved any more.
  files.NoteWorkWritten();
}

}  // namespace kabefuda
