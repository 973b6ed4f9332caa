// The message boxes and file dialogs: filter conversion, the settings of the real Qt dialogs, the
// answers of the real question box and choice dialog, and a chosen file that leaves the process's
// current folder where it is.
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QUrl>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "support/DescribedTexts.h"
#include "support/FakeDialogs.h"
#include "support/WindowTestApp.h"
#include "support/DescribedTexts.h"

namespace kabefuda {
namespace {

// Exercises the dialogs at three depths. Filter text is converted without any widget, dialogs from
// the static Make functions are inspected without being shown, and the blocking Ask calls are
// answered by a callback queued beforehand. The last test swaps in FakeDialogs with listed
// answers, so no window opens while the current folder is watched. That folder belongs to the
// whole process, so the fixture saves it before each test and puts it back afterwards.
const QString OpenFilter = QStringLiteral(
    "かべふだ問題|Kabefuda*.txt|かべふだ問題(中)|KabefudaG*.txt|かべふだ問題(大)|KabefudaH*.txt|"
    "かべふだ問題(特大)|KabefudaS*.txt|すべて|*.*");

class DialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WindowTestApp(); }
};

TEST_F(DialogsTest, ConvertsProgramFiltersToQtForm) {
  struct Case {
    QString program;
    QString qt;
  };
  // Descriptions and patterns alternate, so the ten parts of OpenFilter make five Qt entries
  // joined by ";;". An empty text gives an empty text.
  const Case cases[] = {
      {OpenFilter,
       QStringLiteral("かべふだ問題 (Kabefuda*.txt);;かべふだ問題(中) (KabefudaG*.txt);;"
                      "かべふだ問題(大) (KabefudaH*.txt);;かべふだ問題(特大) (KabefudaS*.txt);;すべて (*.*)")},
      // Several masks in one entry: ";" in the program's form, blanks in Qt's.
      {QStringLiteral("Text|*.txt;*.log|All|*"), QStringLiteral("Text (*.txt *.log);;All (*)")},
      // A description without its pattern is no filter.
      {QStringLiteral("Text|*.txt|Dangling"), QStringLiteral("Text (*.txt)")},
      {QString(), QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(QtFilterOf(c.program), c.qt) << c.program.toStdString();
}

TEST_F(DialogsTest, OpenDialogIsSetUpAsAskedFor) {
  const FileDialogOptions options{OpenFilter, 1, QStringLiteral("txt"), QStringLiteral("Kabefuda*"), QStringLiteral("."), {}};
  std::unique_ptr<QFileDialog> dialog(QtDialogs::MakeOpenDialog(nullptr, options));
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
  // The list is compared with QtNameFiltersOf, so this checks only that the dialog received the
  // converted filters; the conversion itself has its own test.
  EXPECT_EQ(dialog->nameFilters(), QtNameFiltersOf(OpenFilter));
  EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("かべふだ問題 (Kabefuda*.txt)"));
  EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("txt"));
  // The options ask for ".", so both sides are made absolute before comparing.
  EXPECT_EQ(QDir(dialog->directory()).absolutePath(), QDir::current().absolutePath());
}

TEST_F(DialogsTest, PlacesAskedForJoinTheSideBarAfterItsOwn) {
  // A folder of its own: Qt's dialog remembers its side bar from one dialog to the next.
  QTemporaryDir samples;
  ASSERT_TRUE(samples.isValid());
  FileDialogOptions options{OpenFilter, 1, QStringLiteral("txt"), QStringLiteral("Kabefuda*"), QStringLiteral("."), {}};
  // The temporary dialog lives until the end of this statement, long enough for sidebarUrls to
  // return its list by value. It is read before any place is added and serves as the baseline.
  const QList<QUrl> own = std::unique_ptr<QFileDialog>(QtDialogs::MakeOpenDialog(nullptr, options))->sidebarUrls();
  // The same folder is given twice on purpose: the expected list grows by one entry, not two.
  options.Places << samples.path() << samples.path();
  std::unique_ptr<QFileDialog> dialog(QtDialogs::MakeOpenDialog(nullptr, options));
  EXPECT_EQ(dialog->sidebarUrls(), own + QList<QUrl>{QUrl::fromLocalFile(samples.path())}) << "once, after the dialog's own";
  dialog->setSidebarUrls(own);  // the side bar Qt remembers stays as it was
}

