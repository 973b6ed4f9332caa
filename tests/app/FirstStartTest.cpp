// The first start fits: the built-in problem, or a file named on the command line, is fitted to the
// window's final size, which a window manager gives it only after it is shown (maximised). Here the
// window shows at its design size and is then resized, as a maximise arriving late resizes it.
#include <QSlider>
#include <algorithm>

#include "support/FormFixture.h"

namespace kabefuda {
namespace {

using testing::FormTest;

constexpr int FinalWidth = 1600;
constexpr int FinalHeight = 900;

class FirstStartTest : public FormTest {
 protected:
  int Zoom() { return panel()->ZoomSlider()->value(); }
  // FitView's zoom for the board on show in the image as it now is: the board and a cell of margin.
  int FittedZoom() {
    const Board& board = e().View().board;
    return std::clamp(std::min(image()->width() / (2 * board.Cols + 4), image()->height() / (2 * board.Rows + 4)), 3, 40);
  }
  void ResizeTo(int width, int height) {
    form->resize(width, height);
    QCoreApplication::processEvents();
  }
  void ExpectFittedAndCentred() {
    EXPECT_EQ(Zoom(), FittedZoom());
    EXPECT_EQ(panel()->ViewCenterX(), 0);
    EXPECT_EQ(panel()->ViewCenterY(), 0);
    EXPECT_EQ(image()->WorldToPixel(0, 0), QPoint(image()->width() / 2, image()->height() / 2));
  }
};

TEST_F(FirstStartTest, TheBuiltInProblemIsFittedToTheWindowsFinalSize) {
  const int designZoom = Zoom();
  ResizeTo(FinalWidth, FinalHeight);
  ASSERT_GT(FittedZoom(), designZoom) << "the final size must fit the 50 x 64 board larger";
  ExpectFittedAndCentred();
  // The whole board shows: its corners lie inside the image.
  const QRect inside(QPoint(0, 0), image()->size());
  EXPECT_TRUE(inside.contains(PixelOfCell(1, 1)));
  EXPECT_TRUE(inside.contains(PixelOfCell(50, 64)));
}

TEST_F(FirstStartTest, AViewThePlayerChangedIsKeptThroughLaterResizes) {
  ResizeTo(FinalWidth, FinalHeight);
  panel()->ZoomSlider()->setValue(30);
  ResizeTo(FinalWidth - 200, FinalHeight - 100);
  EXPECT_EQ(Zoom(), 30) << "a later resize keeps the zoom, as always";
  EXPECT_FALSE(panel()->KeepsFitted());

  // A pan turns the fitting off as well.
  form = MakeForm();
  form->setWindowState(Qt::WindowNoState);
  form->resize(DesignWidth, DesignHeight);
  form->show();
  QCoreApplication::processEvents();
  FinishLoading();
  ASSERT_TRUE(panel()->KeepsFitted());
  panel()->PanByCells(3, 0);
  ResizeTo(FinalWidth, FinalHeight);
  EXPECT_NE(Zoom(), FittedZoom());
  EXPECT_EQ(panel()->ViewCenterX(), 6) << "the centre kept";
}

// A file named on the command line, opened before the window shows, as main() does.
class StartFileFitTest : public FirstStartTest {
 protected:
  void SetUp() override {
    testing::WindowTestApp();
    ASSERT_TRUE(folder.isValid());
  }
  // Starts a window for the 10 x 10 sample named at start, opened as kind. A copy: an open makes
  // the records file beside the puzzle, which must not land among the repository's samples.
  void StartWith(FileKind kind) {
    form = MakeForm();
    const QString copy = QDir(folder.path()).filePath(QStringLiteral("Kabefuda001.txt"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KABEFUDA_SOURCE_DIR "/puzzles/Kabefuda001.txt"), copy));
    form->OpenFileAtStart(QFile::encodeName(copy).toStdString(), kind);
    form->setWindowState(Qt::WindowNoState);
    form->resize(DesignWidth, DesignHeight);
    form->show();
    QCoreApplication::processEvents();
    FinishLoading();
    ASSERT_EQ(e().View().PuzzleName, "Kabefuda001");
    designZoom = Zoom();
    ResizeTo(FinalWidth, FinalHeight);
  }
  int designZoom = 0;
};

TEST_F(StartFileFitTest, AFileNamedAtStartOpensForPlayReadyToStartAndFitted) {
  StartWith(FileKind::Game);
  ExpectFittedAndCentred();
  EXPECT_GT(Zoom(), designZoom) << "fitted to the final size, not the first";
  EXPECT_EQ(e().View().Mode, ProgramMode::Idle);
  EXPECT_FALSE(Panel("PanelPuzzle")->isHidden());
  EXPECT_TRUE(Panel("PanelMondai")->isHidden());
  EXPECT_TRUE(Button("ButtonStart")->isEnabled());
  Button("ButtonStart")->click();
  EXPECT_EQ(e().View().Mode, ProgramMode::Playing);
  // A left click colours a cell: a player's click, not a wall.
  Click(PixelOfCell(1, 1), Qt::LeftButton);
  EXPECT_EQ(e().View().history.MoveCount, 1);
}

TEST_F(StartFileFitTest, WithEditItOpensForEditingFitted) {
  StartWith(FileKind::Problem);
  ExpectFittedAndCentred();
  EXPECT_GT(Zoom(), designZoom);
  EXPECT_EQ(e().View().Mode, ProgramMode::Editing);
  EXPECT_FALSE(Panel("PanelMondai")->isHidden());
  EXPECT_TRUE(Panel("PanelPuzzle")->isHidden());
}

}  // namespace
}  // namespace kabefuda
