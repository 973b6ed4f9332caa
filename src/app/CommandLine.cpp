// Reading the command line.
#include "app/CommandLine.h"

#include <sys/stat.h>

#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <string_view>

namespace kabefuda {

namespace {

// Starts from a fresh CommandLine, so a file, language or --edit read before the mistake is
// dropped and the caller gets just the action and the reason.
CommandLine Refused(std::string why) {
  CommandLine line;
  line.What = CommandLine::Action::Refuse;
  line.Refusal = std::move(why);
  return line;
}

// The options Qt takes out of the arguments itself (QApplication and QGuiApplication, X11's
// included), with a value after them or in "-option=value".
constexpr std::string_view QtOptionsWithValue[] = {
    "-style", "-stylesheet", "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle", "-session", "-display", "-geometry", "-title", "-name", "-icon", "-visual",
    "-ncols", "-cmap"};
// These stand by themselves: the argument after one is read as usual, so in "-reverse a.txt" the
// file is a.txt.
constexpr std::string_view QtOptionsAlone[] = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};
// Prefixes, kept with their "=" so that a bare "-style" does not match here but in
// QtOptionsWithValue, which also skips its value.
constexpr std::string_view QtOptionsWithEquals[] = {"-qmljsdebugger=", "-dialogs=", "-fontengine=", "-style=",
                                                    "-stylesheet="};

// Compares whole strings. The table comes by reference to auto, so arrays of different lengths all
// work with std::begin and std::end.
bool IsOneOf(std::string_view argument, const auto& options) {
  return std::find(std::begin(options), std::end(options), argument) != std::end(options);
}

bool StartsWithOneOf(std::string_view argument, const auto& options) {
  return std::any_of(std::begin(options), std::end(options),
                     [&](std::string_view option) { return argument.starts_with(option); });
}

}  // namespace

// One pass from left to right, ended by the first mistake or the first request for help or
// version: "--help --bogus" prints the help, while "--bogus --help" is refused.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool optionsEnded = false;
  for (size_t k = 0; k < arguments.size(); ++k) {
    const std::string& argument = arguments[k];
    // An empty argument and a lone "-" are not options and go on to the file branches, as does
    // everything after "--", so "-- -x.txt" names the file -x.txt.
    const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
    if (isOption && argument == "--") {
      optionsEnded = true;
    } else if (isOption && (argument == "--help" || argument == "-h")) {
      line.What = CommandLine::Action::PrintHelp;
      return line;
    } else if (isOption && (argument == "--version" || argument == "-v")) {
      line.What = CommandLine::Action::PrintVersion;
      return line;
    } else if (isOption && argument == "--edit") {
      line.Edit = true;
    } else if (isOption && (argument == "--lang" || argument.starts_with("--lang="))) {
      std::string code;
      if (argument == "--lang") {
        // The next argument is taken as the code whatever it looks like: in "--lang --edit" the
        // code is "--edit", and editing is not switched on.
        if (k + 1 >= arguments.size()) return Refused("--lang needs a language: en or ja");
        code = arguments[++k];
      } else {
        // 7 is the length of "--lang="; with nothing after it the code is empty.
        code = argument.substr(7);
      }
      // A later --lang replaces an earlier one.
      line.LanguageAsked = LanguageOfCode(QString::fromStdString(code));
      if (!line.LanguageAsked) return Refused("unknown language '" + code + "' for --lang (en or ja)");
    } else if (isOption && IsOneOf(argument, QtOptionsWithValue)) {
      if (k + 1 >= arguments.size()) return Refused("'" + argument + "' needs a value");
      ++k;  // Qt's, with its value
    } else if (isOption && (IsOneOf(argument, QtOptionsAlone) || StartsWithOneOf(argument, QtOptionsWithEquals))) {
      // Qt's
    } else if (isOption) {
      // Must stay below the Qt branches, or Qt's own options would be refused here.
      return Refused("unknown option '" + argument + "'");
    } else if (!line.File.empty()) {
      return Refused("only one file can be opened, but '" + line.File + "' and '" + argument + "' were given");
    } else if (argument.empty()) {
      // An empty File means that none was given, so an empty name let through would look like no
      // file at all.
      return Refused("an empty file name was given");
    } else {
      line.File = argument;
    }
  }
  return line;
}

std::optional<std::string> MissingFileRefusal(const CommandLine& line) {
  if (line.File.empty()) return std::nullopt;
  struct stat st;
  if (::stat(line.File.c_str(), &st) == 0) return std::nullopt;
  // Saved at once, because building the strings below may change errno.
  const int reason = errno;
  return line.File + ": " + (reason == ENOENT ? std::string("no such file") : std::strerror(reason));
}

// Adjacent literals join into one string. The options and exit statuses are written out by hand,
// so a change in ParseCommandLine or ExitUsage has to be repeated here.
std::string UsageText() {
  return "Usage: kabefuda [--lang en|ja] [--edit] [FILE]\n"
         "       kabefuda --help | --version\n"
         "\n"
         "Compose and play room-division logic puzzles.\n"
         "\n"
         "  FILE          a problem or a saved game to show at start, opened for play: a\n"
         "                problem ready to start, a saved game ready to continue. Its folder\n"
         "                becomes the folder of the puzzle on show, whose records file is\n"
         "                used (kept in ~/.local/share/kabefuda/records when the folder\n"
         "                cannot be written).\n"
         "  --edit        open FILE for editing instead (its problem, without a game's moves)\n"
         "  --lang en|ja  the language of the window (default: Japanese for a Japanese\n"
         "                locale, English for any other)\n"
         "  -h, --help    show this help and exit\n"
         "  -v, --version show the version and exit\n"
         "\n"
         "Qt's own options (-platform, -style, ...) are accepted as by any Qt program.\n"
         "\n"
         "SIGTERM, SIGHUP, SIGINT and SIGQUIT end the program keeping unsaved work\n"
         "for the next start.\n"
         "\n"
         "Exit status: 0 when the window closes or after --help and --version,\n"
         "1 when --help or --version cannot write its text (standard output full),\n"
         "2 for an unknown option or a file that does not exist.\n";
}

}  // namespace kabefuda
