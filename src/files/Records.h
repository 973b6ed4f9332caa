// The records file "RecKabefuda.txt": one line per puzzle name, sorted by bytes, with the best
// time in seconds and the date it was set, in the system's short date form (2001/09/14 under a
// Japanese locale, 9/14/01 under an American one):
//
//   Kabefuda010                754          2001/09/14     "%-20s%10d%20s", written by a record
//   KabefudaG002           3600000                         "%-20s%10d", inserted by a look-up
//
// A name longer than 20 characters takes as many as it needs; its time follows right after. A name
// holding a control character (a line break, a tab, ...) has no line: it would split its line or
// shift its fields, and every line after it would be misread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kabefuda {

// The best time of a puzzle without a record: 60000 minutes.
inline constexpr int32_t NoRecord = 3600000;

// The records file as the program holds it while it runs.
struct RecordBook {
  std::vector<std::string> MemoRecord;  // the records file's lines, byte strings
  std::string FilePath;                 // where they were read from; empty before the first read
  int32_t BestTime = 0;                 // of the puzzle last looked up
  size_t RecordLineIndex = 0;           // that puzzle's line; a file may hold any number of lines
};

inline constexpr const char* RecordsFileName = "RecKabefuda.txt";
inline constexpr int RecordNameWidth = 20;
inline constexpr int RecordTimeWidth = 10;

// Whether name can have a line: no byte below 32, nor DEL.
bool IsRecordableName(const std::string& name);

// The index of name's line, or of the place where it belongs when it has none.
struct RecordPlace {
  size_t Index;
  bool Found;
};
RecordPlace FindRecordLine(const std::vector<std::string>& lines, const std::string& name);

// The time held in a record line of name; NoRecord when the field holds no number.
int32_t RecordTimeOf(const std::string& line, const std::string& name);

std::string RecordLine(const std::string& name, int32_t seconds);
std::string RecordLine(const std::string& name, int32_t seconds, const std::string& date);

// The lines as the file holds them, each ended by CR LF.
std::string RecordsText(const std::vector<std::string>& lines);

}  // namespace kabefuda

namespace kabefuda {

// Finds name's line and takes its best time; a name without a line gets one, with no record, in
// its sorted place. Either way RecordLineIndex is the line of name afterwards. A name that is not
// recordable gets no line and no record: the lines stay as they are.
void LookUpRecord(RecordBook& book, const std::string& name);

// Writes name's new best time and its date into name's line (found again, should the list have
// changed since the look-up) and makes it the book's BestTime. Precondition: IsRecordableName(name).
void SetRecord(RecordBook& book, const std::string& name, int32_t seconds, const std::string& date);

}  // namespace kabefuda
