// What a screen reader is handed besides what the screen shows, in both languages: each cell's
// description (its walls, its room's size and number wherever it is in the room, the colour the
// live check settled it to), counts in the right number in English, and the help window without
// a Japanese character in English.
#include <gtest/gtest.h>

#include <QAction>
#include <QTextBrowser>
#include <QTranslator>

#include "app/LiveCheck.h"
#include "app/StatusLine.h"
#include "support/FormFixture.h"
#include "support/JapaneseText.h"
#include "support/PuzzleFixture.h"
#include "view/BoardAccessibility.h"

namespace kabefuda {
namespace {

using testing::HasJapanese;

// The English translation installed for the object's life.
class English {
 public:
  English() {
    testing::WindowTestApp();
    loaded_ = translator_.load(QStringLiteral("kabefuda_en"), QStringLiteral(KABEFUDA_TRANSLATIONS_DIR));
    if (loaded_) QCoreApplication::installTranslator(&translator_);
  }
  ~English() {
    if (loaded_) QCoreApplication::removeTranslator(&translator_);
  }
  bool Loaded() const { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

// 3 x 3, one room: (2, 2) is walled above, left and right and open below; the only number
// stands on (3, 3), not on the room's top-left cell.
const std::vector<std::string> Pocket = {"   3   3", "+-----+", "|     |", "+ +-+ +", "| | | |",
                                         "+ + + +", "|    2|", "+-----+"};
// 3 x 3: (2, 2) is a room of its own in a ring of eight cells, no number anywhere.
const std::vector<std::string> Ring = {"   3   3", "+-----+", "|     |", "+ +-+ +", "| | | |",
                                       "+ +-+ +", "|     |", "+-----+"};

struct DescriptionCase {
  const std::vector<std::string>* Picture;
  Cell At;
  CellColour Settled;
  const char* Japanese;
  const char* InEnglish;
  bool Removable = false;  // the live check rings the cell's clue as one that is not needed
  bool InTrial = false;    // the cell carries the trial mark
};

const DescriptionCase DescriptionCases[] = {
    // The example's three rooms, clue 1 each: the room's number wherever the cell is in it.
    {&testing::Example3x3(), {1, 1}, csWhite, "4 マスの部屋，数 1", "room of 4 cells, number 1"},
    {&testing::Example3x3(), {1, 2}, csWhite, "右に壁，4 マスの部屋，数 1", "wall right, room of 4 cells, number 1"},
    {&testing::Example3x3(), {2, 2}, csWhite, "下と右に壁，4 マスの部屋，数 1",
     "walls below and right, room of 4 cells, number 1"},
    {&testing::Example3x3(), {2, 3}, csWhite, "左に壁，3 マスの部屋，数 1", "wall left, room of 3 cells, number 1"},
    {&testing::Example3x3(), {3, 2}, csWhite, "上と右に壁，2 マスの部屋，数 1",
     "walls above and right, room of 2 cells, number 1"},
    // The live check's settled colour, only where it settled one.
    {&testing::Example3x3(), {3, 1}, csGreen, "上に壁，2 マスの部屋，数 1，自動検査で緑",
     "wall above, room of 2 cells, number 1, settled green by the live check"},
    {&testing::Example3x3(), {1, 3}, csYellow, "左に壁，3 マスの部屋，数 1，自動検査で黄",
     "wall left, room of 3 cells, number 1, settled yellow by the live check"},
    // A clue the live check rings as not needed, with its settled colour or before it is known.
    {&testing::Example3x3(), {1, 1}, csYellow, "4 マスの部屋，数 1，自動検査で黄，外せる数字",
     "room of 4 cells, number 1, settled yellow by the live check, removable clue", true},
    {&testing::Example3x3(), {1, 3}, csWhite, "左に壁，3 マスの部屋，数 1，外せる数字",
     "wall left, room of 3 cells, number 1, removable clue", true},
    // Three walls; a number away from the room's top-left cell still names the room.
    {&Pocket, {2, 2}, csWhite, "上・左と右に壁，9 マスの部屋，数 2", "walls above, left and right, room of 9 cells, number 2"},
    {&Pocket, {1, 1}, csWhite, "9 マスの部屋，数 2", "room of 9 cells, number 2"},
    // Four walls, one cell, no number; the ring around it, walled on one side only.
    {&Ring, {2, 2}, csWhite, "四方に壁，1 マスの部屋，数なし", "walls on all four sides, room of 1 cell, no number"},
    {&Ring, {1, 2}, csWhite, "下に壁，8 マスの部屋，数なし", "wall below, room of 8 cells, no number"},
    {&Ring, {2, 3}, csWhite, "左に壁，8 マスの部屋，数なし", "wall left, room of 8 cells, no number"},
    // A cell a trial changed says so last, after what the live check found.
    {&Ring, {2, 3}, csWhite, "左に壁，8 マスの部屋，数なし，仮置き", "wall left, room of 8 cells, no number, trial move", false,
     true},
    {&testing::Example3x3(), {1, 3}, csYellow, "左に壁，3 マスの部屋，数 1，自動検査で黄，外せる数字，仮置き",
     "wall left, room of 3 cells, number 1, settled yellow by the live check, removable clue, trial move", true, true},
};

TEST(CellDescription, TellsWallsRoomNumberAndSettledColourInJapanese) {
  testing::WindowTestApp();
  for (const DescriptionCase& c : DescriptionCases) {
    const auto board = testing::BoardFromPicture(*c.Picture);
    EXPECT_EQ(CellAccessibleDescription(*board, c.At, c.Settled, c.Removable, c.InTrial), QString::fromUtf8(c.Japanese))
        << c.At.Row << "," << c.At.Col;
  }
}

TEST(CellDescription, TellsWallsRoomNumberAndSettledColourInEnglish) {
  const English english;
  ASSERT_TRUE(english.Loaded());
  for (const DescriptionCase& c : DescriptionCases) {
    const auto board = testing::BoardFromPicture(*c.Picture);
    EXPECT_EQ(CellAccessibleDescription(*board, c.At, c.Settled, c.Removable, c.InTrial), QString::fromUtf8(c.InEnglish))
        << c.At.Row << "," << c.At.Col;
  }
}

// The live check's status counts its open cells in the right number; Japanese has one form.
TEST(LiveCheckStatus, CountsOpenCellsInTheRightNumber) {
  testing::WindowTestApp();
  struct Case {
    int Open;
    const char* Japanese;
    const char* InEnglish;
  };
  const Case cases[] = {
      {1, "解が複数（未定 1 マス）", "Several solutions (1 cell open)"},
      {2, "解が複数（未定 2 マス）", "Several solutions (2 cells open)"},
      {12, "解が複数（未定 12 マス）", "Several solutions (12 cells open)"},
  };
  const auto statusOf = [](int open) {
    solve::Settlement settlement;
    settlement.Kind = solve::VerdictKind::Several;
    settlement.Complete = true;
    settlement.OpenCells = open;
    return LiveCheck::StatusOf(settlement);
  };
  for (const Case& c : cases) EXPECT_EQ(statusOf(c.Open), QString::fromUtf8(c.Japanese));
  const English english;
  ASSERT_TRUE(english.Loaded());
  for (const Case& c : cases) EXPECT_EQ(statusOf(c.Open), QString::fromUtf8(c.InEnglish));
}

// The trial's steps on the status line, in both languages, the moves counted in the right number.
TEST(TrialStatus, SaysEachStepAndCountsTheMovesInTheRightNumber) {
  testing::WindowTestApp();
  struct Case {
    OutcomeKind Kind;
    int Moves;
    const char* Japanese;
    const char* InEnglish;
  };
  const Case cases[] = {
      {OutcomeKind::TrialBegun, 0, "仮置きを始めました．", "Trial begun."},
      {OutcomeKind::TrialKept, 1, "仮置きを確定しました（1手）．", "Trial kept (1 move)."},
      {OutcomeKind::TrialKept, 3, "仮置きを確定しました（3手）．", "Trial kept (3 moves)."},
      {OutcomeKind::TrialUndone, 0, "仮置きを戻しました（0手）．", "Trial undone (0 moves)."},
      {OutcomeKind::TrialUndone, 1, "仮置きを戻しました（1手）．", "Trial undone (1 move)."},
  };
  const auto said = [](const Case& c) { return StatusTextOf({Outcome::OfTrial(c.Kind, c.Moves), std::nullopt}); };
  for (const Case& c : cases) EXPECT_EQ(said(c), QString::fromUtf8(c.Japanese)) << c.Moves;
  const English english;
  ASSERT_TRUE(english.Loaded());
  for (const Case& c : cases) EXPECT_EQ(said(c), QString::fromUtf8(c.InEnglish)) << c.Moves;
}

// F9 tells the play time and the undecided cells, as their captions show them, in a message box
// (which a screen reader reads at once), while playing and anywhere else.
using TellTest = testing::FormTest;
TEST_F(TellTest, F9TellsThePlayTimeAndTheUndecidedCells) {
  auto* tell = form->findChild<QAction*>(QStringLiteral("TellTimeAndCountShortcut"));
  ASSERT_NE(tell, nullptr);
  EXPECT_EQ(tell->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_F9)});
  OpenFile(testing::Problem3x3, QStringLiteral("Kabefuda3.txt"), Button("ButtonOpenAll"));
  Choice("RadioGroupMenu")->Item(1)->click();
  Button("ButtonStart")->click();
  Click(PixelOfCell(1, 1), Qt::RightButton);
  system->AdvanceSeconds(65);
  testing::TickClock(*form);
  tell->trigger();
  EXPECT_EQ(dialogs->Log.last(), QStringLiteral("Message プレイ時間 1分 5秒，未確定のマス 8"));
  Click(PixelOfCell(3, 3), Qt::RightButton);  // green, apart from (1, 1)
  tell->trigger();
  EXPECT_EQ(dialogs->Log.last(), QStringLiteral("Message プレイ時間 1分 5秒，未確定のマス 7"));
}

class EnglishHelpTest : public testing::FormTest {
 protected:
  void SetUp() override {
    english_ = std::make_unique<English>();
    ASSERT_TRUE(english_->Loaded());
    FormTest::SetUp();
  }
  void TearDown() override {
    FormTest::TearDown();
    english_.reset();
  }
  std::unique_ptr<English> english_;
};

// Every heading and line of the help window is English, so the English voice reads no Japanese
// letter by letter.
TEST_F(EnglishHelpTest, TheHelpWindowHasNoJapanese) {
  testing::ClickCommand(*form, CommandId::HelpWindow);
  auto* browser = form->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
  ASSERT_NE(browser, nullptr);
  const QString text = browser->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("Rules"))) << text.toStdString();
  for (const QString& line : text.split(QLatin1Char('\n'))) EXPECT_FALSE(HasJapanese(line)) << line.toStdString();
  EXPECT_FALSE(HasJapanese(browser->window()->windowTitle()));
}

}  // namespace
}  // namespace kabefuda
