// The editor's undo and redo, below the described controls of the problem side, which keep their
// places:
//
//   PanelJudge     (added)
//   PanelEditUndo  元に戻す: take back the last edit | やり直す: make it again
//                  上書き保存: the problem written to its file, no dialog; shown with PanelMondai
//                  不要な数字を外す: a clue that is not needed taken away (ClueRemoval.h)
//
// The edits and their history are the engine's editing service (engine/Editing.h); the captions,
// keys and tooltips are in the table of commands (CommandTable.h). Ctrl+Z is shared with the play
// panel's 一手戻る: the key clicks whichever of the two buttons is shown; Ctrl+S presses 上書き保存
// while it is on, 保存 otherwise, and Ctrl+Shift+S presses 保存 (KeyboardAccess.cpp).
#include <QFrame>
#include <QPushButton>

#include "app/CommandPanels.h"
#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "app/WindowFonts.h"

namespace kabefuda {

QFrame* MainWindow::BuildEditUndoPanel() {
  QFrame* panel = MakeAddedPanel(QStringLiteral("PanelEditUndo"), PanelSide::Editing, commandColumn_);
  // The judge panel's small bold face, so that both captions fit the column.
  panel->setFont(FontOf(FontGothic, 13, true));
  // Two rows, so that every caption shows whole: undo and redo side by side, then the save in place
  // across the column, as the judge panel's toggle sits under its two buttons.
  const QList<QList<QPushButton*>> rows = MakePanelButtons(*panel);
  FitCaptionsInRow(rows.value(0));
  panel->setFixedHeight(87);
  AddPanelRow(*panel, ButtonRow(rows, 0), {.Left = 3, .Top = 4, .Gap = 2});
  AddPanelRow(*panel, ButtonRow(rows, 1), {.Left = 3, .Top = 33});
  AddPanelRow(*panel, ButtonRow(rows, 2), {.Left = 3, .Top = 59});
  return panel;
}

void MainWindow::ButtonUndoEditClick() {
  ClearJudgement();
  engine_->Edit().UndoEdit();
}

void MainWindow::ButtonRedoEditClick() {
  ClearJudgement();
  engine_->Edit().RedoEdit();
}

}  // namespace kabefuda
