// 不要な数字を外す (Remove a clue) through the real window: the clue the live check rings goes
// through the editor's own clue edit (元に戻す brings it back, the live check looks again), the
// command waits for the live check's look while the check is on, and looks for itself while it
// is off, saying why when there is nothing to remove.
#include <gtest/gtest.h>

#include <QTest>

#include "app/ClueRemoval.h"
#include "app/LiveCheck.h"
#include "app/LongWork.h"
#include "files/PuzzleText.h"
#include "solve/Judge.h"
#include "solve/RedundantClues.h"
#include "support/EventLoopWait.h"
#include "support/FormFixture.h"
#include "support/PuzzleFixture.h"

namespace kabefuda {
namespace {

using testing::FormTest;
using testing::WaitUntil;

// 1 x 3, one room numbered 0: one solution, and its one clue is needed.
const std::vector<std::string> Needed1x3 = {"   1   3", "+-----+", "|0    |", "+-----+"};
// 1 x 3, one room without a number: several solutions.
const std::vector<std::string> Several1x3 = {"   1   3", "+-----+", "|     |", "+-----+"};

class ClueRemovalTest : public FormTest {
 protected:
  LiveCheck& live() { return *form->liveCheck(); }
  QPushButton* Remove() { return Button("ButtonRemoveClue"); }
  bool WaitForRings() {
    const int before = live().ClueLooksShown();
    return WaitUntil([&] { return live().ClueLooksShown() > before; });
  }
  bool WaitForWork() { return WaitUntil([&] { return form->RunningWork() == nullptr; }); }
  // Opens lines in editing, unsaved work given up.
  void EditProblem(const std::vector<std::string>& lines) {
    if (e().View().Modified) dialogs->Answers.push_back(true);
    dialogs->Log.clear();
    form->ChooseMenuItem(0);
    OpenFile(lines, QStringLiteral("Kabefuda1.txt"), Button("ButtonOpen"));
    ASSERT_EQ(e().View().Mode, ProgramMode::Editing);
  }
  std::string Problem() { return ProblemTextOf(e().View().board); }
  std::vector<QPoint> Rings() { return panel()->SettledMarksShown().Removable; }
  QString LastMessage() { return dialogs->Log.isEmpty() ? QString() : dialogs->Log.back(); }
};

TEST_F(ClueRemovalTest, TheButtonSitsInTheEditorsUndoPanelWithItsKeyNamed) {
  ASSERT_NE(Remove(), nullptr);
  EXPECT_EQ(Remove()->parentWidget(), Panel("PanelEditUndo"));
  EXPECT_EQ(Remove()->text(), QStringLiteral("不要な数字を外す"));
  EXPECT_TRUE(Remove()->toolTip().contains(QStringLiteral("Ctrl+R")));
  // Below the panel's other buttons, which keep their places.
  EXPECT_GE(Remove()->geometry().top(), Button("ButtonSaveInPlace")->geometry().bottom());
  form->ChooseMenuItem(1);
  EXPECT_FALSE(Remove()->isVisible()) << "an editing command shows in play";
}

TEST_F(ClueRemovalTest, TheRingedClueGoesUndoBringsItBackAndTheLiveCheckLooksAgain) {
  EditProblem(testing::Thinnable1x4());
  live().SetOn(true);
  ASSERT_TRUE(WaitForRings());
  ASSERT_EQ(Rings(), (std::vector<QPoint>{QPoint(1, 1), QPoint(2, 1)}));
  ASSERT_TRUE(Remove()->isEnabled());
  const std::string before = Problem();

  Remove()->click();
  EXPECT_EQ(form->RunningWork(), nullptr) << "the live check's clue needs no look of its own";
  EXPECT_FALSE(IsClueChar(e().View().board.Cell(1, 1).Clue));
  EXPECT_EQ(e().View().board.Cell(1, 2).Clue, '0');
  EXPECT_EQ(e().View().board.Cell(1, 4).Clue, '0');
  EXPECT_EQ(solve::Judge(e().View().board).Kind, solve::VerdictKind::Unique);
  EXPECT_EQ(Label("LabelStatus")->text(), QStringLiteral("1行1列: 数字 1 を外しました"));
  EXPECT_TRUE(e().View().Modified);
  // The rings went with the edit, and the command with them until the next look.
  EXPECT_TRUE(Rings().empty());
  EXPECT_FALSE(Remove()->isEnabled());
  ASSERT_TRUE(WaitForRings());
  const solve::RedundantClues after = solve::FindRedundantClues(e().View().board);
  ASSERT_EQ(after.Removable.size(), 1u);
  EXPECT_EQ(Rings(), (std::vector<QPoint>{QPoint(after.Removable[0].Room.Col, after.Removable[0].Room.Row)}));

  // One edit, taken back and made again as every clue edit is.
  Button("ButtonUndoEdit")->click();
  EXPECT_EQ(Problem(), before);
  ASSERT_TRUE(WaitForRings());
  EXPECT_EQ(Rings().size(), 2u);
  Button("ButtonRedoEdit")->click();
  EXPECT_FALSE(IsClueChar(e().View().board.Cell(1, 1).Clue));
}

TEST_F(ClueRemovalTest, WhileTheLiveCheckIsOnItWaitsForTheRings) {
  const struct {
    const char* name;
    std::vector<std::string> lines;
  } cases[] = {{"several solutions", Several1x3}, {"every clue needed", Needed1x3}};
  live().SetOn(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditProblem(c.lines);
    EXPECT_FALSE(Remove()->isEnabled()) << "offered before the live check has looked";
    const int before = live().ResultsShown();
    ASSERT_TRUE(WaitUntil([&] { return live().ResultsShown() > before; }));
    // The look at the clues, when the problem is unique, finds none to remove.
    for (int k = 0; k < 30; ++k) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(Remove()->isEnabled());
  }
}

TEST_F(ClueRemovalTest, WithoutTheLiveCheckItLooksForItselfAndSaysWhyWhenNoClueCanGo) {
  EditProblem(testing::Thinnable1x4());
  ASSERT_FALSE(live().IsOn());
  ASSERT_TRUE(Remove()->isEnabled());
  const std::string before = Problem();
  // By its key, as the platform sends it.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier);
  ASSERT_TRUE(WaitForWork());
  EXPECT_FALSE(IsClueChar(e().View().board.Cell(1, 1).Clue)) << "the first clue in reading order";
  EXPECT_EQ(solve::Judge(e().View().board).Kind, solve::VerdictKind::Unique);
  EXPECT_TRUE(panel()->SettledMarksShown().Empty()) << "no rings without the live check";
  Button("ButtonUndoEdit")->click();
  EXPECT_EQ(Problem(), before);

  const struct {
    const char* name;
    std::vector<std::string> lines;
    const char* why;
  } cases[] = {{"every clue needed", Needed1x3, "どの数字も外せません（外すと解がただ一つでなくなります）"},
               {"several solutions", Several1x3, "解がただ一つの問題ではないので，外せる数字はありません"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditProblem(c.lines);
    const std::string shown = Problem();
    ASSERT_TRUE(Remove()->isEnabled());
    Remove()->click();
    ASSERT_TRUE(WaitForWork());
    EXPECT_EQ(Problem(), shown);
    EXPECT_FALSE(e().Edit().CanUndoEdit()) << "nothing removed, nothing to take back";
    EXPECT_TRUE(LastMessage().contains(QString::fromUtf8(c.why))) << LastMessage().toStdString();
  }
}

}  // namespace
}  // namespace kabefuda
