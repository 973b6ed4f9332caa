// Where a puzzle folder's records file and answer files are kept. Beside the puzzles, as always,
// when a new file can be made in their folder; when it cannot (the installed samples, a read-only
// disc or mount), in a folder of its own under the user's data folder, where they are read and
// written from then on:
//
//   /usr/share/games/kabefuda/puzzles  ->  <user data>/records/usr-share-games-kabefuda-puzzles/
//   /media/cd/My Puzzles               ->  <user data>/records/media-cd-My%20Puzzles/
//
// The folder's name is its path with the slashes as dashes and every byte other than a letter, a
// digit, '.' or '_' written %XX, so that no two folders share a place and every name is a safe
// file name. A name too long for a file system (over 200 bytes) keeps its beginning and ends with
// '~' and a hash of the whole path.
#pragma once

#include <string>

namespace kabefuda {

// The folder under the user's data folder that holds the places.
inline constexpr const char* RecordsPlacesFolderName = "records";

// Whether a new file can be made in folder now. A folder whose mode lets nobody write is taken as
// read-only for root too, as WriteFileAtomically refuses such a file; otherwise the system decides
// for this user (permissions, access lists, a read-only mount). A missing folder takes none.
bool FolderTakesNewFiles(const std::string& folder);

// Marks folder (the installed samples) as one whose records and answers always go to its place,
// whoever runs the program, root included: a solve by root would otherwise write into the
// package's folder, where the files outlive the package and every other user reads root's times.
// For the whole process; a folder that does not exist is ignored.
void KeepReadOnly(const std::string& folder);

// Forgets every folder marked: a folder removed since may lend its inode to a new one.
void ForgetKeptReadOnly();

// Whether folder is, or is the same folder as, one marked by KeepReadOnly.
bool IsKeptReadOnly(const std::string& folder);

// The name of puzzleFolder's place (see above). Precondition: puzzleFolder is absolute.
std::string RecordsPlaceNameOf(const std::string& puzzleFolder);

// The folder holding puzzleFolder's records file and answer files: puzzleFolder itself when it
// takes new files and is not kept read-only, or when no user data folder is known
// (userDataFolder empty), else its place,
// userDataFolder/records/<RecordsPlaceNameOf(puzzleFolder)>. Precondition: puzzleFolder is
// absolute.
std::string RecordsFolderOf(const std::string& puzzleFolder, const std::string& userDataFolder);

// The records file read for puzzleFolder whose records go to folder (RecordsFolderOf): folder's
// own when it has one or is puzzleFolder; before the place's first record, the puzzle folder's
// own file, whose best times stand until then, unless that folder is kept read-only (whatever
// lies there was left by another user, root, and is no record of this one). Absolute.
std::string RecordsFileToRead(const std::string& puzzleFolder, const std::string& folder);

// Makes folder with the folders above it that are missing. On failure returns false with
// "<folder>: <reason>" in error.
bool MakeFolders(const std::string& folder, std::string& error);

}  // namespace kabefuda
