// The two languages: the English translation is complete and up to date with the texts in the
// sources, the language follows the locale and --lang, and the same short journey through the
// window (open a problem, play a move, pause) reads in Japanese exactly as before and in English
// without a Japanese character anywhere but in file names and file contents.
#include "app/Translation.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>

#include "app/HelpText.h"
#include "support/FormFixture.h"
#include "support/DescribedTexts.h"
#include "support/JapaneseText.h"

namespace kabefuda {
namespace {

const QString TsFile = QStringLiteral(KABEFUDA_SOURCE_DIR "/translations/kabefuda_en.ts");

using testing::ClickCommand;
using testing::HasJapanese;

struct TsMessage {
  QString Context, Source, Translation, Type;
};

std::vector<TsMessage> ReadTs(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<TsMessage> messages;
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QStringLiteral("name")) context = xml.readElementText();
    if (xml.name() == QStringLiteral("message")) messages.push_back({context, {}, {}, {}});
    if (xml.name() == QStringLiteral("source")) messages.back().Source = xml.readElementText();
    if (xml.name() == QStringLiteral("translation")) {
      messages.back().Type = xml.attributes().value(QStringLiteral("type")).toString();
      // A plural's forms read as one text.
      messages.back().Translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

TEST(EnglishTranslation, EveryTextIsTranslatedFinishedAndFreeOfJapanese) {
  const std::vector<TsMessage> messages = ReadTs(TsFile);
  ASSERT_GT(messages.size(), 50u);
  for (const TsMessage& m : messages) {
    SCOPED_TRACE((m.Context + QStringLiteral(": ") + m.Source).toStdString());
    EXPECT_EQ(m.Type, QString());  // neither unfinished, obsolete nor vanished
    EXPECT_FALSE(m.Translation.trimmed().isEmpty());
    EXPECT_FALSE(HasJapanese(m.Translation)) << m.Translation.toStdString();
    // A template keeps every placeholder of its source.
    for (int n = 1; n <= 9; ++n) {
      const QString placeholder = QLatin1Char('%') + QString::number(n);
      EXPECT_EQ(m.Source.contains(placeholder), m.Translation.contains(placeholder)) << n;
    }
  }
}

// Collects the sources' texts as scripts/update-translations.sh does, into a fresh file, and
// compares: a text added to the code without a translation fails here.
TEST(EnglishTranslation, HoldsEveryTextTheSourcesMark) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString fresh = scratch.filePath(QStringLiteral("fresh_en.ts"));
  QProcess lupdate;
  lupdate.setWorkingDirectory(QStringLiteral(KABEFUDA_SOURCE_DIR));
  lupdate.start(QStringLiteral(KABEFUDA_LUPDATE),
                {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                 QStringLiteral("-source-language"), QStringLiteral("ja"), QStringLiteral("-tr-function-alias"),
                 QStringLiteral("QT_TRANSLATE_NOOP+=KABEFUDA_TRANSLATE_NOOP"), QStringLiteral("-extensions"),
                 QStringLiteral("cpp,h"), QStringLiteral("src"), QStringLiteral("-target-language"), QStringLiteral("en"),
                 QStringLiteral("-ts"), fresh});
  ASSERT_TRUE(lupdate.waitForFinished(120000));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

  std::map<std::pair<QString, QString>, bool> kept;
  for (const TsMessage& m : ReadTs(TsFile)) kept[{m.Context, m.Source}] = true;
  const std::vector<TsMessage> marked = ReadTs(fresh);
  ASSERT_GT(marked.size(), 50u);
  for (const TsMessage& m : marked)
    EXPECT_TRUE(kept.count({m.Context, m.Source})) << "not in translations/kabefuda_en.ts (run scripts/update-translations.sh): "
                                                   << m.Context.toStdString() << ": " << m.Source.toStdString();
  EXPECT_EQ(marked.size(), kept.size()) << "the .ts holds texts the sources no longer have";
}

TEST(Language, FollowsTheLocaleJapaneseOnlyForJapaneseAndThePlainLocales) {
  const std::pair<const char*, Language> cases[] = {
      {"en_US.UTF-8", Language::English}, {"en_GB", Language::English},   {"en", Language::English},
      {"de_DE.UTF-8", Language::English}, {"fr_FR@euro", Language::English}, {"pt_BR", Language::English},
      {"jav_ID", Language::English},      {"ja_JP.UTF-8", Language::Japanese}, {"ja_JP", Language::Japanese},
      {"ja", Language::Japanese},         {"ja.UTF-8", Language::Japanese},  {"C", Language::Japanese},
      {"C.UTF-8", Language::Japanese},    {"POSIX", Language::Japanese},     {"", Language::Japanese},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(QString::fromLatin1(locale)), language) << locale;
  EXPECT_EQ(LanguageOfCode(QStringLiteral("en")), Language::English);
  EXPECT_EQ(LanguageOfCode(QStringLiteral("ja")), Language::Japanese);
  EXPECT_EQ(LanguageOfCode(QStringLiteral("EN")), std::nullopt);
}

TEST(Language, IsTheFirstOfLcAllLcMessagesAndLangThatIsSetUnlessLanguageNamesOne) {
  struct Case {
    const char* LcAll;
    const char* LcMessages;
    const char* Lang;
    const char* LanguageList;
    Language Expected;
  };
  const Case cases[] = {
      {"", "", "en_US.UTF-8", "", Language::English},
      {"", "ja_JP.UTF-8", "en_US.UTF-8", "", Language::Japanese},
      {"en_GB.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", "", Language::English},
      {"", "", "de_DE.UTF-8", "", Language::English},
      {"C", "", "en_US.UTF-8", "", Language::Japanese},
      {"", "", "", "", Language::Japanese},
      // LANGUAGE's first Japanese or English entry, as GNU programs read it; never over C.
      {"", "", "en_US.UTF-8", "ja:en", Language::Japanese},
      {"", "", "de_DE.UTF-8", "fr:ja_JP:en", Language::Japanese},
      {"", "", "ja_JP.UTF-8", "de:en_GB", Language::English},
      {"", "", "ja_JP.UTF-8", "de:fr", Language::Japanese},
      {"C.UTF-8", "", "", "en", Language::Japanese},
  };
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
  QByteArray saved[4];
  for (int k = 0; k < 4; ++k) saved[k] = qgetenv(names[k]);
  for (const Case& c : cases) {
    const char* values[] = {c.LcAll, c.LcMessages, c.Lang, c.LanguageList};
    for (int k = 0; k < 4; ++k) qputenv(names[k], values[k]);
    EXPECT_EQ(SystemLanguage(), c.Expected) << c.LcAll << "|" << c.LcMessages << "|" << c.Lang << "|" << c.LanguageList;
  }
  for (int k = 0; k < 4; ++k) qputenv(names[k], saved[k]);
}

// The journey in one language; the translation, when English, is installed before the window
// is made and taken away after it.
class LanguageJourneyTest : public testing::FormTest {
 protected:
  void SetUp() override {
    // A translator is installed on the application, which must exist first.
    testing::WindowTestApp();
    if (english_) {
      translator_ = std::make_unique<QTranslator>();
      ASSERT_TRUE(translator_->load(QStringLiteral("kabefuda_en"), QStringLiteral(KABEFUDA_TRANSLATIONS_DIR)));
      QCoreApplication::installTranslator(translator_.get());
    }
    FormTest::SetUp();
  }
  void TearDown() override {
    FormTest::TearDown();
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
  }

