// The trial panel, below the library panel and shown with the puzzle panel, one row that offers
// what can be done with a trial:
//
//   PanelTrial   no trial under way:   仮置き開始: a trial begun at the position on show
//                a trial under way:    仮置きを確定: its moves kept | 仮置きを戻す: all taken back
//
// One row rather than two keeps the column as short as the screens it must fit: the buttons that
// cannot be chosen for the trial's state are hidden, the others take their place (a row's layout
// skips a hidden button), and each is on or off by its availability as every button is. What
// they run is the engine's (engine/TrialMoves.h), from their rows of the table of commands; the
// cells a trial changed are marked on the board by the painter (view/TrialMarks.cpp).
#include <QFrame>
#include <QPushButton>

#include "app/CommandPanels.h"
#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "app/WindowFonts.h"

namespace kabefuda {

QFrame* MainWindow::BuildTrialPanel() {
  QFrame* panel = MakeAddedPanel(QStringLiteral("PanelTrial"), PanelSide::Play, commandColumn_);
  panel->setFont(FontOf(FontGothic, 13, true));
  const QList<QList<QPushButton*>> rows = MakePanelButtons(*panel);
  const QList<QPushButton*> row = rows.value(0);
  // 確定 and 戻す share the row; 開始 has it to itself.
  FitCaptionsInRow(row.mid(1));
  // No trial at first: ShowTrialButtons keeps this up after every command.
  for (QPushButton* ending : row.mid(1)) ending->hide();
  AddPanelRow(*panel, ButtonRow(rows, 0), {.Left = 3, .Top = 4, .Gap = 2});
  return panel;
}

void MainWindow::ShowTrialButtons(bool trialUnderWay) {
  ButtonOf(CommandId::BeginTrial)->setHidden(trialUnderWay);
  ButtonOf(CommandId::KeepTrial)->setHidden(!trialUnderWay);
  ButtonOf(CommandId::UndoTrial)->setHidden(!trialUnderWay);
}

}  // namespace kabefuda
