// Filling a text's template: one pass, so an argument is never read as a placeholder.
#include "board/UserText.h"

#include <gtest/gtest.h>

namespace kabefuda {
namespace {

TEST(SubstituteArgs, ReplacesEachPlaceholderOnceAndLeavesTheRestAlone) {
  struct Case {
    std::string Template;
    std::vector<std::string> Args;
    std::string Expected;
  };
  const Case cases[] = {
      {"ファイルを読めません: %1: %2", {"a.txt", "フォルダです"}, "ファイルを読めません: a.txt: フォルダです"},
      {"%2 before %1", {"one", "two"}, "two before one"},
      // An argument holding a placeholder stays as it is.
      {"%1 and %2", {"%2", "x"}, "%2 and x"},
      // Placeholders without an argument, %0, a lone % and a trailing % are text.
      {"%1 %3 %0 100% %", {"a"}, "a %3 %0 100% %"},
      {"%1%1", {"ab"}, "abab"},
      {"", {"a"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SubstituteArgs(c.Template, c.Args), c.Expected) << c.Template;
}

TEST(SourceTextOf, IsTheTemplateFilledWithTheArgumentsAsGiven) {
  const UserText text{"%1分%2秒", {{"   3"}, {" 5", true}}};
  EXPECT_EQ(SourceTextOf(text), "   3分 5秒");
}

}  // namespace
}  // namespace kabefuda
