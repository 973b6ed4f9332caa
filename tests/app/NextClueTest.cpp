// 次の数字 (where the next clue goes) through the real window: the line under the live check's
// status for a problem with several solutions, its room outlined, the cells where two solutions
// differ framed, the proposal set as one clue edit that 元に戻す takes back, and the line gone once
// the problem is unique.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include "app/CommandTable.h"
#include "app/LiveCheck.h"
#include "app/NextClueProposal.h"
#include "files/PuzzleText.h"
#include "solve/Judge.h"
#include "support/EventLoopWait.h"
#include "support/FormFixture.h"

namespace kabefuda {
namespace {

using testing::FormTest;
using testing::WaitUntil;

// 1 x 3, one room without a number: all yellow, or green at one end or both; 0 and 2 settle both
// ends, 1 settles none.
const std::vector<std::string> Several1x3 = {"   1   3", "+-----+", "|     |", "+-----+"};
// 2 x 2, one room without a number: all yellow, or one green anywhere.
const std::vector<std::string> Several2x2 = {"   2   2", "+---+", "|   |", "|   |", "|   |", "+---+"};

// 1 x 3, one room numbered 1: a green at either end, two solutions; no room without a number is
// left, so no number settles another cell (only a wall would).
const std::vector<std::string> Numbered1x3 = {"   1   3", "+-----+", "|1    |", "+-----+"};

class NextClueTest : public FormTest {
 protected:
  LiveCheck& live() { return *form->liveCheck(); }
  NextClueProposal& next() { return live().NextClue(); }
  void EditWithLiveCheck(const std::vector<std::string>& lines) {
    form->ChooseMenuItem(0);
    OpenFile(lines, QStringLiteral("Kabefuda1.txt"), Button("ButtonOpen"));
    ASSERT_EQ(e().View().Mode, ProgramMode::Editing);
    const int before = next().ProposalsShown();
    live().SetOn(true);
    ASSERT_TRUE(WaitUntil([&] { return next().ProposalsShown() > before; })) << "no proposal came back";
  }
  QLabel* Line() { return Label("LabelNextClue"); }
  // A key pressed and let go where the keyboard focus is, as the platform sends it.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  }
  void ActivateWindow() {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void WaitForProposal(int after) {
    ASSERT_TRUE(WaitUntil([&] { return next().ProposalsShown() > after; })) << "no proposal came back";
  }
  unsigned char ClueAt(int i, int j) { return e().View().board.Cell(i, j).Clue; }
};

TEST_F(NextClueTest, AProposalForSeveralSolutionsShowsUnderTheStatusAndOutlinesItsRoom) {
  EditWithLiveCheck(Several2x2);
  const NextClueAdvice* proposal = next().Proposal();
  ASSERT_NE(proposal, nullptr);
  // 0 is the only number that leaves one solution; 1 leaves four.
  EXPECT_EQ(proposal->Next.Clue, (solve::ClueOnBoard{{1, 1}, 0}));
  EXPECT_TRUE(proposal->Next.LeavesOneSolution);
  EXPECT_TRUE(Line()->isVisible());
  EXPECT_EQ(Line()->text(), QStringLiteral("次の数字 0: 1行1列"));
  EXPECT_EQ(Line()->accessibleName(), Line()->text());
  EXPECT_TRUE(Line()->toolTip().contains(QStringLiteral("Enter"))) << Line()->toolTip().toStdString();
  // Under the status line, the panel grown for it; the status says what it said.
  EXPECT_EQ(Line()->geometry(), QRect(5, 89, 124, 30));
  EXPECT_GT(Line()->geometry().top(), Label("LabelLiveCheck")->geometry().bottom());
  EXPECT_EQ(Panel("PanelJudge")->height(), 122);
  // The column still holds every panel at the window's design size, 終了 at its foot.
  QCoreApplication::processEvents();
  EXPECT_LE(Panel("PanelClose")->geometry().bottom(), Panel("PanelMain")->contentsRect().bottom());
  EXPECT_GT(Panel("PanelClose")->geometry().top(), Panel("PanelJudge")->geometry().bottom());
  EXPECT_EQ(Label("LabelLiveCheck")->text(), QStringLiteral("解が複数（未定 4 マス）"));
  // The whole room outlined, the settled marks as before.
  EXPECT_EQ(panel()->SettledMarksShown().ProposedRoom, QRect(1, 1, 2, 2));
  // The window's status line keeps saying the live check's status.
  EXPECT_EQ(StatusText(), Label("LabelLiveCheck")->text());
}

TEST_F(NextClueTest, TheCellsWhereTwoSolutionsDifferAreFramedWhileTheProblemHasSeveral) {
  EditWithLiveCheck(Several1x3);
  std::vector<QPoint> differences;
  for (const Cell& c : solve::Judge(e().View().board).Differences) differences.emplace_back(c.Col, c.Row);
  ASSERT_FALSE(differences.empty());
  EXPECT_EQ(panel()->SettledMarksShown().Framed, differences);
  // A settled cell is never one of them: the middle keeps its yellow mark and no frame.
  const SettledMarks& marks = panel()->SettledMarksShown();
  EXPECT_EQ(marks.Colours[1], csYellow);
  EXPECT_EQ(std::count(marks.Framed.begin(), marks.Framed.end(), QPoint(2, 1)), 0);
  // The check's own frames are not the live check's.
  EXPECT_TRUE(panel()->Highlight().empty());
}

TEST_F(NextClueTest, SettingTheProposalIsOneClueEditThatUndoTakesBack) {
  EditWithLiveCheck(Several1x3);
  const std::string before = ProblemTextOf(e().View().board);
  ASSERT_NE(next().Proposal(), nullptr);
  const solve::ClueOnBoard clue = next().Proposal()->Next.Clue;
  QPushButton* undo = Button("ButtonUndoEdit");
  const QPoint undoAt = undo->mapTo(form.get(), QPoint());
  // A click on the line sets it, through the command's row.
  QTest::mouseClick(Line(), Qt::LeftButton);
  EXPECT_EQ(ClueAt(clue.Room.Row, clue.Room.Col), static_cast<unsigned char>('0' + clue.Number));
  EXPECT_TRUE(e().View().Modified);
  // The problem changed: the proposal went with it, and the unique problem proposes nothing.
  EXPECT_EQ(next().Proposal(), nullptr);
  EXPECT_FALSE(next().Set());
  ASSERT_TRUE(WaitUntil([&] { return live().IsOn() && e().Screen().Settled != nullptr; }));
  EXPECT_EQ(Label("LabelLiveCheck")->text(), QStringLiteral("解はただ一つ（やさしい）"));
  EXPECT_FALSE(Line()->isVisible());
  EXPECT_TRUE(panel()->SettledMarksShown().ProposedRoom.isEmpty());
  // The line's row stays, so 元に戻す is where it was, not moved under the pointer that set it.
  EXPECT_EQ(Panel("PanelJudge")->height(), 122);
  QCoreApplication::processEvents();
  EXPECT_EQ(undo->mapTo(form.get(), QPoint()), undoAt);

  e().Edit().UndoEdit();
  EXPECT_EQ(ProblemTextOf(e().View().board), before);
  EXPECT_FALSE(IsClueChar(ClueAt(clue.Room.Row, clue.Room.Col)));
  // And the proposal comes back for the problem as it was.
  const int shown = next().ProposalsShown();
  ASSERT_TRUE(WaitUntil([&] { return next().ProposalsShown() > shown; }));
  EXPECT_EQ(next().Proposal()->Next.Clue, clue);
}

TEST_F(NextClueTest, TheLineGoesWithTheLiveCheckAndWithEditing) {
  EditWithLiveCheck(Several1x3);
  live().SetOn(false);
  EXPECT_FALSE(Line()->isVisible());
  EXPECT_EQ(Panel("PanelJudge")->height(), 62);
  EXPECT_TRUE(panel()->SettledMarksShown().Empty());
  EXPECT_EQ(next().Proposal(), nullptr);
  live().SetOn(true);
  const int shown = next().ProposalsShown();
  ASSERT_TRUE(WaitUntil([&] { return next().ProposalsShown() > shown; }));
  form->ChooseMenuItem(1);
  EXPECT_FALSE(Line()->isVisible());
  EXPECT_TRUE(panel()->SettledMarksShown().Empty());
}

// Every room with an open cell has its number: the line says that no number settles more, and
// neither a click on it nor the command changes the problem.
TEST_F(NextClueTest, WithoutARoomToNumberTheLineSaysNoNumberHelps) {
  EditWithLiveCheck(Numbered1x3);
  EXPECT_EQ(Label("LabelLiveCheck")->text(), QStringLiteral("解が複数（未定 2 マス）"));
  EXPECT_EQ(Line()->text(), QStringLiteral("次の数字: どの部屋に置いても決まるマスは増えません"));
  EXPECT_EQ(next().Proposal(), nullptr);
  EXPECT_TRUE(Line()->toolTip().isEmpty());
  EXPECT_TRUE(panel()->SettledMarksShown().ProposedRoom.isEmpty());
  // The cells where two solutions differ are framed all the same.
  EXPECT_FALSE(panel()->SettledMarksShown().Framed.empty());
  const std::string before = ProblemTextOf(e().View().board);
  QTest::mouseClick(Line(), Qt::LeftButton);
  testing::RunCommandRow(*form, CommandId::NextClue);
  EXPECT_EQ(ProblemTextOf(e().View().board), before);
  EXPECT_EQ(StatusText(), Line()->text());
}

// 次の数字 with the live check off: the first press asks, the window's status line says the
// proposal and the board outlines its room; the next press sets it; a unique problem is told so.
TEST_F(NextClueTest, TheCommandProposesThenSetsWithTheLiveCheckOff) {
  form->ChooseMenuItem(0);
  OpenFile(Several2x2, QStringLiteral("Kabefuda1.txt"), Button("ButtonOpen"));
  ASSERT_FALSE(live().IsOn());
  const std::string before = ProblemTextOf(e().View().board);
  const int shown = next().ProposalsShown();
  next().Choose();
  EXPECT_EQ(StatusText(), QStringLiteral("次の数字を探しています…"));
  ASSERT_TRUE(WaitUntil([&] { return next().ProposalsShown() > shown; }));
  EXPECT_EQ(StatusText(), QStringLiteral("次の数字 0: 1行1列"));
  EXPECT_FALSE(Line()->isVisible());
  EXPECT_EQ(Panel("PanelJudge")->height(), 62);
  EXPECT_EQ(panel()->SettledMarksShown().ProposedRoom, QRect(1, 1, 2, 2));
  EXPECT_TRUE(panel()->SettledMarksShown().Colours.empty()) << "settled marks belong to the live check";

  next().Choose();
  EXPECT_EQ(ClueAt(1, 1), static_cast<unsigned char>('0'));
  EXPECT_TRUE(panel()->SettledMarksShown().Empty());
  next().Choose();
  ASSERT_TRUE(WaitUntil([&] { return next().Kept() != nullptr; }));
  EXPECT_EQ(StatusText(), QStringLiteral("次の数字: 解はただ一つです"));
  EXPECT_EQ(next().Proposal(), nullptr);
  // Saying so changed nothing.
  EXPECT_EQ(ClueAt(1, 1), static_cast<unsigned char>('0'));
  e().Edit().UndoEdit();
  EXPECT_EQ(ProblemTextOf(e().View().board), before);
}

// The keys: Enter on the board sets the proposal on show, Ctrl+Z takes it back, and
// Ctrl+Shift+H sets it as well; Enter does nothing on the board without a proposal on show, and
// the command's key nothing in play.
TEST_F(NextClueTest, EnterOnTheBoardAndTheCommandsKeySetTheProposalOnShow) {
  ActivateWindow();
  EditWithLiveCheck(Several1x3);
  ASSERT_NE(next().Proposal(), nullptr);
  const solve::ClueOnBoard clue = next().Proposal()->Next.Clue;
  const std::string before = ProblemTextOf(e().View().board);
  Key(Qt::Key_F8);
  ASSERT_TRUE(image()->hasFocus());
  Key(Qt::Key_Return);
  EXPECT_EQ(ClueAt(clue.Room.Row, clue.Room.Col), static_cast<unsigned char>('0' + clue.Number));
  // No proposal on show now (the problem changed): Enter changes nothing.
  ASSERT_EQ(next().Proposal(), nullptr);
  const std::string set = ProblemTextOf(e().View().board);
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(ProblemTextOf(e().View().board), set);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ProblemTextOf(e().View().board), before);

