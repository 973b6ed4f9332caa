// What the benchmarks share: the one QApplication, the main window sized so that its board image
// is the 1920 x 1080 surface every figure is measured on, scripted dialogs and system services so
// that nothing waits for a person, and the puzzle texts the figures are measured with.
#pragma once

#include <QSize>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Effects.h"
#include "engine/SilentDialogue.h"
#include "engine/Engine.h"
#include "board/Board.h"
#include "board/CellMarks.h"

namespace kabefuda {
class BoardPanel;
class MainWindow;
class PlotSurface;
}  // namespace kabefuda

namespace kabefuda::bench {

// The surface of every painting figure and of the baseline fill.
inline constexpr int SurfaceWidth = 1920;
inline constexpr int SurfaceHeight = 1080;

// Creates the QApplication (offscreen unless QT_QPA_PLATFORM says otherwise) and registers the
// program's font substitutions. Call once, before any benchmark runs.
void StartApplication(int argc, char** argv);

// The folder the window and every engine of the run start in (Engine::Folder): set once, before
// any benchmark runs.
void SetRunFolder(std::string folder);
const std::string& RunFolder();

// The main window, shown, with its board image exactly SurfaceWidth x SurfaceHeight. Created on
// first use and kept for the whole run; every benchmark that uses it loads the board it needs.
class BenchWindow {
 public:
  static BenchWindow& Get();

  MainWindow& Form() { return *form_; }
  Engine& Rules();
  // The board panel showing the scene, and its image.
  BoardPanel& Panel();
  PlotSurface& Image();

  // The boards the figures are measured on.
  enum class Scene {
    BuiltIn,            // the built-in 50 x 64 problem, every cell white
    BuiltInSolved,      // the same, solved by replaying its stored solution
    Board126,           // Board126Lines, every cell white
    Board126Coloured,   // the same with every cell yellow or green (ColourEveryCell), on a panel of its own
    Checkerboard50x64,  // a 50 x 64 board without walls, green wherever i + j is even
  };
  // Shows scene, fitted and painted, loaded as the open commands load a file. A benchmark
  // function runs several times while its iteration count is chosen, so a scene already on show
  // is not loaded again: whoever changes the board for good calls Forget.
  void Show(Scene scene);
  void Forget() { shown_ = std::nullopt; }

  // Loads lines as the open commands do (fitted, painted, saved moves replayed when readMoves).
  // Ends the run when the text is refused: a figure of a refused load means nothing.
  void Load(const std::vector<std::string>& lines, bool readMoves);
  // Handles what is pending (the image's deferred updates), outside any timed section.
  void Settle();

 private:
  BenchWindow();
  void ShowColouredBoard126();
  std::unique_ptr<MainWindow> form_;
  std::optional<Scene> shown_;
  std::unique_ptr<Board> colouredBoard_;
  std::unique_ptr<CellMarks> colouredMarks_;  // none over the coloured board
  std::unique_ptr<BoardPanel> colouredPanel_;
};

// Repaints that only count themselves: for the rules measured without a window, with a
// SilentDialogue.
class CountedRepaints : public Repaints {
 public:
  long Paints = 0;
  void DrawCell(int, int) override { ++Paints; }
  void DrawEdge(int, int) override { ++Paints; }
  void DrawGrid() override { ++Paints; }
  void DrawBoard() override { ++Paints; }
  void FitView() override {}
};

// --- puzzle texts ---

// The built-in 50 x 64 problem with its stored solution (3200 moves) as a saved game.
const std::vector<std::string>& BuiltInSolutionLines();
// An empty rows x cols board: no wall inside the frame, one room without a number.
std::vector<std::string> OpenBoardLines(int rows, int cols);
// A 126 x 126 problem of 2 x 3 rooms, each numbered 0, 1 or 2 in its top-left cell.
const std::vector<std::string>& Board126Lines();
// The built-in problem as a saved game of exactly 10,000 moves, every one accepted by the rules:
// the stored solution with each move (but the last) taken back by its inverse and made again,
// some of them twice. Built once by playing it through the rules.
const std::vector<std::string>& LongGameLines();
inline constexpr int LongGameMoves = 10000;
// The same made with more moves taken back and made again: a saved game of 15,000 moves.
const std::vector<std::string>& LongerGameLines();
inline constexpr int LongerGameMoves = 15000;

// Colours every cell of the board yellow or green (no two greens side by side), keeping the room
// and board counters true, as a finished game would leave them.
void ColourEveryCell(Board& board);

}  // namespace kabefuda::bench
