// The benchmarks' window, application and puzzle texts.
#include "bench/BenchSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>
#include <cstdio>
#include <cstdlib>

#include "app/MainWindow.h"
#include "files/BuiltInPuzzle.h"
#include "files/DecodedPuzzle.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/System.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda::bench {

namespace {

// Exits with status 2 and never returns, so code after a failed check can use the value it
// checked.
[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "kabefuda_bench: %s\n", why.c_str());
  std::exit(2);
}

// Boxes are answered at once and file dialogs cancelled: a benchmark never waits for a person.
// An error box means the figure is not what it claims to be, so it ends the run.
class BenchDialogs : public Dialogs {
 public:
  void ShowMessage(QWidget*, const QString&) override {}
  bool AskYesCancel(QWidget*, const QString&) override { return true; }
  void ShowError(QWidget*, const QString& text) override { Fail("error box: " + text.toStdString()); }

 protected:
  std::optional<QString> RunOpenDialog(QWidget*, const FileDialogOptions&) override { return std::nullopt; }
  std::optional<QString> RunSaveDialog(QWidget*, const FileDialogOptions&) override { return std::nullopt; }
};

// The real queued steps of a load, as the program has them (the window paints between them);
// silence, a fixed clock and no pointer moves for the rest.
class BenchSystem : public System {
 public:
  void Beep() override {}
  double Now() override { return 45000.0; }
  QString ShortDateText() override { return QStringLiteral("2026/12/15"); }
  void SetPointerPos(QWidget*, QPoint) override {}
  // The work is posted to the event loop and not called in place, so a load moves on only while
  // events are processed. That is why Load keeps calling Settle until IsLoading is false.
  void RunAfterPendingEvents(QObject* context, std::function<void()> work) override {
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
  }
};

// The history is read only when withMoves is true; for a bare problem the callers pass an empty
// one.
std::vector<std::string> TextLinesOf(const Board& board, bool withMoves, const MoveHistory& history) {
  return SplitLines(withMoves ? GameTextOf(board, history.Played(), 0) : ProblemTextOf(board));
}

}  // namespace

void StartApplication(int argc, char** argv) {
  // Set before the QApplication is constructed, since Qt picks its platform plugin there.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // QApplication keeps a reference to the argument count, so the count has to outlive this
  // function.
  static int qtArgc = argc;
  new QApplication(qtArgc, argv);
  RegisterFontSubstitutions();
}

namespace {
std::string& RunFolderValue() {
  static std::string folder;
  return folder;
}
}  // namespace

// Has to come before the benchmarks are registered, not just before they run:
// RegisterCoreBenchmarks already plays the long games through an Engine that is given this folder.
void SetRunFolder(std::string folder) { RunFolderValue() = std::move(folder); }
const std::string& RunFolder() { return RunFolderValue(); }

BenchWindow& BenchWindow::Get() {
  // Held by a pointer that is never deleted, so no widget is torn down among the static
  // destructors at exit.
  static BenchWindow* window = new BenchWindow();
  return *window;
}

BenchWindow::BenchWindow()
    : form_(std::make_unique<MainWindow>(RunFolder(), std::make_unique<BenchDialogs>(), std::make_unique<BenchSystem>())) {
  form_->setWindowState(Qt::WindowNoState);
  // A first guess from the panel's bars and the command column; then corrected by what the
  // layout actually gave the image.
  form_->resize(SurfaceWidth + 50 + 134, SurfaceHeight + 17);
  form_->show();
  Settle();
  // Each round adds the difference between the wanted and the actual image size, which may be
  // negative. An image of 1900 x 1070 makes the window 20 wider and 10 higher. Settle lets the
  // layout answer before the next measurement.
  for (int attempt = 0; attempt < 3 && Image().size() != QSize(SurfaceWidth, SurfaceHeight); ++attempt) {
    const QSize missing = QSize(SurfaceWidth, SurfaceHeight) - Image().size();
    form_->resize(form_->size() + missing);
    Settle();
  }
  if (Image().size() != QSize(SurfaceWidth, SurfaceHeight))
    Fail("the board image is " + std::to_string(Image().width()) + " x " + std::to_string(Image().height()) +
         ", not 1920 x 1080");
}

Engine& BenchWindow::Rules() { return form_->engine(); }
// An empty shown_ equals no scene, so during construction and during a Load this is the main
// window's panel.
BoardPanel& BenchWindow::Panel() { return shown_ == Scene::Board126Coloured ? *colouredPanel_ : *form_->boardPanel(); }
PlotSurface& BenchWindow::Image() { return *Panel().BoardImage(); }

