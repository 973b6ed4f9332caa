// The editor's undo and redo, below the described controls of the problem side, which keep their
// places:
//
//   PanelJudge     (added)
//   PanelEditUndo  元に戻す: take back the last edit | やり直す: make it again
//                  上書き保存: the problem written to its file, no dialog; shown with PanelMondai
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
  editUndoPanel_ = MakeAddedPanel(QStringLiteral("PanelEditUndo"), commandColumn_);
  // The judge panel's small bold face, so that both captions fit the column.
  editUndoPanel_->setFont(FontOf(FontGothic, 13, true));
  undoEditButton_ = MakeCommandButton(CommandId::UndoEdit, QSize(63, 28), editUndoPanel_);
  redoEditButton_ = MakeCommandButton(CommandId::RedoEdit, QSize(63, 28), editUndoPanel_);
  saveInPlaceButton_ = MakeCommandButton(CommandId::SaveInPlace, QSize(128, 24), editUndoPanel_);
  // Two rows, so that every caption shows whole: undo and redo side by side, then the save in place
  // across the column, as the judge panel's toggle sits under its two buttons.
  FitCaptionsInRow({undoEditButton_, redoEditButton_});
  editUndoPanel_->setFixedHeight(62);
  AddPanelRow(*editUndoPanel_, {undoEditButton_, redoEditButton_}, {.Left = 3, .Top = 4, .Gap = 2});
  AddPanelRow(*editUndoPanel_, {saveInPlaceButton_}, {.Left = 3, .Top = 33});
  return editUndoPanel_;
}

void MainWindow::ConnectEditUndoPanel() {
  connect(undoEditButton_, &QPushButton::clicked, this, [this] {
    ClearJudgement();
    engine_->Edit().UndoEdit();
  });
  connect(redoEditButton_, &QPushButton::clicked, this, [this] {
    ClearJudgement();
    engine_->Edit().RedoEdit();
  });
  connect(saveInPlaceButton_, &QPushButton::clicked, this, [this] { engine_->Files().SaveProblemInPlace(); });
}

}  // namespace kabefuda
