// The table of commands as the window shows it: every command has one row, and its button, its
// caption, its panel, its tooltip naming its keys, its accessible name and its shortcut are the
// row's; the help window has the line of every command that has one; every button is enabled just
// when the command is available, through a game and a load; and the keyboard table of the docs
// (docs/guide.md) names the keys and captions the table gives, and no other window keys.
#include "app/CommandTable.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <map>
#include <set>

#include "support/FormFixture.h"
#include "support/PuzzleFixture.h"

namespace kabefuda {
namespace {

using testing::ClickCommand;
using testing::FormTest;

TEST(CommandTable, HoldsEveryCommandOnceAndEveryKeyForOneShortcut) {
  std::set<CommandId> ids;
  std::map<QString, QString> shortcutOfKey;
  for (const CommandEntry& entry : CommandTable()) {
    SCOPED_TRACE(entry.Caption.Translated().toStdString());
    EXPECT_TRUE(ids.insert(entry.Id).second) << "one row a command";
    EXPECT_FALSE(entry.Caption.IsEmpty());
    // A command without a button is reached by its keys, which name its shortcut.
    EXPECT_EQ(entry.Tooltip.IsEmpty(), entry.Button == nullptr);
    if (!entry.Button) {
      EXPECT_NE(entry.Keys, nullptr);
      EXPECT_NE(entry.SharedShortcut, nullptr);
    }
    EXPECT_EQ(entry.Help != HelpSection::None, !entry.HelpWhat.IsEmpty());
    // Keys Qt reads as written, each naming one shortcut only (a shared key names the same one).
    const QList<QKeySequence> keys = KeysOf(entry);
    EXPECT_EQ(keys.isEmpty(), entry.Keys == nullptr);
    if (entry.Keys) {
      EXPECT_EQ(KeysText(entry), QString::fromLatin1(entry.Keys).replace(QStringLiteral("; "), QStringLiteral(" / ")));
    }
    for (const QKeySequence& key : keys) {
      EXPECT_FALSE(key.isEmpty());
      const QString text = key.toString(QKeySequence::PortableText);
      const auto [at, fresh] = shortcutOfKey.emplace(text, ShortcutNameOf(entry));
      EXPECT_EQ(at->second, ShortcutNameOf(entry)) << text.toStdString();
    }
  }
  EXPECT_EQ(ids.size(), static_cast<size_t>(CommandIdCount));
}

TEST_F(FormTest, EveryButtonAndShortcutIsMadeFromItsRow) {
  for (const CommandEntry& entry : CommandTable()) {
    SCOPED_TRACE(entry.Caption.Translated().toStdString());
    if (!entry.Button) {
      auto* action = form->findChild<QAction*>(ShortcutNameOf(entry));
      ASSERT_NE(action, nullptr);
      EXPECT_EQ(action->shortcuts(), KeysOf(entry));
      EXPECT_EQ(action->text(), entry.Caption.Translated());
      continue;
    }
    QPushButton* button = Button(entry.Button);
    EXPECT_EQ(button->text(), entry.Caption.Translated());
    EXPECT_EQ(button->parentWidget()->objectName(), QString::fromLatin1(entry.Panel));
    EXPECT_TRUE(button->toolTip().startsWith(entry.Tooltip.Translated()));
    // Tab reaches it; a click leaves the focus where it was (ArrowPanTest.cpp).
    EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
    if (!entry.AccessibleName.IsEmpty()) {
      EXPECT_EQ(button->accessibleName(), entry.AccessibleName.Translated());
    }
    if (!entry.Keys) {
      EXPECT_EQ(button->toolTip(), entry.Tooltip.Translated());
      continue;
    }
    auto* action = form->findChild<QAction*>(ShortcutNameOf(entry));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcuts(), KeysOf(entry));
    for (const QKeySequence& key : KeysOf(entry))
      EXPECT_TRUE(button->toolTip().contains(key.toString(QKeySequence::NativeText))) << button->toolTip().toStdString();
  }
}

TEST_F(FormTest, TheHelpWindowHasTheLineOfEveryCommand) {
  ClickCommand(*form, CommandId::HelpWindow);
  auto* browser = form->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
  ASSERT_NE(browser, nullptr);
  // The text as it reads: a run of blanks is one.
  const QString text = browser->toPlainText().simplified();
  for (const CommandEntry& entry : CommandTable()) {
    if (entry.Help == HelpSection::None) continue;
    SCOPED_TRACE(entry.Caption.Translated().toStdString());
    EXPECT_TRUE(text.contains(HelpKeysOf(entry).simplified())) << HelpKeysOf(entry).toStdString();
    EXPECT_TRUE(text.contains(entry.HelpWhat.Translated())) << entry.HelpWhat.Translated().toStdString();
  }
  // The lines of the added commands name their captions, as they always did.
  EXPECT_EQ(HelpKeysOf(CommandEntryOf(CommandId::Redo)), QStringLiteral("一手進む  Ctrl+Shift+Z / Ctrl+Y"));
  EXPECT_EQ(HelpKeysOf(CommandEntryOf(CommandId::LiveCheck)), QStringLiteral("自動検査  Ctrl+Shift+K"));
  EXPECT_EQ(HelpKeysOf(CommandEntryOf(CommandId::Open)), QStringLiteral("Ctrl+O"));
  EXPECT_EQ(HelpKeysOf(CommandEntryOf(CommandId::GoToBoard)), QStringLiteral("盤へ移動  F8"));
}

class CommandStateTest : public FormTest {
 protected:
  // Every button shows its command's availability as the engine's state gives it.
  void ExpectButtonsFollowAvailability(const char* situation) {
    SCOPED_TRACE(situation);
    const CommandFacts facts = FactsOf(e());
    for (const CommandEntry& entry : CommandTable())
      if (entry.Button) {
        EXPECT_EQ(Button(entry.Button)->isEnabled(), IsAvailable(entry.Id, facts)) << entry.Button;
      }
    EXPECT_EQ(Label("PanelMasu")->isHidden(), !IsAvailable(CommandId::Pause, facts));
    EXPECT_EQ(Choice("RadioGroupSize")->isEnabled(), !facts.Loading);
  }
};

TEST_F(CommandStateTest, EveryButtonIsEnabledJustWhileItsCommandIsAvailable) {
  ExpectButtonsFollowAvailability("the built-in problem");
  PlayProblem3x3();
  ExpectButtonsFollowAvailability("the clock runs");
  EXPECT_TRUE(Button("ButtonHint")->isEnabled());
  Click(PixelOfCell(1, 2), Qt::LeftButton);
  ExpectButtonsFollowAvailability("a move made");
  Button("ButtonUndo")->click();
  ExpectButtonsFollowAvailability("the move taken back");
  EXPECT_TRUE(Button("ButtonRedo")->isEnabled());
  Button("ButtonPause")->click();
  ExpectButtonsFollowAvailability("paused");
  EXPECT_FALSE(Button("ButtonRedo")->isEnabled());

  dialogs->Answers = {true};  // the unsaved game is given up for the file
  int steps = 0;
  system->OnPendingEvents = [&] {
    ++steps;
    ExpectButtonsFollowAvailability("a text loading");
    EXPECT_FALSE(Button("ButtonOpenAll")->isEnabled());
  };
  OpenFile(testing::Example3x3(), QStringLiteral("Kabefuda3.txt"), Button("ButtonOpenAll"));
  system->OnPendingEvents = nullptr;
  EXPECT_GT(steps, 0);
  ExpectButtonsFollowAvailability("a saved game loaded");
  EXPECT_TRUE(Button("ButtonContinue")->isEnabled());
}

// --- the keyboard table of the docs ---

struct KeyRow {
  QStringList Keys;  // the shortcuts it names ("Ctrl+Shift+Z")
  QString What;
};

// The rows of the guide's keyboard table (between its markers) that name the window's keys: the
// rows of the keys on the board, which the engine's input reader reads, are left out.
std::vector<KeyRow> GuideKeyboardTable() {
  QFile guide(QStringLiteral(KABEFUDA_SOURCE_DIR "/docs/guide.md"));
  if (!guide.open(QIODevice::ReadOnly)) return {};
  const QString all = QString::fromUtf8(guide.readAll());
  const qsizetype begin = all.indexOf(QStringLiteral("<!-- keyboard-table:begin -->"));
  const qsizetype end = all.indexOf(QStringLiteral("<!-- keyboard-table:end -->"));
  if (begin < 0 || end < begin) return {};
  // A shortcut: Ctrl or Shift with a letter, or a function key, standing alone.
  static const QRegularExpression shortcut(QStringLiteral("(?<![\\w+])((?:Ctrl\\+)?(?:Shift\\+)?(?:[A-Z]|F\\d{1,2}))(?!\\w)"));
  std::vector<KeyRow> rows;
  QStringList lines = all.mid(begin, end - begin).split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^\\|")));
  // The header and the line under it.
  lines = lines.mid(2);
  for (const QString& line : lines) {
    const QStringList cells = line.split(QLatin1Char('|'));
    if (cells.size() < 4 || cells[1].contains(QStringLiteral("on the board"))) continue;
    KeyRow row{{}, cells[2].trimmed()};
    for (const QRegularExpressionMatch& match : shortcut.globalMatch(cells[1])) row.Keys << match.captured(1);
    rows.push_back(row);
  }
  return rows;
}

TEST(DocsKeyboardTable, NamesTheKeysAndCaptionsOfTheTableOfCommandsAndNoOtherKeys) {
  testing::WindowTestApp();
  const std::vector<KeyRow> rows = GuideKeyboardTable();
  ASSERT_GT(rows.size(), 10u) << "no keyboard table in docs/guide.md";
  std::set<QString> given;
  for (const CommandEntry& entry : CommandTable()) {
    for (const QKeySequence& key : KeysOf(entry)) {
      const QString text = key.toString(QKeySequence::PortableText);
      given.insert(text);
      const bool named = std::any_of(rows.begin(), rows.end(), [&](const KeyRow& row) {
        return row.Keys.contains(text) && row.What.contains(entry.Caption.Translated());
      });
      EXPECT_TRUE(named) << "no row names " << text.toStdString() << " with " << entry.Caption.Translated().toStdString();
    }
  }
  for (const KeyRow& row : rows)
    for (const QString& key : row.Keys) EXPECT_TRUE(given.count(key)) << "a key no command has: " << key.toStdString();
}

}  // namespace
}  // namespace kabefuda
