// Radix conversions, including the arguments no caller passes today.
#include <gtest/gtest.h>

#include <climits>

#include "board/RadixDigits.h"

namespace kabefuda {
namespace {

// A base outside 2 to 62 gives an empty text. INT_MIN is the hard case for the sign, since its
// magnitude 2147483648 does not fit in an int32_t.
TEST(IntToRadix, Table) {
  struct Case {
    int32_t value;
    int base;
    const char* text;
  } cases[] = {
      {0, 62, "0"},   {35, 62, "Z"},  {61, 62, "z"},      {62, 62, "10"},         {255, 16, "FF"},
      {5, 2, "101"},  {-5, 10, "-5"}, {INT_MIN, 16, "-80000000"}, {7, 1, ""}, {7, 0, ""},
      {7, 63, ""},    {INT_MAX, 62, "2LKcb1"},
  };
  for (const Case& c : cases) EXPECT_EQ(IntToRadix(c.value, c.base), c.text) << c.value << " base " << c.base;
  EXPECT_EQ(IntToRadix62(10), "A");
}

// Position is 0 when the whole text was read, otherwise the 1-based place of the character that
// stopped the scan, and Value holds the digits before it: "12A" in base 10 gives 12 and 3. An
// unusable base stops at 1.
TEST(RadixToIntPos, Table) {
  struct Case {
    const char* text;
    int base;
    int32_t value;
    int position;
  } cases[] = {
      {"A", 62, 10, 0},    {"a", 62, 36, 0},   {"10", 62, 62, 0},  {"", 10, 0, 0},
      {"1G", 16, 1, 2},    {"12A", 10, 12, 3}, {" 5", 10, 0, 1},   {"-5", 10, 0, 1},
      {"?", 62, 0, 1},     {"\xff", 62, 0, 1}, {"12", 1, 0, 1},    {"12", 99, 0, 1},
      {"2147483647", 10, 2147483647, 0},
      {"2147483648", 10, 214748364, 10},  // the digit that would overflow stops the scan
  };
  for (const Case& c : cases) {
    const RadixScan scan = RadixToIntPos(c.text, c.base);
    EXPECT_EQ(scan.Value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(scan.Position, c.position) << '"' << c.text << '"';
  }
  // Without a position, a bad digit looks the same as a real zero.
  EXPECT_EQ(RadixToInt62("?"), 0);
  EXPECT_EQ(RadixToInt("FF", 16), 255);
}

TEST(RadixDigits, RoundTripEveryClueValue) {
  for (int v = 0; v < 62; ++v) {
    const std::string digit = IntToRadix62(v);
    // An assertion that ends the test, because digit[0] is read below.
    ASSERT_EQ(digit.size(), 1u);
    EXPECT_EQ(RadixToInt62(digit), v);
    EXPECT_EQ(RadixDigitValue(static_cast<unsigned char>(digit[0])), v);
  }
}

}  // namespace
}  // namespace kabefuda
