// The records: the records book of the folder of the file on show (files/Records.h), a puzzle's
// best time looked up, a new best time written, and the answer file of a solved game, in the
// places files/RecordsFolder.h gives: beside the puzzles, or the folder's place in the user's data
// folder when no file can be made beside them. A record is written after the congratulation, and
// its answer file after the record.
#pragma once

#include <string>

#include "engine/EngineService.h"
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
  // then its answer file.
  void UpdateRecord();

  // --- for the engine's other services ---
  // The solved game written as the puzzle's answer file, in the records folder.
  void WriteAnswerFile();

 private:
  // The folder the records and answer files of the folder on show go to (files/RecordsFolder.h).
  std::string RecordsFolder() const;
  // A place in the user's data folder is made at its first write; a puzzle folder is never made
  // again (a removed one fails the write, as it always did). False with the reason in error.
  bool PrepareRecordsFolder(const std::string& folder, std::string& error) const;
};

}  // namespace kabefuda
