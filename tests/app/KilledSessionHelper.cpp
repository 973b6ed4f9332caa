// A program for SessionRecoveryTest to end: the real main window with the recovery copies and the
// signal handling main() installs, in the data folder XDG_DATA_HOME names, played by synthetic
// clicks on its board image. It starts the built-in problem, makes the first moves of its stored
// solution with time passing on a scripted clock, and then, given "pause" (the default), pauses,
// which writes the copy; given "running", leaves the clock running with the last moves not yet
// copied. Once its copies are on disk it prints the game it holds and "ready", and waits in its
// event loop for a signal: SIGKILL, SIGTERM, SIGHUP, SIGINT or SIGQUIT.
//
//   app_KilledSessionHelper [MOVES [pause|running]]
//
// Dialogs and system services are scripted, so nothing waits for a person.
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <cstdio>
#include <string>

#include "app/DataFolders.h"
#include "app/EndSignals.h"
#include "app/MainWindow.h"
#include "app/SessionRecovery.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "files/RecordsFolder.h"
#include "platform/Fonts.h"
#include "support/FakeDialogs.h"
#include "support/FakeSystem.h"
#include "support/FormControls.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

using namespace kabefuda;

namespace {

void ClickCell(MainWindow& form, int i, int j, Qt::MouseButton button) {
  const Board& board = form.engine().View().board;
  PlotSurface* image = form.boardPanel()->BoardImage();
  const QPointF at = image->WorldToPixel(2 * j - 1 - board.Cols, 2 * i - 1 - board.Rows);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, at, image->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(image, &event);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("kabefuda"));
  RegisterFontSubstitutions();
  auto system = std::make_unique<testing::FakeSystem>();
  testing::FakeSystem& clock = *system;
  // A program of its own: its first folder is the one main() gives.
  MainWindow form(QFile::encodeName(StartFolder()).toStdString(), std::make_unique<testing::FakeDialogs>(), std::move(system));
  SessionRecovery recovery(form, DefaultRecoveryFolder());
  EndSignals endSignals(form);
  form.setWindowState(Qt::WindowNoState);
  form.resize(926, 486);
  form.show();
  QCoreApplication::processEvents();
  // The built-in problem's load ends in steps the event loop runs.
  while (form.engine().IsLoading()) QCoreApplication::processEvents();

  const auto solution = ReadFileBytes(KABEFUDA_SOURCE_DIR "/tests/files/data/BuiltInSolution.txt");
  if (!solution) return 2;
  const std::vector<std::string> lines = SplitLines(*solution);
  const SavedGame game = ReadSavedGame(lines, 50);
  const int moves = argc > 1 ? std::atoi(argv[1]) : 7;
  const bool pause = argc <= 2 || std::string(argv[2]) != "running";
  testing::ButtonOf(form, "ButtonStart")->click();
  for (int k = 0; k < moves; ++k) {
    clock.AdvanceSeconds(13);
    testing::TickClock(form);
    const Move& move = game.Moves[static_cast<size_t>(k)];
    ClickCell(form, move.Row, move.Col, move.Kind == mvTowardGreen ? Qt::RightButton : Qt::LeftButton);
  }
  if (pause) testing::ButtonOf(form, "ButtonPause")->click();
  recovery.Keeper().WaitForWrites();

  const Engine& e = form.engine();
  std::printf("%s", GameTextOf(e.View().board, e.View().history.Played(), e.View().clock.ElapsedSeconds).c_str());
  std::printf("ready\n");
  std::fflush(stdout);
  return app.exec();
}
