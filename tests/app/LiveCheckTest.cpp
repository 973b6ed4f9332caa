// 自動検査 (the live check) through the real window: the toggle and its setting, what an edit
// shows (settled marks, frames, the status line), that a newer edit drops an older analysis, and
// that the marks stay on screen only, out of pictures and the board's canvas.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTest>

#include "app/LiveCheck.h"
#include "edit/CluePicker.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "solve/RedundantClues.h"
#include "platform/Color.h"
#include "support/EventLoopWait.h"
#include "support/FormFixture.h"
#include "support/PuzzleFixture.h"

namespace kabefuda {
namespace {

using testing::FormTest;

// 1 x 3, one room without a number: all yellow, or one green at either end; the middle cell is
// yellow in every solution.
const std::vector<std::string> Several1x3 = {"   1   3", "+-----+", "|     |", "+-----+"};
// 1 x 2, one room numbered 2: two greens side by side, never allowed.
const std::vector<std::string> None1x2 = {"   1   2", "+---+", "|2  |", "+---+"};

std::vector<std::string> SourceLines(const std::string& relativePath) {
  return SplitLines(ReadFileBytes(std::string(KABEFUDA_SOURCE_DIR) + "/" + relativePath).value_or(""));
}

class LiveCheckTest : public FormTest {
 protected:
  LiveCheck& live() { return *form->liveCheck(); }
  // Runs the event loop until done() holds, a minute at most.
  template <typename Done>
  bool WaitUntil(Done done) {
    return testing::WaitUntil(done);
  }
  // Waits for the analysis of the problem on show to be shown.
  void WaitForSettlement() {
    const int before = live().ResultsShown();
    ASSERT_TRUE(WaitUntil([&] { return live().ResultsShown() > before; })) << "no analysis came back";
  }
  // Waits for the analysis and then for the clues that are not needed.
  bool WaitForRemovableClues() {
    const int before = live().ClueLooksShown();
    return WaitUntil([&] { return live().ClueLooksShown() > before; });
  }
  // The clues FindRedundantClues lists for the problem on show, as the marks name their cells.
  std::vector<QPoint> ExpectedRings() {
    const solve::RedundantClues clues = solve::FindRedundantClues(e().View().board);
    EXPECT_EQ(clues.Kind, solve::VerdictKind::Unique);
    EXPECT_TRUE(clues.Complete);
    std::vector<QPoint> cells;
    for (const solve::ClueOnBoard& clue : clues.Removable) cells.emplace_back(clue.Room.Col, clue.Room.Row);
    return cells;
  }
  void EditProblem(const std::vector<std::string>& lines) {
    form->ChooseMenuItem(0);
    OpenFile(lines, QStringLiteral("Kabefuda1.txt"), Button("ButtonOpen"));
    ASSERT_EQ(e().View().Mode, ProgramMode::Editing);
  }
  // Sets cell (i, j)'s clue as the picker does (36: none).
  void SetClue(int i, int j, int item) {
    e().Edit().BeginCluePick({i, j});
    e().Edit().ChooseClue(item);
  }
  QString StatusText() { return Label("LabelLiveCheck")->text(); }
  CellColour MarkAt(int i, int j) {
    const SettledMarks& marks = panel()->SettledMarksShown();
    if (marks.Colours.empty()) return csWhite;
    return marks.Colours[static_cast<size_t>((i - 1) * marks.Cols + (j - 1))];
  }
  // What the screen shows of the board image.
  QImage Screen() { return image()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(LiveCheckTest, ToggleIsOffByDefaultNamedWithItsKeyAndHeardWithItsState) {
  QPushButton* toggle = Button("ButtonLiveCheck");
  EXPECT_EQ(toggle->parentWidget(), Panel("PanelJudge"));
  EXPECT_TRUE(toggle->isCheckable());
  EXPECT_FALSE(toggle->isChecked());
  EXPECT_TRUE(toggle->toolTip().contains(QStringLiteral("Ctrl+Shift+K")));
  EXPECT_EQ(toggle->accessibleName(), QStringLiteral("自動検査"));
  // Below the judge panel's two buttons, which keep their places.
  EXPECT_GE(toggle->geometry().top(), Button("ButtonCheck")->geometry().bottom());
  EXPECT_EQ(Button("ButtonCheck")->geometry(), QRect(3, 4, 44, 28));

  form->ChooseMenuItem(0);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTest::keyClick(form.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(toggle->isChecked());
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(toggle);
  ASSERT_NE(accessible, nullptr);
  EXPECT_TRUE(accessible->state().checkable);
  EXPECT_TRUE(accessible->state().checked);
  EXPECT_TRUE(Label("LabelLiveCheck")->isVisible());
  QTest::keyClick(form.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(toggle->isChecked());
  EXPECT_FALSE(accessible->state().checked);
  EXPECT_FALSE(Label("LabelLiveCheck")->isVisible());
  // Seen at a glance: a check box beside the caption, ticked while on, the caption as it was.
  EXPECT_EQ(toggle->text(), QStringLiteral("自動検査"));
  const QSize iconSize = toggle->iconSize();
  const QImage tickOff = toggle->icon().pixmap(iconSize, QIcon::Normal, QIcon::Off).toImage();
  const QImage tickOn = toggle->icon().pixmap(iconSize, QIcon::Normal, QIcon::On).toImage();
  ASSERT_FALSE(tickOff.isNull());
  EXPECT_NE(tickOn, tickOff);
  // It is painted on the button, in both states: without it the button looks otherwise.
  for (const bool state : {false, true}) {
    toggle->setChecked(state);
    const QImage shown = toggle->grab().toImage();
    const QIcon icon = toggle->icon();
    toggle->setIcon(QIcon());
    EXPECT_NE(toggle->grab().toImage(), shown) << state;
    toggle->setIcon(icon);
  }
  toggle->setChecked(false);
  // Focused, Space and Enter press it as they press every button.
  toggle->setFocus(Qt::TabFocusReason);
  QTest::keyClick(toggle, Qt::Key_Space);
  EXPECT_TRUE(toggle->isChecked());
  QTest::keyClick(toggle, Qt::Key_Return);
  EXPECT_FALSE(toggle->isChecked());
}

TEST_F(LiveCheckTest, TheToggleIsRememberedAcrossStarts) {
  const QString file = QDir(folder.path()).filePath(QStringLiteral("settings/kabefuda.conf"));
  {
    LiveCheckSetting setting(live(), std::make_shared<SettingsFile>(file));
    EXPECT_FALSE(live().IsOn());  // nothing remembered: off
    Button("ButtonLiveCheck")->click();
  }
  EXPECT_TRUE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("judge/live-check")).toBool());
  form.reset();
  form = MakeForm();
  LiveCheckSetting setting(live(), std::make_shared<SettingsFile>(file));
  EXPECT_TRUE(live().IsOn());
  Button("ButtonLiveCheck")->click();
  EXPECT_FALSE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("judge/live-check")).toBool());
}

TEST_F(LiveCheckTest, AnEditSettlesMoreCellsUntilTheProblemIsUniqueWithItsLevel) {
  EditProblem(Several1x3);
  live().SetOn(true);
  EXPECT_EQ(StatusText(), QStringLiteral("調べています…"));
  WaitForSettlement();
  EXPECT_EQ(StatusText(), QStringLiteral("解が複数（未定 2 マス）"));
  EXPECT_EQ(Label("LabelLiveCheck")->accessibleName(), StatusText());
  EXPECT_EQ(MarkAt(1, 1), csWhite);
  EXPECT_EQ(MarkAt(1, 2), csYellow);
  EXPECT_EQ(MarkAt(1, 3), csWhite);

  // A 0 leaves yellow throughout as the only solution, which plain reasoning finds.
  SetClue(1, 1, 0);
  EXPECT_TRUE(panel()->SettledMarksShown().Empty()) << "the old analysis stays on show after an edit";
  EXPECT_EQ(StatusText(), QStringLiteral("調べています…"));
  WaitForSettlement();
  EXPECT_EQ(StatusText(), QStringLiteral("解はただ一つ（やさしい）"));
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(MarkAt(1, j), csYellow) << j;

  // On screen: a small square of the yellow cells' colour in the cell's lower right corner, the
  // rest of the cell as white as ever, so the mark is never taken for a played colour.
  const QImage screen = Screen();
  const QPoint centre = PixelOfCell(1, 2);
  const int half = (PixelOfCell(1, 3).x() - centre.x()) / 2;
  EXPECT_EQ(QColor(screen.pixel(centre)), QColor(Qt::white));
  EXPECT_EQ(QColor(screen.pixel(centre - QPoint(half / 2, half / 2))), QColor(Qt::white));
  const QPoint inMark = centre + QPoint(half * 3 / 5, half * 3 / 5);
  EXPECT_EQ(QColor(screen.pixel(inMark)), ToQColor(panel()->CurrentPalette().CellColor(csYellow)));

  // Play shows no marks; editing again shows the analysis kept for the problem.
  form->ChooseMenuItem(1);
  EXPECT_TRUE(panel()->SettledMarksShown().Empty());
  form->ChooseMenuItem(0);
  EXPECT_EQ(MarkAt(1, 2), csYellow);
  live().SetOn(false);
  EXPECT_TRUE(panel()->SettledMarksShown().Empty());
}

TEST_F(LiveCheckTest, AMisplacedNumberFramesItsCellAndSaysSo) {
  EditProblem(Several1x3);
  live().SetOn(true);
  WaitForSettlement();
  SetClue(1, 2, 1);  // not the room's top-left cell
  WaitForSettlement();
  EXPECT_EQ(StatusText(), QStringLiteral("問題になっていません"));
  const SettledMarks& marks = panel()->SettledMarksShown();
  EXPECT_NE(std::find(marks.Framed.begin(), marks.Framed.end(), QPoint(2, 1)), marks.Framed.end());
  EXPECT_EQ(MarkAt(1, 1), csWhite);
  // The check's own frames are not the live check's.
  EXPECT_TRUE(panel()->Highlight().empty());
  // Removing the number makes it a problem again.
  SetClue(1, 2, 36);
  WaitForSettlement();
  EXPECT_EQ(StatusText(), QStringLiteral("解が複数（未定 2 マス）"));
  EXPECT_TRUE(panel()->SettledMarksShown().Framed.empty());
}

TEST_F(LiveCheckTest, AProblemWithoutSolutionSaysSoAndMarksNoColour) {
  EditProblem(None1x2);
  live().SetOn(true);
  WaitForSettlement();
  EXPECT_EQ(StatusText(), QStringLiteral("解なし"));
  const SettledMarks& marks = panel()->SettledMarksShown();
  EXPECT_TRUE(marks.Colours.empty());
  std::vector<QPoint> conflict;
  for (const Cell& c : e().Screen().Settled->Conflict) conflict.emplace_back(c.Col, c.Row);
  EXPECT_EQ(marks.Framed, conflict);
}

TEST_F(LiveCheckTest, RapidEditsShowOnlyTheNewestAnalysis) {
  // An empty 50 x 64 board: one room without a number, whose analysis takes far longer than the
  // moment between two edits here.
  form->ChooseMenuItem(0);
  NewPuzzle(3);
  live().SetOn(true);
  // Whenever a result is shown, whether it is of the problem on show then.
  std::vector<std::pair<std::string, bool>> shown;
  QObject::connect(&live(), &LiveCheck::settlementShown, [&] {
    shown.emplace_back(e().Screen().SettledText,
                       e().Screen().SettledText == ProblemTextOf(e().View().board));
  });
  // Each edit (a different clue each time) comes while the analysis of the one before runs.
  for (int k = 1; k <= 6; ++k) {
    const int started = live().AnalysesStarted();
    ASSERT_TRUE(WaitUntil([&] { return live().AnalysesStarted() > started; }));
    SetClue(1, 1, k);
  }
  // The newest: a clue that leaves a single solution, quickly found.
  SetClue(1, 1, 0);
  const std::string newest = ProblemTextOf(e().View().board);
  WaitForSettlement();
  ASSERT_FALSE(shown.empty());
  for (const auto& [text, current] : shown) EXPECT_TRUE(current) << "an older analysis was shown";
  EXPECT_EQ(shown.back().first, newest);
  EXPECT_EQ(live().AnalysesStarted(), 7);
  EXPECT_EQ(shown.size(), 1u) << "an analysis of an empty 50 x 64 board came back before the next edit";
  EXPECT_NE(StatusText(), QStringLiteral("調べています…"));
}

TEST_F(LiveCheckTest, MarksStayOutOfPicturesAndTheCanvas) {
  // Tall enough for the whole editing column with the status line shown, so that the check's
  // line does not grow the window (and the canvas with it) between the two snapshots.
  form->resize(form->width(), 640);
  QCoreApplication::processEvents();
  EditProblem(Several1x3);
  const auto picture = [&](const QString& name) {
    const QString file = QDir(folder.path()).filePath(name);
    dialogs->PictureChoices = {PictureChoice{true, 24}};
    dialogs->SaveChoices = {file};
    Button("ButtonExport")->click();
    QFile bytes(file);
    EXPECT_TRUE(bytes.open(QIODevice::ReadOnly)) << name.toStdString();
    return bytes.readAll();
  };
  const QByteArray pngOff = picture(QStringLiteral("off.png")), svgOff = picture(QStringLiteral("off.svg"));
  const QImage canvasOff = image()->Surface().Image();
  const QImage screenOff = Screen();

  live().SetOn(true);
  WaitForSettlement();
  ASSERT_EQ(MarkAt(1, 2), csYellow);
  EXPECT_NE(Screen(), screenOff) << "the marks are not on screen";
  EXPECT_EQ(picture(QStringLiteral("on.png")), pngOff);
  EXPECT_EQ(picture(QStringLiteral("on.svg")), svgOff);
  EXPECT_EQ(image()->Surface().Image(), canvasOff);
}

TEST_F(LiveCheckTest, AUniqueProblemsCluesThatAreNotNeededAreRingedAndCounted) {
  const struct {
    const char* name;
    std::vector<std::string> lines;
    size_t removable;
  } cases[] = {{"1 x 4", testing::Thinnable1x4(), 2}, {"Kabefuda001", SourceLines("puzzles/Kabefuda001.txt"), 4}};
  live().SetOn(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditProblem(c.lines);
    ASSERT_TRUE(WaitForRemovableClues()) << "the clues that are not needed were not shown";
    ASSERT_EQ(e().Screen().Settled->Kind, solve::VerdictKind::Unique);
    const std::vector<QPoint> rings = ExpectedRings();
    ASSERT_EQ(rings.size(), c.removable);
    EXPECT_EQ(panel()->SettledMarksShown().Removable, rings);
    // Beside the settled cells' signs, which stay.
    EXPECT_EQ(panel()->SettledMarksShown().Colours, e().Screen().Settled->Settled);
    // A line of its own under the status, which stays as it was; the window's status line says
    // both.
    const QString count = QStringLiteral("外せる数字: %1 個").arg(c.removable);
    EXPECT_EQ(StatusText(), LiveCheck::StatusOf(*e().Screen().Settled));
    QLabel* line = Label("LabelRemovableClues");
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), count);
    EXPECT_EQ(line->accessibleName(), count);
    EXPECT_GE(line->geometry().top(), Label("LabelLiveCheck")->geometry().bottom());
    EXPECT_GE(Panel("PanelJudge")->height(), line->geometry().bottom());
    EXPECT_EQ(Label("LabelStatus")->text(), StatusText() + QStringLiteral("，") + count);
  }

