// The composer run as a separate process for the tool tests: its exit status and what it wrote
// to each stream, and puzzle files written for it into a test's folder.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "files/FileBytes.h"
#include "support/TempFolder.h"

namespace kabefuda::testing {

struct ComposerRun {
  int Status = -1;  // the exit status; -1 when it did not exit by itself
  std::string Out;
  std::string Err;
};

// The composer at composer with arguments, its output kept in files of folder (standard output
// in stdoutPath when one is given: a device, for output that is lost).
inline ComposerRun RunComposerAt(const char* composer, const TempFolder& folder,
                                 const std::vector<std::string>& arguments, const std::string& stdoutPath = {}) {
  const std::string out = stdoutPath.empty() ? folder.File("out.txt") : stdoutPath, err = folder.File("err.txt");
  const pid_t child = ::fork();
  if (child == 0) {
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | (stdoutPath.empty() ? O_TRUNC : 0), 0644);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(outFd, 1);
    ::dup2(errFd, 2);
    std::vector<char*> argv{const_cast<char*>(composer)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(composer, argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileBytes(out).value_or(""), ReadFileBytes(err).value_or("")};
}

inline std::string WritePuzzleFile(const TempFolder& folder, const std::string& name, const std::string& text) {
  const std::string file = folder.File(name);
  std::string why;
  EXPECT_TRUE(WriteFileAtomically(file, text, why)) << why;
  return file;
}

}  // namespace kabefuda::testing
