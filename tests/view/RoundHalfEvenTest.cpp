// RoundHalfEven against rint, its definition, over every eighth between -20000 and 20000 (halves
// and quarters on both sides of zero) and values near the ends of the int range: every world
// point drawn is placed by it, so one pixel off anywhere moves a line.
#include <gtest/gtest.h>

#include <cmath>

#include "view/PlotSurface.h"

namespace kabefuda {
namespace {

TEST(RoundHalfEven, AgreesWithRintEverywhereAPixelCanLie) {
  for (int k = -160000; k <= 160000; ++k) {
    const double value = k / 8.0;
    ASSERT_EQ(RoundHalfEven(value), static_cast<int>(std::rint(value))) << value;
  }
  for (const double value : {2147483646.5, -2147483647.5, 1e9 + 0.5, -1e9 - 0.5, 0.49999999999999994, -0.0})
    EXPECT_EQ(RoundHalfEven(value), static_cast<int>(std::rint(value))) << value;
}

}  // namespace
}  // namespace kabefuda