void BenchWindow::Load(const std::vector<std::string>& lines, bool readMoves) {
  // Emptied first, so that a later Show loads its scene again even if it was the one on show
  // before this text replaced it.
  shown_ = std::nullopt;
  if (!Rules().Files().LoadPuzzleText(lines, readMoves)) Fail("a benchmark's puzzle text was refused");
  while (Rules().IsLoading()) Settle();
  Settle();
}

// A colouring no game reaches (yellow runs across many rooms) is painted by a board panel of its
// own over a board of the benchmark's, its image the same size as the window's.
void BenchWindow::ShowColouredBoard126() {
  if (!colouredPanel_) {
    colouredBoard_ = std::make_unique<Board>();
    colouredMarks_ = std::make_unique<CellMarks>();
    const auto decoded = DecodePuzzleText(Board126Lines(), false);
    if (!decoded.Puzzle) Fail("the 126 x 126 board was refused");
    // The decoded puzzle ends with this block, while the panel refers to its board for as long as
    // it exists; hence a copy owned by the window.
    colouredBoard_->CopyInUseFrom(*decoded.Puzzle->Grid);
    ColourEveryCell(*colouredBoard_);
    colouredPanel_ = std::make_unique<BoardPanel>(*colouredBoard_, *colouredMarks_);
    // What the panel needs beyond its image is measured on the main window's panel, which already
    // has its final size.
    const QSize bars = form_->boardPanel()->size() - form_->boardPanel()->BoardImage()->size();
    colouredPanel_->resize(QSize(SurfaceWidth, SurfaceHeight) + bars);
    colouredPanel_->show();
    Settle();
    if (colouredPanel_->BoardImage()->size() != QSize(SurfaceWidth, SurfaceHeight))
      Fail("the coloured board's image is not 1920 x 1080");
  }
  colouredPanel_->FitView();
}

void BenchWindow::Show(Scene scene) {
  if (shown_ == scene) return;
  switch (scene) {
    case Scene::BuiltIn:
      Load(BuiltInPuzzleLines(), false);
      break;
    case Scene::BuiltInSolved:
      Load(BuiltInSolutionLines(), true);
      break;
    case Scene::Board126:
      Load(Board126Lines(), false);
      break;
    case Scene::Board126Coloured:
      ShowColouredBoard126();
      break;
    case Scene::Checkerboard50x64: {
      Load(OpenBoardLines(50, 64), false);
      Engine& e = Rules();
      // Odd rows start at column 1 and even rows at column 2, which makes i + j even: 32 cells in
      // each of 50 rows, 1600 in all. A refused move would leave the count below that.
      for (int i = 1; i <= 50; ++i)
        for (int j = 2 - i % 2; j <= 64; j += 2) e.Play().ApplyMove(mvTowardGreen, {i, j});
      if (e.View().board.GreenCount != 50 * 64 / 2) Fail("the checkerboard of green cells was refused");
      break;
    }
  }
  Settle();
  // Set last, because Load empties it.
  shown_ = scene;
}

void BenchWindow::Settle() { QCoreApplication::processEvents(); }

const std::vector<std::string>& BuiltInSolutionLines() {
  static const std::vector<std::string> lines = [] {
    const std::string path = std::string(KABEFUDA_SOURCE_DIR) + "/tests/files/data/BuiltInSolution.txt";
    const auto bytes = ReadFileBytes(path);
    if (!bytes) Fail("cannot read " + path);
    return SplitLines(*bytes);
  }();
  return lines;
}

std::vector<std::string> OpenBoardLines(int rows, int cols) {
  auto board = std::make_unique<Board>();
  auto history = std::make_unique<MoveHistory>();
  board->Rows = static_cast<int16_t>(rows);
  board->Cols = static_cast<int16_t>(cols);
  board->ClearBoard();
  return TextLinesOf(*board, false, *history);
}

const std::vector<std::string>& Board126Lines() {
  static const std::vector<std::string> lines = [] {
    auto board = std::make_unique<Board>();
    auto history = std::make_unique<MoveHistory>();
    board->Rows = board->Cols = MaxSide;
    board->ClearBoard();
    for (int i = 1; i <= MaxSide; ++i) {
      for (int j = 1; j <= MaxSide; ++j) {
        // Grid(2i, 2j - 1) is the edge below cell (i, j) and Grid(2i - 1, 2j) the edge to its
        // right. Walls below every second row and right of every third column make 63 x 42 rooms;
        // the tests against MaxSide leave the frame alone.
        if (i % 2 == 0 && i < MaxSide) board->Grid(2 * i, 2 * j - 1).State = esThick;
        if (j % 3 == 0 && j < MaxSide) board->Grid(2 * i - 1, 2 * j).State = esThick;
        // i / 2 and j / 3 count the rooms above and to the left. Cell (3, 4) gets (1 + 1) % 3 = 2,
        // and cell (3, 7) gets (1 + 2) % 3 = 0.
        if (i % 2 == 1 && j % 3 == 1) board->Cell(i, j).Clue = static_cast<unsigned char>('0' + (i / 2 + j / 3) % 3);
      }
    }
    return TextLinesOf(*board, false, *history);
  }();
  return lines;
}

