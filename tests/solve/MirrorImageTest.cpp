// The mirror image as a second solution: on boards that map onto themselves it is one of the
// solutions brute force finds and differs from the solution it mirrors; a board whose clues do
// not come back the same gives none.
#include "solve/MirrorImage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/PuzzleFixture.h"
#include "support/SolveFixture.h"

namespace kabefuda::testing {
namespace {

struct MirrorCase {
  const char* Name;
  std::vector<std::string> Picture;
  bool MapsOntoItself;
};

TEST(MirrorImageTest, TheImageIsAnotherSolutionExactlyOnBoardsThatMapOntoThemselves) {
  const MirrorCase cases[] = {
      {"left to right", {"   2   4", "+-+-+-+-+", "|1  |1  |", "+-+-+-+-+", "|       |", "+-+-+-+-+"}, true},
      {"clues differ", {"   2   4", "+-+-+-+-+", "|1  |0  |", "+-+-+-+-+", "|       |", "+-+-+-+-+"}, false},
      {"a quarter turn",
       {"   4   4", "+-+-+-+-+", "|1  |1  |", "+   +   +", "|   |   |", "+-+-+-+-+", "|1  |1  |", "+   +   +", "|   |   |",
        "+-+-+-+-+"},
       true},
      {"wider than tall, walls differ", {"   3   4", "+-+-+-+-+", "|   |   |", "+-+-+   +", "|   |   |", "+ + + + +", "|   |   |", "+-+-+-+-+"}, false},
  };
  for (const MirrorCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto board = BoardFromPicture(c.Picture);
    solve::Puzzle puzzle;
    std::string why;
    ASSERT_TRUE(solve::PuzzleFromBoard(*board, puzzle, why)) << why;
    const auto solutions = BruteForceSolutions(*board, 1000);
    ASSERT_GE(solutions.size(), 2u);
    int images = 0;
    for (const auto& green : solutions) {
      solve::Colouring solution(green.size()), image;
      for (size_t v = 0; v < green.size(); ++v) solution[v] = green[v] ? csGreen : csYellow;
      if (!solve::DifferentMirrorImage(puzzle, solution, image)) continue;
      ++images;
      EXPECT_NE(image, solution);
      std::vector<bool> imageGreen(image.size());
      for (size_t v = 0; v < image.size(); ++v) imageGreen[v] = image[v] == csGreen;
      EXPECT_NE(std::find(solutions.begin(), solutions.end(), imageGreen), solutions.end());
    }
    if (c.MapsOntoItself)
      EXPECT_GT(images, 0);
    else
      EXPECT_EQ(images, 0);
  }
}

}  // namespace
}  // namespace kabefuda::testing
