// The user's own folders as the program finds them whatever the environment holds: relative XDG
// values ignored, a missing or useless HOME replaced by the system's record of the user's home;
// reasons of failed folders said as the system gives them; and the settings' scratch folders of
// programs that ended without tidying removed at the next start.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>

#include "app/DataFolders.h"
#include "app/SessionRecovery.h"
#include "app/Settings.h"
#include "files/FileLock.h"
#include "support/WindowTestApp.h"

namespace kabefuda {
namespace {

// Sets environment variables for its life (nothing: unset) and puts them back afterwards.
class Environment {
 public:
  explicit Environment(const std::map<std::string, std::optional<std::string>>& values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      Set(name, value);
    }
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) Set(name, value);
  }

 private:
  static void Set(const std::string& name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

QString SystemsHome() {
  const passwd* entry = ::getpwuid(::geteuid());
  return entry ? QDir::cleanPath(QFile::decodeName(entry->pw_dir)) : QString();
}

TEST(UserFolders, IgnoreRelativeXdgValuesAndReplaceAHomeOfNoUse) {
  testing::WindowTestApp();
  QTemporaryDir home;
  const QString app = QLatin1Char('/') + QCoreApplication::applicationName();
  const std::string homePath = QFile::encodeName(home.path()).toStdString();
  struct Case {
    const char* What;
    std::optional<std::string> Home, DataHome, ConfigHome;
    QString Data, Config;
  };
  const QString system = SystemsHome();
  ASSERT_FALSE(system.isEmpty());
  const Case cases[] = {
      {"absolute XDG values", homePath, "/x/data", "/x/config", "/x/data" + app, "/x/config" + app},
      {"relative XDG values", homePath, "data", "./config", home.path() + "/.local/share" + app,
       home.path() + "/.config" + app},
      {"empty XDG values", homePath, "", "", home.path() + "/.local/share" + app, home.path() + "/.config" + app},
      {"no HOME", std::nullopt, std::nullopt, std::nullopt, system + "/.local/share" + app, system + "/.config" + app},
      {"a relative HOME", "home", std::nullopt, std::nullopt, system + "/.local/share" + app, system + "/.config" + app},
      {"a HOME that is no folder", homePath + "/missing", std::nullopt, std::nullopt, system + "/.local/share" + app,
       system + "/.config" + app},
  };
  for (const Case& c : cases) {
    const Environment environment({{"HOME", c.Home}, {"XDG_DATA_HOME", c.DataHome}, {"XDG_CONFIG_HOME", c.ConfigHome}});
    EXPECT_EQ(UserDataFolder(), c.Data) << c.What;
    EXPECT_EQ(UserConfigFolder(), c.Config) << c.What;
    EXPECT_EQ(DefaultRecoveryFolder(), c.Data + "/recovery") << c.What;
    EXPECT_EQ(MadeFolder(), c.Data + "/made") << c.What;
  }
}

// A folder that cannot be made says the system's reason for it, not that a folder above is missing.
TEST(UserFolders, AFolderThatCannotBeMadeSaysTheRealReason) {
  testing::WindowTestApp();
  // sysfs takes no new folder from anyone, root included; nothing is ever made there.
  const std::string top = "/sys/kabefuda-test-" + std::to_string(::getpid());
  ASSERT_NE(::mkdir(top.c_str(), 0700), 0);
  const std::string reason = std::strerror(errno);
  ASSERT_NE(reason, std::strerror(ENOENT));

  RecoveryFolderKeeper keeper(QString::fromStdString(top + "/data/recovery"));
  std::string said;
  keeper.SetWriteReport([&](bool, const std::string& error) { said = error; });
  std::string error;
  keeper.WriteCopy("a copy", error);
  keeper.WaitForWrites();
  QCoreApplication::processEvents();  // the outcome is told on the window's thread
  EXPECT_EQ(said, top + "/data/recovery: " + reason);

  // The settings say it on standard error, caught here in a file.
  QTemporaryDir folder;
  const QString errors = folder.filePath(QStringLiteral("errors.txt"));
  const int savedError = ::dup(2);
  {
    SettingsFile settings(QString::fromStdString(top + "/config/kabefuda.conf"));
    settings.SetValue(QStringLiteral("view/zoom"), 3);
    const int file = ::open(QFile::encodeName(errors).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, 2);
    ::close(file);
    EXPECT_FALSE(settings.Write());
    ::dup2(savedError, 2);
  }
  ::close(savedError);
  QFile written(errors);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromLocal8Bit(written.readAll()),
            QString::fromStdString("kabefuda: cannot write the settings: " + top + "/config: " + reason + "\n"));
}

// A scratch folder whose program has ended (its lock held by nobody, or an old one without a lock)
// is removed when the next settings file opens; a held one, or one just being made, stays.
TEST(SettingsScratch, FoldersNobodyHoldsAreRemovedAtTheNextStart) {
  testing::WindowTestApp();
  QTemporaryDir temporary;
  const Environment environment({{"TMPDIR", QFile::encodeName(temporary.path()).toStdString()}});
  const auto make = [&](const char* name, bool withLock) {
    const QString path = temporary.filePath(QLatin1String(ScratchFolderStart) + QLatin1String(name));
    QDir().mkpath(path);
    QFile(path + QStringLiteral("/kabefuda-1.conf")).open(QIODevice::WriteOnly);
    if (withLock) QFile(path + QLatin1Char('/') + QLatin1String(ScratchLockName)).open(QIODevice::WriteOnly);
    return path;
  };
  const QString crashed = make("Crash1", true);
  const QString old = make("Older1", false);
  const QString fresh = make("Fresh1", false);
  const QString held = make("Held01", false);
  FileLock::Outcome outcome;
  std::string why;
  const auto holding = FileLock::Take(QFile::encodeName(held + QStringLiteral("/held.lock")).toStdString(), outcome, why);
  ASSERT_TRUE(holding) << why;
  const time_t twoDaysAgo = ::time(nullptr) - 2 * 24 * 3600;
  const timeval longAgo[2] = {{twoDaysAgo, 0}, {twoDaysAgo, 0}};
  ASSERT_EQ(::utimes(QFile::encodeName(old).constData(), longAgo), 0);

  {
    SettingsFile settings(temporary.filePath(QStringLiteral("config/kabefuda.conf")));
    EXPECT_FALSE(QDir(crashed).exists());
    EXPECT_FALSE(QDir(old).exists());
    EXPECT_TRUE(QDir(fresh).exists());
    EXPECT_TRUE(QDir(held).exists());
    // Its own, held while it lives.
    const QStringList own = QDir(temporary.path()).entryList({QLatin1String(ScratchFolderStart) + QLatin1Char('*')},
                                                             QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(own.size(), 3) << own.join(QLatin1Char(' ')).toStdString();
  }
  EXPECT_EQ(QDir(temporary.path()).entryList({QLatin1String(ScratchFolderStart) + QLatin1Char('*')},
                                             QDir::Dirs | QDir::NoDotAndDotDot),
            (QStringList{QLatin1String(ScratchFolderStart) + QStringLiteral("Fresh1"),
                         QLatin1String(ScratchFolderStart) + QStringLiteral("Held01")}));
}

}  // namespace
}  // namespace kabefuda
