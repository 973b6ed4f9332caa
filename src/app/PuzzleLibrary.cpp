// The library of puzzles: its model, its filter and its window (PuzzleLibrary.h).
#include "app/PuzzleLibrary.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <set>

#include "app/Translation.h"
#include "board/Board.h"
#include "files/DecodedPuzzle.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "files/Records.h"
#include "solve/Grading.h"
#include "solve/Judge.h"
#include "view/BoardPicture.h"
#include "view/Palette.h"

namespace kabefuda {

namespace {

// Lists the puzzles of several folders as table rows, filters and sorts them, and hands the path
// of the chosen one to the opener. ListFolders fills the model's entries first, then the folder
// choices, and ApplyFilters passes the three choices to the proxy and refreshes the count and the
// buttons. The table shows proxy rows, so whatever reads an entry for the current row maps back to
// the source row first. Pictures are decoded and painted only when a view asks for the decoration
// of the picture column, then kept beside the entries until the next listing.
QString Tr(const char* text) { return QCoreApplication::translate("kabefuda::PuzzleLibrary", text); }

// Indexed by Column, so the order must follow that enum. The macro only marks the texts for
// translation; the lookup happens where a name is used, in the headers, the accessible texts and
// the sort choices.
const char* const ColumnNames[PuzzleLibraryModel::ColumnCount] = {
    QT_TRANSLATE_NOOP("kabefuda::PuzzleLibrary", "盤"),       QT_TRANSLATE_NOOP("kabefuda::PuzzleLibrary", "名前"),
    QT_TRANSLATE_NOOP("kabefuda::PuzzleLibrary", "フォルダ"), QT_TRANSLATE_NOOP("kabefuda::PuzzleLibrary", "大きさ"),
    QT_TRANSLATE_NOOP("kabefuda::PuzzleLibrary", "レベル"),   QT_TRANSLATE_NOOP("kabefuda::PuzzleLibrary", "最高記録"),
    QT_TRANSLATE_NOOP("kabefuda::PuzzleLibrary", "解いた"),   QT_TRANSLATE_NOOP("kabefuda::PuzzleLibrary", "続きから"),
};

// Catalog paths and names are bytes in the file system's encoding. This and BytesOf are the two
// directions of that conversion.
QString TextOf(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

std::string BytesOf(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The level's order for sorting, none after the three.
int LevelOrderOf(const std::optional<std::string>& word) {
  solve::Difficulty level;
  // level has no value until LevelOfWord accepts the word, so it is read only after that test. An
  // unknown word sorts together with a missing one.
  if (!word || !solve::LevelOfWord(*word, level)) return static_cast<int>(solve::Difficulty::Search) + 1;
  return static_cast<int>(level);
}

QString LevelTextOf(const std::optional<std::string>& word) {
  solve::Difficulty level;
  if (!word || !solve::LevelOfWord(*word, level)) return {};
  return TranslatedCoreText(solve::LevelName(level));
}

}  // namespace

// Both parts are padded to two digits: 754 seconds give 754 / 60 = 12 and 754 % 60 = 34, so
// "12分34秒", and 42 give "00分42秒". Minutes are not folded into hours: 6000 seconds read "100分00秒".
// NoRecord and anything above it count as no record.
QString BestTimeText(int32_t seconds) {
  if (seconds >= NoRecord) return QCoreApplication::translate("kabefuda::PuzzleLibrary", "記録なし");
  return QCoreApplication::translate("kabefuda::PuzzleLibrary", "%1分%2秒").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// --- the model ---

PuzzleLibraryModel::PuzzleLibraryModel(QObject* parent) : QAbstractTableModel(parent) {}

// Defined here, where Board is a complete type: the header only declares it, and the unique_ptr to
// the spare board could not be destroyed there.
PuzzleLibraryModel::~PuzzleLibraryModel() = default;

void PuzzleLibraryModel::ListFolders(const QStringList& folders, const QString& userDataFolder) {
  // The reset tells the proxy and the table to drop their indexes. The entries, folders and
  // pictures all change between the two reset calls, so no view reads them half replaced.
  beginResetModel();
  entries_.clear();
  folders_.clear();
  std::set<QString> seen;
  for (const QString& folder : folders) {
    if (folder.isEmpty()) continue;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // The canonical path is empty for a folder that does not exist, and equal for two spellings or
    // links that lead to the same folder; both cases are skipped.
    if (canonical.isEmpty() || !seen.insert(canonical).second) continue;
    // The path is kept as it was given, made absolute and cleaned, not with its links resolved.
    // The folder choices carry this same text, and the filter compares it with each entry's
    // Folder.
    folders_ << QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    std::vector<CatalogEntry> listed = ListPuzzlesIn(BytesOf(folders_.back()), BytesOf(userDataFolder));
    entries_.insert(entries_.end(), std::make_move_iterator(listed.begin()), std::make_move_iterator(listed.end()));
  }
  // One null picture an entry: PictureOf uses the row as index into both lists, and null means not
  // drawn yet. Pictures of the former listing are dropped, so a changed file is drawn anew.
  pictures_.assign(entries_.size(), QPixmap());
  endResetModel();
}

int PuzzleLibraryModel::rowCount(const QModelIndex& parent) const {
  // A table has no children, so a valid parent has no rows; the same holds for the columns.
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int PuzzleLibraryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant PuzzleLibraryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return Tr(ColumnNames[section]);
  return {};
}

QVariant PuzzleLibraryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount) return {};
  const CatalogEntry& entry = entries_[static_cast<size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole: return DisplayOf(entry, index.column());
    case SortRole: return SortValueOf(entry, index.column());
    case Qt::DecorationRole:
      // The one role that draws. Sorting and filtering never come here, so they open no puzzle
      // file.
      if (index.column() == PictureColumn) return PictureOf(index.row());
      return {};
    case Qt::ToolTipRole:
      if (index.column() == FolderColumn || index.column() == NameColumn) return TextOf(entry.Path);
      return {};
    case Qt::AccessibleTextRole: {
      // The column's name first: a cell read alone still says what its value is.
      QString value = DisplayOf(entry, index.column()).toString();
      // The picture column has no display text, so its spoken value is made here from the size.
      // The empty marks below get words too, since silence would not tell a screen reader's user
      // that the value is missing.
      if (index.column() == PictureColumn) value = QCoreApplication::translate("kabefuda::PuzzleLibrary", "%1×%2 の盤の絵").arg(entry.Rows).arg(entry.Cols);
      if (index.column() == LevelColumn && value.isEmpty()) value = QCoreApplication::translate("kabefuda::PuzzleLibrary", "不明");
      if (index.column() == SolvedColumn && value.isEmpty()) value = QCoreApplication::translate("kabefuda::PuzzleLibrary", "まだ");
      if (index.column() == ContinueColumn && value.isEmpty()) value = QCoreApplication::translate("kabefuda::PuzzleLibrary", "保存したパズルなし");
      return Tr(ColumnNames[index.column()]) + QLatin1Char(' ') + value;
    }
    default: return {};
  }
}

QVariant PuzzleLibraryModel::DisplayOf(const CatalogEntry& entry, int column) const {
  switch (column) {
    case NameColumn: return TextOf(entry.Name);
    // Only the last part of the path is shown. Sorting and filtering use the whole path, so two
    // folders of the same name stay apart, and the tooltip tells which is which.
    case FolderColumn: return QFileInfo(TextOf(entry.Folder)).fileName();
    case SizeColumn: return QCoreApplication::translate("kabefuda::PuzzleLibrary", "%1×%2").arg(entry.Rows).arg(entry.Cols);
    case LevelColumn: return LevelTextOf(entry.LevelWord);
    case BestTimeColumn: return BestTimeText(entry.BestTime);
    case SolvedColumn: return entry.Solved() ? QCoreApplication::translate("kabefuda::PuzzleLibrary", "解いた") : QString();
    case ContinueColumn: return entry.HasSavedGame() ? QCoreApplication::translate("kabefuda::PuzzleLibrary", "続きから") : QString();
    default: return {};
  }
}

QVariant PuzzleLibraryModel::SortValueOf(const CatalogEntry& entry, int column) const {
  switch (column) {
    case PictureColumn:
    // Rows count first, then columns: 10×64 gives 10064 and comes before 50×10 with 50010. This
    // order holds while a board has fewer than 1000 columns. Pictures have no order of their own
    // and sort by size.
    case SizeColumn: return entry.Rows * 1000 + entry.Cols;
    case NameColumn: return TextOf(entry.Name);
    case FolderColumn: return TextOf(entry.Folder);
    case LevelColumn: return LevelOrderOf(entry.LevelWord);
    // The raw number is enough: a missing record is NoRecord or more, so it comes after every real
    // time in ascending order.
    case BestTimeColumn: return entry.BestTime;
    case SolvedColumn: return entry.Solved();
    case ContinueColumn: return entry.HasSavedGame();
    default: return {};
  }
}

// Const for the view's sake, yet it fills the mutable cache and borrows the spare board, so calls
// must not overlap.
QPixmap PuzzleLibraryModel::PictureOf(int row) const {
  QPixmap& picture = pictures_[static_cast<size_t>(row)];
  if (!picture.isNull()) return picture;
  const CatalogEntry& entry = entries_[static_cast<size_t>(row)];
  QImage image(PictureSide, PictureSide, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels. When the file cannot be read or decoded, this empty
  // square becomes the picture; it is not null, so the file is not tried again until the next
  // listing.
  image.fill(Qt::transparent);
  if (const std::optional<std::string> bytes = ReadFileBytes(entry.Path)) {
    // The spare board is handed to the decoder to be filled again, and taken back below after a
    // successful decoding. It is null at the first call.
    PuzzleDecoding decoded = DecodePuzzleText(SplitLines(*bytes), false, std::move(spareBoard_));
    if (decoded.Puzzle) {
      const Board& board = *decoded.Puzzle->Grid;
      // A cell of the picture: the board plus its margin of half a cell each way fits the square.
      const double cell = static_cast<double>(PictureSide) / (std::max(board.Rows, board.Cols) + 1);
      // For a 50×64 board the cell is 48 / 65, about 0.74 pixels: the width fills the square, the
      // height is about 38, and the translation below moves the picture down by about 5 to centre
      // it.
      const PictureLayout layout = PictureLayoutFor(board, cell);
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.translate((PictureSide - layout.Size.width()) / 2, (PictureSide - layout.Size.height()) / 2);
      PaintBoardPicture(painter, board, layout, StandardPalette(), PictureContent::Problem);
      spareBoard_ = std::move(decoded.Puzzle->Grid);
    }
  }
  picture = QPixmap::fromImage(image);
  return picture;
}

// --- the filter ---

PuzzleLibraryFilter::PuzzleLibraryFilter(QObject* parent) : QSortFilterProxyModel(parent) {
  // By default the proxy would compare the display texts, which puts "10×10" before "9×9" and
  // "100分00秒" before "99分00秒".
  setSortRole(PuzzleLibraryModel::SortRole);
}

void PuzzleLibraryFilter::Choose(const QString& folder, const QString& levelWord, Solved solved) {
  folder_ = folder;
  levelWord_ = levelWord;
  solved_ = solved;
  // Runs filterAcceptsRow again over the rows, so the three choices must be stored before it.
  invalidateFilter();
}

bool PuzzleLibraryFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  // The cast is unchecked: the source of this filter must be a PuzzleLibraryModel.
  const auto* model = static_cast<const PuzzleLibraryModel*>(sourceModel());
  if (!model || sourceRow < 0 || sourceRow >= model->rowCount()) return false;
  const CatalogEntry& entry = model->Entries()[static_cast<size_t>(sourceRow)];
  if (!folder_.isEmpty() && TextOf(entry.Folder) != folder_) return false;
  if (!levelWord_.isEmpty()) {
    // "-" stands for an entry without a level word, and is the same mark that BuildFilters gives
    // to the 不明 choice. The two must stay equal.
    const QString word = entry.LevelWord ? QString::fromStdString(*entry.LevelWord) : QStringLiteral("-");
    if (word != levelWord_) return false;
  }
  // For Solved::No the right side is false, so a solved entry differs from it and is dropped,
  // while an unsolved one stays.
  if (solved_ != Solved::Any && entry.Solved() != (solved_ == Solved::Yes)) return false;
  return true;
}

// --- the window ---

PuzzleLibrary::PuzzleLibrary(Opener opens, QWidget* parent)
    : QDialog(parent), opens_(std::move(opens)), model_(new PuzzleLibraryModel(this)), filter_(new PuzzleLibraryFilter(this)) {
  setObjectName(QStringLiteral("PuzzleLibrary"));
  setWindowTitle(QCoreApplication::translate("kabefuda::PuzzleLibrary", "パズル一覧"));
  filter_->setSourceModel(model_);

  auto* layout = new QVBoxLayout(this);
  auto* bar = new QWidget(this);
  // Runs before the table and the count label exist, so nothing in it may set off ApplyFilters or
  // a sort.
  BuildFilters(bar);
  layout->addWidget(bar);

  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("LibraryTable"));
  table_->setAccessibleName(QCoreApplication::translate("kabefuda::PuzzleLibrary", "パズル一覧"));
  // Setting the model gives the table its selection model, so the connection to currentChanged
  // below has to come after this.
  table_->setModel(filter_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSortingEnabled(true);
  table_->sortByColumn(PuzzleLibraryModel::NameColumn, Qt::AscendingOrder);
  table_->setIconSize(QSize(PuzzleLibraryModel::PictureSide, PuzzleLibraryModel::PictureSide));
  table_->verticalHeader()->setDefaultSectionSize(PuzzleLibraryModel::PictureSide + 4);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  // Widths set once: fitting them to their contents would read every row, pictures and all.
  const int widths[PuzzleLibraryModel::ColumnCount] = {PuzzleLibraryModel::PictureSide + 8, 190, 110, 64, 80, 90, 64, 72};
  // The widths follow the order of Column, as the names do. The last one gives way to the
  // stretched last section.
  for (int column = 0; column < PuzzleLibraryModel::ColumnCount; ++column)
    table_->horizontalHeader()->resizeSection(column, widths[column]);
  // Tab then leaves the table for the buttons instead of walking from cell to cell, as the tab
  // order below expects.
  table_->setTabKeyNavigation(false);
  layout->addWidget(table_, 1);

  auto* buttons = new QHBoxLayout;
  countLabel_ = new QLabel(this);
  countLabel_->setObjectName(QStringLiteral("LibraryCount"));
  openButton_ = new QPushButton(QCoreApplication::translate("kabefuda::PuzzleLibrary", "開く"), this);
  openButton_->setObjectName(QStringLiteral("LibraryOpen"));
  openButton_->setToolTip(QCoreApplication::translate("kabefuda::PuzzleLibrary", "選んだパズルを開きます (Enter)"));
  continueButton_ = new QPushButton(QCoreApplication::translate("kabefuda::PuzzleLibrary", "続きから"), this);
  continueButton_->setObjectName(QStringLiteral("LibraryContinue"));
  continueButton_->setToolTip(QCoreApplication::translate("kabefuda::PuzzleLibrary", "選んだパズルの保存したゲームを開きます"));
  auto* closeButton = new QPushButton(QCoreApplication::translate("kabefuda::PuzzleLibrary", "閉じる"), this);
  closeButton->setObjectName(QStringLiteral("LibraryClose"));
  closeButton->setToolTip(QCoreApplication::translate("kabefuda::PuzzleLibrary", "パズル一覧を閉じます (Esc)"));
  buttons->addWidget(countLabel_, 1);
  buttons->addWidget(openButton_);
  buttons->addWidget(continueButton_);
  buttons->addWidget(closeButton);
  layout->addLayout(buttons);

  connect(table_, &QTableView::activated, this, [this] { OpenCurrent(false); });
  connect(openButton_, &QPushButton::clicked, this, [this] { OpenCurrent(false); });
  connect(continueButton_, &QPushButton::clicked, this, [this] { OpenCurrent(true); });
  connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ShowCurrentRow(); });

