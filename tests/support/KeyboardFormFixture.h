// The real window driven by keys, as the platform sends them: a key to the control that has the
// keyboard's focus, and the board given the focus as Tab gives it, its cursor shown. The window is
// active from the start, as on a desktop. Needs Qt6::Test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "support/FormFixture.h"
#include "view/SpokenNotices.h"

namespace kabefuda::testing {

class KeyboardFormTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  void TearDown() override {
    ListenToSpokenNotices(nullptr);
    Listening() = nullptr;
    FormTest::TearDown();
  }

  // From now on every sentence said to a screen reader goes into said, in order.
  void ListenToWhatIsSaid() {
    Listening() = &said;
    ListenToSpokenNotices(&RecordHeard);
  }
  std::vector<SpokenNotice> said;

  // A key pressed and let go on the control that has the keyboard focus, as the platform sends it.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  }
  // The board takes the keyboard focus as Tab gives it (the focus order itself is tested with it).
  void FocusBoard() {
    image()->clearFocus();
    Key(Qt::Key_Tab);
    image()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(image()->hasFocus());
    ASSERT_TRUE(e().Interface().cursor.Shown);
  }

 private:
  // The listener is a plain function: it finds the test's list here.
  static std::vector<SpokenNotice>*& Listening() {
    static std::vector<SpokenNotice>* list = nullptr;
    return list;
  }
  static void RecordHeard(const SpokenNotice& notice) {
    if (Listening()) Listening()->push_back(notice);
  }
};

}  // namespace kabefuda::testing
