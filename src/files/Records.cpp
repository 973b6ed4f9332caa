// The records list: finding a puzzle's line, reading its best time and writing a new one. Reading
// and writing the file itself is the engine's, which reports what fails.
#include "files/Records.h"

#include <algorithm>
#include <cstdio>

#include "files/PuzzleText.h"

namespace kabefuda {

namespace {

size_t NameFieldWidth(const std::string& name) { return std::max<size_t>(RecordNameWidth, name.size()); }

std::string Padded(const std::string& name) {
  std::string field = name;
  field.resize(NameFieldWidth(name), ' ');
  return field;
}

// A line of another, longer name may begin with this name's whole field; the character after
// the field tells them apart: a time field starts with a blank or a digit.
bool IsLineOf(const std::string& line, const std::string& name) {
  const size_t width = NameFieldWidth(name);
  if (line.compare(0, width, Padded(name)) != 0) return false;
  return line.size() == width || line[width] == ' ' || (line[width] >= '0' && line[width] <= '9');
}

}  // namespace

bool IsRecordableName(const std::string& name) {
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
  return true;
}

RecordPlace FindRecordLine(const std::vector<std::string>& lines, const std::string& name) {
  const size_t width = NameFieldWidth(name);
  size_t i = 0;
  // Byte order; a text that is the beginning of a longer one is the smaller.
  while (i < lines.size() && lines[i].substr(0, width) < name) ++i;
  return {i, i < lines.size() && IsLineOf(lines[i], name)};
}

int32_t RecordTimeOf(const std::string& line, const std::string& name) {
  const size_t width = NameFieldWidth(name);
  const std::string field = line.size() > width ? line.substr(width, RecordTimeWidth) : std::string();
  // Blanks, then digits, then nothing but blanks: anything else is a hand-edited field.
  const size_t first = field.find_first_not_of(' ');
  if (first == std::string::npos) return NoRecord;
  size_t end = first;
  while (end < field.size() && field[end] >= '0' && field[end] <= '9') ++end;
  if (end == first || field.find_first_not_of(' ', end) != std::string::npos) return NoRecord;
  return ReadNumber(field).Value;
}

std::string RecordLine(const std::string& name, int32_t seconds) {
  char time[16];
  std::snprintf(time, sizeof time, "%10d", seconds);
  return Padded(name) + time;
}

std::string RecordLine(const std::string& name, int32_t seconds, const std::string& date) {
  char dateField[64];
  std::snprintf(dateField, sizeof dateField, "%20s", date.c_str());
  return RecordLine(name, seconds) + dateField;
}

std::string RecordsText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

void LookUpRecord(RecordBook& book, const std::string& name) {
  if (!IsRecordableName(name)) {
    book.BestTime = NoRecord;
    book.RecordLineIndex = book.MemoRecord.size();
    return;
  }
  const RecordPlace place = FindRecordLine(book.MemoRecord, name);
  if (place.Found) {
    book.BestTime = RecordTimeOf(book.MemoRecord[place.Index], name);
  } else {
    book.MemoRecord.insert(book.MemoRecord.begin() + static_cast<std::ptrdiff_t>(place.Index),
                           RecordLine(name, book.BestTime));
  }
  book.RecordLineIndex = place.Index;
}

void SetRecord(RecordBook& book, const std::string& name, int32_t seconds, const std::string& date) {
  // The line found when the puzzle was named; found again should the list have changed since.
  if (book.RecordLineIndex >= book.MemoRecord.size() || !IsLineOf(book.MemoRecord[book.RecordLineIndex], name)) {
    const int32_t best = book.BestTime;
    LookUpRecord(book, name);
    book.BestTime = best;
  }
  book.BestTime = seconds;
  book.MemoRecord[book.RecordLineIndex] = RecordLine(name, seconds, date);
}

}  // namespace kabefuda
