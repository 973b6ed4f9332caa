// PanelImage: the board's plot surface BoardImage with the zoom slider and the two scroll bars,
// the board painter and the view navigation (zoom, scroll, arrow-key pan, drag pan).
//
// The world point (x, y) of grid entry (r, c) is (c - Cols, r - Rows); BoardImage's axes are
// flipped once so that world y grows downwards, and a cell is 2 x 2 world units.
//
// Invariant after every view operation: (ViewCenterX, ViewCenterY) is exactly
// PixelToWorld(PixelCenterX, PixelCenterY), the horizontal scroll bar shows round(ViewCenterX) and
// the vertical one round(ViewCenterY) (halves to even).
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "board/Board.h"
#include "board/CellMarks.h"
#include "view/Palette.h"

class QPainter;
class QScrollBar;
class QSlider;
class QTimer;

namespace kabefuda {

class BoardAnnouncer;
class PlotSurface;

// What the live check shows over the board (SettledMarks.cpp): the colour each settled cell must
// take, the cells framed where a contradiction lies, a room is faulty or two solutions differ, the
// clues that are not needed (RemovableClueMarks.cpp) and the room the next clue is proposed for,
// outlined.
struct SettledMarks {
  int Rows = 0;
  int Cols = 0;
  // Rows * Cols, row-major: csGreen or csYellow for a settled cell, csWhite for none.
  std::vector<CellColour> Colours;
  std::vector<QPoint> Framed;  // QPoint(column j, row i)
  // The cells holding a clue whose removal alone keeps the one solution, QPoint(column j, row i).
  std::vector<QPoint> Removable = {};
  // The proposed room's cells: x column, y row, width columns, height rows; empty for none.
  QRect ProposedRoom = QRect();
  bool Empty() const { return Colours.empty() && Framed.empty() && Removable.empty() && ProposedRoom.isEmpty(); }
};

class BoardPanel : public QWidget {
  Q_OBJECT

 public:
  // Paints board with the flood and chain marks of marks over it, and the trial mark on screen
  // (TrialMarks.cpp); both outlive the panel.
  BoardPanel(const Board& board, const CellMarks& marks, QWidget* parent = nullptr);
  ~BoardPanel() override;

  // Null until the panel's first resize creates it.
  PlotSurface* BoardImage() const { return boardImage_; }
  QSlider* ZoomSlider() const { return zoomSlider_; }
  QScrollBar* VerticalScrollBar() const { return verticalScrollBar_; }
  QScrollBar* HorizontalScrollBar() const { return horizontalScrollBar_; }

  // The board painter; (R, C) are doubled grid coordinates.
  void DrawGrid();
  void DrawEdge(int r, int c);
  void DrawCell(int r, int c);
  void DrawBoard();

  // The colours cells and numbers are painted in; the standard palette until another is set.
  // Setting another repaints the whole board (BoardPanelPalette.cpp).
  const Palette& CurrentPalette() const { return *palette_; }
  void SetPalette(const Palette& palette);

  // Cells a check or a hint points at, as QPoint(column j, row i), framed on screen over the board until cleared;
  // the board's own picture is not touched (BoardHighlight.cpp).
  void SetHighlight(std::vector<QPoint> cells);
  void ClearHighlight();
  const std::vector<QPoint>& Highlight() const { return highlight_; }

  // The live check's marks, painted on screen over the board and never into its picture; empty
  // marks put them away. Marks made for another size than the board's are not painted.
  void ShowSettledMarks(SettledMarks marks);
  const SettledMarks& SettledMarksShown() const { return settledMarks_; }
  // The box the painter writes cell (QPoint(column j, row i))'s clue number in, opaque and centred
  // on the cell (PlotSurface::PlotLabel): no mark over the board is painted into it. Empty when
  // the cell holds no clue or there is no BoardImage yet.
  QRect CluePixels(const QPoint& cell) const;

