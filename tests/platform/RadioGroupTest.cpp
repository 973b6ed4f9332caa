// The radio group of the selectors: a click is raised only when the user changes the selection,
// ItemIndex -1 leaves every item unchecked, and items fill their columns from top to bottom.
#include "platform/RadioGroup.h"

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QRadioButton>
#include <memory>
#include <vector>

#include "support/WindowTestApp.h"

namespace kabefuda {
namespace {

class RadioGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WindowTestApp();
    owned_ = std::make_unique<RadioGroup>(QStringLiteral("サイズ"), QStringList{"a", "b", "c", "d", "e"}, 2);
    QObject::connect(owned_.get(), &RadioGroup::itemClicked, [this](int index) { clicks.push_back(index); });
  }
  RadioGroup& group() { return *owned_; }
  int CheckedItems() {
    int checked = 0;
    for (int k = 0; k < group().Count(); ++k) checked += group().Item(k)->isChecked() ? 1 : 0;
    return checked;
  }

  std::vector<int> clicks;

 private:
  std::unique_ptr<RadioGroup> owned_;
};

TEST_F(RadioGroupTest, OnlyAChangeOfSelectionByTheUserIsAClick) {
  group().Item(2)->click();
  group().Item(2)->click();  // already selected: nothing
  group().Item(4)->click();
  EXPECT_EQ(clicks, (std::vector<int>{2, 4}));
  EXPECT_EQ(group().ItemIndex(), 4);

  group().SetItemIndex(1);  // set in code: no click
  EXPECT_EQ(clicks.size(), 2u);
  EXPECT_TRUE(group().Item(1)->isChecked());
  group().Item(1)->click();
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(RadioGroupTest, NoItemSelectedUnchecksAllAndMakesEveryChoiceAClick) {
  group().Item(3)->click();
  for (int none : {-1, 5, -7}) {
    group().SetItemIndex(3);
    group().SetItemIndex(none);
    EXPECT_EQ(group().ItemIndex(), -1) << none;
    EXPECT_EQ(CheckedItems(), 0) << none;
  }
  group().Item(3)->click();
  EXPECT_EQ(clicks, (std::vector<int>{3, 3}));
  EXPECT_EQ(CheckedItems(), 1);  // still one choice at a time
  group().Item(0)->click();
  EXPECT_EQ(CheckedItems(), 1);
}

TEST_F(RadioGroupTest, ItemsFillColumnsTopToBottom) {
  auto* grid = qobject_cast<QGridLayout*>(group().layout());
  ASSERT_NE(grid, nullptr);
  const int expected[][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}};  // 5 items, 2 columns: 3 per column
  for (int k = 0; k < group().Count(); ++k) {
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(group().Item(k)), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(row, expected[k][0]) << k;
    EXPECT_EQ(column, expected[k][1]) << k;
  }
  EXPECT_EQ(group().Items(), (QStringList{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(group().title(), QStringLiteral("サイズ"));
}

}  // namespace
}  // namespace kabefuda
