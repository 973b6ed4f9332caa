// The board as a table for screen readers: the table over the board image, its cells, the factory
// that hands the table out, and the announcer of changes (see BoardAccessibility.h).
#include "view/BoardAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "board/RadixDigits.h"
#include "board/RoomBuilder.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"
#include "view/SpokenNotices.h"

namespace kabefuda {

namespace {

// A cell's colour as the table names it, read from the board: whatever flood or chain mark the
// screen shows over the cell (board/CellMarks.h), the table names its colour.
QString ColourName(int8_t colour) {
  switch (colour) {
    case csGreen: return QCoreApplication::translate("BoardTable", "緑");
    case csYellow: return QCoreApplication::translate("BoardTable", "黄");
    default: return QCoreApplication::translate("BoardTable", "未定");
  }
}

// The panel whose board the image shows; null for any other widget.
const BoardPanel* PanelOf(const QWidget* image) {
  return image ? qobject_cast<const BoardPanel*>(image->parentWidget()) : nullptr;
}

// The colour the live check has settled cell to, as the panel shows it (csWhite: none, or the
// check is off or has not settled it yet).
CellColour SettledColourOf(const BoardPanel& panel, Cell cell) {
  const SettledMarks& marks = panel.SettledMarksShown();
  if (marks.Colours.empty() || cell.Row > marks.Rows || cell.Col > marks.Cols) return csWhite;
  return marks.Colours[static_cast<size_t>(cell.Row - 1) * marks.Cols + (cell.Col - 1)];
}

// Whether the live check rings cell's clue as one that is not needed, as the panel shows it.
bool RingedAsRemovable(const BoardPanel& panel, Cell cell) {
  const std::vector<QPoint>& ringed = panel.SettledMarksShown().Removable;
  return std::find(ringed.begin(), ringed.end(), QPoint(cell.Col, cell.Row)) != ringed.end();
}

// The sides of a cell, in the order they are named.
struct Side {
  int Dr, Dc;
  const char* Name;
};
constexpr Side Sides[] = {
    {-1, 0, QT_TRANSLATE_NOOP("BoardTable", "上")},
    {1, 0, QT_TRANSLATE_NOOP("BoardTable", "下")},
    {0, -1, QT_TRANSLATE_NOOP("BoardTable", "左")},
    {0, 1, QT_TRANSLATE_NOOP("BoardTable", "右")},
};

// The walls on cell's sides within the board ("上と左に壁"), or nothing: the board's frame goes
// unsaid, as the row and column tell it.
QString WallsText(const Board& board, Cell cell) {
  QStringList sides;
  const GridPos centre = GridPosOf(cell);
  for (const Side& side : Sides) {
    if (!board.IsCellOnBoard(cell.Row + side.Dr, cell.Col + side.Dc)) continue;
    if (board.Grid(centre.R + side.Dr, centre.C + side.Dc).State == esThick)
      sides << QCoreApplication::translate("BoardTable", side.Name);
  }
  if (sides.isEmpty()) return {};
  if (sides.size() == 4) return QCoreApplication::translate("BoardTable", "四方に壁");
  QString list = sides.first();
  for (qsizetype k = 1; k < sides.size(); ++k)
    list = (k + 1 == sides.size() ? QCoreApplication::translate("BoardTable", "%1と%2")
                                  : QCoreApplication::translate("BoardTable", "%1・%2"))
               .arg(list, sides[k]);
  // The count picks "wall" or "walls" in English.
  const int count = static_cast<int>(sides.size());
  return QCoreApplication::translate("BoardTable", "%1に壁", nullptr, count).arg(list);
}

// The cells reached from cell without crossing a wall, and the clue met first in reading order
// (a room's number stands on its top-left cell; while composing, the walls may draw a room that
// is no rectangle, and its first number is the one told).
struct Area {
  int Cells = 0;
  std::optional<int> Clue;
};
Area AreaOf(const Board& board, Cell cell) {
  std::vector<bool> reached(static_cast<size_t>(board.Rows) * board.Cols, false);
  const auto indexOf = [&](Cell c) { return static_cast<size_t>(c.Row - 1) * board.Cols + (c.Col - 1); };
  std::vector<Cell> waiting{cell};
  reached[indexOf(cell)] = true;
  Area area;
  size_t clueAt = reached.size();
  while (!waiting.empty()) {
    const Cell at = waiting.back();
    waiting.pop_back();
    ++area.Cells;
    const GridEntry& entry = board.Cell(at.Row, at.Col);
    if (IsClueChar(entry.Clue) && indexOf(at) < clueAt) {
      clueAt = indexOf(at);
      area.Clue = RadixDigitValue(entry.Clue);
    }
    const GridPos centre = GridPosOf(at);
    for (const Side& side : Sides) {
      // The frame is thick, so no step leaves the board.
      if (board.Grid(centre.R + side.Dr, centre.C + side.Dc).State != esThin) continue;
      const Cell next{at.Row + side.Dr, at.Col + side.Dc};
      if (reached[indexOf(next)]) continue;
      reached[indexOf(next)] = true;
      waiting.push_back(next);
    }
  }
  return area;
}

// A cell of the table; it lives as long as its table and is valid while the board reaches it.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // Row and column count from 0 here, as Qt's tables do; the board and its cursor count from 1,
  // hence the + 1 wherever this class meets them.
  CellAccessible(QWidget* image, int row, int column) : image_(image), row_(row), column_(column) {}

