// A captioned group of radio buttons with an item index, as the program's selectors use it: the
// items fill their columns from top to bottom, ItemIndex -1 means no item is selected, and
// itemClicked is raised whenever the selection moves to another item from outside the program,
// however it was made: a click, the keyboard, or an assistive technology checking the item.
// Choosing the item already selected changes nothing and raises nothing; setting ItemIndex in
// code raises nothing either. An item takes the keyboard focus by Tab, never by a click. An item
// with an empty caption is shown but is no tab stop, and screen readers are not shown it.
#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace kabefuda {

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  // Precondition: columns >= 1.
  RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent = nullptr);

  int ItemIndex() const { return itemIndex_; }
  // -1, or any value outside the items, selects none.
  void SetItemIndex(int index);
  int Count() const { return static_cast<int>(buttons_.size()); }
  QRadioButton* Item(int index) const { return buttons_.value(index); }
  QStringList Items() const;
  int Columns() const { return columns_; }

 signals:
  void itemClicked(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Columns share the width equally while every caption fits its share; a column whose caption
  // would be cut (a longer translation) takes the width it needs, and the others share the rest.
  // Blank space at the end of a caption does not count.
  void GiveCutColumnsRoom();
  // An item's button was checked or unchecked.
  void FollowToggle(int index, bool checked);

  QList<QRadioButton*> buttons_;
  QButtonGroup* group_;
  int columns_;
  int itemIndex_ = -1;
  bool settingInCode_ = false;
};

}  // namespace kabefuda