  // A move on cell (QPoint(column j, row i)) was refused, for why (a sentence in the window's
  // language): the cell flashes on screen for a moment, and the board's accessible description
  // says why, so that a screen reader reads it out; both go when the flash ends, the description
  // back to what it was (RefusalFlash.cpp). The board's own picture is not touched.
  void ShowRefusal(QPoint cell, const QString& why);
  // The cell flashing now, if any.
  std::optional<QPoint> FlashedCell() const { return flashedCell_; }

  // The keyboard's cell cursor, as QPoint(column j, row i), framed on screen over the board and
  // never in the board's own picture; none puts it away. Showing it pans the view, when need be,
  // so that the cell is in sight, and tells a screen reader that the cell has the focus
  // (BoardCursor.cpp). Precondition: the cell is on the board.
  void ShowCursorFrame(std::optional<QPoint> cell);
  const std::optional<QPoint>& CursorFrame() const { return cursor_; }

  // The board on show and the marks over it, as the accessibility table reads them
  // (BoardAccessibility.h).
  const Board& ShownBoard() const { return board_; }
  // Says text to a screen reader on the cursor's cell, at once or when the focus comes back to
  // the board (SpokenNotices.h); false when the board neither holds the keyboard's focus with its
  // cursor nor gets it back when a dialog closes.
  bool SayOnCursorCell(const QString& text);
  // What tells a screen reader of the board's changes; null until BoardImage is made.
  const BoardAnnouncer* Announcer() const { return announcer_.get(); }
  const CellMarks& ShownMarks() const { return marks_; }

  // View navigation.
  void FitView();
  // While on, every resize fits the board to the panel again, as FitView does; any other change of
  // the view (a zoom, a scroll, a pan, made by the player or the program) turns it off. The window
  // turns it on for its first board, which thus follows the window while it settles at its final
  // size: a window manager maximises a window only after it is shown.
  void KeepFitted(bool on) { keepFitted_ = on; }
  bool KeepsFitted() const { return keepFitted_; }
  // The zoom slider moved: the new scale about the view centre.
  void ZoomChange();
  void SyncScrollBars();
  void PanTo(double x, double y);
  // Either scroll bar moved: the view centre goes to the cell the two bars name.
  void ScrollBarsScroll();
  // A key pan: the view's centre moves by whole cells (left and up negative), repainting the grid
  // only; EndKeyPan then repaints the whole board, if a key pan came before it.
  void PanByCells(int cols, int rows);
  void EndKeyPan();
  // The wheel turned over pixel (x, y) of BoardImage by angle (eighths of a degree, 120 a notch):
  // each notch scrolls the view as many cells as the desktop's wheel lines (3 unless set), down
  // and right for a turn towards the user, sideways with Shift; with Ctrl it zooms by one of the
  // slider's steps about the point under the pointer. Parts of a notch add up.
  void TurnWheel(int x, int y, QPoint angle, bool shift, bool ctrl);
  void BeginPan(int x, int y);
  void DragPan(int x, int y);
  bool EndPan();  // true when a drag pan was under way

  // How often the grid (DrawGrid, also as the first step of DrawBoard) and the whole board
  // (DrawBoard) have been painted; lets tests tell a pan step from a full repaint.
  int GridRepaintCount() const { return gridRepaintCount_; }
  int BoardRepaintCount() const { return boardRepaintCount_; }

  // The world point at the centre of the view, and the pixel of BoardImage it lies under.
  double ViewCenterX() const { return viewCenterX_; }
  double ViewCenterY() const { return viewCenterY_; }
  int PixelCenterX() const { return pixelCenterX_; }
  int PixelCenterY() const { return pixelCenterY_; }
  // A drag pan is under way (BeginPan until EndPan).
  bool Panning() const { return panning_; }
  // An arrow key panned the view and has not been let go.
  bool KeyPanPending() const { return keyPanPending_; }

