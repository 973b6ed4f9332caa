// A problem solved in a folder the player cannot write in, as the installed samples are: the record
// and the answer file go to the folder's place in the user's data folder, and the caption's best
// time comes from there when the problem is opened again, in a new window as at the next start.
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/DataFolders.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "files/Records.h"
#include "files/RecordsFolder.h"
#include "support/FormFixture.h"
#include "support/DescribedTexts.h"

namespace kabefuda {
namespace {

using testing::ClickCommand;
using testing::FormTest;
using testing::Problem3x3;

class ReadOnlyFolderTest : public FormTest {
 protected:
  QTemporaryDir data;
  QString samples;

  void SetUp() override {
    ASSERT_TRUE(data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    FormTest::SetUp();
    // The problem in a folder whose mode lets nobody write (root included, by the program's rule).
    samples = QDir(folder.path()).filePath(QStringLiteral("samples"));
    ASSERT_TRUE(QDir().mkpath(samples));
    QFile file(QDir(samples).filePath(QStringLiteral("Kabefuda3.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const std::string& line : Problem3x3) file.write((line + "\r\n").c_str());
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(samples).constData(), 0555), 0);
  }
  void TearDown() override {
    ::chmod(QFile::encodeName(samples).constData(), 0755);
    FormTest::TearDown();
    qunsetenv("XDG_DATA_HOME");
  }

  void OpenSample() {
    dialogs->OpenChoices.push_back(QDir(samples).filePath(QStringLiteral("Kabefuda3.txt")));
    ClickCommand(*form, CommandId::OpenAll);
    FinishLoading();
  }
  // The place kept for the samples' folder.
  std::string Place() {
    return QFile::encodeName(UserDataFolder()).toStdString() + "/records/" +
           RecordsPlaceNameOf(QFile::encodeName(samples).toStdString());
  }
};

TEST_F(ReadOnlyFolderTest, TheRecordAndAnswerGoToTheDataFolderAndTheBestTimeComesBack) {
  ASSERT_TRUE(UserDataFolder().startsWith(data.path()));
  Choice("RadioGroupMenu")->Item(1)->click();
  OpenSample();
  EXPECT_FALSE(dialogs->Log.join(QLatin1Char('\n')).contains(QStringLiteral("Error"))) << "opened without a word";
  EXPECT_EQ(form->windowTitle(), QString::fromStdString(testing::PuzzleCaptionHead) + QStringLiteral("Kabefuda3     60000分 0秒"));
  Button("ButtonStart")->click();
  system->AdvanceSeconds(65);
  testing::TickClock(*form);
  // Greens at (1, 2), (3, 1) and (3, 3), every other cell yellow.
  for (const auto& [row, col] : {std::pair{1, 2}, {3, 1}, {3, 3}}) Click(PixelOfCell(row, col), Qt::RightButton);
  for (const auto& [row, col] : {std::pair{1, 1}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 2}})
    Click(PixelOfCell(row, col), Qt::LeftButton);
  ASSERT_EQ(dialogs->Log.count(QString::fromStdString(testing::MessageLine(testing::Congratulation))), 1);
  EXPECT_FALSE(dialogs->Log.join(QLatin1Char('\n')).contains(QStringLiteral("Error"))) << "the record is kept";

  EXPECT_EQ(SplitLines(ReadFileBytes(Place() + "/" + RecordsFileName).value_or("(none)")),
            std::vector<std::string>{RecordLine("Kabefuda3", 65, "2026/12/15")});
  const std::vector<std::string> answer = SplitLines(ReadFileBytes(Place() + "/Kabefuda3_Kotae.txt").value_or(""));
  ASSERT_EQ(answer.size(), Problem3x3.size() + 1 + 9);
  EXPECT_EQ(answer[Problem3x3.size()], "   9     65");
  EXPECT_EQ(QDir(samples).entryList(QDir::Files), QStringList{QStringLiteral("Kabefuda3.txt")}) << "nothing beside the sample";

  // The next start: a new window opens the sample again and shows the best time.
  form.reset();
  form = MakeForm();
  form->show();
  QCoreApplication::processEvents();
  FinishLoading();
  Choice("RadioGroupMenu")->Item(1)->click();
  OpenSample();
  EXPECT_EQ(form->windowTitle(), QString::fromStdString(testing::PuzzleCaptionHead) + QStringLiteral("Kabefuda3         1分 5秒"));
}

}  // namespace
}  // namespace kabefuda
