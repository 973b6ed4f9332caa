// The marks of help taken in saved games. A saved game's text has no place for a hint, and its
// format stays as it is; so when a game that took a hint, or had its solution shown, is saved, a
// mark is kept beside it in the user's data folder, and read again when that saved game is
// opened, so that its finish sets no record (and, after the solution was shown, writes no answer
// file), as a recovery copy's header already keeps it.
//
// Place: one small file per marked saved game, <user data>/hints/<key>, where the key is the
// FNV-1a hash (64 bits, 16 lowercase hexadecimal digits) of the saved game's exact bytes, a dash,
// and their length in decimal: "hints/0123456789abcdef-412". A saved game edited since, or another
// file, has other bytes and so no mark of its own; two identical files are the same game and share
// it. The hash guards against accident, not forgery: a file made to collide only inherits a mark,
// which costs it a record and nothing more.
//
// Format: the file holds one line, "hint" (a hint was taken) or "solution" (the solution was shown,
// which counts as a hint too), ended by a line feed. A missing mark, an unreadable one or one with
// anything else in it means no help taken.
#pragma once

#include <string>
#include <string_view>

namespace kabefuda {

// The folder under the user's data folder that holds the marks.
inline constexpr const char* HintMarksFolderName = "hints";

// What help the game took before it was saved.
enum class HelpTaken { None, Hint, Solution };

// The mark's file name for a saved game of these bytes (see above).
std::string HintMarkKeyOf(std::string_view savedGameBytes);

// The mark's path in userDataFolder for a saved game of these bytes.
std::string HintMarkPathOf(const std::string& userDataFolder, std::string_view savedGameBytes);

// Keeps help as the mark of a saved game of these bytes: written atomically (the hints folder made
// when missing, the file private to the user), or, for HelpTaken::None, removed when there is one
// (no hints folder is no mark). On failure returns false with "<path>: <reason>" in error.
bool KeepHintMark(const std::string& userDataFolder, std::string_view savedGameBytes, HelpTaken help,
                  std::string& error);

// The help the mark of a saved game of these bytes says was taken; None without a readable mark.
HelpTaken ReadHintMark(const std::string& userDataFolder, std::string_view savedGameBytes);

}  // namespace kabefuda