 signals:
  // BoardImage has just been created (first resize): the window sets its first command state and
  // loads the built-in problem.
  void boardImageCreated();
  // PanelWhite's caption, "%5d" of WhiteCount, after every DrawCell.
  void whiteCountShown(const QString& caption);
  // Pointer events on BoardImage, in its pixels. Buttons: left 0, right 1, middle 2.
  void imageMouseDown(int button, bool ctrl, int x, int y);
  void imageMouseMove(int x, int y);
  void imageMouseUp(int button, int x, int y);
  // BoardImage got (gained) or lost the keyboard focus, for reason.
  void boardFocusChanged(bool gained, Qt::FocusReason reason);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Where BoardImage goes: what the zoom slider (left), the vertical bar (right) and the horizontal
  // bar (bottom, full width) leave free.
  QRect ImageBounds() const;
  void LayoutControls();
  void CreateBoardImage();
  void FollowResize();
  // The view scrolls by whole cells as the scroll bars would move it.
  void ScrollByCells(int cols, int rows);
  // The zoom goes steps of the slider up (down when negative), the world point under pixel (x, y)
  // staying there as far as the view centre may stay on the board.
  void ZoomAbout(int x, int y, int steps);
  // The palette's corner dots in the cell centred on world (x, y), leaving the brush in cellColor.
  void DrawCellDots(double x, double y, TColor dotColor, TColor cellColor);

  const Board& board_;
  const CellMarks& marks_;
  PlotSurface* boardImage_ = nullptr;
  QSlider* zoomSlider_ = nullptr;
  QScrollBar* verticalScrollBar_ = nullptr;
  QScrollBar* horizontalScrollBar_ = nullptr;
  int gridRepaintCount_ = 0;
  int boardRepaintCount_ = 0;
  double viewCenterX_ = 0, viewCenterY_ = 0;
  int pixelCenterX_ = 0, pixelCenterY_ = 0;
  bool panning_ = false;
  int panLastX_ = 0, panLastY_ = 0;
  // An arrow key panned the view: the whole board is repainted when the key is let go.
  bool keyPanPending_ = false;
  // What the wheel turned short of a whole notch.
  QPoint wheelRemainder_;
  bool keepFitted_ = false;
  // FitView is setting the zoom: the change is a fit, not a change of the view.
  bool fitting_ = false;
  const Palette* palette_ = &StandardPalette();
  std::vector<QPoint> highlight_;
  SettledMarks settledMarks_;
  std::optional<QPoint> flashedCell_;
  QString restingDescription_;
  QTimer* flashTimer_ = nullptr;
  std::optional<QPoint> cursor_;
  // Tells a screen reader what changes on the board; made with BoardImage.
  std::unique_ptr<BoardAnnouncer> announcer_;
  // DrawBoard is under way: its cells are announced together at its end.
  bool paintingBoard_ = false;
  void PaintHighlight(QPainter& painter) const;
  void PaintSettledMarks(QPainter& painter) const;
  void PaintRemovableClues(QPainter& painter) const;
  void PaintTrialMarks(QPainter& painter) const;
  void PaintCursor(QPainter& painter) const;
  void PaintFlash(QPainter& painter) const;
  void EndFlash();
  // What is painted over the board on screen: the live check's marks, the trial marks, the framed
  // cells, the flash and the cursor.
  void UpdateOverlay();
  // Whether the overlay was last set up with trial marks to paint: a cell painted since, with its
  // trial mark new or gone, sets it up again when that changes, and otherwise the overlay paints
  // the marks as they stand with each repaint of a cell.
  bool trialMarksPainted_ = false;
  // The pixel rectangle of cell (column x, row y) on BoardImage, its lines included.
  QRect CellPixels(const QPoint& cell) const;
  // The pixels the glyphs of cell (column x, row y)'s clue cover as DrawCell writes them, within
  // its CluePixels box; empty when the cell holds none (BoardPainter.cpp).
  QRect ClueInkPixels(const QPoint& cell) const;
  // The outline of the room the next clue is proposed for (SettledMarks.cpp).
  void PaintProposedRoom(QPainter& painter) const;
  // Pans the view by whole pixels so that the cell lies inside BoardImage, when it does not.
  void KeepCellInSight(const QPoint& cell);
};

}  // namespace kabefuda
