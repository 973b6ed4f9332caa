// Reading and writing whole files as bytes.
//
// Reading opens regular files only and never blocks on a pipe or a device; it refuses a file
// larger than any puzzle or records text can be before reading it. Every file the program or its
// tools read goes through it. Writing is atomic: the bytes go to a temporary file beside the
// target, which then replaces it, so a failed write leaves the previous file whole; temporaries
// left by a save that was killed are cleared by the next save of the same target.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "board/UserText.h"

namespace kabefuda {

// The largest file read. The largest board (126 × 126) with a full move history (65,535 moves)
// is under 800 KB of text; the bound leaves twenty times that, for records files as well.
inline constexpr std::size_t MaxPuzzleFileBytes = 16 * 1024 * 1024;

// Why a read was refused, shown after the file's name.
inline constexpr const char* MsgReadFolder = KABEFUDA_TRANSLATE_NOOP("Core", "フォルダです");
inline constexpr const char* MsgReadNotRegularFile = KABEFUDA_TRANSLATE_NOOP("Core", "通常のファイルではありません");
inline constexpr const char* MsgReadTooLarge = KABEFUDA_TRANSLATE_NOOP("Core", "大きすぎます（16MBまで）");

// The file's bytes, or nothing with a short reason in why: MsgReadFolder, MsgReadNotRegularFile
// (a pipe, device or socket), MsgReadTooLarge (over maxBytes), or the system's text when the file
// cannot be opened or read. A symbolic link is followed. A caller with a smaller bound than
// MaxPuzzleFileBytes names it itself (ReadRefusalInEnglish).
std::optional<std::string> ReadFileBytes(const std::string& path, std::string& why,
                                         std::size_t maxBytes = MaxPuzzleFileBytes);

// The same, for callers that need no reason.
std::optional<std::string> ReadFileBytes(const std::string& path);

// A refusal of ReadFileBytes in the words of a terminal (English): "a folder", "not a regular
// file", "larger than N bytes" for a bound of maxBytes, or the system's own text as it is.
std::string ReadRefusalInEnglish(const std::string& why, std::size_t maxBytes = MaxPuzzleFileBytes);

// Whose file a write replaces, which decides what a symbolic link at its name means.
enum class FileOwner {
  // A file the user named or chose (a puzzle, a saved game, the records, an answer, a picture):
  // written where a link at its name finally points, and the link stays, so that a records file
  // kept elsewhere stays where it is kept. A new file gets the usual mode (0666 less the umask).
  User,
  // The program's private files (recovery copies, their locks, the settings): whatever is at the
  // name, a link included, is replaced and never followed, so that nobody can point the
  // program's writes at another file. A new file is private to its owner (0600).
  Program,
};

// Why a write was refused when what is at the name (or where a user's link leads) is a device, a
// pipe or a socket: only regular files are ever written, so that a save, run as root too, never
// puts a file in the place of /dev/full or of a pipe another program reads.
inline constexpr const char* WriteRefusalNotRegularFile = "not a regular file (a device, a pipe or a socket); left as it is";

// Replaces (or creates) path with bytes. On failure returns false with "<path>: <reason>" in
// error and leaves the previous file whole. A file without write permission is refused (for root
// too, as for anyone); an existing file keeps its permission bits. A symbolic link at path is
// followed or replaced as owner says. Only a regular file is replaced: a folder is refused as one
// (EISDIR), a device, a pipe or a socket with WriteRefusalNotRegularFile, and nothing is changed.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         FileOwner owner = FileOwner::User);

// Removes from folder the temporaries of every target whose name begins with targetPrefix that
// were left by writes stopped before their rename (killed, or out of space); a temporary whose
// write is still running is locked by it and stays. For files whose name changes from one run to
// the next, whose next save would never find them: the recovery copies.
void RemoveStaleTemporariesIn(const std::string& folder, std::string_view targetPrefix);

bool FileExists(const std::string& path);

// The path made absolute against the process's current folder: a file named relative to where
// the program was started (the command line).
std::string AbsolutePath(const std::string& path);

}  // namespace kabefuda