  // Opens the 3 x 3 problem for play, starts, colours cell (1, 1) green, plays on for 65 s and pauses.
  void Journey() {
    OpenFile(testing::Problem3x3, QStringLiteral("Kabefuda3.txt"), Button("ButtonOpenAll"));
    Choice("RadioGroupMenu")->Item(1)->click();
    Button("ButtonStart")->click();
    Click(PixelOfCell(1, 1), Qt::RightButton);
    ASSERT_EQ(e().View().history.MoveCount, 1);
    system->AdvanceSeconds(65);
    testing::TickClock(*form);
    Button("ButtonPause")->click();
  }

  // Every text a widget or action of the window shows, hidden ones too.
  QStringList ShownTexts() {
    QStringList texts{form->windowTitle()};
    for (QWidget* widget : form->findChildren<QWidget*>()) {
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
      if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
      if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
      if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) texts << memo->toPlainText();
      texts << widget->toolTip() << widget->accessibleName();
    }
    for (QAction* action : form->findChildren<QAction*>()) texts << action->text() << action->toolTip();
    return texts;
  }

  bool english_ = false;
  std::unique_ptr<QTranslator> translator_;
};

class JapaneseJourneyTest : public LanguageJourneyTest {};
class EnglishJourneyTest : public LanguageJourneyTest {
 protected:
  EnglishJourneyTest() { english_ = true; }
};

TEST_F(JapaneseJourneyTest, ReadsAsItAlwaysDid) {
  EXPECT_EQ(form->windowTitle(), QString::fromStdString(testing::FormCaption));
  EXPECT_EQ(Button("ButtonOpenAll")->text(), QStringLiteral("開く"));
  Journey();
  EXPECT_EQ(form->windowTitle(), QString::fromStdString(testing::PuzzleCaptionHead) + QStringLiteral("Kabefuda3     60000分 0秒"));
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   1分 5秒"));
  EXPECT_EQ(Button("ButtonPause")->text(), QStringLiteral("中断"));
  EXPECT_EQ(Choice("RadioGroupMenu")->Item(1)->text(), QStringLiteral("パズル実行"));
  EXPECT_EQ(HelpLines()[2], QStringLiteral("      (1) 太線で区切られた区画を部屋という。"));
  // A refusal, with its reason from the files layer, and a question.
  // The work on show is not saved: each open asks first, and goes ahead.
  dialogs->Answers.push_back(true);
  dialogs->OpenChoices.push_back(folder.path());
  ClickCommand(*form, CommandId::OpenAll);
  EXPECT_EQ(dialogs->Log.last(), QStringLiteral("Error ファイルを読めません: ") + folder.path() + QStringLiteral(": フォルダです"));
  ClickCommand(*form, CommandId::Quit);
  EXPECT_EQ(dialogs->Log.last(), QString::fromStdString(testing::AskLine(testing::QuitQuestion)));
  EXPECT_EQ(TranslatedDialogTitle(), QStringLiteral("かべふだ"));
}

// The Japanese captions fit the clue picker's columns (the zero's trailing ideographic space may
// be cut), so the columns share its width equally, as they always did.
TEST_F(JapaneseJourneyTest, CluePickerColumnsShareItsWidthEqually) {
  NewPuzzle(0);
  Click(PixelOfCell(5, 5), Qt::RightButton);
  ASSERT_FALSE(Choice("RadioGroupKazu")->isHidden());
  int narrowest = Choice("RadioGroupKazu")->width(), widest = 0;
  for (int k = 0; k < Choice("RadioGroupKazu")->Count(); ++k) {
    narrowest = std::min(narrowest, Choice("RadioGroupKazu")->Item(k)->width());
    widest = std::max(widest, Choice("RadioGroupKazu")->Item(k)->width());
  }
  EXPECT_LE(widest - narrowest, 1);  // what is left over from dividing by four
}

TEST_F(EnglishJourneyTest, ReadsInEnglishWithoutAJapaneseCharacter) {
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Kabefuda"));
  Journey();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Kabefuda   Kabefuda3   best      60000 min  0 s"));
  EXPECT_EQ(Label("PanelTime")->text(), QStringLiteral("   1m  5s"));
  EXPECT_EQ(Button("ButtonPause")->text(), QStringLiteral("Pause"));
  EXPECT_EQ(Choice("RadioGroupMenu")->Item(1)->text(), QStringLiteral("Play"));

  // Every panel: the problem's, the size selector, the clue picker and the help are made at
  // start and checked hidden or not.
  Choice("RadioGroupMenu")->Item(0)->click();
  Button("ButtonNew")->click();
  for (const QString& text : ShownTexts()) EXPECT_FALSE(HasJapanese(text)) << text.toStdString();

  // The core's refusals, with a reason from the files layer, and its questions.
  // The work on show is not saved: each open asks first, and goes ahead.
  dialogs->Answers.push_back(true);
  dialogs->OpenChoices.push_back(folder.path());
  ClickCommand(*form, CommandId::OpenAll);
  EXPECT_EQ(dialogs->Log.last(), QStringLiteral("Error Cannot read the file: ") + folder.path() + QStringLiteral(": it is a folder"));
  QFile damaged(QDir(folder.path()).filePath(QStringLiteral("Kabefuda9.txt")));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("   0   3\r\n");
  damaged.close();
  dialogs->Answers.push_back(true);
  dialogs->OpenChoices.push_back(damaged.fileName());
  ClickCommand(*form, CommandId::Open);
  EXPECT_EQ(dialogs->Log.last(), QStringLiteral("Message The board size is invalid (it must be 1 to 126 cells each way)"));
  ClickCommand(*form, CommandId::Quit);
  EXPECT_EQ(dialogs->Log.last(), QStringLiteral("Ask Quit now?"));
  for (const QString& line : dialogs->Log) EXPECT_FALSE(HasJapanese(line)) << line.toStdString();

  // The file dialogs' filters and the boxes' titles.
  ASSERT_TRUE(dialogs->LastOpenOptions.has_value());
  EXPECT_TRUE(dialogs->LastOpenOptions->Filter.startsWith(QStringLiteral("Kabefuda problems|Kabefuda*.txt|")))
      << dialogs->LastOpenOptions->Filter.toStdString();
  EXPECT_FALSE(HasJapanese(dialogs->LastOpenOptions->Filter));
  EXPECT_EQ(TranslatedDialogTitle(), QStringLiteral("Kabefuda"));
  std::unique_ptr<QDialog> picture(QtDialogs::MakePictureDialog(form.get(), PictureChoice{}, false));
  for (QWidget* widget : picture->findChildren<QWidget*>()) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) EXPECT_FALSE(HasJapanese(button->text())) << button->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(widget)) EXPECT_FALSE(HasJapanese(label->text())) << label->text().toStdString();
  }
  for (const QString& line : HelpLines()) EXPECT_FALSE(HasJapanese(line)) << line.toStdString();
}