  setTabOrder(folderChoice_, levelChoice_);
  setTabOrder(levelChoice_, solvedChoice_);
  setTabOrder(solvedChoice_, sortChoice_);
  setTabOrder(sortChoice_, table_);
  setTabOrder(table_, openButton_);
  setTabOrder(openButton_, continueButton_);
  setTabOrder(continueButton_, closeButton);
  resize(800, 480);
}

void PuzzleLibrary::BuildFilters(QWidget* bar) {
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  const auto addChoice = [this, bar, row](const char* name, const QString& caption) {
    auto* label = new QLabel(caption, bar);
    auto* choice = new QComboBox(bar);
    choice->setObjectName(QString::fromLatin1(name));
    choice->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    // The buddy makes the letter after & in the caption a shortcut that moves the focus to the
    // choice.
    label->setBuddy(choice);
    row->addWidget(label);
    row->addWidget(choice);
    connect(choice, &QComboBox::currentIndexChanged, this, [this] { ApplyFilters(); });
    return choice;
  };
  folderChoice_ = addChoice("LibraryFolder", QCoreApplication::translate("kabefuda::PuzzleLibrary", "フォルダ(&F)"));
  levelChoice_ = addChoice("LibraryLevel", QCoreApplication::translate("kabefuda::PuzzleLibrary", "レベル(&L)"));
  solvedChoice_ = addChoice("LibrarySolved", QCoreApplication::translate("kabefuda::PuzzleLibrary", "解いたか(&S)"));
  // The keys' way to sort, as a click on a column's header does.
  sortChoice_ = addChoice("LibrarySort", QCoreApplication::translate("kabefuda::PuzzleLibrary", "並べ替え(&O)"));
  row->addStretch(1);

  // The first item added to an empty choice changes its index from -1 to 0, which would call
  // ApplyFilters while table_ and countLabel_ are not yet made. The three blockers last until the
  // end of the function.
  const QSignalBlocker blockLevel(levelChoice_);
  levelChoice_->addItem(QCoreApplication::translate("kabefuda::PuzzleLibrary", "すべて"), QString());
  for (const solve::Difficulty level : {solve::Difficulty::Easy, solve::Difficulty::Medium, solve::Difficulty::Hard})
    levelChoice_->addItem(TranslatedCoreText(solve::LevelName(level)), QString::fromLatin1(solve::LevelWord(level)));
  levelChoice_->addItem(QCoreApplication::translate("kabefuda::PuzzleLibrary", "不明"), QStringLiteral("-"));
  const QSignalBlocker blockSolved(solvedChoice_);
  solvedChoice_->addItem(QCoreApplication::translate("kabefuda::PuzzleLibrary", "すべて"), static_cast<int>(PuzzleLibraryFilter::Solved::Any));
  solvedChoice_->addItem(QCoreApplication::translate("kabefuda::PuzzleLibrary", "解いた"), static_cast<int>(PuzzleLibraryFilter::Solved::Yes));
  solvedChoice_->addItem(QCoreApplication::translate("kabefuda::PuzzleLibrary", "まだ"), static_cast<int>(PuzzleLibraryFilter::Solved::No));
  const QSignalBlocker blockSort(sortChoice_);
  // The list leaves out the picture column, so a position in it is not a column number; the column
  // travels as the item's data. Its first item, the name, matches the order the table starts with.
  for (int column = PuzzleLibraryModel::NameColumn; column < PuzzleLibraryModel::ColumnCount; ++column)
    sortChoice_->addItem(QCoreApplication::translate("kabefuda::PuzzleLibrary", ColumnNames[column]), column);
  // Takes away the link to ApplyFilters that addChoice made, as sorting changes no filter. It must
  // come before the next connect, or it would remove that one too.
  disconnect(sortChoice_, nullptr, this, nullptr);
  connect(sortChoice_, &QComboBox::currentIndexChanged, this,
          [this] { table_->sortByColumn(sortChoice_->currentData().toInt(), Qt::AscendingOrder); });
}

