// Reading and writing whole files: what is refused before it is read, and atomic replacement that
// takes any name the folder accepts, follows links, keeps modes and clears what killed saves left.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "files/FileBytes.h"
#include "support/NonRegularFiles.h"
#include "support/TempFolder.h"

namespace kabefuda {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HangGuard;
using testing::TempFolder;

// Lists hidden names too, so a temporary whose name begins with a dot cannot slip past the
// comparisons. Folders inside are named but not entered.
std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Gives the file its size without writing any data, so even a file just over the bound costs next
// to no disk space; its bytes read as zeros. The path is returned so that a call can stand
// directly in a table of cases.
std::string SparseFile(const std::string& path, off_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(::ftruncate(fd, size), 0);
  ::close(fd);
  return path;
}

// Whether bytes are well-formed UTF-8: a shortened name must not cut a character apart.
bool IsUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    // The first byte tells how many bytes the character has, and 0 marks a byte that cannot begin
    // one. あ is E3 81 82: E3 shifted right by four is E, so the length is 3, and the two bytes
    // after it must each have 10 as their top bits.
    const size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // Catches a character cut off at the end of the name, and keeps the loop below from reading
    // past it.
    if (length == 0 || i + length > bytes.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  // Drops the file type and keeps the permission bits, so the result compares directly with values
  // such as 0644. Since stat follows links, a link would give the mode of its target.
  return st.st_mode & 07777;
}

TEST(ReadFileBytes, RefusesWhatIsNoPuzzleFileWithoutReadingIt) {
  TempFolder folder;
  fs::create_directory(folder.File("folder.txt"));
  ASSERT_EQ(::mkfifo(folder.File("pipe.txt").c_str(), 0644), 0);
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The structure starts out zeroed and its last byte is left alone, so the path stays terminated
  // even if it had to be cut.
  std::strncpy(address.sun_path, folder.File("socket.txt").c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

  struct Case {
    std::string path;
    std::string why;
  };
  const Case cases[] = {
      {folder.File("folder.txt"), MsgReadFolder},
      {folder.File("pipe.txt"), MsgReadNotRegularFile},
      {folder.File("socket.txt"), MsgReadNotRegularFile},
      {"/dev/zero", MsgReadNotRegularFile},  // endless: read whole, it would fill the memory
      {SparseFile(folder.File("huge.txt"), MaxPuzzleFileBytes + 1), MsgReadTooLarge},
      {folder.File("missing.txt"), std::strerror(ENOENT)},
  };
  // Opening a pipe for reading normally waits until someone opens it for writing, which nobody
  // does here, so a reader that opened it that way would never return.
  HangGuard guard;
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(ReadFileBytes(c.path, why), std::nullopt) << c.path;
    EXPECT_EQ(why, c.why) << c.path;
    // The overload that gives no reason must refuse the same paths.
    EXPECT_EQ(ReadFileBytes(c.path), std::nullopt) << c.path;
  }
  ::close(listener);
}

TEST(ReadFileBytes, ReadsEveryByteUpToTheBound) {
  TempFolder folder;
  // Filled beforehand, so that the check for an empty text below proves that a successful read
  // clears an old reason.
  std::string why = "stale";
  const auto largest = ReadFileBytes(SparseFile(folder.File("largest.txt"), MaxPuzzleFileBytes), why);
  ASSERT_TRUE(largest.has_value()) << why;
  EXPECT_EQ(largest->size(), MaxPuzzleFileBytes);
  EXPECT_EQ(largest->find_first_not_of('\0'), std::string::npos);
  EXPECT_EQ(why, "");

  // The s suffix keeps the zero byte in the middle; without it the string would end there. The
  // mixed line ends must come back unchanged as well.
  const std::string bytes = "   1   1\r\n+-+\r\r\n|\0|\n"s;
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(folder.File("Kabefuda.txt"), bytes, error)) << error;
  EXPECT_EQ(ReadFileBytes(folder.File("Kabefuda.txt")), bytes);

  // A file may hold more than its size says (this one says none): the size is no limit.
  const auto status = ReadFileBytes("/proc/self/status");
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(status->starts_with("Name:"));
}

