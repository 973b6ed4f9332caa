// The library of puzzles (パズル一覧) in the window: it lists a copy of the samples, remembered
// when a file of theirs was opened, with the best times of a records file beside them; it opens
// the puzzle chosen by Enter (then the board is that puzzle's) and a saved game by 続きから, after
// the question about unsaved work; it filters by folder, level and solved, sorts by best time,
// says each column to a screen reader, and closes by Escape.
#include "app/PuzzleLibrary.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QKeyEvent>
#include <QTableView>
#include <QTemporaryDir>

#include "app/DataFolders.h"
#include "files/Records.h"
#include "support/FormFixture.h"
#include "support/DescribedTexts.h"

namespace kabefuda {
namespace {

// Drives the puzzle list through the window's own buttons, combo boxes and key events, and checks
// both what the table shows and which puzzle the board holds afterwards. SetUp builds a temporary
// folder of samples with a records file and opens Kabefuda002 from it, so each test starts with
// that puzzle loaded and that folder remembered. The tests open the list with OpenLibrary, narrow
// it with Choose, make a row current with Select and act on it by key or button. The helpers reach
// the list through form->Library(), so OpenLibrary has to come first. AskLeave is the log line
// that tells whether the question about unsaved work was put.
const QString AskLeave = QString::fromStdString(testing::AskLine(testing::LeaveUnsavedQuestion));

// Both folders are temporary. The data folder is ready at construction, while samples lies inside
// the base fixture's own folder and is set only during SetUp.
class PuzzleLibraryTest : public testing::FormTest {
 protected:
  QTemporaryDir data;
  QString samples;

  void SetUp() override {
    ASSERT_TRUE(data.isValid());
    // The made folder and the records places of this test only.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    // The variable is set before this call, so whatever the base class starts that looks up the
    // data folder already gets the temporary one.
    FormTest::SetUp();
    samples = QDir(folder.path()).filePath(QStringLiteral("samples"));
    ASSERT_TRUE(QDir().mkpath(samples));
    const QDir source(QStringLiteral(KABEFUDA_SOURCE_DIR "/puzzles"));
    // The pattern takes everything of that prefix beside the puzzles, which is how Kabefuda001
    // gets its saved game: SetUp writes none itself.
    for (const QString& name : source.entryList({QStringLiteral("Kabefuda*.txt")}, QDir::Files))
      ASSERT_TRUE(QFile::copy(source.filePath(name), QDir(samples).filePath(name))) << name.toStdString();
    // Two best times: one solved sample among 10 x 10 ones, one among 17 x 17 ones.
    WriteFile(RecordsFileName, RecordsText({RecordLine("Kabefuda001", 754, "2026/12/31"),
                                            RecordLine("Kabefuda002", NoRecord),
                                            RecordLine("KabefudaG002", 75, "2027/01/02")}));
    // The folder is remembered for the library when a file of it is opened.
    dialogs->OpenChoices.push_back(QDir(samples).filePath(QStringLiteral("Kabefuda002.txt")));
    testing::ClickCommand(*form, CommandId::OpenAll);
    FinishLoading();
    // These two checks guard what the tests rest on. value(0) gives an empty string for an empty
    // list, so a folder that was not remembered fails here instead of crashing.
    ASSERT_EQ(e().View().PuzzleName, "Kabefuda002");
    ASSERT_EQ(form->OpenedFolders().value(0), samples);
  }
  // The window goes first and the variable last, so nothing that is written while closing can land
  // in the real user's folder. GoogleTest calls this even when an assertion in SetUp failed.
  void TearDown() override {
    FormTest::TearDown();
    qunsetenv("XDG_DATA_HOME");
  }

