// 新しい問題 and 答えを見る through the real window: the panel and its keys, a made puzzle written
// into the made folder and opened ready to play with its level in the caption, its solve recorded
// there as any puzzle's, a cancelled make that leaves everything as it was, the solution shown
// with no record and taken back by one undo, and the dialog's choice remembered in the settings.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QKeyEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "app/DataFolders.h"
#include "app/LongWork.h"
#include "app/NewPuzzleDialog.h"
#include "app/Settings.h"
#include "files/PuzzleText.h"
#include "support/FormFixture.h"
#include "support/DescribedTexts.h"

namespace kabefuda {
namespace {

const QString AskLeave = QString::fromStdString(testing::AskLine(testing::LeaveUnsavedQuestion));
const QString AskShow = QStringLiteral("Ask 答えを見ると，この回の記録は残りません．答えを見ますか？");

class MadePuzzleTest : public testing::MadeFolderFormTest {
 protected:
  // True once the work under way has ended and the load it began has too. False, the failure said,
  // when it has not: a failure here ends only this function, so the test stops at its
  // ASSERT_TRUE rather than going on with no made puzzle.
  [[nodiscard]] bool WaitForWork() {
    QElapsedTimer clock;
    clock.start();
    while (form->RunningWork() && clock.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(form->RunningWork(), nullptr) << "the work did not end";
    if (form->RunningWork()) return false;
    FinishLoading();
    return !e().IsLoading();
  }
  // True once the puzzle is made and opened with its solution kept (Kept).
  [[nodiscard]] bool MakeNewPuzzle(NewPuzzleChoice choice) {
    choices.push_back(choice);
    Button("ButtonNewPuzzle")->click();
    if (!WaitForWork()) return false;
    EXPECT_NE(Kept(), nullptr) << "no solution kept for the made puzzle";
    return Kept() != nullptr;
  }
  // The solution kept with the made problem: the verdict the hints and the reveal use.
  const solve::Verdict* Kept() { return e().Judge().KeptVerdictFor(ProblemTextOf(e().View().board)); }
  int8_t SolutionAt(int i, int j) {
    return static_cast<int8_t>(Kept()->Solution[static_cast<size_t>((i - 1) * e().View().board.Cols + (j - 1))]);
  }
  bool BoardIsTheSolution() {
    for (int i = 1; i <= e().View().board.Rows; ++i)
      for (int j = 1; j <= e().View().board.Cols; ++j)
        if (StateAt(i, j) != SolutionAt(i, j)) return false;
    return true;
  }
  void SolveByMoves() {
    for (int i = 1; i <= e().View().board.Rows; ++i)
      for (int j = 1; j <= e().View().board.Cols; ++j)
        e().Play().ApplyMove(SolutionAt(i, j) == csGreen ? mvTowardGreen : mvTowardYellow, {i, j});
  }
  QString LastMessage() { return dialogs->Log.isEmpty() ? QString() : dialogs->Log.back(); }
};

TEST_F(MadePuzzleTest, PanelSitsUnderTheHintPanelWithItsKeysAndShowsInPlay) {
  EXPECT_EQ(Button("ButtonNewPuzzle")->text(), QStringLiteral("新しい問題"));
  EXPECT_EQ(Button("ButtonShowSolution")->text(), QStringLiteral("答えを見る"));
  EXPECT_TRUE(Button("ButtonNewPuzzle")->toolTip().contains(QStringLiteral("Ctrl+Shift+N")));
  EXPECT_TRUE(Button("ButtonShowSolution")->toolTip().contains(QStringLiteral("Ctrl+Shift+A")));
  EXPECT_FALSE(Button("ButtonNewPuzzle")->accessibleName().isEmpty());
  EXPECT_FALSE(Button("ButtonShowSolution")->accessibleName().isEmpty());
  Choice("RadioGroupMenu")->Item(1)->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Panel("PanelNewPuzzle")->isVisible());
  EXPECT_EQ(Panel("PanelNewPuzzle")->geometry().top(), Panel("PanelHint")->geometry().bottom() + 1);
  // Side by side, inside their panel.
  EXPECT_LT(Button("ButtonNewPuzzle")->geometry().right(), Button("ButtonShowSolution")->geometry().left());
  EXPECT_LE(Button("ButtonShowSolution")->geometry().right(), Panel("PanelNewPuzzle")->width());
  // The solution only while the clock runs, as a hint.
  EXPECT_FALSE(Button("ButtonShowSolution")->isEnabled());
  Button("ButtonStart")->click();
  EXPECT_TRUE(Button("ButtonShowSolution")->isEnabled());
  Choice("RadioGroupMenu")->Item(0)->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Panel("PanelNewPuzzle")->isHidden());
}

TEST_F(MadePuzzleTest, TabReachesBothButtonsAfterTheHintAndTheirKeysClickThem) {
  // The next control Tab may stop at, whether shown and enabled or not.
  const auto nextStop = [](QWidget* from) {
    QWidget* next = from->nextInFocusChain();
    while (next != from && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
  };
  EXPECT_EQ(nextStop(Button("ButtonHint")), Button("ButtonNewPuzzle"));
  EXPECT_EQ(nextStop(Button("ButtonNewPuzzle")), Button("ButtonShowSolution"));
  // The library panel's buttons, in the panel below, come between them and the view panel.
  EXPECT_EQ(nextStop(Button("ButtonShowSolution")), Button("ButtonLibrary"));
  EXPECT_EQ(nextStop(Button("ButtonLibrary")), Button("ButtonDayPuzzle"));
  // Then the trial panel's, in the panel below the library's, and the view panel.
  EXPECT_EQ(nextStop(Button("ButtonDayPuzzle")), Button("ButtonBeginTrial"));
  EXPECT_EQ(nextStop(Button("ButtonBeginTrial")), Button("ButtonKeepTrial"));
  EXPECT_EQ(nextStop(Button("ButtonKeepTrial")), Button("ButtonUndoTrial"));
  EXPECT_EQ(nextStop(Button("ButtonUndoTrial")), Button("ButtonPalette"));
  for (const auto& [name, keys] : {std::pair{"ButtonNewPuzzleShortcut", QKeySequence(QStringLiteral("Ctrl+Shift+N"))},
                                   std::pair{"ButtonShowSolutionShortcut", QKeySequence(QStringLiteral("Ctrl+Shift+A"))}}) {
    auto* action = form->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    EXPECT_EQ(action->shortcuts(), QList<QKeySequence>{keys});
    // No other command of the window has these keys.
    for (const QAction* other : form->actions())
      if (other != action) EXPECT_FALSE(other->shortcuts().contains(keys)) << other->objectName().toStdString();
  }
  // The key does what the click does, while the button is shown.
  choices.push_back(NewPuzzleChoice{});
  Choice("RadioGroupMenu")->Item(0)->click();
  form->findChild<QAction*>(QStringLiteral("ButtonNewPuzzleShortcut"))->trigger();
  EXPECT_EQ(choices.size(), 1u) << "no dialog in editing";
  EXPECT_EQ(form->RunningWork(), nullptr);
  Choice("RadioGroupMenu")->Item(1)->click();
  form->findChild<QAction*>(QStringLiteral("ButtonNewPuzzleShortcut"))->trigger();
  ASSERT_TRUE(WaitForWork());
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda-easy-0001");
}

TEST_F(MadePuzzleTest, AMadePuzzleOpensReadyToPlayAndItsSolveIsRecordedInTheMadeFolder) {
  MakeUnsavedWork();
  dialogs->Log.clear();
  dialogs->Answers = {true};
  ASSERT_TRUE(MakeNewPuzzle({10, 10, solve::Difficulty::Easy}));
  EXPECT_EQ(dialogs->Log, QStringList{AskLeave}) << "asked as 開く asks, and nothing else said";

  ASSERT_FALSE(MadeFile(QStringLiteral("Kabefuda-easy-0001.txt")).isEmpty());
  EXPECT_EQ(ShownFolder(), Made().path()) << "the folder of the file on show moves to the made folder";
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda-easy-0001");
  EXPECT_EQ(form->windowTitle(), QString::fromStdString(testing::PuzzleCaptionHead) + QStringLiteral("Kabefuda-easy-0001　やさしい     60000分 0秒"))
      << form->windowTitle().toStdString();
  EXPECT_EQ(e().View().board.Rows, 10);
  EXPECT_EQ(e().View().Mode, ProgramMode::Idle);
  EXPECT_FALSE(e().View().Modified);
  EXPECT_TRUE(Button("ButtonStart")->isEnabled());
  ASSERT_NE(Kept(), nullptr) << "the made verdict is kept for the problem as opened";
  EXPECT_EQ(Kept()->Grade, solve::Difficulty::Easy);

  Button("ButtonStart")->click();
  ASSERT_EQ(e().View().Mode, ProgramMode::Playing);
  SolveByMoves();
  EXPECT_EQ(LastMessage(), QString::fromStdString(testing::MessageLine(testing::Congratulation)));
  EXPECT_TRUE(MadeFile(QStringLiteral("RecKabefuda.txt")).contains("Kabefuda-easy-0001 "));
  EXPECT_FALSE(MadeFile(QStringLiteral("Kabefuda-easy-0001_Kotae.txt")).isEmpty());

  // The next one takes the next number, without a question: the solved game was written.
  dialogs->Log.clear();
  ASSERT_TRUE(MakeNewPuzzle({10, 10, solve::Difficulty::Easy}));
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda-easy-0002");
  EXPECT_TRUE(dialogs->Log.isEmpty());
}

TEST_F(MadePuzzleTest, AnySizeAndLevelIsNamedBySidesAndLevel) {
  ASSERT_TRUE(MakeNewPuzzle({6, 8, solve::Difficulty::Medium}));
  EXPECT_EQ(e().View().board.Rows, 6);
  EXPECT_EQ(e().View().board.Cols, 8);
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda6x8-medium-0001");
  EXPECT_TRUE(form->windowTitle().contains(QStringLiteral("Kabefuda6x8-medium-0001　ふつう")));
  EXPECT_FALSE(MadeFile(QStringLiteral("Kabefuda6x8-medium-0001.txt")).isEmpty());
  // The made verdict serves the hints: no judgement runs.
  Button("ButtonStart")->click();
  dialogs->Log.clear();
  Button("ButtonHint")->click();
  EXPECT_EQ(form->RunningWork(), nullptr);
  // The hint is said on the status line, without a box.
  EXPECT_TRUE(dialogs->Log.isEmpty()) << dialogs->Log.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(StatusText().endsWith(QStringLiteral("に決まります．"))) << StatusText().toStdString();
}

TEST_F(MadePuzzleTest, ACancelledMakeOrQuestionChangesAndWritesNothing) {
  const std::string before = ProblemTextOf(e().View().board);
  const QString caption = form->windowTitle();
  const QString current = ShownFolder();

  // The dialog cancelled: no question, no work.
  Button("ButtonNewPuzzle")->click();
  EXPECT_EQ(form->RunningWork(), nullptr);
  // Unsaved work kept by answering Cancel.
  MakeUnsavedWork();
  dialogs->Answers = {false};
  choices.push_back(NewPuzzleChoice{10, 10, solve::Difficulty::Easy});
  Button("ButtonNewPuzzle")->click();
  EXPECT_EQ(form->RunningWork(), nullptr);
  EXPECT_TRUE(e().View().Modified);
  // The make cancelled.
  dialogs->Answers = {true};
  choices.push_back(NewPuzzleChoice{50, 64, solve::Difficulty::Hard});
  Button("ButtonNewPuzzle")->click();
  ASSERT_NE(form->RunningWork(), nullptr);
  form->RunningWork()->Cancel();
  ASSERT_TRUE(WaitForWork());
  EXPECT_EQ(LastMessage(), QStringLiteral("Message 問題作りを中止しました．"));

  EXPECT_EQ(ProblemTextOf(e().View().board), before);
  EXPECT_EQ(form->windowTitle(), caption);
  EXPECT_EQ(ShownFolder(), current);
  EXPECT_TRUE(e().View().Modified);
  EXPECT_TRUE(!Made().exists() || Made().isEmpty());
}

TEST_F(MadePuzzleTest, TheSolutionShownKeepsNoRecordAndOneUndoTakesItBack) {
  ASSERT_TRUE(MakeNewPuzzle({10, 10, solve::Difficulty::Medium}));
  Button("ButtonStart")->click();
  // One cell right, one wrong.
  const int8_t first = SolutionAt(1, 1);
  e().Play().ApplyMove(first == csGreen ? mvTowardGreen : mvTowardYellow, {1, 1});
  Cell wrong{1, 3};
  e().Play().ApplyMove(SolutionAt(1, 3) == csGreen ? mvTowardYellow : mvTowardGreen, wrong);
  const int8_t wrongColour = StateAt(1, 3);
  const int movesBefore = e().View().history.MoveCount;

  // Cancel: nothing happens.
  dialogs->Log.clear();
  dialogs->Answers = {false};
  Button("ButtonShowSolution")->click();
  EXPECT_EQ(dialogs->Log, QStringList{AskShow});
  EXPECT_EQ(e().View().history.MoveCount, movesBefore);

  dialogs->Log.clear();
  dialogs->Answers = {true};
  Button("ButtonShowSolution")->click();
  EXPECT_EQ(form->RunningWork(), nullptr) << "the made verdict serves: no judgement";
  ASSERT_EQ(dialogs->Log.size(), 2);
  EXPECT_EQ(dialogs->Log[1], QStringLiteral("Message 答えを盤に表示しました．この回の記録は残りません．\n"
                                            "一手戻るで，答えを見る前の盤面に戻せます．"));
  EXPECT_TRUE(BoardIsTheSolution());
  EXPECT_FALSE(Button("ButtonShowSolution")->isEnabled()) << "the clock has stopped";
  EXPECT_FALSE(Button("ButtonPause")->isEnabled());
  EXPECT_TRUE(Button("ButtonStart")->isEnabled());
  EXPECT_FALSE(MadeFile(QStringLiteral("RecKabefuda.txt")).contains("Kabefuda-medium-0001 "));
  EXPECT_FALSE(QFile::exists(Made().filePath(QStringLiteral("Kabefuda-medium-0001_Kotae.txt"))));

  ASSERT_TRUE(Button("ButtonUndo")->isEnabled());
  Button("ButtonUndo")->click();
  EXPECT_EQ(e().View().history.MoveCount, movesBefore);
  EXPECT_EQ(StateAt(1, 1), first);
  EXPECT_EQ(StateAt(1, 3), wrongColour);
  EXPECT_EQ(StateAt(5, 5), csWhite);
}

TEST_F(MadePuzzleTest, TheSolutionOfAnOpenedProblemIsJudgedFirst) {
  // 3 x 3, one room numbered 4: the four corners green, the only solution.
  OpenFile({"   3   3", "+-----+", "|4    |", "|     |", "|     |", "|     |", "|     |", "+-----+"},
           QStringLiteral("Kabefuda4.txt"), Button("ButtonOpenAll"));
  Button("ButtonStart")->click();
  ASSERT_EQ(Kept(), nullptr);
  dialogs->Answers = {true};
  Button("ButtonShowSolution")->click();
  ASSERT_TRUE(WaitForWork());
  EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("Message 答えを盤に表示しました．"))) << LastMessage().toStdString();
  ASSERT_NE(Kept(), nullptr);
  EXPECT_TRUE(BoardIsTheSolution());
}