TEST(ReadFileBytes, TakesASmallerBoundAndSaysEachRefusalInEnglishToo) {
  TempFolder folder;
  std::string error, why;
  ASSERT_TRUE(WriteFileAtomically(folder.File("eleven.txt"), "eleven byte", error)) << error;
  // The text is eleven bytes long, so a bound of 11 still admits it and a bound of 10 does not:
  // the bound itself is allowed.
  EXPECT_EQ(ReadFileBytes(folder.File("eleven.txt"), why, 11), "eleven byte");
  EXPECT_EQ(ReadFileBytes(folder.File("eleven.txt"), why, 10), std::nullopt);
  EXPECT_EQ(why, MsgReadTooLarge);
  EXPECT_EQ(ReadRefusalInEnglish(why, 10), "larger than 10 bytes");
  EXPECT_EQ(ReadRefusalInEnglish(MsgReadFolder), "a folder");
  EXPECT_EQ(ReadRefusalInEnglish(MsgReadNotRegularFile), "not a regular file");
  // A reason that comes from the system, not from the reader's own messages, passes through
  // unchanged.
  EXPECT_EQ(ReadRefusalInEnglish(std::strerror(ENOENT)), std::strerror(ENOENT));
}

TEST(WriteFileAtomically, SavesUnderAnyNameTheFolderAccepts) {
  TempFolder folder;
  // The limit depends on the file system that holds the folder, so it is asked for and the lengths
  // below are derived from it.
  const long nameMax = ::pathconf(folder.Path().c_str(), _PC_NAME_MAX);
  ASSERT_GT(nameMax, 40);
  const auto named = [](size_t bytes) { return std::string(bytes - 4, 'K') + ".txt"; };
  std::string wide;  // Japanese names, three bytes a character
  while (wide.size() + 3 <= static_cast<size_t>(nameMax) - 1) wide += "あ";
  // A temporary with anything added to the target's name would exceed the limit for the longest of
  // these. With a limit of 255 the plain names have 234, 235, 250 and 255 bytes, while wide has 84
  // characters in 252 bytes. The extra "a" shifts the characters by one byte, so a cut at a fixed
  // length meets them at a different point.
  const std::string names[] = {
      named(nameMax - 21), named(nameMax - 20), named(250), named(nameMax), "a" + wide, wide,
  };
  for (const std::string& name : names) {
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(folder.File(name), "first", error)) << name.size() << ": " << error;
    ASSERT_TRUE(WriteFileAtomically(folder.File(name), "second", error)) << name.size() << ": " << error;
    EXPECT_EQ(ReadFileBytes(folder.File(name)), "second") << name.size();
  }
  EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>(std::begin(names), std::end(names)))
      << "no temporary left";
}