void PuzzleLibrary::ListFolders(const QStringList& folders, const QString& userDataFolder) {
  // Remembered by path, not by position, as the new listing may hold other folders in another
  // order.
  const QString chosenFolder = folderChoice_->currentData().toString();
  model_->ListFolders(folders, userDataFolder);
  {
    // Clearing and refilling would each signal a change of index and filter by a half-built list;
    // ApplyFilters runs once after the block instead.
    const QSignalBlocker block(folderChoice_);
    folderChoice_->clear();
    folderChoice_->addItem(QCoreApplication::translate("kabefuda::PuzzleLibrary", "すべて"), QString());
    for (const QString& folder : model_->Folders()) {
      folderChoice_->addItem(QFileInfo(folder).fileName(), folder);
      folderChoice_->setItemData(folderChoice_->count() - 1, folder, Qt::ToolTipRole);
    }
    // findData gives -1 for a folder no longer listed, and the choice then falls back to すべて at 0.
    folderChoice_->setCurrentIndex(std::max(0, folderChoice_->findData(chosenFolder)));
  }
  ApplyFilters();
}

void PuzzleLibrary::ApplyFilters() {
  filter_->Choose(folderChoice_->currentData().toString(), levelChoice_->currentData().toString(),
                  static_cast<PuzzleLibraryFilter::Solved>(solvedChoice_->currentData().toInt()));
  countLabel_->setText(QCoreApplication::translate("kabefuda::PuzzleLibrary", "%1 / %2 問").arg(filter_->rowCount()).arg(model_->rowCount()));
  // Only a table without a current row gets its first one, so a selection that is still there is
  // kept and Enter has something to open after a listing.
  if (filter_->rowCount() > 0 && !table_->currentIndex().isValid())
    table_->setCurrentIndex(filter_->index(0, PuzzleLibraryModel::NameColumn));
  // Called even if the current row did not signal a change: a model reset clears it silently, and
  // the buttons would keep their old state.
  ShowCurrentRow();
}

