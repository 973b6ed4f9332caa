// The program's font names render with the installed Japanese font once substitutions are
// registered.
#include "platform/Fonts.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include "support/WindowTestApp.h"

namespace kabefuda {
namespace {

// Checks that the program's font names, once registered as substitutes, pick the Japanese family
// and measure text exactly as it does. The fixture registers before each test, so the explicit
// call in the second test is a repeat.
class FontsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WindowTestApp();
    RegisterFontSubstitutions();
  }
};

TEST_F(FontsTest, ProgramFontNamesResolveToTheJapaneseFont) {
  const QString text = QStringLiteral("問題編集");
  QFont noto(JapaneseFontFamily);
  noto.setPixelSize(16);
  const int notoWidth = QFontMetrics(noto).horizontalAdvance(text);
  ASSERT_EQ(ProgramFontNames().size(), 3);
  for (const QString& name : ProgramFontNames()) {
    QFont font(name);
    font.setPixelSize(16);
    EXPECT_EQ(QFontInfo(font).family(), JapaneseFontFamily) << name.toStdString();
    // Equal width at the same pixel size shows that the glyph metrics agree too, not just the
    // reported family name.
    EXPECT_EQ(QFontMetrics(font).horizontalAdvance(text), notoWidth) << name.toStdString();
  }
}

TEST_F(FontsTest, RegisteringTwiceAddsNoRepeats) {
  RegisterFontSubstitutions();
  for (const QString& name : ProgramFontNames())
    EXPECT_EQ(QFont::substitutes(name).filter(JapaneseFontFamily, Qt::CaseInsensitive).size(), 1)
        << name.toStdString();
}

}  // namespace
}  // namespace kabefuda
