// Reading and writing whole files as bytes. Writing is atomic: the bytes go to a temporary file
// beside the target, which then replaces it, so a failed write leaves the previous file whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kabefuda {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Replaces (or creates) path with bytes. On failure returns false with a reason in error.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

bool FileExists(const std::string& path);

// The path made absolute against the current folder (the records are written back to where
// they were read, even after a dialog has moved the current folder).
std::string AbsolutePath(const std::string& path);

}  // namespace kabefuda