  // Only the upper bounds need a look, since cellAt refuses negative places before it creates a
  // cell. Validity follows the board shown now: a cell lost to a smaller board becomes valid again
  // when a larger one returns.
  bool isValid() const override {
    const BoardPanel* panel = PanelOf(image_);
    return panel && row_ < panel->ShownBoard().Rows && column_ < panel->ShownBoard().Cols;
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return image_ ? image_->window()->windowHandle() : nullptr; }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // Asks Qt for the image's interface instead of keeping a pointer to the table. Qt caches one
  // interface per object, which is what lets indexOfChild compare parents by address.
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(image_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const BoardPanel& panel = *PanelOf(image_);
    const Cell cell{row_ + 1, column_ + 1};
    if (t == QAccessible::Name) return CellAccessibleName(panel.ShownBoard(), cell);
    if (t == QAccessible::Description) {
      if (const QString* said = panel.Announcer() ? panel.Announcer()->SaidOn(QPoint(cell.Col, cell.Row)) : nullptr)
        return *said;
      return CellAccessibleDescription(panel.ShownBoard(), cell, SettledColourOf(panel, cell),
                                       RingedAsRemovable(panel, cell),
                                       panel.ShownMarks().IsTrialMarked(2 * cell.Row - 1, 2 * cell.Col - 1));
    }
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const BoardPanel* panel = PanelOf(image_);
    const PlotSurface* surface = panel ? panel->BoardImage() : nullptr;
    if (!surface) return {};
    const Board& b = panel->ShownBoard();
    const QPoint a = surface->WorldToPixel(2.0 * column_ - b.Cols, 2.0 * row_ - b.Rows);
    const QPoint z = surface->WorldToPixel(2.0 * column_ + 2 - b.Cols, 2.0 * row_ + 2 - b.Rows);
    const QRect pixels = QRect(a, z).normalized();
    return QRect(surface->mapToGlobal(pixels.topLeft()), pixels.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    const BoardPanel* panel = PanelOf(image_);
    s.focused = panel && image_->hasFocus() && panel->CursorFrame() == QPoint(column_ + 1, row_ + 1);
    s.invisible = !rect().intersects(QRect(image_->mapToGlobal(QPoint()), image_->size())) || IsBesideTheCursor();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  // The other cells of the cursor's row while the board has the keyboard's focus: a screen
  // reader that reads the whole row when the focus enters another row (Orca does, by default, in
  // an application's table) reads the row's showing cells, so Up and Down are heard as the one
  // cell the cursor reached. The cells are still there (cellAt, childAt, their names).
  bool IsBesideTheCursor() const {
    const BoardPanel* panel = PanelOf(image_);
    if (!panel || !image_->hasFocus() || !panel->CursorFrame()) return false;
    return panel->CursorFrame()->y() == row_ + 1 && panel->CursorFrame()->x() != column_ + 1;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  // Clears itself when the widget is destroyed, after which isValid is false and text is empty.
  QPointer<QWidget> image_;
  int row_, column_;
};

// The board image as a table of the board's cells. Nothing on it can be selected: the cursor is
// a focus, not a selection.
class BoardTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardTableAccessible(QWidget* image) : QAccessibleWidget(image, QAccessible::Table) {}
  // The hash holds only ids; the cells themselves belong to Qt's registry, and deleting them
  // through it removes the registration along with the object.
  ~BoardTableAccessible() override {
    for (QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  int childCount() const override { return rowCount() * columnCount(); }
  // Children are numbered row by row: with 12 columns, index 27 is row 2, column 3, counted from
  // 0.
  QAccessibleInterface* child(int index) const override {
    const int columns = columnCount();
    if (index < 0 || index >= childCount()) return nullptr;
    return cellAt(index / columns, index % columns);
  }
  // The index depends on the present width: the cell at row 2, column 3 is child 27 on 12 columns
  // but child 23 on 10. An index kept across a change of board size may therefore name another
  // cell.
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child || child->parent() != this) return -1;
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    return cell ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
  }
  QAccessibleInterface* focusChild() const override {
    const BoardPanel* panel = PanelOf(widget());
    if (!panel || !widget()->hasFocus() || !panel->CursorFrame()) return nullptr;
    return cellAt(panel->CursorFrame()->y() - 1, panel->CursorFrame()->x() - 1);
  }
  // The reverse of a cell's rect: from screen to widget to world coordinates, then to a cell.
  QAccessibleInterface* childAt(int x, int y) const override {
    const BoardPanel* panel = PanelOf(widget());
    if (!panel || !panel->BoardImage()) return nullptr;
    const QPointF world = panel->BoardImage()->PixelToWorld(widget()->mapFromGlobal(QPoint(x, y)).x(),
                                                            widget()->mapFromGlobal(QPoint(x, y)).y());
    const Board& b = panel->ShownBoard();
    // Floor, not truncation, keeps points just outside the board out of it. With 10 rows, y = -7.5
    // gives 1.25 and row 1, while y = -10.5 gives -0.25 and row -1, which cellAt refuses;
    // truncation would make that row 0.
    const int row = static_cast<int>(std::floor((world.y() + b.Rows) / 2));
    const int column = static_cast<int>(std::floor((world.x() + b.Cols) / 2));
    return cellAt(row, column);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Cells are made on first request and reused afterwards, so a screen reader that comes back to a
  // place meets the same object. Child, focusChild and childAt all go through here and rely on its
  // bounds test.
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
    // The stride is fixed by MaxSide and not by the present width, so a change of board size
    // cannot make two places share a key.
    const int key = row * (MaxSide + 1) + column;
    if (const auto found = cells_.constFind(key); found != cells_.cend())
      return QAccessible::accessibleInterface(*found);
    auto* cell = new CellAccessible(widget(), row, column);
    cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
  }
  // Without a panel both counts are 0, so the table has no children and cellAt returns null for
  // every place.
  int columnCount() const override { return PanelOf(widget()) ? PanelOf(widget())->ShownBoard().Cols : 0; }
  int rowCount() const override { return PanelOf(widget()) ? PanelOf(widget())->ShownBoard().Rows : 0; }
  QString columnDescription(int column) const override {
    return QCoreApplication::translate("BoardTable", "%1列").arg(column + 1);
  }
  QString rowDescription(int row) const override {
    return QCoreApplication::translate("BoardTable", "%1行").arg(row + 1);
  }
  int selectedCellCount() const override { return 0; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Cells are named from the board whenever they are read, and a cell beyond a smaller board is
  // no longer valid: nothing is kept that a change could make stale.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // The cursor entered row (from 0): its cells are handed out as new objects from now on. A
  // screen reader keeps the states it once read of an object (the cell it focused was showing);
  // new objects are read afresh, with the row's other cells not showing (IsBesideTheCursor).
  void RenewRow(int row) {
    for (int column = 0; column < columnCount(); ++column) {
      const auto found = cells_.find(row * (MaxSide + 1) + column);
      if (found == cells_.end()) continue;
      QAccessible::deleteAccessibleInterface(*found);
      cells_.erase(found);
    }
  }

 private:
  // Cells by row * (MaxSide + 1) + column: the same cell object for the same place on any board.
  mutable QHash<int, QAccessible::Id> cells_;
};

// One listener at a time; null means that nobody listens.
BoardAnnouncementListener announcementListener = nullptr;

// Returning null lets Qt go on to other factories or its own default, so a PlotSurface whose
// parent is not a BoardPanel is not presented as a table.
QAccessibleInterface* BoardTableFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("kabefuda::PlotSurface")) return nullptr;
  auto* image = qobject_cast<QWidget*>(object);
  if (!PanelOf(image)) return nullptr;
  return new BoardTableAccessible(image);
}

}  // namespace

void InstallBoardAccessibility() {
  // The initialiser of a static local runs once, so repeated calls install the factory only once.
  static const bool installed = [] {
    QAccessible::installFactory(BoardTableFactory);
    return true;
  }();
  (void)installed;
}

// Replaces any earlier listener; null switches listening off.
void ListenToBoardAnnouncements(BoardAnnouncementListener listener) { announcementListener = listener; }

QString CellAccessibleName(const Board& board, Cell cell) {
  const GridEntry& entry = board.Cell(cell.Row, cell.Col);
  const QString colour = ColourName(entry.State);
  const int roomCells = CountAreaCells(board, cell);
  if (IsClueChar(entry.Clue))
    return QCoreApplication::translate("BoardTable", "%1行 %2列，%3，数 %4，部屋 %5マス")
        .arg(cell.Row)
        .arg(cell.Col)
        .arg(colour)
        .arg(RadixDigitValue(entry.Clue))
        .arg(roomCells);
  return QCoreApplication::translate("BoardTable", "%1行 %2列，%3，部屋 %4マス")
      .arg(cell.Row)
      .arg(cell.Col)
      .arg(colour)
      .arg(roomCells);
}

QString CellAccessibleDescription(const Board& board, Cell cell, CellColour settled, bool removable, bool inTrial) {
  QStringList parts;
  if (const QString walls = WallsText(board, cell); !walls.isEmpty()) parts << walls;
  const Area area = AreaOf(board, cell);
  parts << (area.Clue ? QCoreApplication::translate("BoardTable", "%n マスの部屋，数 %1", nullptr, area.Cells).arg(*area.Clue)
                      : QCoreApplication::translate("BoardTable", "%n マスの部屋，数なし", nullptr, area.Cells));
  if (settled != csWhite) parts << QCoreApplication::translate("BoardTable", "自動検査で%1").arg(ColourName(settled));
  if (removable) parts << QCoreApplication::translate("BoardTable", "外せる数字");
  if (inTrial) parts << QCoreApplication::translate("BoardTable", "仮置き");
  return parts.join(QCoreApplication::translate("BoardTable", "，"));
}

BoardAnnouncer::BoardAnnouncer(const Board& board, QWidget* image) : board_(board), image_(image) {
  TakeSnapshot();
  // A sentence waiting for the focus to come back is stale once the focus went to another control.
  focusWatch_ = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* now) {
    if (sayOnReturn_ && now && image_ && now != image_.data() && now->window() == image_->window()) {
      sayOnReturn_ = false;
      said_.clear();
    }
  });
}