// Saves name in a child process that a file-size limit kills while it writes its temporary, as a
// crash or a kill stops a save; returns the names the killed save left in the folder.
std::set<std::string> KilledSaveLeavesBehind(const TempFolder& folder, const std::string& name) {
  const std::set<std::string> before = NamesIn(folder.Path());
  const pid_t child = ::fork();
  if (child == 0) {
    // If the signal were ignored, the write would fail with an error and the child would live on
    // to clean up after itself; the default action kills it on the spot.
    std::signal(SIGXFSZ, SIG_DFL);
    // The limit of 16 bytes is far below the 4096 to be written, and it holds for the child alone,
    // so the parent's later saves are not affected. A child that survives the save leaves through
    // _exit with status 0, which the check of the signal below reports.
    const rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    WriteFileAtomically(folder.File(name), std::string(4096, 'x'), error);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was stopped halfway";
  std::set<std::string> left;
  for (const std::string& entry : NamesIn(folder.Path()))
    if (!before.contains(entry)) left.insert(entry);
  return left;
}

TEST(WriteFileAtomically, NextSaveClearsWhatKilledSavesOfTheSameTargetLeft) {
  TempFolder folder;
  const std::string target = "Kabefuda010.txt";
  std::string wide;  // a name too long to be kept whole in its temporaries' names
  // Eighty characters of three bytes make 240, and the ending brings the name to 244.
  for (int i = 0; i < 80; ++i) wide += "あ";
  const std::string longTarget = wide + ".txt";
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(folder.File(target), "old", error)) << error;

  std::set<std::string> stale;
  // Each killed save must leave a name of its own; a repeated name would merge into one entry and
  // fail the count of three.
  for (int i = 0; i < 3; ++i) stale.merge(KilledSaveLeavesBehind(folder, target));
  ASSERT_EQ(stale.size(), 3u);
  for (const std::string& name : stale) EXPECT_NE(name.find("kabefuda-tmp"), std::string::npos) << name;

  // What stays: what killed saves of other targets left, even targets named alike, the user's
  // own files named alike, and the temporary of a save still writing (which holds it locked).
  std::set<std::string> others = KilledSaveLeavesBehind(folder, target + ".kabefuda-tmp-ab");
  // Differs from longTarget in the ending alone, the part that is lost first when a long name is
  // shortened; the two must still be told apart.
  others.merge(KilledSaveLeavesBehind(folder, wide + ".TXT"));
  ASSERT_EQ(others.size(), 2u);
  for (const std::string& name : {target + ".backup", target + "~", "." + target}) {
    ASSERT_TRUE(WriteFileAtomically(folder.File(name), "mine", error)) << error;
    others.insert(name);
  }
  const std::set<std::string> writing = KilledSaveLeavesBehind(folder, target);
  ASSERT_EQ(writing.size(), 1u);
  const int writer = ::open(folder.File(*writing.begin()).c_str(), O_RDONLY);
  // The leftover plays the temporary of a running save. A flock lock belongs to the opened file
  // and not to the process, so it also stands against a save made by this same process through
  // another descriptor.
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  const std::set<std::string> staleLong = KilledSaveLeavesBehind(folder, longTarget);
  ASSERT_EQ(staleLong.size(), 1u);
  for (const std::string& name : others) EXPECT_TRUE(IsUtf8(name)) << name;
  EXPECT_TRUE(IsUtf8(*staleLong.begin())) << *staleLong.begin();

  // Takes the names by value and adds the two that stay in the folder until the writer is closed:
  // the target itself and the locked temporary.
  const auto expected = [&](std::set<std::string> names) {
    names.insert(target);
    names.insert(writing.begin(), writing.end());
    return names;
  };
  ASSERT_TRUE(WriteFileAtomically(folder.File(target), "new", error)) << error;
  std::set<std::string> withStaleLong = expected(others);
  withStaleLong.insert(*staleLong.begin());
  EXPECT_EQ(NamesIn(folder.Path()), withStaleLong) << "only the stale temporaries of the target gone";
  EXPECT_EQ(ReadFileBytes(folder.File(target)), "new");

  // Saving the long target now removes its own leftover, while the locked temporary and the
  // leftover of the name ending in .TXT stay.
  ASSERT_TRUE(WriteFileAtomically(folder.File(longTarget), "long", error)) << error;
  others.insert(longTarget);
  EXPECT_EQ(NamesIn(folder.Path()), expected(others));

  ::close(writer);  // that save is gone too now
  // Closing the descriptor released the lock, so the temporary spared twice above now counts as
  // stale and goes.
  ASSERT_TRUE(WriteFileAtomically(folder.File(target), "newer", error)) << error;
  others.insert(target);
  EXPECT_EQ(NamesIn(folder.Path()), others);
}

