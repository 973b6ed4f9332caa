// Reading the command line.
#include "app/CommandLine.h"

namespace kabefuda {

namespace {

CommandLine Refused(const QString& why) {
  CommandLine line;
  line.What = CommandLine::Action::Refuse;
  line.Refusal = why;
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  CommandLine line;
  bool optionsEnded = false;
  for (qsizetype k = 0; k < arguments.size(); ++k) {
    const QString& argument = arguments[k];
    if (!optionsEnded && argument == QStringLiteral("--")) {
      optionsEnded = true;
    } else if (!optionsEnded && (argument == QStringLiteral("--help") || argument == QStringLiteral("-h"))) {
      line.What = CommandLine::Action::PrintHelp;
      return line;
    } else if (!optionsEnded && (argument == QStringLiteral("--version") || argument == QStringLiteral("-v"))) {
      line.What = CommandLine::Action::PrintVersion;
      return line;
    } else if (!optionsEnded && (argument == QStringLiteral("--lang") || argument.startsWith(QStringLiteral("--lang=")))) {
      QString code;
      if (argument == QStringLiteral("--lang")) {
        if (k + 1 >= arguments.size()) return Refused(QStringLiteral("--lang needs a language: en or ja"));
        code = arguments[++k];
      } else {
        code = argument.mid(7);
      }
      line.LanguageAsked = LanguageOfCode(code);
      if (!line.LanguageAsked)
        return Refused(QStringLiteral("unknown language '%1' for --lang (en or ja)").arg(code));
    } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument != QStringLiteral("-")) {
      return Refused(QStringLiteral("unknown option '%1'").arg(argument));
    } else if (!line.File.isEmpty()) {
      return Refused(QStringLiteral("only one file can be opened, but '%1' and '%2' were given").arg(line.File, argument));
    } else if (argument.isEmpty()) {
      return Refused(QStringLiteral("an empty file name was given"));
    } else {
      line.File = argument;
    }
  }
  return line;
}

QString UsageText() {
  return QStringLiteral(
      "Usage: kabefuda [--lang en|ja] [FILE]\n"
      "       kabefuda --help | --version\n"
      "\n"
      "Compose and play room-division logic puzzles.\n"
      "\n"
      "  FILE          a problem or a saved game to show at start; a file with a saved\n"
      "                game opens as a game, any other as a problem. Its folder becomes\n"
      "                the current folder, where the records file is kept.\n"
      "  --lang en|ja  the language of the window (default: Japanese for a Japanese\n"
      "                locale, English for any other)\n"
      "  -h, --help    show this help and exit\n"
      "  -v, --version show the version and exit\n"
      "\n"
      "Exit status: 0 when the window closes or after --help and --version,\n"
      "2 for an unknown option or a file that does not exist.\n");
}

}  // namespace kabefuda
