// composer suggest and composer redundant on the command line: the one answer line (or lines) on
// standard output and nothing else, exit 1 with a reason when the problem has no such answer,
// exit 2 on a usage error or a file that is no problem. Run as a separate process.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>

#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "solve/RedundantClues.h"
#include "support/ComposerRun.h"
#include "support/PuzzleFixture.h"

namespace kabefuda {
namespace {

using testing::ComposerRun;
using testing::TempFolder;

ComposerRun RunComposer(const TempFolder& folder, const std::vector<std::string>& arguments) {
  return testing::RunComposerAt(KABEFUDA_COMPOSER, folder, arguments);
}

const std::string Problem = KABEFUDA_SOURCE_DIR "/puzzles/Kabefuda001.txt";
const char* const OpenRow = "   1   3\n+-----+\n|     |\n+-----+\n";      // four solutions
const char* const ZeroRow = "   1   3\n+-----+\n|0    |\n+-----+\n";      // one, and the clue is needed
const char* const ThreeRow = "   1   3\n+-----+\n|3    |\n+-----+\n";     // none
const char* const SplitSquare = "   2   2\n+-+-+\n|   |\n+ +-+\n|   |\n+-+-+\n";  // a room that is no rectangle

TEST(ComposerSuggest, PrintsTheRoomTheNumberAndTheCellsItSettles) {
  TempFolder folder;
  const ComposerRun run = RunComposer(folder, {"suggest", testing::WritePuzzleFile(folder, "open.txt", OpenRow)});
  EXPECT_EQ(run.Status, 0) << run.Err;
  // 0 (all yellow) or 2 (both ends green) settle the two open ends.
  EXPECT_TRUE(run.Out == "1 1 0 2\n" || run.Out == "1 1 2 2\n") << run.Out;
  EXPECT_EQ(run.Err, "");
}

TEST(ComposerRedundant, PrintsTheCluesThatCanGoOrNone) {
  TempFolder folder;
  const std::string zero = testing::WritePuzzleFile(folder, "zero.txt", ZeroRow);
  const ComposerRun none = RunComposer(folder, {"redundant", zero});
  EXPECT_EQ(none.Status, 0) << none.Err;
  EXPECT_EQ(none.Out, "none\n");
  EXPECT_EQ(none.Err, "");
  // A real problem: the lines are the library's list, in its order.
  const ComposerRun listed = RunComposer(folder, {"redundant", Problem});
  EXPECT_EQ(listed.Status, 0) << listed.Err;
  EXPECT_EQ(listed.Err, "");
  const std::unique_ptr<Board> board = testing::BoardFromPicture(SplitLines(ReadFileBytes(Problem).value_or("")));
  const solve::RedundantClues expected = solve::FindRedundantClues(*board);
  ASSERT_EQ(expected.Kind, solve::VerdictKind::Unique);
  std::ostringstream lines;
  for (const solve::ClueOnBoard& clue : expected.Removable)
    lines << clue.Room.Row << " " << clue.Room.Col << " " << clue.Number << "\n";
  EXPECT_EQ(listed.Out, expected.Removable.empty() ? "none\n" : lines.str());
}

TEST(ComposerAdvice, SaysWhyOnTheErrorStreamWhenThereIsNoAnswer) {
  TempFolder folder;
  const std::string open = testing::WritePuzzleFile(folder, "open.txt", OpenRow);
  const std::string zero = testing::WritePuzzleFile(folder, "zero.txt", ZeroRow);
  const std::string three = testing::WritePuzzleFile(folder, "three.txt", ThreeRow);
  const std::string split = testing::WritePuzzleFile(folder, "split.txt", SplitSquare);
  const std::string notes = testing::WritePuzzleFile(folder, "notes.txt", "a shopping list\n");
  const std::string missing = folder.File("missing.txt");
  struct Case {
    std::vector<std::string> Arguments;
    int Status;
    std::string Err;  // the start of what goes to standard error
  };
  const Case cases[] = {
      {{"suggest", zero}, 1, zero + ": the problem has one solution already\n"},
      {{"suggest", three}, 1, three + ": the problem has no solution\n"},
      {{"redundant", open}, 1, open + ": the problem has several solutions\n"},
      {{"redundant", three}, 1, three + ": the problem has no solution\n"},
      {{"suggest", split}, 2, split + ": a room is not a rectangle\n"},
      {{"redundant", split}, 2, split + ": a room is not a rectangle\n"},
      {{"suggest", notes}, 2, notes + ": not a puzzle text: "},
      {{"redundant", missing}, 2, missing + ": cannot read the file: " + std::strerror(ENOENT) + "\n"},
      {{"suggest"}, 2, "usage: "},
      {{"redundant", zero, open}, 2, "usage: "},
  };
  for (const Case& c : cases) {
    const ComposerRun run = RunComposer(folder, c.Arguments);
    const std::string shown = c.Arguments[0] + " " + (c.Arguments.size() > 1 ? c.Arguments[1] : "");
    EXPECT_EQ(run.Status, c.Status) << shown;
    EXPECT_EQ(run.Out, "") << shown;
    EXPECT_TRUE(run.Err.starts_with(c.Err)) << shown << ": " << run.Err;
  }
}

}  // namespace
}  // namespace kabefuda
