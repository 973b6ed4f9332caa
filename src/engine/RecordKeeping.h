// The records: the records book of the folder of the file on show (files/Records.h), a puzzle's
// best time looked up, a new best time written, and the answer file of a solved game. This service
// decides what is written and when (a record only for a better time and a name that can have a
// line, after the congratulation; the answer after the record); the records store the engine was
// given (RecordsStore.h) reads and writes them in their places, which files/RecordsFolder.h gives:
// beside the puzzles, or the folder's place in the user's data folder when no file can be made
// beside them.
#pragma once

#include <optional>
#include <string>

#include "engine/EngineService.h"
#include "engine/RecordsStore.h"
#include "engine/Session.h"

namespace kabefuda {


class RecordKeeping : private EngineService {
 public:
  RecordKeeping(Engine& engine, Session& session);

  // The user's data folder (absolute): the records and answer files of a puzzle folder in which no
  // file can be made go to the folder's place there (files/RecordsFolder.h). Empty, as it starts:
  // they stay beside the puzzles, whatever happens to their writes.
  void SetUserDataFolder(std::string folder) { session_.SetUserDataFolder(std::move(folder)); }
  // Reads the records file of the records folder of the folder of the file on show. Beside the
  // puzzles, a missing file is created holding the lines in hand; in a place in the user's data
  // folder, a missing file is read from the puzzle folder's own records file when it has one, and
  // is made with its folder at the first record.
  void LoadRecords();
  // The best time of the puzzle on show, its line made when it has none.
  void LookUpRecord();
  // The solved game's time, when it betters the best time, written as the puzzle's record, and
  // then its answer file (even when the record could not be written).
  void UpdateRecord();

  // --- for the engine's other services ---
  // The solved game written as the puzzle's answer file, in the records folder.
  void WriteAnswerFile();

 private:
  // Whose records: the folder of the file on show, and the user's data folder.
  RecordsPlace Place() const;
  // A failure of the store's, said in its box; nothing when there is none.
  void Fail(const std::optional<UserText>& error);
};

}  // namespace kabefuda
