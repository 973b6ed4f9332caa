// The remembered settings: the window's place and zoom come back at the next start, kept on the
// screen; each file dialog opens where its last file was chosen; a damaged settings file is taken
// for no settings at all, and one that cannot be used (a pipe, a folder, a link to a pipe, one far
// too large) is ignored and left as it is; the file is Qt's INI form, written atomically, merged
// with what another program wrote, and a link at its name is replaced, never followed. Every test
// keeps its settings file in its own temporary folder.
#include "app/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSlider>

#include "app/PaletteSetting.h"
#include "files/FileBytes.h"
#include "support/FormFixture.h"
#include "support/TempFolder.h"

namespace kabefuda {
namespace {

using testing::HangGuard;

class SettingsTest : public testing::FormTest {
 protected:
  QString SettingsPath() { return QDir(folder.path()).filePath(QStringLiteral("config/kabefuda.conf")); }
  std::string SettingsBytes() { return QFile::encodeName(SettingsPath()).toStdString(); }
  std::shared_ptr<SettingsFile> Settings() { return std::make_shared<SettingsFile>(SettingsPath()); }
  void MakeFolder() { ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsPath()).absolutePath())); }
  void WriteSettings(const QByteArray& bytes) {
    MakeFolder();
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  // A new window, as at the next start: made, its settings read, shown.
  std::unique_ptr<WindowSettings> Restart(std::shared_ptr<SettingsFile> settings = nullptr) {
    form.reset();
    form = MakeForm();
    auto remembered = std::make_unique<WindowSettings>(*form, settings ? settings : Settings());
    remembered->ShowWindow();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return remembered;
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

// A screen taken away since, or a damaged file: the window comes back on a screen there is, no
// larger than it.
TEST_F(SettingsTest, ASavedPlaceOffTheScreensOrLargerThanThemIsKeptOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect places[] = {{-50000, -50000, 100000, 100000}, {area.right() + 5000, 40, 600, 400}, {-900, -700, 600, 400}};
  for (const QRect& place : places) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<int>{place.x(), place.y(), place.width(), place.height()}));
    {
      QWidget placed;
      placed.setGeometry(place);
      auto settings = Settings();
      settings->SetValue(QStringLiteral("window/geometry"), placed.saveGeometry());
      ASSERT_TRUE(settings->Write());
    }
    auto settings = Restart();
    EXPECT_FALSE(form->isMaximized());
    // Within the screen, unless the window's own least size is larger than the screen (the test's
    // screen is small): then at its least size, from the screen's corner.
    const QSize least = form->minimumSizeHint().expandedTo(form->minimumSize());
    const QRect shown = form->geometry();
    EXPECT_TRUE(area.contains(shown.topLeft())) << shown.x() << "," << shown.y();
    EXPECT_LE(shown.width(), std::max(area.width(), least.width()));
    EXPECT_LE(shown.height(), std::max(area.height(), least.height()));
    EXPECT_TRUE(shown.width() <= area.width() || shown.left() == area.left());
    EXPECT_TRUE(shown.height() <= area.height() || shown.top() == area.top());
  }
}