BoardAnnouncer::~BoardAnnouncer() { QObject::disconnect(focusWatch_); }

uint16_t BoardAnnouncer::NameKeyOf(int i, int j) const {
  const GridEntry& entry = board_.Cell(i, j);
  return static_cast<uint16_t>(static_cast<uint8_t>(entry.State) | (entry.Clue << 8));
}

void BoardAnnouncer::TakeSnapshot() {
  rows_ = board_.Rows;
  cols_ = board_.Cols;
  named_.assign(static_cast<size_t>(rows_) * cols_, 0);
  // ChildOf gives both the slot in named_ and the child number sent in events, so its numbering
  // has to agree with BoardTableAccessible::child.
  for (int i = 1; i <= rows_; ++i)
    for (int j = 1; j <= cols_; ++j) named_[ChildOf(i, j)] = NameKeyOf(i, j);
}

void BoardAnnouncer::CellPainted(int r, int c) {
  // Cells have odd coordinates on the painted grid: r = 5, c = 3 is row 3, column 2. After a
  // change of size the slots of named_ no longer fit the board, so the change is left to
  // BoardPainted.
  if (r % 2 == 0 || c % 2 == 0 || board_.Rows != rows_ || board_.Cols != cols_) return;
  const int i = (r + 1) / 2, j = (c + 1) / 2;
  if (!board_.IsCellOnBoard(i, j)) return;
  const uint16_t key = NameKeyOf(i, j);
  if (named_[ChildOf(i, j)] == key) return;
  // Stored before the image is tested, so the snapshot keeps up with the board even when there is
  // no image to announce for.
  named_[ChildOf(i, j)] = key;
  if (!image_) return;
  QAccessibleEvent event(image_.data(), QAccessible::NameChanged);
  event.setChild(ChildOf(i, j));
  Tell(event);
}

