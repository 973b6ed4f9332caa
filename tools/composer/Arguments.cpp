// Reading the composer's numbers and folders, and the check of its standard output.
#include "Arguments.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace kabefuda::composer {

std::optional<uint64_t> WholeNumber(const std::string& text, uint64_t low, uint64_t high) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  uint64_t value = 0;
  for (const char digit : text) {
    const uint64_t next = static_cast<uint64_t>(digit - '0');
    if (value > (UINT64_MAX - next) / 10) return std::nullopt;  // beyond 2^64 - 1
    value = value * 10 + next;
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::optional<uint64_t> WholeNumberFor(const std::string& what, const std::string& text, uint64_t low, uint64_t high,
                                       std::string& refusal) {
  const auto value = WholeNumber(text, low, high);
  if (!value)
    refusal = what + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ", not '" +
              text + "'";
  return value;
}

bool IsFolder(const std::string& folder, std::string& refusal) {
  struct stat st;
  if (folder.empty())
    refusal = "an empty folder name was given";
  else if (::stat(folder.c_str(), &st) != 0)
    refusal = folder + ": " + std::strerror(errno);
  else if (!S_ISDIR(st.st_mode))
    refusal = folder + ": not a folder";
  else
    return true;
  return false;
}

int UsageSaying(int (*usage)(), const std::string& refusal) {
  const int status = usage();
  std::cerr << "composer: " << refusal << "\n";
  return status;
}

int StatusAfterOutput(int status) {
  // The reason is the last failed write's: a buffered write fails when its buffer is flushed,
  // which may have happened long before this, and leaves only errno and the stream's error flag.
  std::cout.flush();
  const bool flushed = std::fflush(stdout) == 0;
  const int reason = errno;
  if (flushed && !std::ferror(stdout) && std::cout.good()) return status;
  std::cerr << "composer: standard output: " << (reason != 0 ? std::strerror(reason) : "write error") << "\n";
  return status != 0 ? status : 1;
}

}  // namespace kabefuda::composer
