// The key of a command that is off, pressed in the real window: the status line says the command's
// caption and why it is off, a screen reader hears the same sentence, and nothing else happens (no
// button clicked, no box, no beep). A key whose buttons are all hidden says nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <functional>
#include <map>

#include "support/KeyboardFormFixture.h"
#include "view/SpokenNotices.h"

namespace kabefuda {
namespace {

using testing::KeyboardFormTest;


class UnavailableKeysTest : public KeyboardFormTest {
 protected:
  void SetUp() override {
    KeyboardFormTest::SetUp();
    ListenToWhatIsSaid();
    for (QPushButton* button : form->findChildren<QPushButton*>())
      QObject::connect(button, &QPushButton::clicked, form.get(), [this, button] { ++clicks[button->objectName()]; });
  }
  struct Press {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    // What the status line says after it; empty: the line keeps what it said.
    QString Says;
  };
  // Each key pressed in turn where the window stands: what the line says, as its accessible name
  // too, and heard as it is said once the events under way are done (heard unless a load under way
  // must stay so: its steps are events too); nothing clicked, no box, no beep, the engine's state
  // as it was.
  void ExpectEachKeySays(const char* situation, const std::vector<Press>& presses, bool letEventsRun = true) {
    for (const Press& press : presses) {
      SCOPED_TRACE(std::string(situation) + ", " + QKeySequence(press.Key | press.Modifiers).toString().toStdString());
      const QString before = StatusText();
      const qsizetype boxes = dialogs->Log.size();
      const int beeps = system->Beeps;
      const size_t saidBefore = said.size();
      const ProgramMode mode = e().View().Mode;
      const uint16_t mask = e().View().EnabledCommands;
      clicks.clear();
      Key(press.Key, press.Modifiers);
      // Off the board a sentence is said once the events under way are done (SpokenNotices.h).
      if (letEventsRun) QCoreApplication::processEvents();
      if (press.Says.isEmpty()) {
        EXPECT_EQ(StatusText(), before) << "a key whose buttons are hidden says nothing";
        EXPECT_EQ(said.size(), saidBefore);
      } else {
        EXPECT_EQ(StatusText(), press.Says);
        EXPECT_EQ(Label("LabelStatus")->accessibleName(), press.Says);
        if (letEventsRun) {
          ASSERT_GT(said.size(), saidBefore) << "not heard";
          EXPECT_EQ(said.back().Text, press.Says);
        }
      }
      EXPECT_TRUE(clicks.empty()) << clicks.begin()->first.toStdString() << " was clicked";
      EXPECT_EQ(dialogs->Log.size(), boxes) << dialogs->Log.back().toStdString();
      EXPECT_EQ(system->Beeps, beeps);
      EXPECT_EQ(e().View().Mode, mode);
      EXPECT_EQ(e().View().EnabledCommands, mask);
    }
  }
  void OpenForPlay() {
    OpenFile(testing::Problem3x3, QStringLiteral("Kabefuda3.txt"), Button("ButtonOpenAll"));
    form->ChooseMenuItem(1);
  }

