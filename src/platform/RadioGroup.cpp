// The radio group of the program's selectors on Qt's own radio buttons, so that each item keeps
// its caption for keyboards and screen readers. An item without a caption (the clue picker fills
// its last column with three) keeps its place and look but means nothing: the keyboard passes it
// over and assistive technology is not shown it.
#include "platform/RadioGroup.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QGridLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace kabefuda {

namespace {

// The group as assistive technology sees it: a named grouping whose children are the controls in
// it, less the items without a caption.
class AccessibleRadioGroup : public QAccessibleWidget {
 public:
  explicit AccessibleRadioGroup(RadioGroup* group) : QAccessibleWidget(group, QAccessible::Grouping) {}

  QString text(QAccessible::Text t) const override {
    const QString own = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && own.isEmpty()) return static_cast<const RadioGroup*>(widget())->title();
    return own;
  }
  int childCount() const override { return static_cast<int>(Meaningful().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Meaningful();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child || !child->object() || !child->object()->isWidgetType()) return -1;
    return static_cast<int>(Meaningful().indexOf(static_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> Meaningful() const {
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (!child || child->isWindow()) continue;
      if (auto* item = qobject_cast<QRadioButton*>(child); item && item->text().isEmpty()) continue;
      children << child;
    }
    return children;
  }
};

QAccessibleInterface* RadioGroupAccessibility(const QString& className, QObject* object) {
  if (className == QLatin1String(RadioGroup::staticMetaObject.className()))
    if (auto* group = qobject_cast<RadioGroup*>(object)) return new AccessibleRadioGroup(group);
  return nullptr;
}

}  // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), columns_(columns) {
  static const bool accessibilityInstalled = (QAccessible::installFactory(RadioGroupAccessibility), true);
  (void)accessibilityInstalled;
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 0, 2, 2);
  grid->setHorizontalSpacing(0);
  grid->setVerticalSpacing(0);
  const int perColumn = (static_cast<int>(items.size()) + columns - 1) / columns;
  for (int k = 0; k < items.size(); ++k) {
    auto* button = new QRadioButton(items[k], this);
    // Tab reaches an item, a click does not: a click chooses it and leaves the keyboard focus
    // where it was, so that the arrows do not move within the group after a click.
    button->setFocusPolicy(items[k].isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    // Columns share the width equally (GiveCutColumnsRoom makes room for a caption that is cut).
    if (columns > 1) button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    group_->addButton(button, k);
    grid->addWidget(button, k % perColumn, k / perColumn);
    buttons_ << button;
  }
  for (int row = 0; row < perColumn; ++row) grid->setRowStretch(row, 1);
  for (int column = 0; column < columns; ++column) grid->setColumnStretch(column, 1);
  // Checked, not clicked: an item checked through the accessibility interface or the keyboard
  // raises no click, yet the selection has changed and the program must act on it.
  connect(group_, &QButtonGroup::idToggled, this, &RadioGroup::FollowToggle);
}

void RadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= Count()) index = -1;
  itemIndex_ = index;
  settingInCode_ = true;
  // An exclusive group keeps one button checked; it lets go only while it is not exclusive.
  group_->setExclusive(false);
  for (int k = 0; k < Count(); ++k) buttons_[k]->setChecked(k == index);
  group_->setExclusive(true);
  settingInCode_ = false;
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  GiveCutColumnsRoom();
}

void RadioGroup::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::FontChange) GiveCutColumnsRoom();
}

namespace {

// The width an item needs to show its caption whole: the room its indicator and the style's
// margins take beside the caption, and the caption's ink. Blank space at the end of a caption
// (the Japanese zero has an ideographic space after it) may be cut.
int NeededWidth(const QRadioButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const QRect contents = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
  const QString text = button->text();
  qsizetype end = text.size();
  while (end > 0 && text[end - 1].isSpace()) --end;
  const QRect ink = QFontMetrics(button->font()).boundingRect(text.left(end));
  return button->width() - contents.width() + ink.x() + ink.width();
}

}  // namespace

void RadioGroup::GiveCutColumnsRoom() {
  auto* grid = static_cast<QGridLayout*>(layout());
  if (columns_ <= 1 || !grid) return;
  const QMargins margins = grid->contentsMargins();
  const int share = (contentsRect().width() - margins.left() - margins.right()) / columns_;
  const int perColumn = (Count() + columns_ - 1) / columns_;
  bool changed = false;
  for (int column = 0; column < columns_; ++column) {
    int needed = 0;
    for (int k = column * perColumn; k < std::min(Count(), (column + 1) * perColumn); ++k)
      needed = std::max(needed, NeededWidth(buttons_[k]));
    const int minimum = needed > share ? needed : 0;
    if (grid->columnMinimumWidth(column) != minimum) {
      grid->setColumnMinimumWidth(column, minimum);
      changed = true;
    }
  }
  if (changed) grid->activate();
}

QStringList RadioGroup::Items() const {
  QStringList captions;
  for (const QRadioButton* button : buttons_) captions << button->text();
  return captions;
}

void RadioGroup::FollowToggle(int index, bool checked) {
  if (!checked || settingInCode_ || index == itemIndex_) return;
  itemIndex_ = index;
  emit itemClicked(index);
}

}  // namespace kabefuda
