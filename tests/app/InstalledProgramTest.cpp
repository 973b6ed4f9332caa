// What the program finds and shows once installed: its data folder from its own folder (installed
// under games/ or run from the build folder), the desktop file name and window icon that tie its
// windows to the installed desktop entry, and Qt's own dialogs in Japanese when the window speaks
// Japanese. The Japanese Qt translation stays installed for the rest of this program, so no test
// here reads Qt's English texts.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "app/DataFolders.h"
#include "app/DesktopIdentity.h"
#include "app/Translation.h"
#include "support/WindowTestApp.h"

namespace kabefuda {
namespace {

bool MakeFolder(const QString& path) { return QDir().mkpath(path); }

TEST(DataFolders, AreFoundFromTheProgramsFolderInstalledOrInTheBuildFolder) {
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  const QString games = prefix.filePath(QStringLiteral("games"));
  ASSERT_TRUE(MakeFolder(games));
  // Nothing installed yet: the program's own folder, as in the build folder.
  EXPECT_EQ(DataFolderOf(games), games);
  const QString data = prefix.filePath(QStringLiteral("share/games/kabefuda"));
  ASSERT_TRUE(MakeFolder(data + QStringLiteral("/translations")));
  ASSERT_TRUE(MakeFolder(data + QStringLiteral("/puzzles")));
  EXPECT_EQ(DataFolderOf(games), data);
  // A program elsewhere (a build folder deeper down) keeps to its own folder.
  const QString build = prefix.filePath(QStringLiteral("src/kabefuda/build"));
  ASSERT_TRUE(MakeFolder(build));
  EXPECT_EQ(DataFolderOf(build), build);
}

TEST(DesktopIdentity, NamesTheInstalledDesktopEntryAndShowsItsIcon) {
  testing::WindowTestApp();
  SetDesktopIdentity();
  const QString entryPath = QStringLiteral(KABEFUDA_SOURCE_DIR "/data/") + QGuiApplication::desktopFileName() +
                            QStringLiteral(".desktop");
  ASSERT_TRUE(QFile::exists(entryPath)) << entryPath.toStdString();
  QSettings entry(entryPath, QSettings::IniFormat);
  EXPECT_EQ(entry.value(QStringLiteral("Desktop Entry/Icon")).toString(), QGuiApplication::desktopFileName());

  // The icon is the SVG of data/, drawn: the cells' green shows at any size.
  const QIcon icon = QApplication::windowIcon();
  ASSERT_FALSE(icon.isNull());
  for (const int size : {16, 48, 256}) {
    const QImage picture = icon.pixmap(size, size).toImage();
    ASSERT_EQ(picture.size(), QSize(size, size));
    int green = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const QColor c = picture.pixelColor(x, y);
        green += c.alpha() == 255 && c.green() > 120 && c.red() < 90 && c.blue() < 120;
      }
    EXPECT_GT(green, size * size / 50) << size;
  }
}

TEST(QtOwnTexts, SpeakJapaneseBesideTheJapaneseWindow) {
  QApplication& app = testing::WindowTestApp();
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  ASSERT_TRUE(QFile::exists(folder + QStringLiteral("/qtbase_ja.qm")))
      << "Qt's Japanese is missing: scripts/setup.sh installs qt6-translations-l10n";
  ASSERT_TRUE(InstallTranslation(app, Language::Japanese));

  // The buttons of every message box and question.
  QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::Cancel);
  EXPECT_TRUE(buttons.button(QDialogButtonBox::Yes)->text().startsWith(QStringLiteral("はい")));
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));

  // The file dialog Qt draws itself, as the program's open and save dialogs are where the
  // platform has none of its own.
  QFileDialog dialog(nullptr, QString(), QDir::tempPath());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  QStringList labels;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
  EXPECT_TRUE(labels.contains(QStringLiteral("ファイル名(&N):"))) << labels.join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(labels.contains(QStringLiteral("File &name:")));
}

}  // namespace
}  // namespace kabefuda
