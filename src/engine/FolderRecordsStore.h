// The program's records store (RecordsStore.h): the records file "RecKabefuda.txt" and the answer
// files "<name>_Kotae.txt" in the records folder of the folder of the file on show
// (files/RecordsFolder.h): beside the puzzles when a new file can be made there, else in that
// folder's place in the user's data folder, made at its first write. Every file is written
// atomically; a failure is said in the described words, naming the file.
#pragma once

#include "engine/RecordsStore.h"

namespace kabefuda {

class FolderRecordsStore : public RecordsStore {
 public:
  std::optional<UserText> ReadBook(const RecordsPlace& place, RecordBook& book) override;
  std::optional<UserText> UpdateRecord(const RecordsPlace& place, RecordBook& book, const std::string& name,
                                       int32_t seconds, const std::string& date) override;
  std::optional<UserText> WriteAnswerFile(const RecordsPlace& place, const std::string& name,
                                          const std::string& gameText) override;
};

}  // namespace kabefuda