TEST_F(SettingsTest, ADamagedSettingsFileIsIgnored) {
  const QByteArray damaged[] = {
      QByteArray("\x00\xff\xfe garbage \x01\x02[[[=\n\n=]]\x7f", 24),
      QByteArray("[window]\ngeometry=not a geometry\n[view]\nzoom=huge\npalette=plaid\n"),
      QByteArray("[view]\nzoom=999\n"),
  };
  for (const QByteArray& bytes : damaged) {
    WriteSettings(bytes);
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

struct Unusable {
  const char* Name;
  // Puts something at the settings file's name.
  std::function<void(const std::string& path)> Make;
};
void PrintTo(const Unusable& u, std::ostream* os) { *os << u.Name; }

std::string WhatIsAt(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return "nothing";
  if (S_ISLNK(st.st_mode)) {
    char target[4096];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
    return "link to " + std::string(target, n > 0 ? static_cast<size_t>(n) : 0);
  }
  if (S_ISFIFO(st.st_mode)) return "pipe";
  if (S_ISDIR(st.st_mode)) return "folder";
  if (!S_ISREG(st.st_mode)) return "other";
  std::string why;
  return "file of " + std::to_string(st.st_size) + " bytes: " + ReadFileBytes(path, why, SIZE_MAX).value_or(why);
}

class UnusableSettingsFile : public SettingsTest, public ::testing::WithParamInterface<Unusable> {};

// Nothing remembered, nothing written: the file is not the program's to read or replace. A pipe
// would hold the start for ever, a file of 100,000 keys would slow every start and end.
TEST_P(UnusableSettingsFile, IsIgnoredAndLeftAsItIs) {
  MakeFolder();
  GetParam().Make(SettingsBytes());
  const std::string before = WhatIsAt(SettingsBytes());
  HangGuard guard;
  auto settings = Settings();
  EXPECT_FALSE(settings->IsUsable());
  {
    auto window = Restart(settings);
    PaletteSetting palette(*form, settings);
    EXPECT_TRUE(form->isMaximized());
    EXPECT_EQ(form->ShownPalette(), PaletteKind::Standard);
    Button("ButtonPalette")->click();  // remembered at once, were the file usable
  }  // and the window as the program ends
  EXPECT_EQ(WhatIsAt(SettingsBytes()), before);
}

const Unusable unusables[] = {
    {"APipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
    {"ALinkToAPipe",
     [](const std::string& path) {
       ASSERT_EQ(::mkfifo((path + ".pipe").c_str(), 0644), 0);
       ASSERT_EQ(::symlink((path + ".pipe").c_str(), path.c_str()), 0);
     }},
    {"AFolder", [](const std::string& path) { ASSERT_EQ(::mkdir(path.c_str(), 0755), 0); }},
    {"ADanglingLink", [](const std::string& path) { ASSERT_EQ(::symlink((path + ".gone").c_str(), path.c_str()), 0); }},
    {"ManyKeys",
     [](const std::string& path) {
       std::string keys = "[many]\n";
       for (int k = 0; keys.size() <= MaxSettingsFileBytes; ++k) keys += "key" + std::to_string(k) + "=value\n";
       std::string error;
       ASSERT_TRUE(WriteFileAtomically(path, keys, error)) << error;
     }},
};
INSTANTIATE_TEST_SUITE_P(Settings, UnusableSettingsFile, ::testing::ValuesIn(unusables),
                         [](const auto& info) { return std::string(info.param.Name); });

// Settings are the program's own file: a link someone put at its name is read through, but
// replaced, not followed, when the settings are written.
TEST_F(SettingsTest, ALinkAtTheSettingsFileIsReplacedNotWrittenThrough) {
  MakeFolder();
  const std::string victim = QFile::encodeName(folder.path()).toStdString() + "/victim.conf";
  const std::string kept = "[view]\npalette=colour-vision\n";
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(victim, kept, error)) << error;
  ASSERT_EQ(::symlink(victim.c_str(), SettingsBytes().c_str()), 0);

  auto settings = Settings();
  PaletteSetting palette(*form, settings);
  EXPECT_EQ(form->ShownPalette(), PaletteKind::ColourVision);
  Button("ButtonPalette")->click();

  EXPECT_EQ(ReadFileBytes(victim), std::optional<std::string>(kept));
  EXPECT_FALSE(QFileInfo(SettingsPath()).isSymLink());
  EXPECT_EQ(QSettings(SettingsPath(), QSettings::IniFormat).value(QStringLiteral("view/palette")).toString(),
            QStringLiteral("standard"));
  struct stat st;
  ASSERT_EQ(::stat(SettingsBytes().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Two programs side by side each write what they changed, and keep what the other wrote; the file
// stays in Qt's own form, as a settings file written by Qt reads back.
TEST_F(SettingsTest, EachWriteKeepsWhatAnotherProgramWroteInQtsOwnForm) {
  MakeFolder();
  {
    QSettings qt(SettingsPath(), QSettings::IniFormat);
    qt.setValue(QStringLiteral("folders/open-txt"), QStringLiteral("/home/me/問題, and more"));
  }
  auto first = Settings();
  auto second = Settings();
  EXPECT_EQ(first->Value(QStringLiteral("folders/open-txt")).toString(), QStringLiteral("/home/me/問題, and more"));
  first->SetValue(QStringLiteral("view/zoom"), 7);
  ASSERT_TRUE(first->Write());
  second->SetValue(QStringLiteral("view/palette"), QStringLiteral("colour-vision"));
  ASSERT_TRUE(second->Write());

  QSettings qt(SettingsPath(), QSettings::IniFormat);
  EXPECT_EQ(qt.value(QStringLiteral("folders/open-txt")).toString(), QStringLiteral("/home/me/問題, and more"));
  EXPECT_EQ(qt.value(QStringLiteral("view/zoom")).toInt(), 7);
  EXPECT_EQ(qt.value(QStringLiteral("view/palette")).toString(), QStringLiteral("colour-vision"));
  EXPECT_EQ(second->Value(QStringLiteral("view/zoom")).toInt(), 7) << "read again as it was written";
}

TEST_F(SettingsTest, EachFileDialogOpensWhereItsLastFileWasChosen) {
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("problems")));
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("pictures")));
  const QString problems = QDir(folder.path()).filePath(QStringLiteral("problems"));
  const QString pictures = QDir(folder.path()).filePath(QStringLiteral("pictures"));
  const FileDialogOptions open{QStringLiteral("a|*.txt"), 1, QStringLiteral("txt"), QString(), QStringLiteral("."), {}};
  const FileDialogOptions picture{QStringLiteral("b|*.png"), 1, QStringLiteral("png"), QString(), QStringLiteral("."), {}};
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