TEST(NewPuzzleDialogTest, ShowsItsProposalAndOffersAnySizeOnlyByChoice) {
  testing::WindowTestApp();
  NewPuzzleDialog described(nullptr, {50, 64, solve::Difficulty::Hard});
  EXPECT_EQ(described.SizeList()->currentIndex(), 3);
  EXPECT_FALSE(described.RowsBox()->isEnabled());
  EXPECT_EQ(described.Choice(), (NewPuzzleChoice{50, 64, solve::Difficulty::Hard}));

  NewPuzzleDialog any(nullptr, {20, 30, solve::Difficulty::Medium});
  EXPECT_EQ(any.SizeList()->currentIndex(), 4);
  EXPECT_TRUE(any.RowsBox()->isEnabled());
  // The sides stay within the bounds, whatever is typed.
  any.RowsBox()->setValue(200);
  any.ColsBox()->setValue(1);
  EXPECT_EQ(any.Choice(), (NewPuzzleChoice{MaxMadeSide, MinMadeSide, solve::Difficulty::Medium}));
  any.SizeList()->setCurrentIndex(1);
  EXPECT_EQ(any.Choice(), (NewPuzzleChoice{17, 17, solve::Difficulty::Medium}));
  for (QWidget* control : std::initializer_list<QWidget*>{any.SizeList(), any.RowsBox(), any.ColsBox(), any.LevelList()})
    EXPECT_FALSE(control->accessibleName().isEmpty());
}

