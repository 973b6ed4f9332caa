// Where the engine keeps the records book of a puzzle folder and the answer files of its solved
// games, behind a small interface that the engine is given, as it is given a RecoveryKeeper: the
// records service (RecordKeeping.h) decides what is written and when (a record only for a better
// time, after the congratulation, and the answer after the record); the store writes and reads.
// The program's store is FolderRecordsStore (FolderRecordsStore.h), with the described places and
// messages; a test may give a store that records what it is asked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board/UserText.h"
#include "files/Records.h"

namespace kabefuda {

// Whose records and answers: the folder of the file on show, and the user's data folder that
// takes them when that folder takes no new file (files/RecordsFolder.h; empty: none known).
struct RecordsPlace {
  std::string PuzzleFolder;
  std::string UserDataFolder;
};

class RecordsStore {
 public:
  virtual ~RecordsStore() = default;

  // Reads place's records book into book: the file it is kept in (book.FilePath) and its lines.
  // Beside the puzzles a missing records file is made, holding the lines in hand; in a place in
  // the user's data folder a missing file is read from the puzzle folder's own records file when
  // it has one, and made only at the first record. A failure's message, or nothing.
  virtual std::optional<UserText> ReadBook(const RecordsPlace& place, RecordBook& book) = 0;
  // Updates this puzzle's record: name's line in book set to seconds on date, and saved into its
  // file (book.FilePath) as that file is now, its folder made first when it is a place in the
  // user's data folder; a better time another program saved meanwhile stands. Precondition:
  // IsRecordableName(name). A failure's message, or nothing; the book holds the new time either
  // way.
  virtual std::optional<UserText> UpdateRecord(const RecordsPlace& place, RecordBook& book, const std::string& name,
                                               int32_t seconds, const std::string& date) = 0;
  // Writes gameText, a solved game, as the answer file of the puzzle named name in place's records
  // folder. A failure's message, or nothing.
  virtual std::optional<UserText> WriteAnswerFile(const RecordsPlace& place, const std::string& name,
                                                  const std::string& gameText) = 0;
};

}  // namespace kabefuda
