// The library of puzzles (パズル一覧): a window of its own listing the puzzles of the installed
// samples, of the made folder and of every folder the player has opened a file in, one row a
// puzzle (files/PuzzleCatalog.h):
//
//   盤      名前          フォルダ   大きさ   レベル   最高記録     解いた   続きから
//   [pic]   Kabefuda001   puzzles    10×10             00分42秒     解いた   続きから
//   [pic]   KabefudaS-…   made       50×64    やさしい
//
// sorted by any column (a click on its header, or the keys of the table) and filtered by folder,
// level and solved. Enter or a double click opens the puzzle, 続きから its saved game, as the
// play panel's 開く opens a file chosen in its dialog; Escape closes the window. The small
// pictures are drawn when their rows first show, and kept. Every cell says its column to a
// screen reader ("大きさ 10×10"), so that a row read cell by cell still says what each value is.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QPixmap>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/PuzzleCatalog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace kabefuda {

struct Board;

// The puzzles of the library's folders, a row each.
class PuzzleLibraryModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { PictureColumn, NameColumn, FolderColumn, SizeColumn, LevelColumn, BestTimeColumn, SolvedColumn,
                ContinueColumn, ColumnCount };
  // The role of the values sorted and filtered by: names and folders as text, sizes by cells,
  // levels by their order (none last), best times in seconds, the solved and continue marks as
  // booleans.
  static constexpr int SortRole = Qt::UserRole + 1;
  // The side, in pixels, of the square each small picture fits in.
  static constexpr int PictureSide = 48;

  explicit PuzzleLibraryModel(QObject* parent = nullptr);
  ~PuzzleLibraryModel() override;

  // Lists the puzzles of folders (absolute; repeated folders listed once), the records of folders
  // the user cannot write in read from userDataFolder (files/RecordsFolder.h).
  void ListFolders(const QStringList& folders, const QString& userDataFolder);
  const std::vector<CatalogEntry>& Entries() const { return entries_; }
  const QStringList& Folders() const { return folders_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  QVariant DisplayOf(const CatalogEntry& entry, int column) const;
  QVariant SortValueOf(const CatalogEntry& entry, int column) const;
  // The small picture of row, drawn at its first showing.
  QPixmap PictureOf(int row) const;

  std::vector<CatalogEntry> entries_;
  QStringList folders_;
  mutable std::vector<QPixmap> pictures_;
  // The board pictures are decoded into, kept: a board is almost a megabyte.
  mutable std::unique_ptr<Board> spareBoard_;
};

// The rows of the folder, level and solved state chosen; every row when all three say すべて.
class PuzzleLibraryFilter : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  enum class Solved { Any, Yes, No };

  explicit PuzzleLibraryFilter(QObject* parent = nullptr);

  // An empty folder or level: any. The level is a level's word ("easy", ...) or "-" for none.
  void Choose(const QString& folder, const QString& levelWord, Solved solved);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  QString folder_;
  QString levelWord_;
  Solved solved_ = Solved::Any;
};

// The library's window. opens is called with the path of the file to open (the puzzle or its
// saved game); the window closes first.
class PuzzleLibrary : public QDialog {
  Q_OBJECT

 public:
  using Opener = std::function<void(const std::string& path)>;

  PuzzleLibrary(Opener opens, QWidget* parent = nullptr);

  // Lists the puzzles of folders afresh (their records may have changed since the last showing).
  void ListFolders(const QStringList& folders, const QString& userDataFolder);

  QTableView* Table() const { return table_; }
  PuzzleLibraryModel* Model() const { return model_; }
  PuzzleLibraryFilter* Filter() const { return filter_; }

  // Opens the puzzle of the current row (Enter, a double click, 開く), or its saved game
  // (続きから) when it has one. Nothing without a current row.
  void OpenCurrent(bool savedGame);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildFilters(QWidget* bar);
  void ApplyFilters();
  void ShowCurrentRow();
  const CatalogEntry* CurrentEntry() const;

  Opener opens_;
  PuzzleLibraryModel* model_;
  PuzzleLibraryFilter* filter_;
  QTableView* table_;
  QComboBox* folderChoice_ = nullptr;
  QComboBox* levelChoice_ = nullptr;
  QComboBox* solvedChoice_ = nullptr;
  QComboBox* sortChoice_ = nullptr;
  QLabel* countLabel_ = nullptr;
  QPushButton* openButton_ = nullptr;
  QPushButton* continueButton_ = nullptr;
};

// How a best time reads: "12分34秒"; "記録なし" without one.
QString BestTimeText(int32_t seconds);

}  // namespace kabefuda
