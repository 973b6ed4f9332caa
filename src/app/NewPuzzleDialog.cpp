// The new puzzle's dialog: sizes, any size, level; and the choice remembered in the settings.
#include "app/NewPuzzleDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/Settings.h"
#include "app/Translation.h"
#include "board/Board.h"
#include "platform/Dialogs.h"
#include "solve/Grading.h"

namespace kabefuda {

namespace {

const QString RowsKey = QStringLiteral("new-puzzle/rows");
const QString ColsKey = QStringLiteral("new-puzzle/cols");
const QString LevelKey = QStringLiteral("new-puzzle/level");
constexpr solve::Difficulty Levels[] = {solve::Difficulty::Easy, solve::Difficulty::Medium, solve::Difficulty::Hard};
// The size list's entry after the four sizes.
constexpr int AnySizeIndex = BoardSizeCount;

int SizeIndexOf(int rows, int cols) {
  for (int k = 0; k < BoardSizeCount; ++k)
    if (BoardSizes[k].Rows == rows && BoardSizes[k].Cols == cols) return k;
  return AnySizeIndex;
}

// A list as a screen reader hears it. Its label (the form's) names it; its accessible name is its
// value, kept in step, so that the value is read with the label when the list takes the focus.
// Orca 43 reads nothing when a closed list's value changes under the arrows (Qt 6.4 tells it
// only as a changed name, which Orca passes over for a list), but reads every item of an open
// list: Up and Down on the closed list open it at its value, and the arrows then go from item to
// item, heard; Enter or Space takes the item, Escape keeps the value it had.
class HeardList : public QObject {
 public:
  explicit HeardList(QComboBox* list) : QObject(list), list_(list) {
    NameAfterValue();
    connect(list, &QComboBox::currentIndexChanged, this, [this] { NameAfterValue(); });
    list->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != list_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) || key->modifiers() != Qt::NoModifier) return false;
    list_->showPopup();
    return true;
  }

 private:
  void NameAfterValue() { list_->setAccessibleName(list_->currentText()); }

  QComboBox* list_;
};

}  // namespace

NewPuzzleDialog::NewPuzzleDialog(QWidget* parent, const NewPuzzleChoice& proposal) : QDialog(parent) {
  setObjectName(QStringLiteral("NewPuzzleDialog"));
  setWindowTitle(TranslatedDialogTitle());
  setAccessibleName(tr("新しい問題"));

  size_ = new QComboBox(this);
  size_->setObjectName(QStringLiteral("NewPuzzleSize"));
  size_->addItems({tr("小　　10×10"), tr("中　　17×17"), tr("大　　31×45"), tr("特大　50×64"), tr("そのほかの大きさ")});
  rows_ = new QSpinBox(this);
  rows_->setObjectName(QStringLiteral("NewPuzzleRows"));
  cols_ = new QSpinBox(this);
  cols_->setObjectName(QStringLiteral("NewPuzzleCols"));
  for (QSpinBox* box : {rows_, cols_}) box->setRange(MinMadeSide, MaxMadeSide);
  rows_->setAccessibleName(tr("行の数（%1 から %2）").arg(MinMadeSide).arg(MaxMadeSide));
  cols_->setAccessibleName(tr("列の数（%1 から %2）").arg(MinMadeSide).arg(MaxMadeSide));
  level_ = new QComboBox(this);
  level_->setObjectName(QStringLiteral("NewPuzzleLevel"));
  for (const solve::Difficulty level : Levels) level_->addItem(TranslatedCoreText(solve::LevelName(level)));

  auto* sides = new QHBoxLayout;
  sides->addWidget(rows_);
  sides->addWidget(new QLabel(tr("行 ×"), this));
  sides->addWidget(cols_);
  sides->addWidget(new QLabel(tr("列"), this));
  auto* form = new QFormLayout;
  form->addRow(tr("大きさ(&S)"), size_);
  form->addRow(tr("行と列"), sides);
  form->addRow(tr("レベル(&L)"), level_);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* make = buttons->addButton(tr("作る"), QDialogButtonBox::AcceptRole);
  make->setObjectName(QStringLiteral("NewPuzzleMake"));
  make->setDefault(true);
  buttons->addButton(tr("キャンセル"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("NewPuzzleCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);

  rows_->setValue(proposal.Rows);
  cols_->setValue(proposal.Cols);
  size_->setCurrentIndex(SizeIndexOf(proposal.Rows, proposal.Cols));
  for (int k = 0; k < level_->count(); ++k)
    if (Levels[k] == proposal.Level) level_->setCurrentIndex(k);
  connect(size_, &QComboBox::currentIndexChanged, this, [this] { ShowSizeChosen(); });
  for (QComboBox* list : {size_, level_}) new HeardList(list);
  ShowSizeChosen();
  size_->setFocus();
}

void NewPuzzleDialog::ShowSizeChosen() {
  const int k = size_->currentIndex();
  // A described size shows its sides; any size keeps the sides last typed.
  if (k >= 0 && k < BoardSizeCount) {
    rows_->setValue(BoardSizes[k].Rows);
    cols_->setValue(BoardSizes[k].Cols);
  }
  rows_->setEnabled(k == AnySizeIndex);
  cols_->setEnabled(k == AnySizeIndex);
}

NewPuzzleChoice NewPuzzleDialog::Choice() const {
  return {rows_->value(), cols_->value(), Levels[std::max(0, level_->currentIndex())]};
}

NewPuzzleChoice RememberedNewPuzzleChoice(const SettingsFile& settings) {
  NewPuzzleChoice choice;
  bool rowsRead = false, colsRead = false;
  const int rows = settings.Value(RowsKey).toInt(&rowsRead);
  const int cols = settings.Value(ColsKey).toInt(&colsRead);
  const auto fits = [](int side) { return side >= MinMadeSide && side <= MaxMadeSide; };
  if (rowsRead && colsRead && fits(rows) && fits(cols)) {
    choice.Rows = rows;
    choice.Cols = cols;
  }
  solve::Difficulty level;
  if (solve::LevelOfWord(settings.Value(LevelKey).toString().toStdString(), level)) choice.Level = level;
  return choice;
}

void RememberNewPuzzleChoice(SettingsFile& settings, const NewPuzzleChoice& choice) {
  settings.SetValue(RowsKey, choice.Rows);
  settings.SetValue(ColsKey, choice.Cols);
  settings.SetValue(LevelKey, QString::fromLatin1(solve::LevelWord(choice.Level)));
  settings.Write();
}

NewPuzzleChooser DialogNewPuzzleChooser(std::shared_ptr<SettingsFile> settings) {
  auto last = std::make_shared<NewPuzzleChoice>();
  return [settings, last](QWidget* parent) -> std::optional<NewPuzzleChoice> {
    NewPuzzleDialog dialog(parent, settings ? RememberedNewPuzzleChoice(*settings) : *last);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    *last = dialog.Choice();
    if (settings) RememberNewPuzzleChoice(*settings, *last);
    return *last;
  };
}

}  // namespace kabefuda