TEST(WriteFileAtomically, ThroughASymbolicLinkReplacesTheFileItPointsToAndKeepsTheLink) {
  TempFolder folder;
  fs::create_directory(folder.File("shared"));
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(folder.File("shared/RecKabefuda.txt"), "old", error)) << error;
  fs::create_symlink("shared/RecKabefuda.txt", folder.File("link.txt"));
  // Makes a chain of two links, RecKabefuda.txt to link.txt to shared/RecKabefuda.txt. The save
  // has to follow it to the end, and both links must still read the same afterwards.
  fs::create_symlink("link.txt", folder.File("RecKabefuda.txt"));
  fs::create_symlink(folder.File("shared/new.txt"), folder.File("dangling.txt"));
  // Opened before the save, this descriptor stays with the old file. Reading "old" from it later
  // shows that a new file took the name; writing into the old file would have shown "new".
  const int reader = ::open(folder.File("shared/RecKabefuda.txt").c_str(), O_RDONLY);

  ASSERT_TRUE(WriteFileAtomically(folder.File("RecKabefuda.txt"), "new", error)) << error;
  EXPECT_EQ(fs::read_symlink(folder.File("RecKabefuda.txt")), "link.txt");
  EXPECT_EQ(fs::read_symlink(folder.File("link.txt")), "shared/RecKabefuda.txt");
  EXPECT_EQ(ReadFileBytes(folder.File("shared/RecKabefuda.txt")), "new");
  char old[8] = {};
  EXPECT_EQ(::read(reader, old, sizeof old), 3) << "replaced, not written over";
  EXPECT_STREQ(old, "old");
  ::close(reader);

  // The link points to a file that does not exist yet: the save creates it at the far end and
  // leaves the link in place.
  ASSERT_TRUE(WriteFileAtomically(folder.File("dangling.txt"), "made", error)) << error;
  EXPECT_TRUE(fs::is_symlink(folder.File("dangling.txt")));
  EXPECT_EQ(ReadFileBytes(folder.File("shared/new.txt")), "made");

  fs::create_symlink("loop2.txt", folder.File("loop1.txt"));
  fs::create_symlink("loop1.txt", folder.File("loop2.txt"));
  EXPECT_FALSE(WriteFileAtomically(folder.File("loop1.txt"), "never", error));
  EXPECT_EQ(error, folder.File("loop1.txt") + ": " + std::strerror(ELOOP));

  EXPECT_EQ(NamesIn(folder.Path()),
            (std::set<std::string>{"RecKabefuda.txt", "link.txt", "dangling.txt", "loop1.txt", "loop2.txt", "shared"}));
  EXPECT_TRUE(fs::is_symlink(folder.File("loop1.txt")));
  // The real files live in this folder, so it is searched for forgotten temporaries as well as the
  // one holding the links.
  EXPECT_EQ(NamesIn(folder.File("shared")), (std::set<std::string>{"RecKabefuda.txt", "new.txt"}));
}

// The program's own files: a link at the name is what gets replaced, and nobody else may read them.
TEST(WriteFileAtomically, TheProgramsOwnFileReplacesALinkAtItsNameAndIsPrivate) {
  TempFolder folder;
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(folder.File("victim.txt"), "victim", error)) << error;
  ::chmod(folder.File("victim.txt").c_str(), 0644);
  fs::create_symlink("victim.txt", folder.File("copy-1.txt"));
  fs::create_symlink("nowhere/new.txt", folder.File("copy-2.txt"));
  ::mkfifo(folder.File("pipe").c_str(), 0644);
  fs::create_symlink("pipe", folder.File("copy-3.txt"));

  HangGuard guard;
  // The first three names are links to a file, to a path in a folder that does not exist and to a
  // pipe; nothing exists yet at the fourth. Following the links would overwrite the file, fail, or
  // wait for a reader.
  for (const std::string name : {"copy-1.txt", "copy-2.txt", "copy-3.txt", "copy-4.txt"}) {
    ASSERT_TRUE(WriteFileAtomically(folder.File(name), "copy", error, FileOwner::Program)) << name << ": " << error;
    EXPECT_FALSE(fs::is_symlink(folder.File(name))) << name;
    EXPECT_EQ(ReadFileBytes(folder.File(name)), "copy") << name;
    EXPECT_EQ(ModeOf(folder.File(name)), 0600u) << name;
  }
  EXPECT_EQ(ReadFileBytes(folder.File("victim.txt")), "victim");
  EXPECT_EQ(ModeOf(folder.File("victim.txt")), 0644u);
  EXPECT_TRUE(fs::is_fifo(folder.File("pipe")));
  EXPECT_FALSE(fs::exists(folder.File("nowhere")));

  // A folder at the name is not replaced.
  fs::create_directory(folder.File("copy-5.txt"));
  EXPECT_FALSE(WriteFileAtomically(folder.File("copy-5.txt"), "copy", error, FileOwner::Program));
  EXPECT_TRUE(fs::is_directory(folder.File("copy-5.txt")));
}

