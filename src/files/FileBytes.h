// Reading and writing whole files as bytes.
//
// Reading opens regular files only and never blocks on a pipe or a device; it refuses a file
// larger than any puzzle or records text can be before reading it. Writing is atomic: the bytes
// go to a temporary file beside the target, which then replaces it, so a failed write leaves the
// previous file whole; temporaries left by a save that was killed are cleared by the next save of
// the same target.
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
// (a pipe, device or socket), MsgReadTooLarge (over MaxPuzzleFileBytes), or the system's text
// when the file cannot be opened or read. A symbolic link is followed.
std::optional<std::string> ReadFileBytes(const std::string& path, std::string& why);

// The same, for callers that need no reason.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Replaces (or creates) path with bytes. On failure returns false with "<path>: <reason>" in
// error and leaves the previous file whole. A file without write permission is refused (for root
// too, as for anyone); an existing file keeps its permission bits. When path is a symbolic link,
// the file it finally points to is replaced and the link stays.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

bool FileExists(const std::string& path);

// The path made absolute against the current folder (the records are written back to where
// they were read, even after a dialog has moved the current folder).
std::string AbsolutePath(const std::string& path);

}  // namespace kabefuda