namespace {

// The built-in problem played to its solution as a game of exactly moves moves (see LongGameLines).
std::vector<std::string> PlayLongGame(int moves) {
  CountedRepaints repaints;
  SilentDialogue dialogue;
  auto engine = std::make_unique<Engine>(Surroundings{repaints, dialogue, dialogue}, RunFolder());
  if (!engine->Files().LoadPuzzleText(BuiltInPuzzleLines(), false)) Fail("the built-in problem was refused");
  // No event loop drives this engine, so the load is completed here before the first move.
  engine->Files().FinishLoad();
  const std::vector<Move> solution = ReadSavedGame(BuiltInSolutionLines(), 50).Moves;
  const int last = static_cast<int>(solution.size()) - 1;
  // Every move but the last is made three times (made, taken back, made again); the first few
  // five times, so that the game holds exactly the moves asked for.
  const int fiveTimes = (moves - 1 - 3 * last) / 2;
  // The remainder is tested as well because the division drops it: one move too few gives -1 / 2 =
  // 0, which would pass the range test.
  if (fiveTimes < 0 || fiveTimes > last || (moves - 1 - 3 * last) % 2 != 0)
    Fail("no long game of " + std::to_string(moves) + " moves is made this way");
  auto play = [&](uint8_t kind, int row, int col) {
    // The count must grow by exactly one, so a refused move is caught where it happens and not at
    // the end.
    const int before = engine->View().history.MoveCount;
    engine->Play().ApplyMove(kind, {row, col});
    if (engine->View().history.MoveCount != before + 1) Fail("a move of the long game was refused");
  };
  for (int k = 0; k <= last; ++k) {
    const Move& m = solution[static_cast<size_t>(k)];
    // Swaps kinds 0 and 1, each of which takes back the other.
    const uint8_t back = static_cast<uint8_t>(1 - m.Kind);
    play(m.Kind, m.Row, m.Col);
    if (k == last) break;
    // Each round ends with the move made again, so the board stands as the stored solution expects
    // when the next move comes.
    for (int round = 0; round < (k < fiveTimes ? 2 : 1); ++round) {
      play(back, m.Row, m.Col);
      play(m.Kind, m.Row, m.Col);
    }
  }
  if (engine->View().history.MoveCount != moves || engine->View().board.WhiteCount != 0)
    Fail("the long game does not hold " + std::to_string(moves) + " moves that solve the board");
  return TextLinesOf(engine->View().board, true, engine->View().history);
}

}  // namespace

const std::vector<std::string>& LongGameLines() {
  static const std::vector<std::string> lines = PlayLongGame(LongGameMoves);
  return lines;
}

const std::vector<std::string>& LongerGameLines() {
  static const std::vector<std::string> lines = PlayLongGame(LongerGameMoves);
  return lines;
}

void ColourEveryCell(Board& board) {
  // Counts from 0 up to and including RoomCount, so entry 0 is reset too.
  for (int k = 0; k <= board.RoomCount; ++k) board.Rooms[k].Yellows = board.Rooms[k].Greens = 0;
  board.WhiteCount = board.YellowCount = board.GreenCount = 0;
  for (int i = 1; i <= board.Rows; ++i) {
    for (int j = 1; j <= board.Cols; ++j) {
      GridEntry& cell = board.Cell(i, j);
      // The cells' room numbers must already be set, as the room counters are reached through
      // them.
      Room& room = board.Rooms[cell.RoomNo];
      // Greens lie two rows and three columns apart, so none touch. On the 126 x 126 board this
      // picks the numbered cell of each room: 2646 green and 13,230 yellow.
      if (i % 2 == 1 && j % 3 == 1) {
        cell.State = csGreen;
        room.Greens += 1;
        board.GreenCount += 1;
      } else {
        cell.State = csYellow;
        room.Yellows += 1;
        board.YellowCount += 1;
      }
    }
  }
}

}  // namespace kabefuda::bench