// Only regular files are written: a device, a pipe or a socket at the name, or where a user's link
// leads, is refused with a message naming it and stays what it was; no temporary is left.
TEST(WriteFileAtomically, RefusesADevicePipeOrSocketAndALinkToOneLeavingThemAsTheyAre) {
  TempFolder folder;
  const testing::NonRegularFiles nodes(folder.Path());
  std::vector<std::pair<std::string, FileOwner>> cases;
  for (const std::string& node : nodes.All()) cases.emplace_back(node, FileOwner::User);
  // The program's own files replace a link at their name (above), but never a node itself.
  for (const std::string& node : {nodes.Pipe(), nodes.Socket()}) cases.emplace_back(node, FileOwner::Program);
  if (nodes.HasDevice()) cases.emplace_back(nodes.Device(), FileOwner::Program);
  const std::set<std::string> before = NamesIn(folder.Path());

  HangGuard guard;  // opening the pipe to write would wait for a reader
  for (const auto& [path, owner] : cases) {
    const fs::file_type kind = testing::KindAt(path);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "bytes", error, owner)) << path;
    EXPECT_EQ(error, path + ": " + WriteRefusalNotRegularFile);
    EXPECT_EQ(testing::KindAt(path), kind) << path;
  }
  EXPECT_EQ(NamesIn(folder.Path()), before) << "nothing made, nothing left";
  if (nodes.HasDevice()) {
    EXPECT_TRUE(fs::is_character_file(nodes.Device()));
  }
}

// Files whose name changes from one run to the next, the recovery copies, are never saved again
// under the same name: their temporaries are cleared by what all their names begin with.
TEST(RemoveStaleTemporariesIn, ClearsWhatKilledWritesOfNamesSoBeginningLeftAndNothingElse) {
  TempFolder folder;
  const std::set<std::string> stale1 = KilledSaveLeavesBehind(folder, "copy-1-1.txt");
  const std::set<std::string> stale2 = KilledSaveLeavesBehind(folder, "copy-2-2.txt");
  const std::set<std::string> writing = KilledSaveLeavesBehind(folder, "copy-3-3.txt");
  const std::set<std::string> other = KilledSaveLeavesBehind(folder, "notes.txt");
  ASSERT_EQ(stale1.size() + stale2.size() + writing.size() + other.size(), 4u);
  const int writer = ::open(folder.File(*writing.begin()).c_str(), O_RDONLY);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(folder.File("copy-4-4.txt"), "a copy", error)) << error;

  RemoveStaleTemporariesIn(folder.Path().string(), "copy-");

  // The finished copy also begins with "copy-" but is no temporary, so it stays, as do the locked
  // temporary and the leftover of notes.txt.
  std::set<std::string> left = {"copy-4-4.txt"};
  left.insert(writing.begin(), writing.end());
  left.insert(other.begin(), other.end());
  EXPECT_EQ(NamesIn(folder.Path()), left);
  ::close(writer);
}

TEST(WriteFileAtomically, KeepsTheModeAndRefusesAReadOnlyFileToEveryone) {
  TempFolder folder;
  // The mask decides the mode of a new file: 0666 without the bits of 022 gives the 0644 expected
  // below, whatever mask the tests were started with. It belongs to the whole process and is
  // therefore put back at the end.
  const mode_t savedMask = ::umask(022);
  const std::string path = folder.File("Kabefuda010.txt");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path, "old", error)) << error;
  EXPECT_EQ(ModeOf(path), 0644u) << "a new file's mode";
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WriteFileAtomically(path, "new", error)) << error;
  // A newly made file would have 0644 under this mask, so 0640 must have been carried over from
  // the file that was replaced.
  EXPECT_EQ(ModeOf(path), 0640u);

  // Renaming over a file needs write permission for the folder, not for the file, so a read-only
  // mode does not stop a replacement by itself. The save has to look at the mode and refuse,
  // leaving the content, the mode and the folder as they were.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_FALSE(WriteFileAtomically(path, "newer", error));
  EXPECT_EQ(error, path + ": " + std::strerror(EACCES));
  EXPECT_EQ(ReadFileBytes(path), "new");
  EXPECT_EQ(ModeOf(path), 0444u);
  EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"Kabefuda010.txt"});
  ::umask(savedMask);
}

}  // namespace
}  // namespace kabefuda