  // The bytes are on disk on return, because the file is closed when it goes out of scope. A
  // failed ASSERT leaves only this function, not its caller.
  void WriteFile(const QString& name, const std::string& bytes) {
    QFile file(QDir(samples).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  // ASSERT needs a function returning void, so failures are only noted here and callers assert on
  // the pointer returned.
  PuzzleLibrary* OpenLibrary() {
    Button("ButtonLibrary")->click();
    PuzzleLibrary* library = form->Library();
    EXPECT_NE(library, nullptr);
    if (library) {
      EXPECT_TRUE(library->isVisible());
    }
    return library;
  }
  // Library() is null until the list has been opened once, so this must not be called before
  // OpenLibrary.
  QTableView* Table() { return form->Library()->Table(); }
  // Hides the base fixture's Choice, which finds the window's choice groups; this one finds a
  // combo box in the list's window, or null.
  QComboBox* Choice(const char* name) { return form->Library()->findChild<QComboBox*>(QString::fromLatin1(name)); }
  // Picks the item by its data and not by its caption, so the tests do not hang on the wording.
  // Data that no item has gives index -1 and fails, with the old choice left standing. The
  // parameter hides the fixture's data folder.
  void Choose(const char* choice, const QVariant& data) {
    QComboBox* box = Choice(choice);
    ASSERT_NE(box, nullptr) << choice;
    const int index = box->findData(data);
    ASSERT_GE(index, 0) << choice;
    box->setCurrentIndex(index);
  }
  // The text of column in every row on show, top to bottom.
  QStringList Column(int column) {
    QStringList texts;
    // The view's own model is asked, so the rows come already filtered and sorted.
    const QAbstractItemModel* model = Table()->model();
    for (int row = 0; row < model->rowCount(); ++row) texts << model->index(row, column).data().toString();
    return texts;
  }
  // Makes the row of name current, as the arrows do.
  void Select(const QString& name) {
    const QAbstractItemModel* model = Table()->model();
    // A row that the filters leave out is not found and ends in FAIL, so set the filters first. If
    // two folders hold the same name, the first row wins.
    for (int row = 0; row < model->rowCount(); ++row) {
      const QModelIndex index = model->index(row, PuzzleLibraryModel::NameColumn);
      if (index.data().toString() == name) {
        Table()->setCurrentIndex(index);
        return;
      }
    }
    FAIL() << "no row " << name.toStdString();
  }
  void Key(QWidget* to, int key) {
    // sendEvent delivers before it returns, so events on the stack are enough. They go straight to
    // the widget, whatever has the focus.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &release);
  }
};

TEST_F(PuzzleLibraryTest, ListsTheSamplesWithTheirBestTimesAndOpensOneByEnter) {
  ASSERT_NE(OpenLibrary(), nullptr);
  Choose("LibraryFolder", samples);
  // The times come from the seconds in SetUp: 754 = 12 × 60 + 34 and 75 = 60 + 15, with minutes
  // and seconds in two digits. Kabefuda002 has a line without a time and KabefudaG001 no line at
  // all, and both read 記録なし.
  const struct {
    const char* name;
    const char* size;
    const char* best;
    const char* solved;
    const char* continues;
  } rows[] = {
      {"Kabefuda001", "10×10", "12分34秒", "解いた", "続きから"},
      {"Kabefuda002", "10×10", "記録なし", "", ""},
      {"KabefudaG001", "17×17", "記録なし", "", ""},
      {"KabefudaG002", "17×17", "01分15秒", "解いた", ""},
      {"KabefudaH001", "31×45", "記録なし", "", ""},
      {"KabefudaH002", "31×45", "記録なし", "", ""},
      {"KabefudaS001", "50×64", "記録なし", "", ""},
      {"KabefudaS002", "50×64", "記録なし", "", ""},
  };
  // Asserted before the loop, so that each index in it is valid. It also shows that the records
  // file and the saved game get no rows of their own.
  ASSERT_EQ(Table()->model()->rowCount(), static_cast<int>(std::size(rows)));
  for (int k = 0; k < static_cast<int>(std::size(rows)); ++k) {
    SCOPED_TRACE(rows[k].name);
    const QAbstractItemModel* model = Table()->model();
    EXPECT_EQ(model->index(k, PuzzleLibraryModel::NameColumn).data().toString(), QString::fromLatin1(rows[k].name));
    EXPECT_EQ(model->index(k, PuzzleLibraryModel::FolderColumn).data().toString(), QStringLiteral("samples"));
    EXPECT_EQ(model->index(k, PuzzleLibraryModel::SizeColumn).data().toString(), QString::fromUtf8(rows[k].size));
    EXPECT_EQ(model->index(k, PuzzleLibraryModel::BestTimeColumn).data().toString(), QString::fromUtf8(rows[k].best));
    EXPECT_EQ(model->index(k, PuzzleLibraryModel::SolvedColumn).data().toString(), QString::fromUtf8(rows[k].solved));
    EXPECT_EQ(model->index(k, PuzzleLibraryModel::ContinueColumn).data().toString(), QString::fromUtf8(rows[k].continues));
  }
  // Each cell says its column; the picture says the board's size and is drawn.
  const QModelIndex first = Table()->model()->index(0, PuzzleLibraryModel::BestTimeColumn);
  EXPECT_EQ(first.data(Qt::AccessibleTextRole).toString(), QStringLiteral("最高記録 12分34秒"));
  const QModelIndex picture = Table()->model()->index(0, PuzzleLibraryModel::PictureColumn);
  EXPECT_EQ(picture.data(Qt::AccessibleTextRole).toString(), QStringLiteral("盤 10×10 の盤の絵"));
  // ... and a screen reader hears it so through the table's accessible cells.
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table());
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->tableInterface(), nullptr);
  QAccessibleInterface* cell = table->tableInterface()->cellAt(0, PuzzleLibraryModel::BestTimeColumn);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("最高記録 12分34秒"));
  const QImage drawn = picture.data(Qt::DecorationRole).value<QPixmap>().toImage();
  ASSERT_FALSE(drawn.isNull());
  // A picture made but not painted could be transparent; alpha 255 at the centre shows that
  // something opaque was put there.
  EXPECT_EQ(drawn.pixelColor(PuzzleLibraryModel::PictureSide / 2, PuzzleLibraryModel::PictureSide / 2).alpha(), 255)
      << "the board is drawn in the middle of its picture";

