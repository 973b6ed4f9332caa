// Trial moves in the window: a trial begun, three moves and taken back leaves the board and the
// history as they were; a trial kept leaves ordinary moves that 一手戻る takes back; a game saved
// during a trial is the file of the same moves made without one; the trial's row shows what can be
// done, the status line says each step, the board shows the trial's cells, and the keys do what
// the buttons do.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <memory>
#include <vector>

#include "platform/Color.h"
#include "play/Trial.h"
#include "support/FormFixture.h"
#include "support/PuzzleFixture.h"

namespace kabefuda {
namespace {

using testing::FormTest;
using testing::SameMoves;

class TrialMovesTest : public FormTest {
 protected:
  // The 3 x 3 problem (rooms of four, three and two cells, each numbered 1) in play, with one
  // move made before any trial: (1, 1) green.
  void PlayWithOneMove() {
    Choice("RadioGroupMenu")->Item(1)->click();
    PlayProblem3x3();
    Click(PixelOfCell(1, 1), Qt::RightButton);
    ASSERT_EQ(e().View().history.MoveCount, 1);
  }
  // Three moves, none of them completing the puzzle: (1, 2), (2, 1) and (3, 3) yellow.
  void MakeThreeMoves() {
    for (const Cell cell : ThreeCells) Click(PixelOfCell(cell.Row, cell.Col), Qt::LeftButton);
  }
  void Run(CommandId id) { testing::ClickCommand(*form, id); }
  QPushButton* CommandButton(CommandId id) { return Button(CommandEntryOf(id).Button); }
  std::vector<Move> History() { return {e().View().history.Played().begin(), e().View().history.Played().end()}; }
  std::vector<Cell> Marked() { return TrialMarkedCells(e().View().board, e().Screen().queue.Marks); }
  // Pixels of the trial mark's dark dot within cell (i, j) as the screen shows it.
  int DotPixelsIn(int i, int j) {
    const QImage screen = image()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint a = PixelOfWorld(2 * j - 2 - 3, 2 * i - 2 - 3), z = PixelOfWorld(2 * j - 3, 2 * i - 3);
    const QColor dot = ToQColor(panel()->CurrentPalette().MarkOutline);
    int n = 0;
    for (int y = a.y(); y < z.y(); ++y)
      for (int x = a.x(); x < z.x(); ++x) n += QColor(screen.pixel(x, y)) == dot;
    return n;
  }
  // The trial's row offers 開始 outside a trial, 確定 and 戻す in one.
  void ExpectRowFor(bool underWay) {
    EXPECT_EQ(CommandButton(CommandId::BeginTrial)->isVisible(), !underWay);
    EXPECT_EQ(CommandButton(CommandId::KeepTrial)->isVisible(), underWay);
    EXPECT_EQ(CommandButton(CommandId::UndoTrial)->isVisible(), underWay);
  }
  QByteArray SaveGameAs(const QString& name) {
    Run(CommandId::Pause);
    dialogs->SaveChoices.push_back(QDir(folder.path()).filePath(name));
    Run(CommandId::SaveAll);
    QFile file(QDir(folder.path()).filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
  }

  static constexpr Cell ThreeCells[] = {{1, 2}, {2, 1}, {3, 3}};
};

TEST_F(TrialMovesTest, ABegunTrialOfThreeMovesTakenBackLeavesTheBoardAndTheHistoryAsBefore) {
  PlayWithOneMove();
  const auto board = std::make_unique<Board>(e().View().board);
  const std::vector<Move> history = History();
  ExpectRowFor(false);
  ASSERT_TRUE(CommandButton(CommandId::BeginTrial)->isEnabled());

  Run(CommandId::BeginTrial);
  EXPECT_EQ(StatusText(), QStringLiteral("仮置きを始めました．"));
  ExpectRowFor(true);
  EXPECT_FALSE(Button("ButtonUndo")->isEnabled()) << "nothing of the trial's to take back yet";
  MakeThreeMoves();
  EXPECT_TRUE(Button("ButtonUndo")->isEnabled());
  EXPECT_EQ(Marked(), (std::vector<Cell>{{1, 2}, {2, 1}, {3, 3}}));
  EXPECT_GT(DotPixelsIn(1, 2), 0);
  EXPECT_EQ(DotPixelsIn(1, 1), 0) << "a move from before the trial";
  EXPECT_EQ(DotPixelsIn(3, 1), 0);

  Run(CommandId::UndoTrial);

  EXPECT_TRUE(testing::SameBoard(e().View().board, *board));
  EXPECT_TRUE(SameMoves(History(), history));
  EXPECT_EQ(StatusText(), QStringLiteral("仮置きを戻しました（3手）．"));
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(DotPixelsIn(1, 2), 0);
  ExpectRowFor(false);
  EXPECT_TRUE(CommandButton(CommandId::BeginTrial)->isEnabled());
  // The move before the trial is an ordinary one to take back.
  ASSERT_TRUE(Button("ButtonUndo")->isEnabled());
  Button("ButtonUndo")->click();
  EXPECT_EQ(e().View().board.Cell(1, 1).State, csWhite);
}

TEST_F(TrialMovesTest, AKeptTrialLeavesOrdinaryMovesThatUndoTakesBack) {
  PlayWithOneMove();
  const auto before = std::make_unique<Board>(e().View().board);
  Run(CommandId::BeginTrial);
  MakeThreeMoves();

  Run(CommandId::KeepTrial);

  EXPECT_EQ(StatusText(), QStringLiteral("仮置きを確定しました（3手）．"));
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(DotPixelsIn(1, 2), 0);
  ExpectRowFor(false);
  EXPECT_EQ(e().View().history.MoveCount, 4);
  for (int k = 0; k < 3; ++k) Button("ButtonUndo")->click();
  EXPECT_TRUE(testing::SameBoard(e().View().board, *before));
  EXPECT_EQ(StatusText(), QStringLiteral("元に戻しました: 1行2列: 白マス"));
  // And on past where the trial began.
  Button("ButtonUndo")->click();
  EXPECT_EQ(StatusText(), QStringLiteral("元に戻しました: 1行1列: 白マス"));
  EXPECT_FALSE(Button("ButtonUndo")->isEnabled());
}

TEST_F(TrialMovesTest, AGameSavedDuringATrialIsTheFileOfTheSameMovesMadeWithoutOne) {
  PlayWithOneMove();
  Run(CommandId::BeginTrial);
  MakeThreeMoves();
  const QByteArray duringTrial = SaveGameAs(QStringLiteral("Trial.txt"));
  EXPECT_EQ(StatusText(), QStringLiteral("保存しました: Trial.txt"));
  // Paused and saved, the trial goes on when the game does.
  EXPECT_TRUE(e().Trial().IsUnderWay());
  EXPECT_FALSE(CommandButton(CommandId::UndoTrial)->isEnabled()) << "not while the clock is stopped";
  Run(CommandId::Continue);
  ASSERT_TRUE(CommandButton(CommandId::UndoTrial)->isEnabled());

  // The same moves without a trial.
  Run(CommandId::UndoTrial);
  MakeThreeMoves();
  EXPECT_EQ(SaveGameAs(QStringLiteral("Plain.txt")), duringTrial);

  // Opened again, the game holds the four moves and no trial.
  dialogs->OpenChoices.push_back(QDir(folder.path()).filePath(QStringLiteral("Trial.txt")));
  Run(CommandId::OpenAll);
  FinishLoading();
  EXPECT_EQ(e().View().history.MoveCount, 4);
  EXPECT_FALSE(e().Trial().IsUnderWay());
  EXPECT_TRUE(Marked().empty());
}

TEST_F(TrialMovesTest, TheKeysDoWhatTheButtonsDo) {
  PlayWithOneMove();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const std::vector<Move> history = History();
  const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers) { QTest::keyClick(form.get(), k, modifiers); };

  key(Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(e().Trial().IsUnderWay());
  MakeThreeMoves();
  key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(e().Trial().IsUnderWay());
  EXPECT_TRUE(SameMoves(History(), history));

  key(Qt::Key_T, Qt::ControlModifier);
  MakeThreeMoves();
  key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(e().Trial().IsUnderWay());
  EXPECT_EQ(e().View().history.MoveCount, 4);

  // Paused, 仮置き開始 is off and its key does nothing.
  Run(CommandId::Pause);
  key(Qt::Key_T, Qt::ControlModifier);
  EXPECT_FALSE(e().Trial().IsUnderWay());
}

}  // namespace
}  // namespace kabefuda
