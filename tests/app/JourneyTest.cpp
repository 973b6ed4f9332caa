// A composer's and a player's whole journey through the real window, by mouse and buttons only:
// a new 10 x 10 board, its walls drawn by drags and its clues picked, the problem saved; then the
// problem opened for play, started, half played, paused and saved as a game, finished by clicks to
// the congratulation with the records and answer files written; and the saved game opened again
// and continued from where it was.
#include <gtest/gtest.h>

#include <QFile>

#include "board/RadixDigits.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "support/FormFixture.h"
#include "support/PuzzleFixture.h"
#include "support/DescribedTexts.h"

namespace kabefuda {
namespace {

using testing::FormTest;

std::string SourceFile(const std::string& relativePath) {
  return ReadFileBytes(std::string(KABEFUDA_SOURCE_DIR) + "/" + relativePath).value_or("");
}

class JourneyTest : public FormTest {
 protected:
  QString Path(const char* name) { return QDir(folder.path()).filePath(QString::fromUtf8(name)); }
  QPoint PixelOfEntry(int r, int c) { return PixelOfWorld(c - e().View().board.Cols, r - e().View().board.Rows); }

  // Every maximal run of walls along one grid line, drawn with one drag from its first edge to its last.
  void DrawWalls(const Board& target) {
    for (int r = 2; r < 2 * target.Rows; r += 2)  // horizontal lines
      for (int c = 1; c < 2 * target.Cols; c += 2) {
        if (target.Grid(r, c).State != esThick) continue;
        int end = c;
        while (end + 2 < 2 * target.Cols && target.Grid(r, end + 2).State == esThick) end += 2;
        DragAlong(r, c, r, end);
        c = end;
      }
    for (int c = 2; c < 2 * target.Cols; c += 2)  // vertical lines
      for (int r = 1; r < 2 * target.Rows; r += 2) {
        if (target.Grid(r, c).State != esThick) continue;
        int end = r;
        while (end + 2 < 2 * target.Rows && target.Grid(end + 2, c).State == esThick) end += 2;
        DragAlong(r, c, end, c);
        r = end;
      }
  }
  void DragAlong(int r1, int c1, int r2, int c2) {
    Press(PixelOfEntry(r1, c1), Qt::LeftButton);
    MoveTo(PixelOfEntry(r2, c2));
    Release(PixelOfEntry(r2, c2), Qt::LeftButton);
  }
  void PickClues(const Board& target) {
    for (int i = 1; i <= target.Rows; ++i)
      for (int j = 1; j <= target.Cols; ++j) {
        const unsigned char clue = target.Cell(i, j).Clue;
        if (!IsClueChar(clue)) continue;
        Press(PixelOfCell(i, j), Qt::RightButton);
        Release(PixelOfCell(i, j), Qt::RightButton);
        ASSERT_FALSE(Choice("RadioGroupKazu")->isHidden());
        Choice("RadioGroupKazu")->Item(RadixDigitValue(clue))->click();
        ASSERT_TRUE(Choice("RadioGroupKazu")->isHidden());
      }
  }
  void Play(const std::vector<Move>& moves) {
    for (const Move& m : moves) {
      const Qt::MouseButton button = m.Kind == mvTowardYellow ? Qt::LeftButton : Qt::RightButton;
      MoveTo(PixelOfCell(m.Row, m.Col));
      Press(PixelOfCell(m.Row, m.Col), button);
      Release(PixelOfCell(m.Row, m.Col), button);
    }
  }
  void Wait(int seconds) {
    system->AdvanceSeconds(seconds);
    testing::TickClock(*form);
  }
  int Congratulations() { return dialogs->Log.count(QString::fromStdString(testing::MessageLine(testing::Congratulation))); }
};

TEST_F(JourneyTest, ComposeSaveOpenPlaySaveSolveAndContinue) {
  const std::string problemText = SourceFile("puzzles/Kabefuda001.txt");
  const std::vector<std::string> solution = SplitLines(SourceFile("tests/files/data/Kabefuda001_solution.txt"));
  ASSERT_FALSE(problemText.empty());
  const auto target = testing::BoardFromPicture(SplitLines(problemText));
  const std::vector<Move> moves = ReadSavedGame(solution, 10).Moves;
  ASSERT_EQ(moves.size(), 100u);

  // The composer: a new small board, walls, clues, saved.
  Choice("RadioGroupMenu")->Item(0)->click();
  ASSERT_TRUE(Panel("PanelMondai")->isVisible());
  NewPuzzle(0);
  EXPECT_EQ(form->windowTitle(), QString::fromStdString(testing::PuzzleCaptionHead) + QStringLiteral("Kabefuda     60000分 0秒"));
  DrawWalls(*target);
  PickClues(*target);
  ASSERT_TRUE(Button("ButtonSave")->isEnabled());
  dialogs->SaveChoices.push_back(Path("Kabefuda010.txt"));
  Button("ButtonSave")->click();
  EXPECT_EQ(ReadFileBytes(Path("Kabefuda010.txt").toStdString()), problemText) << "the drawn problem as the sample";
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda010");
  EXPECT_FALSE(e().View().Modified);

  // The player: open for play, start, half the moves, pause, save the game.
  Choice("RadioGroupMenu")->Item(1)->click();
  ASSERT_TRUE(Panel("PanelPuzzle")->isVisible());
  dialogs->OpenChoices.push_back(Path("Kabefuda010.txt"));
  Button("ButtonOpenAll")->click();
  FinishLoading();
  ASSERT_TRUE(Button("ButtonStart")->isEnabled());
  Button("ButtonStart")->click();
  const std::vector<Move> firstHalf(moves.begin(), moves.begin() + 50), secondHalf(moves.begin() + 50, moves.end());
  Play(firstHalf);
  Wait(65);
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   1分 5秒"));
  EXPECT_EQ(e().View().history.MoveCount, 50);
  Button("ButtonPause")->click();
  dialogs->SaveChoices.push_back(Path("Kabefuda010_.txt"));
  Button("ButtonSaveAll")->click();
  EXPECT_TRUE(dialogs->Log.contains(QStringLiteral("SaveDialog Kabefuda010_ 1")));

  // Go on to the end: congratulated, the record and the answer file beside the problem.
  Button("ButtonContinue")->click();
  Play(secondHalf);
  EXPECT_EQ(Congratulations(), 1);
  EXPECT_EQ(e().View().board.WhiteCount, 0);
  EXPECT_FALSE(Button("ButtonPause")->isEnabled());
  const std::vector<std::string> records = SplitLines(ReadFileBytes(Path("RecKabefuda.txt").toStdString()).value_or(""));
  // The new board's name was looked up too, and its line comes along.
  EXPECT_EQ(records, (std::vector<std::string>{"Kabefuda               3600000",
                                               "Kabefuda010                 65          2026/12/15"}));
  const std::vector<std::string> answer = SplitLines(ReadFileBytes(Path("Kabefuda010_Kotae.txt").toStdString()).value_or(""));
  ASSERT_EQ(answer.size(), 22u + 1 + 100);
  EXPECT_EQ(answer[22], " 100     65");

  // The saved game opened again: its moves replayed, its time shown, continued to the end.
  dialogs->OpenChoices.push_back(Path("Kabefuda010_.txt"));
  Button("ButtonOpenAll")->click();
  FinishLoading();
  EXPECT_EQ(form->windowTitle(), QString::fromStdString(testing::PuzzleCaptionHead) + QStringLiteral("Kabefuda010         1分 5秒"));
  EXPECT_EQ(e().View().history.MoveCount, 50);
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   1分 5秒"));
  ASSERT_TRUE(Button("ButtonContinue")->isEnabled());
  Button("ButtonContinue")->click();
  Wait(10);
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   1分15秒"));
  Play(secondHalf);
  EXPECT_EQ(Congratulations(), 2);
  EXPECT_EQ(e().View().records.BestTime, 65) << "slower than the record: nothing written";
}

}  // namespace
}  // namespace kabefuda