  Select(QStringLiteral("KabefudaG002"));
  Key(Table(), Qt::Key_Return);
  FinishLoading();
  EXPECT_FALSE(form->Library()->isVisible());
  EXPECT_EQ(e().View().PuzzleName, "KabefudaG002");
  EXPECT_EQ(e().View().board.Rows, 17);
  EXPECT_EQ(e().View().board.Cols, 17);
  // 75 is the time in the KabefudaG002 line, so the records were read again for the puzzle opened.
  EXPECT_EQ(e().View().records.BestTime, 75) << "its records are the folder's";
  EXPECT_FALSE(dialogs->Log.contains(AskLeave)) << "nothing unsaved, nothing asked";
}

TEST_F(PuzzleLibraryTest, ContinuesASavedGameAfterTheQuestionAboutUnsavedWork) {
  Button("ButtonStart")->click();
  // One move is enough to make the game modified. The pause after it is needed because
  // ButtonLibrary is disabled while the clock runs, and clicking a disabled button does nothing.
  e().Play().ApplyMove(mvTowardYellow, {1, 1});
  Button("ButtonPause")->click();
  ASSERT_TRUE(e().View().Modified);
  ASSERT_NE(OpenLibrary(), nullptr);
  Choose("LibraryFolder", samples);
  Select(QStringLiteral("Kabefuda001"));
  // Found once and used after later openings too, so the test relies on the list's window being
  // kept and not built anew.
  auto* continueButton = form->Library()->findChild<QPushButton*>(QStringLiteral("LibraryContinue"));
  ASSERT_NE(continueButton, nullptr);
  ASSERT_TRUE(continueButton->isEnabled());

  dialogs->Answers.push_back(false);  // cancelled: the game on show stays
  continueButton->click();
  FinishLoading();
  EXPECT_EQ(dialogs->Log.count(AskLeave), 1);
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda002");

  OpenLibrary();
  Select(QStringLiteral("Kabefuda001"));
  // The answer is queued before the click, because the question is put while the command runs.
  dialogs->Answers.push_back(true);
  continueButton->click();
  FinishLoading();
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda001");
  // A puzzle opened afresh would have no moves, so this tells continuing from plain opening.
  EXPECT_GT(e().View().history.Played().size(), 0u) << "the saved game's moves are on the board";

  OpenLibrary();
  Select(QStringLiteral("Kabefuda002"));
  EXPECT_FALSE(continueButton->isEnabled()) << "no saved game beside it";
}

TEST_F(PuzzleLibraryTest, FiltersByFolderLevelAndSolvedAndSortsByBestTime) {
  // A made puzzle of the easy level among the samples, and another folder opened before.
  QFile::copy(QDir(samples).filePath(QStringLiteral("Kabefuda002.txt")),
              QDir(samples).filePath(QStringLiteral("Kabefuda10x10-easy-0001.txt")));
  const QString other = QDir(folder.path()).filePath(QStringLiteral("other"));
  ASSERT_TRUE(QDir().mkpath(other));
  ASSERT_TRUE(QFile::copy(QDir(samples).filePath(QStringLiteral("KabefudaG001.txt")), QDir(other).filePath(QStringLiteral("Kabefuda777.txt"))));
  // Only the path of a file is handed over and no puzzle is opened, so the board keeps
  // Kabefuda002.
  form->RememberOpenedFolder(QDir(other).filePath(QStringLiteral("Kabefuda777.txt")));
  ASSERT_NE(OpenLibrary(), nullptr);

  // An empty string stands for any folder or any level, and "-" for a level not known. The easy
  // puzzle is a plain copy of Kabefuda002, so its level can come only from its file name. In the
  // last case samples holds nine puzzles; without the two solved and the easy one, six are left.
  const struct {
    const char* situation;
    QVariant folder, level;
    PuzzleLibraryFilter::Solved solved;
    QStringList names;
  } cases[] = {
      {"the other folder", other, QString(), PuzzleLibraryFilter::Solved::Any, {QStringLiteral("Kabefuda777")}},
      {"easy, any folder", QString(), QStringLiteral("easy"), PuzzleLibraryFilter::Solved::Any,
       {QStringLiteral("Kabefuda10x10-easy-0001")}},
      {"hard: none", QString(), QStringLiteral("hard"), PuzzleLibraryFilter::Solved::Any, {}},
      {"solved", QString(), QString(), PuzzleLibraryFilter::Solved::Yes, {QStringLiteral("Kabefuda001"), QStringLiteral("KabefudaG002")}},
      {"the samples not solved, level unknown", samples, QStringLiteral("-"), PuzzleLibraryFilter::Solved::No,
       {QStringLiteral("Kabefuda002"), QStringLiteral("KabefudaG001"), QStringLiteral("KabefudaH001"),
        QStringLiteral("KabefudaH002"), QStringLiteral("KabefudaS001"), QStringLiteral("KabefudaS002")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    // All three boxes are set on each pass, since they keep the choice of the case before.
    Choose("LibraryFolder", c.folder);
    Choose("LibraryLevel", c.level);
    Choose("LibrarySolved", static_cast<int>(c.solved));
    EXPECT_EQ(Column(PuzzleLibraryModel::NameColumn), c.names);
  }

  Choose("LibraryFolder", samples);
  Choose("LibraryLevel", QString());
  Choose("LibrarySolved", static_cast<int>(PuzzleLibraryFilter::Solved::Any));
  // Sorted by the keys' list as by a click on the column's header.
  Choose("LibrarySort", static_cast<int>(PuzzleLibraryModel::BestTimeColumn));
  const QStringList best = Column(PuzzleLibraryModel::NameColumn);
  ASSERT_GE(best.size(), 3);
  // 75 seconds come before 754. Only two rows are compared, because the others have no time to
  // order them by.
  EXPECT_EQ(best.mid(0, 2), (QStringList{QStringLiteral("KabefudaG002"), QStringLiteral("Kabefuda001")})) << "fastest first";
  Choose("LibrarySort", static_cast<int>(PuzzleLibraryModel::SizeColumn));
  const QStringList sizes = Column(PuzzleLibraryModel::SizeColumn);
  ASSERT_FALSE(sizes.isEmpty());
  EXPECT_EQ(sizes.front(), QStringLiteral("10×10"));
  EXPECT_EQ(sizes.back(), QStringLiteral("50×64"));
}

TEST_F(PuzzleLibraryTest, IsOfferedInPlayAsOpenIsAndClosesByEscape) {
  form->ChooseMenuItem(0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(Panel("PanelLibrary")->isHidden()) << "in editing, as the play panel is";
  form->ChooseMenuItem(1);
  QCoreApplication::processEvents();
  EXPECT_TRUE(Panel("PanelLibrary")->isVisible());
  // QRect::bottom() is the last row inside the panel, so the next panel starts one below it.
  EXPECT_EQ(Panel("PanelLibrary")->geometry().top(), Panel("PanelNewPuzzle")->geometry().bottom() + 1);

  Button("ButtonStart")->click();
  EXPECT_FALSE(Button("ButtonLibrary")->isEnabled()) << "while the clock runs, 開く is not offered";
  // The command is also tried by a way other than the button; a library that is still null shows
  // that it was refused there too.
  testing::RunCommandRow(*form, CommandId::Library);
  EXPECT_EQ(form->Library(), nullptr);
  Button("ButtonPause")->click();
  EXPECT_TRUE(Button("ButtonLibrary")->isEnabled());

  PuzzleLibrary* library = OpenLibrary();
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->focusWidget(), Table()) << "the list has the focus, ready for the arrows";
  // Sent to the table, which has the focus, so the list must close although the key does not go to
  // its window directly.
  Key(Table(), Qt::Key_Escape);
  EXPECT_FALSE(library->isVisible());
  EXPECT_EQ(e().View().PuzzleName, "Kabefuda002") << "closing opens nothing";
}

}  // namespace
}  // namespace kabefuda
