// The marks of help taken in saved games (HintMarks.h).
#include "files/HintMarks.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "files/FileBytes.h"
#include "files/RecordsFolder.h"

namespace kabefuda {

namespace {

constexpr std::string_view HintWord = "hint\n";
constexpr std::string_view SolutionWord = "solution\n";
// A mark is one short line; anything longer is no mark this program wrote.
constexpr std::size_t MaxMarkBytes = 64;

// FNV-1a, 64 bits: fixed, and the same on every run and machine (std::hash is neither).
uint64_t BytesHashOf(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

std::string MarksFolderOf(const std::string& userDataFolder) {
  return userDataFolder + "/" + HintMarksFolderName;
}

}  // namespace

std::string HintMarkKeyOf(std::string_view savedGameBytes) {
  char key[48];
  std::snprintf(key, sizeof key, "%016llx-%zu", static_cast<unsigned long long>(BytesHashOf(savedGameBytes)),
                savedGameBytes.size());
  return key;
}

std::string HintMarkPathOf(const std::string& userDataFolder, std::string_view savedGameBytes) {
  return MarksFolderOf(userDataFolder) + "/" + HintMarkKeyOf(savedGameBytes);
}

bool KeepHintMark(const std::string& userDataFolder, std::string_view savedGameBytes, HelpTaken help,
                  std::string& error) {
  const std::string path = HintMarkPathOf(userDataFolder, savedGameBytes);
  if (help == HelpTaken::None) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    // No hints folder at all (something else in its place) holds no mark to remove either: a game
    // saved without help says nothing of a folder it never needed.
    if (!ec || ec == std::errc::not_a_directory) return true;
    error = path + ": " + ec.message();
    return false;
  }
  if (!MakeFolders(MarksFolderOf(userDataFolder), error)) return false;
  return WriteFileAtomically(path, help == HelpTaken::Solution ? SolutionWord : HintWord, error, FileOwner::Program);
}

HelpTaken ReadHintMark(const std::string& userDataFolder, std::string_view savedGameBytes) {
  std::string why;
  const auto mark = ReadFileBytes(HintMarkPathOf(userDataFolder, savedGameBytes), why, MaxMarkBytes);
  if (!mark) return HelpTaken::None;
  if (*mark == SolutionWord) return HelpTaken::Solution;
  if (*mark == HintWord) return HelpTaken::Hint;
  return HelpTaken::None;
}

}  // namespace kabefuda
