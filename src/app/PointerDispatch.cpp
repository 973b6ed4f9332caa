// What the pointer does on the board image, decided by Ctrl at a press, then by the mode, then by
// the button:
//
//   Ctrl at a press     a drag pan, whatever the button and the mode; its release does nothing else
//   editing (Mode 1)    left: press, drag and release toggle a run of edges; right release on a
//                       cell: the clue picker
//   playing (Mode 2)    a press on a cell is one move of the button's kind (middle is refused), and
//                       a cell that is green afterwards has its chain traced; every movement
//                       clears the marks, traces the chain under the pointer and names the cell
//   idle (Mode 0)       nothing, except that an edge drag already under way still follows
#include <QLabel>

#include "app/MainWindow.h"
#include "engine/CellAtPoint.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda {

namespace {

QPointF WorldPointOf(BoardPanel* panel, int x, int y) { return panel->BoardImage()->PixelToWorld(x, y); }

bool IsGreen(const Engine& e, const CellHit& hit) { return e.View().board.Cell(hit.Row, hit.Col).State == csGreen; }

}  // namespace

void MainWindow::ImageMouseDown(int button, bool ctrl, int x, int y) {
  if (ctrl) {
    boardPanel_->BeginPan(x, y);
    return;
  }
  ClearJudgement();
  Engine& e = engine();
  const QPointF p = WorldPointOf(boardPanel_, x, y);
  if (e.View().Mode == ProgramMode::Editing && button == ButtonLeft) e.BeginEdgeDrag(p.x(), p.y());
  if (e.View().Mode == ProgramMode::Playing) {
    const CellHit hit = CellAtPoint(e.View().board, p.x(), p.y());
    if (!hit.OnBoard) return;
    e.ApplyMove(static_cast<uint8_t>(button), hit.Row, hit.Col);
    // Also after a refused move: the warning belongs to whatever green cell was pressed.
    if (IsGreen(e, hit)) e.TraceGreenChain(2 * hit.Row - 1, 2 * hit.Col - 1);
  }
}

void MainWindow::ImageMouseMove(int x, int y) {
  boardPanel_->DragPan(x, y);
  Engine& e = engine();
  // Taken after the pan step, with the view as it now is.
  const QPointF p = WorldPointOf(boardPanel_, x, y);
  if (e.View().edit.Dragging) e.ContinueEdgeDrag(p.x(), p.y());
  if (e.View().Mode == ProgramMode::Playing) {
    e.ClearMarks();
    const CellHit hit = CellAtPoint(e.View().board, p.x(), p.y());
    if (hit.OnBoard) {
      if (IsGreen(e, hit)) e.TraceGreenChain(2 * hit.Row - 1, 2 * hit.Col - 1);
      cellPositionLabel_->setText(QString::asprintf("(%1d,%1d)", hit.Row, hit.Col));
    } else {
      cellPositionLabel_->setText(QString());
    }
  }
}

void MainWindow::ImageMouseUp(int button, int x, int y) {
  if (boardPanel_->EndPan()) return;
  Engine& e = engine();
  const QPointF p = WorldPointOf(boardPanel_, x, y);
  if (e.View().Mode != ProgramMode::Editing) return;
  if (button == ButtonLeft) e.EndEdgeDrag();
  if (button == ButtonRight) {
    const CellHit hit = CellAtPoint(e.View().board, p.x(), p.y());
    if (hit.OnBoard) ShowCluePicker(x, y, hit.Row, hit.Col);
  }
}

}  // namespace kabefuda
