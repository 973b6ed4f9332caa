// The play clock: start, pause, continue and the tick, driven by the fake's clock in days.
#include <gtest/gtest.h>

#include "support/BoardFixture.h"

namespace kabefuda::testing {
namespace {

const std::string StartOverQuestion = "Ask 保存してませんが，最初からやり直しますか ? ";

TEST(FormatPlayTime, RightAlignsMinutesInFourAndSecondsInTwoWithBlanks) {
  const std::pair<int32_t, const char*> cases[] = {
      {0, "   0分 0秒"},    {5, "   0分 5秒"},    {75, "   1分15秒"},     {600, "  10分 0秒"},
      {3599, "  59分59秒"}, {599999, "9999分59秒"}, {600000, "10000分 0秒"}, {NoRecord, "60000分 0秒"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatPlayTime(seconds), text) << seconds << " s";
}

class PlayClock : public PlayTest {
 protected:
  void SetUp() override { Build({"AAB", "AAB"}); }
  // What the loader leaves after reading a saved game of the given seconds and moves.
  void LoadSavedGame(int32_t seconds) {
    e.ApplyMove(mvTowardYellow, 1, 1);
    e.ApplyMove(mvTowardGreen, 2, 2);
    e.clock.BankedSeconds = e.clock.ElapsedSeconds = seconds;
    e.SetCommandState(MaskSavedGame);
    e.Modified = false;
    fx.Log.clear();
  }
};

TEST_F(PlayClock, StartBeginsANewRunAtZeroOnAWhiteBoard) {
  LoadSavedGame(600);

  ASSERT_TRUE(e.StartGame());

  EXPECT_EQ(fx.Log, (std::vector<std::string>{"DrawBoard", "Time    0分 0秒", "Timer on",
                                              "Commands " + std::to_string(MaskRunning)}));
  EXPECT_EQ(Cells(), (Picture{"...", "..."}));
  EXPECT_EQ(e.board.WhiteCount, 6);
  EXPECT_EQ(e.history.MoveCount, 0);
  EXPECT_EQ(e.Mode, ProgramMode::Playing);
  EXPECT_EQ(e.clock.StartTime, fx.Clock);
  EXPECT_EQ(e.clock.BankedSeconds, 0);
  EXPECT_EQ(e.clock.ElapsedSeconds, 0);
  EXPECT_TRUE(e.clock.TimerEnabled);
  EXPECT_FALSE(e.IsCommandEnabled(Command::Undo));

  fx.AdvanceSeconds(3);
  e.TickClock();
  EXPECT_EQ(e.clock.ElapsedSeconds, 3);
}

TEST_F(PlayClock, PauseAt65AndContinueCountsOnTo75) {
  ASSERT_TRUE(e.StartGame());
  fx.AdvanceSeconds(65);
  e.TickClock();
  EXPECT_EQ(fx.Log.back(), "Time    1分 5秒");

  e.PauseGame();
  EXPECT_EQ(e.Mode, ProgramMode::Idle);
  EXPECT_FALSE(e.clock.TimerEnabled);
  EXPECT_EQ(e.clock.BankedSeconds, 65);
  EXPECT_EQ(e.EnabledCommands, MaskPaused);

  fx.AdvanceSeconds(1000);  // a pause does not count
  e.ContinueGame();
  EXPECT_EQ(e.Mode, ProgramMode::Playing);
  EXPECT_TRUE(e.clock.TimerEnabled);
  fx.AdvanceSeconds(10);
  e.TickClock();

  EXPECT_EQ(e.clock.ElapsedSeconds, 75);
  EXPECT_EQ(fx.Log.back(), "Time    1分15秒");
}

TEST_F(PlayClock, SavedGameResumesAtItsSeconds) {
  LoadSavedGame(600);

  e.ContinueGame();
  fx.AdvanceSeconds(1);
  e.TickClock();

  EXPECT_EQ(e.clock.ElapsedSeconds, 601);
  EXPECT_EQ(fx.Log.back(), "Time   10分 1秒");
  // The moves of the saved game can be taken back once the clock runs.
  EXPECT_EQ(e.EnabledCommands, MaskRunning | CommandBit(Command::Undo));
}

TEST_F(PlayClock, ContinueWithoutMovesOffersNoUndo) {
  ASSERT_TRUE(e.StartGame());
  e.PauseGame();
  e.ContinueGame();
  EXPECT_EQ(e.EnabledCommands, MaskRunning);
}

TEST_F(PlayClock, PauseBanksTheLastTickAndDropsTheFractionSince) {
  ASSERT_TRUE(e.StartGame());
  fx.AdvanceSeconds(65.4);
  e.TickClock();
  fx.AdvanceSeconds(0.5);
  e.PauseGame();
  EXPECT_EQ(e.clock.BankedSeconds, 65);
}

TEST_F(PlayClock, StartWithUnsavedWorkAsksAndCancelChangesNothing) {
  LoadSavedGame(120);
  e.Modified = true;
  const Picture board = Cells();
  const uint16_t commands = e.EnabledCommands;
  fx.Answers = {false};

  EXPECT_FALSE(e.StartGame());

  EXPECT_EQ(fx.Log, (std::vector<std::string>{StartOverQuestion}));
  EXPECT_EQ(Cells(), board);
  EXPECT_EQ(e.history.MoveCount, 2);
  EXPECT_EQ(e.Mode, ProgramMode::Idle);
  EXPECT_EQ(e.clock.BankedSeconds, 120);
  EXPECT_FALSE(e.clock.TimerEnabled);
  EXPECT_EQ(e.EnabledCommands, commands);
  EXPECT_TRUE(e.Modified);
}

TEST_F(PlayClock, StartWithUnsavedWorkAndYesStartsAndKeepsItUnsaved) {
  LoadSavedGame(120);
  e.Modified = true;
  fx.Answers = {true};
  EXPECT_TRUE(e.StartGame());
  EXPECT_EQ(fx.Log.front(), StartOverQuestion);
  EXPECT_EQ(e.history.MoveCount, 0);
  EXPECT_TRUE(e.Modified);
}

TEST_F(PlayClock, StartWithoutUnsavedWorkDoesNotAsk) {
  EXPECT_TRUE(e.StartGame());
  EXPECT_FALSE(fx.HasPrefix("Ask"));
}

TEST_F(PlayClock, TickRoundsToTheNearestSecondAndAHalfToEven) {
  // Day 0 as the start keeps these fractions of a day exact, so the halves are true halves.
  fx.Clock = 0;
  ASSERT_TRUE(e.StartGame());
  const std::pair<double, int32_t> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {64.4, 64}, {64.6, 65}};
  for (const auto& [seconds, expected] : cases) {
    fx.Clock = seconds / 86400.0;
    e.TickClock();
    EXPECT_EQ(e.clock.ElapsedSeconds, expected) << seconds << " s";
  }
}

TEST_F(PlayClock, ClockFollowsTheWallClockNotTheTicks) {
  ASSERT_TRUE(e.StartGame());
  fx.AdvanceSeconds(3600);  // no tick for an hour, or the system time moved
  e.TickClock();
  EXPECT_EQ(e.clock.ElapsedSeconds, 3600);
  EXPECT_EQ(fx.Log.back(), "Time   60分 0秒");
}

}  // namespace
}  // namespace kabefuda::testing
