// The program: the application, the font names the program uses mapped to an installed Japanese
// font, and the main window, maximised, until it closes.
#include <QApplication>

#include "app/MainWindow.h"
#include "platform/Fonts.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  kabefuda::RegisterFontSubstitutions();
  kabefuda::MainWindow FormMain;
  FormMain.showMaximized();
  return app.exec();
}
