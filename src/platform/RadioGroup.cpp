// The radio group of the program's selectors on Qt's own radio buttons, so that each item keeps
// its caption for keyboards and screen readers.
#include "platform/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace kabefuda {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), columns_(columns) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 0, 2, 2);
  grid->setHorizontalSpacing(0);
  grid->setVerticalSpacing(0);
  const int perColumn = (static_cast<int>(items.size()) + columns - 1) / columns;
  for (int k = 0; k < items.size(); ++k) {
    auto* button = new QRadioButton(items[k], this);
    // An item without a caption still needs a name a screen reader can say.
    button->setAccessibleName(items[k].isEmpty() ? QString::number(k) : items[k]);
    // Columns share the width equally, whatever their captions.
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
