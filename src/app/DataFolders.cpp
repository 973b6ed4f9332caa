// Finding the data folder from the program's own folder, wherever the program was installed.
#include "app/DataFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "files/MadePuzzles.h"

namespace kabefuda {

// Joins the compiled-in relative path to the program's folder and folds its ".." by text alone:
// /usr/games with ../share/games/kabefuda gives /usr/share/games/kabefuda. The result counts only
// if that folder exists.
QString DataFolderOf(const QString& programFolder) {
  const QDir folder(programFolder);
  const QString installed = QDir::cleanPath(folder.absoluteFilePath(QStringLiteral(KABEFUDA_DATA_FROM_PROGRAM)));
  if (QFileInfo(installed).isDir()) return installed;
  return QDir::cleanPath(folder.absolutePath());
}

QString DataFolder() { return DataFolderOf(QCoreApplication::applicationDirPath()); }

QString TranslationsFolder() { return DataFolder() + QStringLiteral("/translations"); }

QString SamplesFolder() { return DataFolder() + QStringLiteral("/puzzles"); }

QString StartFolder() {
  // The list is built before the loop, so all three lookups run even when the samples' folder is
  // there, and a missing home may be reported here.
  for (const QString& folder : {SamplesFolder(), UserDataFolder(), UserHomeFolder()})
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return QDir(folder).absolutePath();
  return {};
}

bool RunsInstalled() {
  // A comparison of text: it holds because DataFolderOf cleans its fallback in the same way as
  // this right-hand side.
  return DataFolder() != QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).absolutePath());
}

namespace {

// An empty or relative path fails before stat, which follows links, so a link to a folder counts
// as one.
bool IsFolder(const QByteArray& path) {
  struct stat st;
  return path.startsWith('/') && ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// $variable/<name> when it is absolute, else home + underHome + /<name>; empty without either.
QString BaseFolder(const char* variable, const char* underHome) {
  const QByteArray value = qgetenv(variable);
  const QString name = QLatin1Char('/') + QCoreApplication::applicationName();
  // Unset, empty and relative values all fail this one test and fall through to the home.
  if (value.startsWith('/')) return QDir::cleanPath(QFile::decodeName(value)) + name;
  const QString home = UserHomeFolder();
  // Without the empty check, a missing home would give /.local/share at the file system's root.
  return home.isEmpty() ? QString() : QDir::cleanPath(home + QLatin1String(underHome)) + name;
}

}  // namespace

QString UserHomeFolder() {
  const QByteArray home = qgetenv("HOME");
  if (IsFolder(home)) return QDir::cleanPath(QFile::decodeName(home));
  if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_dir && IsFolder(entry->pw_dir))
    return QDir::cleanPath(QFile::decodeName(entry->pw_dir));
  // Kept for the whole run, since every lookup that falls back to the home comes through here
  // again.
  static bool said = false;
  if (!said) {
    said = true;
    std::fprintf(stderr,
                 "kabefuda: no home folder (HOME is %s and the system names none for this user): "
                 "no recovery copies and no settings in this run\n",
                 home.isEmpty() ? "not set" : "no folder");
    std::fflush(stderr);
  }
  return {};
}

QString UserDataFolder() { return BaseFolder("XDG_DATA_HOME", "/.local/share"); }

QString UserConfigFolder() { return BaseFolder("XDG_CONFIG_HOME", "/.config"); }

QString MadeFolder() {
  const QString data = UserDataFolder();
  // An empty data folder stays empty rather than becoming a path under the root.
  return data.isEmpty() ? QString() : data + QLatin1Char('/') + QLatin1String(MadeFolderName);
}

}  // namespace kabefuda
