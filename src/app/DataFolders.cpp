// Finding the data folder from the program's own folder, wherever the program was installed.
#include "app/DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kabefuda {

QString DataFolderOf(const QString& programFolder) {
  const QDir folder(programFolder);
  const QString installed = QDir::cleanPath(folder.absoluteFilePath(QStringLiteral(KABEFUDA_DATA_FROM_PROGRAM)));
  if (QFileInfo(installed).isDir()) return installed;
  return QDir::cleanPath(folder.absolutePath());
}

QString DataFolder() { return DataFolderOf(QCoreApplication::applicationDirPath()); }

QString TranslationsFolder() { return DataFolder() + QStringLiteral("/translations"); }

QString SamplesFolder() { return DataFolder() + QStringLiteral("/puzzles"); }

bool RunsInstalled() {
  return DataFolder() != QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).absolutePath());
}

QString UserDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

}  // namespace kabefuda