// English words are longer than the Japanese ones the controls were sized for: every caption
// still fits its control, and every help line the memo, without a scroll bar.
TEST_F(EnglishJourneyTest, EveryCaptionFitsItsControl) {
  // The clue picker is measured as a right click while composing shows it, laid out.
  NewPuzzle(0);
  Click(PixelOfCell(5, 5), Qt::RightButton);
  ASSERT_FALSE(Choice("RadioGroupKazu")->isHidden());
  EXPECT_EQ(Choice("RadioGroupKazu")->Item(36)->text(), QStringLiteral("None"));
  for (QPushButton* button : form->findChildren<QPushButton*>()) {
    const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text()) + 4;
    EXPECT_LE(needed, button->width()) << button->objectName().toStdString() << ": " << button->text().toStdString();
  }
  // A radio item's caption is drawn in the room its style leaves beside the indicator, and its
  // ink must end within it.
  for (QRadioButton* item : form->findChildren<QRadioButton*>()) {
    if (item->text().isEmpty()) continue;
    QStyleOptionButton option;
    option.initFrom(item);
    option.text = item->text();
    const QRect room = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
    const QRect ink = QFontMetrics(item->font()).boundingRect(item->text());
    EXPECT_LE(ink.x() + ink.width(), room.width()) << item->text().toStdString();
  }
  for (QLabel* label : form->findChildren<QLabel*>()) {
    const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
    EXPECT_LE(needed, label->contentsRect().width()) << label->objectName().toStdString() << ": " << label->text().toStdString();
  }
  const QFontMetrics memo(HelpText()->font());
  const int memoWidth = HelpText()->viewport()->width() - 2 * HelpText()->document()->documentMargin();
  for (const QString& line : HelpLines()) EXPECT_LE(memo.horizontalAdvance(line), memoWidth) << line.toStdString();
}

}  // namespace
}  // namespace kabefuda