void PuzzleLibrary::ShowCurrentRow() {
  const CatalogEntry* entry = CurrentEntry();
  openButton_->setEnabled(entry != nullptr);
  continueButton_->setEnabled(entry && entry->HasSavedGame());
}

// Null without a current row, as an invalid index maps to an invalid one. The pointer leads into
// the model's list and is good only until the next ListFolders.
const CatalogEntry* PuzzleLibrary::CurrentEntry() const {
  const QModelIndex current = filter_->mapToSource(table_->currentIndex());
  if (!current.isValid()) return nullptr;
  return &model_->Entries()[static_cast<size_t>(current.row())];
}

void PuzzleLibrary::OpenCurrent(bool savedGame) {
  const CatalogEntry* entry = CurrentEntry();
  if (!entry || (savedGame && !entry->HasSavedGame())) return;
  // Copied before the opener runs, since entry would dangle if the folders were listed again
  // meanwhile.
  const std::string path = savedGame ? entry->SavedGamePath : entry->Path;
  accept();
  opens_(path);
}

void PuzzleLibrary::keyPressEvent(QKeyEvent* event) {
  // Enter opens the current puzzle from the filters too; the table opens it itself (activated),
  // and a button with the focus is pressed by it.
  const QWidget* focus = focusWidget();
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focus != table_ &&
      !qobject_cast<const QPushButton*>(focus)) {
    OpenCurrent(false);
    // Passing the key on as well would let QDialog press its default button for the same Enter.
    // Other keys, Escape among them, do go on to QDialog.
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace kabefuda
