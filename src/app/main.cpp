// The program: the command line, the language, the application, the font names the program uses
// mapped to an installed Japanese font, and the main window until it closes. The window remembers
// its place, zoom, palette and dialog folders in the program's settings and keeps a recovery copy
// of unsaved work in the user's data folder.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/DesktopIdentity.h"
#include "app/MainWindow.h"
#include "app/PaletteSetting.h"
#include "app/SessionRecovery.h"
#include "app/Settings.h"
#include "app/Translation.h"
#include "platform/Fonts.h"

namespace {

using kabefuda::CommandLine;

void Print(FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

QStringList ArgumentsOf(int argc, char* argv[]) {
  QStringList arguments;
  for (int k = 1; k < argc; ++k) arguments << QString::fromLocal8Bit(argv[k]);
  return arguments;
}

// Qt's own options (-platform, -style, ...) are single-dash words it takes out of the arguments
// once the application exists; until then the command line cannot be read with certainty.
bool MayHoldQtOptions(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    if (argument == QStringLiteral("--")) return false;
    if (argument.size() > 1 && argument[0] == QLatin1Char('-') && argument[1] != QLatin1Char('-') &&
        argument != QStringLiteral("-h") && argument != QStringLiteral("-v"))
      return true;
  }
  return false;
}

// Help, version and mistakes need no window: said and ended here, with the exit status.
std::optional<int> AnswerWithoutWindow(const CommandLine& line) {
  switch (line.What) {
    case CommandLine::Action::PrintHelp:
      Print(stdout, kabefuda::UsageText());
      return 0;
    case CommandLine::Action::PrintVersion:
      Print(stdout, QStringLiteral("kabefuda %1\n").arg(QStringLiteral(KABEFUDA_VERSION)));
      return 0;
    case CommandLine::Action::Refuse:
      Print(stderr, QStringLiteral("kabefuda: %1\nTry 'kabefuda --help'.\n").arg(line.Refusal));
      return kabefuda::ExitUsage;
    case CommandLine::Action::RunWindow:
      break;
  }
  if (!line.File.isEmpty() && !QFileInfo::exists(line.File)) {
    Print(stderr, QStringLiteral("kabefuda: %1: no such file\n").arg(line.File));
    return kabefuda::ExitUsage;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  const QStringList rawArguments = ArgumentsOf(argc, argv);
  if (!MayHoldQtOptions(rawArguments)) {
    if (const auto status = AnswerWithoutWindow(kabefuda::ParseCommandLine(rawArguments))) return *status;
  }

  QApplication app(argc, argv);
  // Names the settings and data folders (~/.config/kabefuda, ~/.local/share/kabefuda).
  if (QCoreApplication::applicationName() != QStringLiteral("kabefuda"))
    QCoreApplication::setApplicationName(QStringLiteral("kabefuda"));
  kabefuda::SetDesktopIdentity();
  const CommandLine line = kabefuda::ParseCommandLine(app.arguments().mid(1));
  if (const auto status = AnswerWithoutWindow(line)) return *status;

  const kabefuda::Language language = line.LanguageAsked.value_or(kabefuda::SystemLanguage());
  if (!kabefuda::InstallTranslation(app, language))
    Print(stderr, QStringLiteral("kabefuda: no translation for '%1' in %2; the window speaks Japanese\n")
                      .arg(kabefuda::CodeOf(language), kabefuda::TranslationsFolder()));
  kabefuda::RegisterFontSubstitutions();

  kabefuda::MainWindow FormMain(std::make_unique<kabefuda::FolderRememberingDialogs>(kabefuda::ProgramSettings()));
  kabefuda::PaletteSetting palette(FormMain, kabefuda::ProgramSettings());
  kabefuda::SessionRecovery recovery(FormMain, kabefuda::DefaultRecoveryFolder());
  if (!line.File.isEmpty()) FormMain.OpenFileAtStart(line.File);
  // Last, so that the remembered zoom is applied to the board shown first.
  kabefuda::WindowSettings windowSettings(FormMain, kabefuda::ProgramSettings());
  windowSettings.ShowWindow();
  return app.exec();
}