// Each list is named by its value for a screen reader, in step with it; Up or Down on a closed
// list opens it at its value (a screen reader reads an open list's items as the arrows go).
TEST(NewPuzzleDialogTest, ListsAreHeardByTheirValueAndOpenOnTheArrows) {
  testing::WindowTestApp();
  NewPuzzleDialog dialog(nullptr, {17, 17, solve::Difficulty::Medium});
  dialog.show();
  for (QComboBox* list : {dialog.SizeList(), dialog.LevelList()}) {
    SCOPED_TRACE(list->objectName().toStdString());
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(list->accessibleName(), list->itemText(1));
    EXPECT_EQ(heard->text(QAccessible::Value), list->itemText(1));
    list->setCurrentIndex(2);
    EXPECT_EQ(list->accessibleName(), list->itemText(2));
    EXPECT_EQ(heard->text(QAccessible::Value), list->itemText(2));

    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
      ASSERT_FALSE(list->view()->isVisible());
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QCoreApplication::sendEvent(list, &press);
      EXPECT_TRUE(list->view()->isVisible()) << key;
      EXPECT_EQ(list->currentIndex(), 2) << "opened at its value, not moved";
      list->hidePopup();
    }
  }
}

TEST(NewPuzzleDialogTest, TheChoiceMadeIsRememberedForTheNextStart) {
  testing::WindowTestApp();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("kabefuda.conf"));
  {
    auto settings = std::make_shared<SettingsFile>(path);
    EXPECT_EQ(RememberedNewPuzzleChoice(*settings), NewPuzzleChoice{}) << "nothing remembered: 10 x 10, easy";
    // The dialog as the window shows it, answered by its controls.
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<NewPuzzleDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->SizeList()->setCurrentIndex(4);
      dialog->RowsBox()->setValue(12);
      dialog->ColsBox()->setValue(40);
      dialog->LevelList()->setCurrentIndex(2);
      dialog->accept();
    });
    EXPECT_EQ(DialogNewPuzzleChooser(settings)(nullptr), (NewPuzzleChoice{12, 40, solve::Difficulty::Hard}));
  }
  SettingsFile again(path);
  EXPECT_EQ(RememberedNewPuzzleChoice(again), (NewPuzzleChoice{12, 40, solve::Difficulty::Hard}));

  // Values that cannot be used count as not remembered.
  again.SetValue(QStringLiteral("new-puzzle/rows"), 400);
  again.SetValue(QStringLiteral("new-puzzle/level"), QStringLiteral("search"));
  EXPECT_EQ(RememberedNewPuzzleChoice(again), NewPuzzleChoice{});
}

}  // namespace
}  // namespace kabefuda
