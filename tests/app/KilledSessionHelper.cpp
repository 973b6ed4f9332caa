// A program for RecoveryKillTest to kill: the real main window with the recovery copies main()
// keeps, in the data folder XDG_DATA_HOME names, played by synthetic clicks on its board image.
// It starts the built-in problem, makes the first moves of its stored solution with time passing
// on a scripted clock, pauses (which writes the copy), then prints the game it holds and "ready",
// and waits in its event loop for the SIGKILL. Dialogs and system services are scripted, so
// nothing waits for a person.
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <cstdio>
#include <string>

#include "app/MainWindow.h"
#include "app/SessionRecovery.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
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
  MainWindow form(std::make_unique<testing::FakeDialogs>(), std::move(system));
  SessionRecovery recovery(form, DefaultRecoveryFolder());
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
  testing::ButtonOf(form, "ButtonStart")->click();
  for (int k = 0; k < moves; ++k) {
    clock.AdvanceSeconds(13);
    form.ClockTick();
    const Move& move = game.Moves[static_cast<size_t>(k)];
    ClickCell(form, move.Row, move.Col, move.Kind == mvTowardGreen ? Qt::RightButton : Qt::LeftButton);
  }
  testing::ButtonOf(form, "ButtonPause")->click();

  const Engine& e = form.engine();
  std::printf("%s", GameTextOf(e.View().board, e.View().history.Played(), e.View().clock.ElapsedSeconds).c_str());
  std::printf("ready\n");
  std::fflush(stdout);
  return app.exec();
}
