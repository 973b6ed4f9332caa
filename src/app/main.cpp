// The program: the command line, the language, the application, the font names the program uses
// mapped to an installed Japanese font, and the main window until it closes or a signal ends it
// (EndSignals.h). The window remembers its place, zoom, palette and dialog folders in the
// program's settings and keeps a recovery copy of unsaved work in the user's data folder.
#include <QApplication>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataFolders.h"
#include "app/DesktopIdentity.h"
#include "app/EndSignals.h"
#include "app/MainWindow.h"
#include "app/LiveCheck.h"
#include "app/PaletteSetting.h"
#include "app/SessionRecovery.h"
#include "app/Settings.h"
#include "app/Translation.h"
#include "files/RecordsFolder.h"
#include "platform/Fonts.h"

namespace {

using kabefuda::CommandLine;

bool Print(FILE* stream, const std::string& text) {
  std::fputs(text.c_str(), stream);
  return std::fflush(stream) == 0 && !std::ferror(stream);
}

// Help and version printed; output lost (a full disk, /dev/full) is a failure, said on standard
// error with the system's reason and ending with 1.
int PrintAnswer(const std::string& text) {
  if (Print(stdout, text)) return 0;
  Print(stderr, std::string("kabefuda: standard output: ") + std::strerror(errno) + "\n");
  return 1;
}

// The arguments as the system gave them: bytes, a file name in whatever encoding it has.
std::vector<std::string> ArgumentsOf(int argc, char* argv[]) { return std::vector<std::string>(argv + 1, argv + argc); }

// Help, version and mistakes need no window: said and ended here, with the exit status.
std::optional<int> AnswerWithoutWindow(const CommandLine& line) {
  switch (line.What) {
    case CommandLine::Action::PrintHelp:
      return PrintAnswer(kabefuda::UsageText());
    case CommandLine::Action::PrintVersion:
      return PrintAnswer(std::string("kabefuda ") + KABEFUDA_VERSION + "\n");
    case CommandLine::Action::Refuse:
      Print(stderr, "kabefuda: " + line.Refusal + "\nTry 'kabefuda --help'.\n");
      return kabefuda::ExitUsage;
    case CommandLine::Action::RunWindow:
      break;
  }
  if (const auto missing = kabefuda::MissingFileRefusal(line)) {
    Print(stderr, "kabefuda: " + *missing + "\n");
    return kabefuda::ExitUsage;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Read whole before the application exists: it needs a display, and a mistake needs none.
  const CommandLine line = kabefuda::ParseCommandLine(ArgumentsOf(argc, argv));
  if (const auto status = AnswerWithoutWindow(line)) return *status;

  QApplication app(argc, argv);
  // Names the settings and data folders (~/.config/kabefuda, ~/.local/share/kabefuda).
  if (QCoreApplication::applicationName() != QStringLiteral("kabefuda"))
    QCoreApplication::setApplicationName(QStringLiteral("kabefuda"));
  kabefuda::SetDesktopIdentity();
  // The installed samples are the package's: no user's records or answers go there, root's neither.
  if (kabefuda::RunsInstalled()) kabefuda::KeepReadOnly(QFile::encodeName(kabefuda::SamplesFolder()).toStdString());

  const kabefuda::Language language = line.LanguageAsked.value_or(kabefuda::SystemLanguage());
  if (!kabefuda::InstallTranslation(app, language))
    Print(stderr, QStringLiteral("kabefuda: no translation for '%1' in %2; the window speaks Japanese\n")
                      .arg(kabefuda::CodeOf(language), kabefuda::TranslationsFolder())
                      .toLocal8Bit()
                      .toStdString());
  kabefuda::RegisterFontSubstitutions();

  // One settings file, read once through the bounded reader and written atomically, for all who remember.
  const auto settings = kabefuda::ProgramSettings();
  // The first folder of the file on show is a value of its own, not the folder the program was started in.
  kabefuda::MainWindow FormMain(QFile::encodeName(kabefuda::StartFolder()).toStdString(), std::make_unique<kabefuda::FolderRememberingDialogs>(settings));
  kabefuda::PaletteSetting palette(FormMain, settings);
  FormMain.SetNewPuzzleChooser(kabefuda::DialogNewPuzzleChooser(settings));
  FormMain.UseSettings(settings);
  kabefuda::LiveCheckSetting liveCheck(*FormMain.liveCheck(), settings);
  // Without a home (said once already) there is nowhere to keep copies: none are kept.
  std::optional<kabefuda::SessionRecovery> recovery;
  if (const QString folder = kabefuda::DefaultRecoveryFolder(); !folder.isEmpty()) recovery.emplace(FormMain, folder);
  kabefuda::EndSignals endSignals(FormMain);
  // For play, as a file manager's open asks; --edit opens it for editing.
  if (!line.File.empty())
    FormMain.OpenFileAtStart(line.File, line.Edit ? kabefuda::FileKind::Problem : kabefuda::FileKind::Game);
  // Last, so that the remembered zoom is applied to the board shown first.
  kabefuda::WindowSettings windowSettings(FormMain, settings);
  windowSettings.ShowWindow();
  return app.exec();
}
