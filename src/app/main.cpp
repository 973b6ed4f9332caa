// The program: the application, the font names the program uses mapped to an installed Japanese
// font, and the main window, maximised, until it closes. The window remembers its palette in the
// program's settings and keeps a recovery copy of unsaved work in the user's data folder.
#include <QApplication>

#include "app/MainWindow.h"
#include "app/PaletteSetting.h"
#include "app/SessionRecovery.h"
#include "platform/Fonts.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Names the settings and data folders (~/.config/kabefuda, ~/.local/share/kabefuda).
  if (QCoreApplication::applicationName() != QStringLiteral("kabefuda"))
    QCoreApplication::setApplicationName(QStringLiteral("kabefuda"));
  kabefuda::RegisterFontSubstitutions();
  kabefuda::MainWindow FormMain;
  kabefuda::PaletteSetting palette(FormMain, kabefuda::ProgramSettings());
  kabefuda::SessionRecovery recovery(FormMain, kabefuda::DefaultRecoveryFolder());
  FormMain.showMaximized();
  return app.exec();
}
