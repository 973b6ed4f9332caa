// What the program was asked on its command line:
//
//   kabefuda [--lang en|ja] [FILE]    the window, showing FILE (a problem or a saved game)
//   kabefuda --help | -h              the usage, on standard output
//   kabefuda --version | -v           the name and version, on standard output
//
// Parsing only: whether FILE exists is for main() to find out.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "app/Translation.h"

namespace kabefuda {

struct CommandLine {
  enum class Action { RunWindow, PrintHelp, PrintVersion, Refuse };
  Action What = Action::RunWindow;
  std::optional<Language> LanguageAsked;  // --lang; the locale's language when absent
  QString File;                           // empty: the built-in problem
  QString Refusal;                        // for Refuse: what was wrong, one line
};

// arguments without the program's own name. --lang also takes its value as --lang=en.
CommandLine ParseCommandLine(const QStringList& arguments);

// The usage text printed by --help, in English (a terminal's words).
QString UsageText();

// Exit statuses: 0 for help and version, 2 for a command line the program cannot follow.
inline constexpr int ExitUsage = 2;

}  // namespace kabefuda