  // An edit takes the rings away at once; a problem with several solutions gets none, and no look.
  SetClue(1, 9, ClueItemNone);  // Kabefuda001's 0 in the top row, which is needed
  EXPECT_TRUE(panel()->SettledMarksShown().Removable.empty());
  const int looks = live().ClueLooksStarted();
  WaitForSettlement();
  ASSERT_EQ(e().Screen().Settled->Kind, solve::VerdictKind::Several);
  EXPECT_EQ(live().ClueLooksStarted(), looks);
  EXPECT_TRUE(panel()->SettledMarksShown().Removable.empty());
  EXPECT_FALSE(Label("LabelRemovableClues")->isVisible());
  // The count's row goes; a problem with several solutions has the next clue's line under the
  // status instead (NextClueTest), and the panel is as tall as that line asks.
  EXPECT_TRUE(Label("LabelNextClue")->isVisible());
  EXPECT_EQ(Panel("PanelJudge")->height(), 122) << "the panel keeps the count's row while there is none";
  // Taken back, the problem is unique again and its clues are looked at again.
  e().Edit().UndoEdit();
  ASSERT_TRUE(WaitForRemovableClues());
  EXPECT_EQ(panel()->SettledMarksShown().Removable, ExpectedRings());
  // Off, and in play, no rings.
  form->ChooseMenuItem(1);
  EXPECT_TRUE(panel()->SettledMarksShown().Empty());
  form->ChooseMenuItem(0);
  EXPECT_EQ(panel()->SettledMarksShown().Removable, ExpectedRings());
  EXPECT_TRUE(Label("LabelRemovableClues")->isVisible());
  live().SetOn(false);
  EXPECT_TRUE(panel()->SettledMarksShown().Empty());
  EXPECT_FALSE(Label("LabelRemovableClues")->isVisible());
  EXPECT_EQ(Panel("PanelJudge")->height(), 62);
}