  std::map<QString, int> clicks;
};

const QString PauseFirst = QStringLiteral("時計が動いている間は使えません．「中断」を押してください．");
const QString StartFirst = QStringLiteral("時計が動いている間だけ使えます．「開始」を押してください．");
const QString ContinueFirst = QStringLiteral("中断している間は使えません．「続行」を押してください．");

TEST_F(UnavailableKeysTest, AKeyOfACommandOffSaysTheCommandAndWhyAndDoesNothingElse) {
  const struct Situation {
    const char* What;
    std::function<void()> Reach;
    std::vector<Press> Presses;
  } situations[] = {
      {"the clock runs, no move yet",
       [this] {
         OpenForPlay();
         Button("ButtonStart")->click();
       },
       {{Qt::Key_S, Qt::ControlModifier, QStringLiteral("保存: ") + PauseFirst},
        {Qt::Key_O, Qt::ControlModifier, QStringLiteral("開く: ") + PauseFirst},
        {Qt::Key_F5, Qt::NoModifier, QStringLiteral("開始: ") + PauseFirst},
        {Qt::Key_F7, Qt::NoModifier, QStringLiteral("続行: 時計はもう動いています．")},
        {Qt::Key_Z, Qt::ControlModifier, QStringLiteral("一手戻る: 取り消せるものがありません．")},
        {Qt::Key_Y, Qt::ControlModifier, QStringLiteral("一手進む: やり直せるものがありません．")},
        {Qt::Key_F3, Qt::NoModifier, QStringLiteral("次の枠のマス: 枠で示したマスがありません．")},
        {Qt::Key_F3, Qt::ShiftModifier, QStringLiteral("前の枠のマス: 枠で示したマスがありません．")},
        {Qt::Key_L, Qt::ControlModifier, QStringLiteral("パズル一覧: ") + PauseFirst},
        // 仮置きを確定 is hidden outside a trial, and the problem's 新規 while the play panel shows.
        {Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier, QString()},
        {Qt::Key_N, Qt::ControlModifier, QString()}}},
      {"before 開始",
       [this] { OpenForPlay(); },
       {{Qt::Key_F6, Qt::NoModifier, QStringLiteral("中断: ") + StartFirst},
        {Qt::Key_H, Qt::ControlModifier, QStringLiteral("ヒント: ") + StartFirst},
        {Qt::Key_Z, Qt::ControlModifier, QStringLiteral("一手戻る: ") + StartFirst},
        {Qt::Key_F7, Qt::NoModifier, QStringLiteral("続行: 続けるパズルがありません．")},
        {Qt::Key_S, Qt::ControlModifier, QStringLiteral("保存: まだ保存するものがありません．")},
        // The editor's keys have no panel on show in play.
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, QString()},
        {Qt::Key_R, Qt::ControlModifier, QString()}}},
      {"paused",
       [this] {
         OpenForPlay();
         Button("ButtonStart")->click();
         Button("ButtonPause")->click();
       },
       {{Qt::Key_F6, Qt::NoModifier, QStringLiteral("中断: ") + ContinueFirst},
        {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("答えを見る: ") + ContinueFirst},
        {Qt::Key_T, Qt::ControlModifier, QStringLiteral("仮置き開始: ") + ContinueFirst}}},
      {"editing the problem shown at start",
       [this] { form->ChooseMenuItem(0); },
       {{Qt::Key_Z, Qt::ControlModifier, QStringLiteral("元に戻す: 取り消せるものがありません．")},
        {Qt::Key_Y, Qt::ControlModifier, QStringLiteral("やり直す: やり直せるものがありません．")},
        // 上書き保存 off (no file) and 保存 off behind it (nothing edited): the reason is 保存's.
        {Qt::Key_S, Qt::ControlModifier, QStringLiteral("保存: まだ保存するものがありません．")},
        // The play panel is hidden in editing.
        {Qt::Key_F5, Qt::NoModifier, QString()},
        {Qt::Key_F6, Qt::NoModifier, QString()}}},
  };
  bool first = true;
  for (const Situation& situation : situations) {
    SCOPED_TRACE(situation.What);
    // Each situation in a fresh window.
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    situation.Reach();
    ExpectEachKeySays(situation.What, situation.Presses);
  }
}

TEST_F(UnavailableKeysTest, AKeyWhileATextLoadsSaysSo) {
  form->ChooseMenuItem(0);
  const QString path = WriteFile(testing::Problem3x3, QStringLiteral("Kabefuda3.txt"));
  ASSERT_FALSE(path.isEmpty());
  dialogs->OpenChoices.push_back(path);
  Button("ButtonOpen")->click();
  ASSERT_TRUE(e().IsLoading());
  const QString whileLoading = QStringLiteral("読み込みの間は使えません．");
  ExpectEachKeySays("a problem loading", {{Qt::Key_K, Qt::ControlModifier, QStringLiteral("検査: ") + whileLoading},
                                          {Qt::Key_O, Qt::ControlModifier, QStringLiteral("開く: ") + whileLoading},
                                          {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("保存: ") + whileLoading},
                                          {Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("次の数字: ") + whileLoading}},
                    false);
  ASSERT_TRUE(e().IsLoading());
  FinishLoading();
  EXPECT_EQ(e().View().board.Rows, 3) << "the load went on as if no key had been pressed";
}

TEST_F(UnavailableKeysTest, AKeyOfACommandOnDoesWhatItsButtonDoesAndSaysNoReason) {
  OpenForPlay();
  Key(Qt::Key_F5);
  EXPECT_EQ(e().View().Mode, ProgramMode::Playing);
  EXPECT_EQ(clicks[QStringLiteral("ButtonStart")], 1);
  EXPECT_EQ(StatusText(), QStringLiteral("時計が動きました"));
}

}  // namespace
}  // namespace kabefuda