  WaitForProposal(next().ProposalsShown());
  Key(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(ClueAt(clue.Room.Row, clue.Room.Col), static_cast<unsigned char>('0' + clue.Number));
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ProblemTextOf(e().View().board), before);

  // In play the key does nothing, and its help line names it.
  form->ChooseMenuItem(1);
  const int asks = next().AsksStarted();
  Key(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(next().AsksStarted(), asks);
  EXPECT_EQ(ProblemTextOf(e().View().board), before);
  EXPECT_EQ(KeysText(CommandEntryOf(CommandId::NextClue)), QStringLiteral("Ctrl+Shift+H"));
}

// The line is for several solutions only: with the live check on and one solution (its count of
// the clues not needed under the status), the command says so on the window's status line and
// leaves the line away; and a proposal the command found with the check off shows on the line as
// soon as the check is turned on.
TEST_F(NextClueTest, TheLineShowsOnlyWhatThereIsToSayOfSeveralSolutions) {
  form->ChooseMenuItem(0);
  OpenFile({"   1   3", "+-----+", "|0    |", "+-----+"}, QStringLiteral("Kabefuda1.txt"), Button("ButtonOpen"));
  const int looked = live().ClueLooksShown();
  live().SetOn(true);
  // The analysis, then the look for the clues not needed, which says its count on the status line.
  ASSERT_TRUE(WaitUntil([&] { return live().ClueLooksShown() > looked; }));
  ASSERT_EQ(e().Screen().Settled->Kind, solve::VerdictKind::Unique);
  testing::RunCommandRow(*form, CommandId::NextClue);
  EXPECT_FALSE(Line()->isVisible());
  ASSERT_TRUE(WaitUntil([&] { return next().Kept() != nullptr; }));
  EXPECT_EQ(StatusText(), QStringLiteral("次の数字: 解はただ一つです"));
  EXPECT_FALSE(Line()->isVisible());

  live().SetOn(false);
  OpenFile(Several2x2, QStringLiteral("Kabefuda2.txt"), Button("ButtonOpen"));
  const int shown = next().ProposalsShown();
  testing::RunCommandRow(*form, CommandId::NextClue);
  WaitForProposal(shown);
  EXPECT_FALSE(Line()->isVisible());
  live().SetOn(true);
  EXPECT_TRUE(Line()->isVisible());
  EXPECT_EQ(Line()->text(), QStringLiteral("次の数字 0: 1行1列"));
  EXPECT_EQ(next().AsksStarted(), 2) << "the proposal kept is not looked for again";
}

}  // namespace
}  // namespace kabefuda