TEST_F(LiveCheckTest, ALookForTheCluesCutShortBeginsAgainWhenTheCheckIsBack) {
  EditProblem(testing::Thinnable1x4());
  // Off the moment the analysis is shown, before the clues are looked at; then play and back.
  const auto off = QObject::connect(&live(), &LiveCheck::settlementShown, [this] { live().SetOn(false); });
  live().SetOn(true);
  WaitForSettlement();
  QObject::disconnect(off);
  EXPECT_EQ(e().Screen().Removable, nullptr);
  const auto away = QObject::connect(&live(), &LiveCheck::redundantCluesShown, [] { ADD_FAILURE() << "shown while off"; });
  for (int k = 0; k < 20; ++k) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QObject::disconnect(away);
  EXPECT_EQ(e().Screen().Removable, nullptr);
  live().SetOn(true);
  ASSERT_TRUE(WaitForRemovableClues());
  EXPECT_EQ(panel()->SettledMarksShown().Removable, ExpectedRings());
  EXPECT_EQ(live().ResultsShown(), 1) << "the kept analysis serves again";
}

TEST(LiveCheckStatus, EveryOutcomeHasItsLine) {
  testing::WindowTestApp();
  solve::Settlement stopped;  // stopped by the time limit, nothing proven
  EXPECT_EQ(LiveCheck::StatusOf(stopped), QStringLiteral("時間切れ（分かったところまで）"));
  solve::Settlement partial;
  partial.Kind = solve::VerdictKind::Several;  // several proven, the open cells not all found
  EXPECT_EQ(LiveCheck::StatusOf(partial), QStringLiteral("時間切れ（分かったところまで）"));
  solve::Settlement ungraded;
  ungraded.Kind = solve::VerdictKind::Unique;
  ungraded.Complete = true;
  ungraded.Reason = "grading stopped";
  EXPECT_EQ(LiveCheck::StatusOf(ungraded), QStringLiteral("解はただ一つ（レベル不明）"));
  // The clues that are not needed: all of them looked at, or a look cut short by its time.
  solve::RedundantClues looked;
  looked.Kind = solve::VerdictKind::Unique;
  looked.Complete = true;
  EXPECT_EQ(LiveCheck::StatusOf(looked), QStringLiteral("外せる数字: 0 個"));
  looked.Removable = {{{1, 1}, 2}, {{3, 4}, 0}};
  EXPECT_EQ(LiveCheck::StatusOf(looked), QStringLiteral("外せる数字: 2 個"));
  looked.Complete = false;
  EXPECT_EQ(LiveCheck::StatusOf(looked), QStringLiteral("外せる数字: 2 個以上"));
}

}  // namespace
}  // namespace kabefuda
