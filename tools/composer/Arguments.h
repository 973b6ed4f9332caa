// The composer's command-line values: every number is read whole and checked against its range,
// folders are checked to be folders, and standard output is checked to have taken what was
// printed. A refusal names the option and what it takes; the commands say it on standard error
// after their usage text, as the last line a terminal shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kabefuda::composer {

// text as a whole number within [low, high]: decimal digits only (no sign, no blank, no other
// character), any number of them as long as the value fits. Nothing for anything else.
std::optional<uint64_t> WholeNumber(const std::string& text, uint64_t low, uint64_t high);

// The same; when text is no such number, refusal says that what (an option such as "--seed", or
// an operand such as "SEED") takes a whole number from low to high.
std::optional<uint64_t> WholeNumberFor(const std::string& what, const std::string& text, uint64_t low, uint64_t high,
                                       std::string& refusal);

// Whether folder names an existing folder; when it does not (empty, missing, a file), refusal
// says so naming it. The root and every other folder are taken as they are named.
bool IsFolder(const std::string& folder, std::string& refusal);

// Says refusal on standard error as "composer: <refusal>" after the usage text usage printed.
// The usage error's status, 2.
int UsageSaying(int (*usage)(), const std::string& refusal);

// Flushes standard output and says on standard error when it did not take everything (a full
// disk, /dev/full, a closed pipe): the status to end with, status itself when nothing was lost,
// else 1 (or status when that already says a failure).
int StatusAfterOutput(int status);

}  // namespace kabefuda::composer
