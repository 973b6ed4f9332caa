// What the program was asked on its command line:
//
//   kabefuda [--lang en|ja] [--edit] [FILE]   the window, showing FILE (a problem or a saved
//                                             game) for play, or with --edit for editing
//   kabefuda --help | -h              the usage, on standard output
//   kabefuda --version | -v           the name and version, on standard output
//
// Qt's own options (-platform NAME, -style NAME, -reverse, ...) are recognised and left to Qt, so
// that the whole line is read before anything needs a display: a mistake is said, and help and
// version printed, on a machine without one. Arguments are the system's bytes: a file name is
// kept exactly as given, whatever its encoding.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Translation.h"

namespace kabefuda {

struct CommandLine {
  enum class Action { RunWindow, PrintHelp, PrintVersion, Refuse };
  Action What = Action::RunWindow;
  std::optional<Language> LanguageAsked;  // --lang; the locale's language when absent
  std::string File;                       // bytes; empty: the built-in problem
  bool Edit = false;                      // --edit: File opens for editing, not for play
  std::string Refusal;                    // for Refuse: what was wrong, one line
};

// arguments without the program's own name. --lang also takes its value as --lang=en.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Why the window cannot show the file named, in a terminal's words ("/x/y.txt: no such file"), or
// nothing when it can try: a file that exists, whatever it holds, is the window's to refuse.
std::optional<std::string> MissingFileRefusal(const CommandLine& line);

// The usage text printed by --help, in English (a terminal's words).
std::string UsageText();

// Exit statuses: 0 for help and version, 2 for a command line the program cannot follow.
inline constexpr int ExitUsage = 2;

}  // namespace kabefuda