TEST_F(DialogsTest, SaveDialogPreselectsItsFilterAndAsksBeforeOverwriting) {
  struct Case {
    int index;
    QString selected;
  };
  // An index outside the list leaves Qt's first filter selected.
  const Case cases[] = {{3, QStringLiteral("かべふだ問題(大) (KabefudaH*.txt)")},
                        {5, QStringLiteral("すべて (*.*)")},
                        {0, QStringLiteral("かべふだ問題 (Kabefuda*.txt)")},
                        {6, QStringLiteral("かべふだ問題 (Kabefuda*.txt)")}};
  // Each case builds a new dialog, so a filter selected for one index cannot carry over to the
  // next. Indexes count from 1: 3 selects the third entry, while 0 and 6 fall outside the five.
  for (const Case& c : cases) {
    const FileDialogOptions options{OpenFilter, c.index, QStringLiteral("txt"), QStringLiteral("Kabefuda010_"), QStringLiteral("."), {}};
    std::unique_ptr<QFileDialog> dialog(QtDialogs::MakeSaveDialog(nullptr, options));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    // Qt asks before overwriting unless this option is set, so its absence is what keeps the
    // question.
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog->selectedNameFilter(), c.selected) << c.index;
  }
}

TEST_F(DialogsTest, BoxesCarryTheirTextIconAndButtons) {
  const QString text = QString::fromStdString(testing::QuitQuestion);
  std::unique_ptr<QMessageBox> question(QtDialogs::MakeQuestionBox(nullptr, text));
  EXPECT_EQ(question->text(), text);
  EXPECT_EQ(question->icon(), QMessageBox::Warning);
  EXPECT_EQ(question->standardButtons(), QMessageBox::Yes | QMessageBox::Cancel);
  EXPECT_EQ(question->escapeButton(), question->button(QMessageBox::Cancel));

  std::unique_ptr<QMessageBox> message(QtDialogs::MakeMessageBox(nullptr, QStringLiteral("完成です")));
  EXPECT_EQ(message->standardButtons(), QMessageBox::Ok);
  std::unique_ptr<QMessageBox> error(QtDialogs::MakeErrorBox(nullptr, QStringLiteral("x")));
  EXPECT_EQ(error->icon(), QMessageBox::Critical);
  EXPECT_EQ(error->standardButtons(), QMessageBox::Ok);
}

// A first line spaced out with ideographic spaces stays so on screen and reaches a screen reader
// closed up, as one word; any other text is read as it is shown (no name of its own).
TEST_F(DialogsTest, SpacedOutLettersAreReadAsOneWord) {
  struct Case {
    QString Shown, Heard;
  };
  const Case cases[] = {
      {QString::fromUtf8(testing::Congratulation), QStringLiteral("おめでとう")},
      {QString::fromUtf8(testing::CongratulationAfterHint),
       QStringLiteral("おめでとう\n\nヒントを使ったので，記録は残しません．")},
      {QStringLiteral("完成です"), QString()},
      {QStringLiteral("ファイルを読めません: /home/a/問題　集/Kabefuda1.txt"), QString()},
  };
  for (const Case& c : cases) {
    std::unique_ptr<QMessageBox> box(QtDialogs::MakeMessageBox(nullptr, c.Shown));
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), c.Shown);
    EXPECT_EQ(label->accessibleName(), c.Heard);
  }
}

// Answers the next modal dialog, a Dialog, as soon as the event loop runs it.
template <typename Dialog>
void AnswerNext(std::function<void(Dialog*)> answer) {
  // Call this before the blocking dialog call. The zero timer cannot fire until an event loop
  // runs, which here is the dialog's own loop, and by then the dialog is the active modal widget.
  // The callback is captured by copy because AnswerNext has already returned.
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    // The cast gives null when no modal widget is active or it has another type; the assertion
    // then leaves the lambda before answer can use the pointer.
    ASSERT_NE(dialog, nullptr);
    answer(dialog);
  });
}
void AnswerNextBox(std::function<void(QMessageBox*)> answer) { AnswerNext<QMessageBox>(std::move(answer)); }