void BoardAnnouncer::BoardPainted() {
  std::vector<uint16_t> before = std::move(named_);
  // Must be worked out before TakeSnapshot overwrites rows_ and cols_. Comparing the keys alone
  // would not do: boards of 2 by 6 and 3 by 4 both have 12 keys, which could be equal.
  const bool sameSize = board_.Rows == rows_ && board_.Cols == cols_;
  TakeSnapshot();
  if (sameSize && before == named_) return;
  if (!image_) return;
  // One reset stands for the whole repaint, however many cells changed.
  QAccessibleTableModelChangeEvent event(image_.data(), QAccessibleTableModelChangeEvent::ModelReset);
  Tell(event);
}

void BoardAnnouncer::CursorShown(const std::optional<QPoint>& cell) {
  if (cell && saidOn_ && *saidOn_ != *cell) {
    saidOn_.reset();
    said_.clear();
  }
  if (cell) lastCursor_ = cell;
  if (!image_ || !cell || !image_->hasFocus()) {
    awayWithFocus_ = !cell && image_ && !image_->hasFocus() && cursorRow_ != 0;
    cursorRow_ = 0;
    return;
  }
  awayWithFocus_ = false;
  if (sayOnReturn_) {
    saidOn_ = cell;
    sayOnReturn_ = false;
  }
  const bool arriving = cursorRow_ == 0;
  TellCursorFocus(*cell, cell->y() != cursorRow_);
  // The image's own focus is told once its focus event is done: the cell's comes after it, unless
  // something else was told of the board by then (which came after it as well).
  if (arriving) QTimer::singleShot(0, image_.data(), [this, told = told_] { RetellCursorFocus(told); });
}

