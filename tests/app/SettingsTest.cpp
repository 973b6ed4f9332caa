// The remembered settings: the window's place and zoom come back at the next start, each file
// dialog opens where its last file was chosen, and a damaged settings file is taken for no
// settings at all. Every test keeps its settings file in its own temporary folder.
#include "app/Settings.h"

#include <gtest/gtest.h>

#include <QSlider>

#include "app/PaletteSetting.h"
#include "support/FormFixture.h"

namespace kabefuda {
namespace {

class SettingsTest : public testing::FormTest {
 protected:
  QString SettingsFile() { return QDir(folder.path()).filePath(QStringLiteral("config/kabefuda.conf")); }
  std::unique_ptr<QSettings> Settings() { return std::make_unique<QSettings>(SettingsFile(), QSettings::IniFormat); }

  // A new window, as at the next start: made, its settings read, shown.
  std::unique_ptr<WindowSettings> Restart() {
    form.reset();
    form = MakeForm();
    auto settings = std::make_unique<WindowSettings>(*form, Settings());
    settings->ShowWindow();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return settings;
  }
  QSlider* Zoom() { return form->boardPanel()->ZoomSlider(); }
};

TEST_F(SettingsTest, TheFirstStartIsMaximisedAsBefore) {
  auto settings = Restart();
  EXPECT_TRUE(form->isMaximized());
}

TEST_F(SettingsTest, PlaceSizeAndZoomComeBackAtTheNextStart) {
  {
    auto settings = Restart();
    form->showNormal();
    form->setGeometry(40, 30, 800, 450);
    QCoreApplication::processEvents();
    Zoom()->setValue(7);
  }  // remembered as the program ends
  auto settings = Restart();
  EXPECT_FALSE(form->isMaximized());
  EXPECT_EQ(form->size(), QSize(800, 450));
  EXPECT_EQ(Zoom()->value(), 7);
  // Painted at that zoom, not only set on the track bar.
  EXPECT_EQ(image()->Scale, 7);
}

TEST_F(SettingsTest, AMaximisedWindowStartsMaximisedAgain) {
  {
    auto settings = Restart();
    form->showNormal();
    form->resize(700, 400);
    form->showMaximized();
    QCoreApplication::processEvents();
  }
  auto settings = Restart();
  EXPECT_TRUE(form->isMaximized());
}

TEST_F(SettingsTest, ADamagedSettingsFileIsIgnored) {
  const QByteArray damaged[] = {
      QByteArray("\x00\xff\xfe garbage \x01\x02[[[=\n\n=]]\x7f", 24),
      QByteArray("[window]\ngeometry=not a geometry\n[view]\nzoom=huge\npalette=plaid\n"),
      QByteArray("[view]\nzoom=999\n"),
  };
  for (const QByteArray& bytes : damaged) {
    QDir().mkpath(QFileInfo(SettingsFile()).absolutePath());
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    auto settings = Restart();
    PaletteSetting palette(*form, Settings());
    SCOPED_TRACE(bytes.toStdString());
    EXPECT_TRUE(form->isMaximized());
    EXPECT_EQ(form->ShownPalette(), PaletteKind::Standard);
    EXPECT_GE(Zoom()->value(), Zoom()->minimum());
    EXPECT_LE(Zoom()->value(), Zoom()->maximum());
    EXPECT_EQ(e().View().PuzzleName, "Kabefuda000");
  }
}

TEST_F(SettingsTest, EachFileDialogOpensWhereItsLastFileWasChosen) {
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("problems")));
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("pictures")));
  const QString problems = QDir(folder.path()).filePath(QStringLiteral("problems"));
  const QString pictures = QDir(folder.path()).filePath(QStringLiteral("pictures"));
  const FileDialogOptions open{QStringLiteral("a|*.txt"), 1, QStringLiteral("txt"), QString(), QStringLiteral(".")};
  const FileDialogOptions picture{QStringLiteral("b|*.png"), 1, QStringLiteral("png"), QString(), QStringLiteral(".")};
  {
    DialogFolders folders(Settings());
    // Never used: where it always opened.
    EXPECT_EQ(folders.Shown(false, open).InitialFolder, QStringLiteral("."));
    folders.Remember(false, open, problems + QStringLiteral("/Kabefuda001.txt"));
    folders.Remember(true, picture, pictures + QStringLiteral("/a.png"));
    // A cancelled dialog forgets nothing.
    folders.Remember(false, open, std::nullopt);
  }
  DialogFolders folders(Settings());
  EXPECT_EQ(folders.Shown(false, open).InitialFolder, problems);
  EXPECT_EQ(folders.Shown(true, picture).InitialFolder, pictures);
  // The game's save dialog is another dialog, not yet used.
  EXPECT_EQ(folders.Shown(true, open).InitialFolder, QStringLiteral("."));
  // A remembered folder that is gone is no more remembered.
  ASSERT_TRUE(QDir(pictures).removeRecursively());
  EXPECT_EQ(folders.Shown(true, picture).InitialFolder, QStringLiteral("."));
}

}  // namespace
}  // namespace kabefuda