TEST_F(DialogsTest, OnlyYesGoesOn) {
  QtDialogs dialogs;
  const QString text = QString::fromStdString(testing::NewProblemQuestion);

  AnswerNextBox([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
  EXPECT_TRUE(dialogs.AskYesCancel(nullptr, text));

  AnswerNextBox([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
  EXPECT_FALSE(dialogs.AskYesCancel(nullptr, text));

  // Closing the box any other way is not a Yes.
  AnswerNextBox([](QMessageBox* box) { box->reject(); });
  EXPECT_FALSE(dialogs.AskYesCancel(nullptr, text));
}

// Buttons that say what they do, and a list to choose from when there is more than one item.
TEST_F(DialogsTest, AChoiceHasItsButtonsCaptionsAndListsSeveralItems) {
  const QStringList buttons = {QStringLiteral("復元する"), QStringLiteral("捨てる"), QStringLiteral("後で決める")};
  // A single item is appended to the text on a line of its own, and the list stays hidden.
  std::unique_ptr<QDialog> one(QtDialogs::MakeChoiceDialog(nullptr, QStringLiteral("残っています"), {QStringLiteral("A")}, buttons));
  EXPECT_EQ(one->windowTitle(), DialogTitle);
  EXPECT_EQ(one->findChild<QLabel*>(QStringLiteral("ChoiceText"))->text(), QStringLiteral("残っています\nA"));
  // isHidden reads the list's own state. isVisible would be false for both dialogs in this test,
  // because neither is shown.
  EXPECT_TRUE(one->findChild<QListWidget*>(QStringLiteral("ChoiceItems"))->isHidden());
  for (int k = 0; k < 3; ++k) {
    auto* button = one->findChild<QPushButton*>(QStringLiteral("ChoiceButton%1").arg(k));
    // Stops the test before a missing button is dereferenced.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), buttons[k]);
    // Only the first button is the default, the one Enter presses.
    EXPECT_EQ(button->isDefault(), k == 0);
  }

  std::unique_ptr<QDialog> several(
      QtDialogs::MakeChoiceDialog(nullptr, QStringLiteral("残っています"), {QStringLiteral("A"), QStringLiteral("B")}, buttons));
  auto* list = several->findChild<QListWidget*>(QStringLiteral("ChoiceItems"));
  EXPECT_FALSE(list->isHidden());
  EXPECT_EQ(list->count(), 2);
  // The first row is already current, so a button pressed straight away still has an item to go
  // with it.
  EXPECT_EQ(list->currentRow(), 0);
}

TEST_F(DialogsTest, AChoiceAnswersTheButtonAndTheItemOrNothingWhenClosed) {
  QtDialogs dialogs;
  const QStringList items = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
  const QStringList buttons = {QStringLiteral("復元する"), QStringLiteral("捨てる"), QStringLiteral("後で決める")};

  // Row 2 and button 1 differ, so an answer with the two numbers swapped would fail. The row is
  // set before the click because the click ends the dialog.
  AnswerNext<QDialog>([](QDialog* dialog) {
    dialog->findChild<QListWidget*>(QStringLiteral("ChoiceItems"))->setCurrentRow(2);
    dialog->findChild<QPushButton*>(QStringLiteral("ChoiceButton1"))->click();
  });
  const auto discard = dialogs.AskChoice(nullptr, QStringLiteral("?"), items, buttons);
  ASSERT_TRUE(discard);
  EXPECT_EQ(discard->Button, 1);
  EXPECT_EQ(discard->Item, 2);

  AnswerNext<QDialog>([](QDialog* dialog) { dialog->reject(); });  // Escape, or the window's close button
  // Closing gives no value at all, which keeps it apart from button 0 with item 0.
  EXPECT_FALSE(dialogs.AskChoice(nullptr, QStringLiteral("?"), items, buttons).has_value());
}

// What a chosen file's folder means is the engine's (the folder of the file on show): the dialogs
// answer the choice, open where they are told, and leave the process's current folder alone.
TEST_F(DialogsTest, AChosenFileIsAnsweredAndTheProcessFolderStaysWhereItIs) {
  QTemporaryDir first, second;
  ASSERT_TRUE(first.isValid() && second.isValid());
  const QString before = QDir::currentPath();
  testing::FakeDialogs dialogs;
  const QString file = second.filePath(QStringLiteral("KabefudaG001.txt"));
  FileDialogOptions options;
  options.InitialFolder = first.path();

  dialogs.OpenChoices = {std::nullopt, file};
  EXPECT_EQ(dialogs.ChooseFileToOpen(nullptr, options), std::nullopt);
  EXPECT_EQ(dialogs.ChooseFileToOpen(nullptr, options), file);
  ASSERT_TRUE(dialogs.LastOpenOptions.has_value());
  EXPECT_EQ(dialogs.LastOpenOptions->InitialFolder, first.path());
  EXPECT_EQ(QDir::currentPath(), before);

  dialogs.SaveChoices = {first.filePath(QStringLiteral("Kabefuda_.txt"))};
  EXPECT_EQ(dialogs.ChooseFileToSave(nullptr, options), first.filePath(QStringLiteral("Kabefuda_.txt")));
  EXPECT_EQ(QDir::currentPath(), before);

  // Qt's own dialog opens in the folder asked for.
  std::unique_ptr<QFileDialog> dialog(QtDialogs::MakeOpenDialog(nullptr, options));
  EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(first.path()).canonicalPath());
}

}  // namespace
}  // namespace kabefuda