void BoardAnnouncer::TellCursorFocus(const QPoint& cell, bool renewRow) {
  if (renewRow) {
    if (auto* table = dynamic_cast<BoardTableAccessible*>(QAccessible::queryAccessibleInterface(image_.data())))
      table->RenewRow(cell.y() - 1);
  }
  cursorRow_ = cell.y();
  QAccessibleEvent event(image_.data(), QAccessible::Focus);
  event.setChild(ChildOf(cell.y(), cell.x()));
  Tell(event);
}

void BoardAnnouncer::RetellCursorFocus(int toldBefore) {
  if (told_ != toldBefore || !image_ || !image_->hasFocus() || cursorRow_ == 0 || !lastCursor_) return;
  TellCursorFocus(*lastCursor_, false);
}

bool BoardAnnouncer::Say(const QString& text) {
  if (!image_ || !lastCursor_ || !board_.IsCellOnBoard(lastCursor_->y(), lastCursor_->x())) return false;
  const bool shown = image_->hasFocus() && cursorRow_ != 0;
  const bool comingBack = awayWithFocus_ && image_->window() && image_->window()->focusWidget() == image_.data();
  if (!shown && !comingBack) return false;
  said_ = text;
  if (!shown) {
    // Where the cursor shows when the focus is back (a check may have moved it meanwhile).
    saidOn_.reset();
    sayOnReturn_ = true;
    ReportSpokenNotice({text, std::nullopt, nullptr, {}});
    return true;
  }
  saidOn_ = lastCursor_;
  SpokenNotice notice{text, lastCursor_, nullptr, {}};
  {
    // New cell objects, a model reset and the cell's focus: read afresh, name then description.
    if (auto* table = dynamic_cast<BoardTableAccessible*>(QAccessible::queryAccessibleInterface(image_.data())))
      table->RenewRow(lastCursor_->y() - 1);
    QAccessibleTableModelChangeEvent reset(image_.data(), QAccessibleTableModelChangeEvent::ModelReset);
    Raise(reset);
    QAccessibleEvent focus(image_.data(), QAccessible::Focus);
    focus.setChild(ChildOf(lastCursor_->y(), lastCursor_->x()));
    Raise(focus);
    notice.Events = {QAccessible::TableModelChanged, QAccessible::Focus};
  }
  ReportSpokenNotice(notice);
  return true;
}

void BoardAnnouncer::Tell(QAccessibleEvent& event) {
  Raise(event);
  if (announcementListener) announcementListener(event);
}

void BoardAnnouncer::Raise(QAccessibleEvent& event) {
  ++told_;
  QAccessible::updateAccessibility(&event);
}

}  // namespace kabefuda
