// The play clock: start, pause, continue and the tick, driven by the fake's clock in days.
#include <gtest/gtest.h>

#include "files/FileBytes.h"
#include "files/Records.h"
#include "play/MoveRules.h"
#include "support/BoardFixture.h"
#include "support/DescribedTexts.h"

namespace kabefuda::testing {
namespace {

// Runs the play clock on a two-room board, with time supplied by the fake and moved only by the
// test. A start zeroes the bank and notes the clock, a tick derives the elapsed seconds from the
// bank plus the current run, a pause banks them, and a continue opens a new run on top. Results
// are read from the engine's view, side effects and their order from the fake's log. The
// formatting and the elapsed-time sum are first checked alone, without an engine.
const std::string StartOverLine = AskLine(StartOverQuestion);

// The width of four is a minimum: 599999 s still fits as 9999 minutes, while 600000 s widens to
// five digits instead of being cut. NoRecord is formatted like any other number.
TEST(FormatPlayTime, RightAlignsMinutesInFourAndSecondsInTwoWithBlanks) {
  const std::pair<int32_t, const char*> cases[] = {
      {0, "   0分 0秒"},    {5, "   0分 5秒"},    {75, "   1分15秒"},     {600, "  10分 0秒"},
      {3599, "  59分59秒"}, {599999, "9999分59秒"}, {600000, "10000分 0秒"}, {NoRecord, "60000分 0秒"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatPlayTime(seconds), text) << seconds << " s";
}

TEST(ElapsedSecondsAt, HeldBetweenZeroAndTheCeiling) {
  const struct {
    int32_t banked;
    double runSeconds;
    int32_t expected;
  } cases[] = {
      {0, 61, 61},
      {MaxPlaySeconds - 1, 1, MaxPlaySeconds},
      {MaxPlaySeconds, 1, MaxPlaySeconds},
      {2147483647, 1, MaxPlaySeconds},  // no wrap into a negative time
      {0, 1.0e12, MaxPlaySeconds},      // a clock years ahead
      {100, -3600, 100},                // a clock set back an hour counts the run as zero
  };
  for (const auto& c : cases) {
    ClockState clock;
    clock.StartTime = 45000.0;
    clock.BankedSeconds = c.banked;
    // The clock counts days, so seconds are divided by 86400. Added to day 45000 the sum is not
    // exact in a double: 61 s comes back only very near 61, yet must read as 61.
    EXPECT_EQ(ElapsedSecondsAt(clock, clock.StartTime + c.runSeconds / 86400.0), c.expected)
        << c.banked << " + " << c.runSeconds;
  }
}

class PlayClock : public PlayTest {
 protected:
  // Room A is 2 x 2 and room B 2 x 1, six cells without clues, so an all-yellow board solves it.
  void SetUp() override { Build({"AAB", "AAB"}); }
  // What the loader leaves after reading a saved game of the given seconds and two moves, with
  // the work unsaved or not.
  void LoadSavedGame(int32_t seconds, bool modified = false) {
    // Writes the state directly instead of playing the moves, so the log stays empty and tests can
    // compare it whole.
    GameState& s = Position();
    for (const Move move : {Move{mvTowardYellow, 1, 1}, Move{mvTowardGreen, 2, 2}}) {
      ASSERT_TRUE(ApplyMoveStep(s.board, move.Kind, move.Row, move.Col));
      // ApplyMoveStep is given only the board, so the history entry is added by hand; Undo is
      // offered on the strength of that history.
      s.history.Append(move);
    }
    s.clock.BankedSeconds = s.clock.ElapsedSeconds = seconds;
    s.EnabledCommands = MaskSavedGame;
    s.Modified = modified;
  }
};

TEST_F(PlayClock, StartBeginsANewRunAtZeroOnAWhiteBoard) {
  LoadSavedGame(600);

  ASSERT_EQ(e().Clock().StartGame().Kind, OutcomeKind::ClockStarted);

  // Comparing the whole log fixes the order too: board, zero time, timer, and the commands last.
  EXPECT_EQ(fx.Log, (std::vector<std::string>{"DrawBoard", "Time    0分 0秒", "Timer on",
                                              "Commands " + std::to_string(MaskRunning)}));
  EXPECT_EQ(Cells(), (Picture{"...", "..."}));
  EXPECT_EQ(e().View().board.WhiteCount, 6);
  EXPECT_EQ(e().View().history.MoveCount, 0);
  EXPECT_EQ(e().View().Mode, ProgramMode::Playing);
  EXPECT_EQ(e().View().clock.StartTime, fx.Clock);
  EXPECT_EQ(e().View().clock.BankedSeconds, 0);
  EXPECT_EQ(e().View().clock.ElapsedSeconds, 0);
  EXPECT_TRUE(e().View().clock.TimerEnabled);
  EXPECT_FALSE(e().View().IsCommandEnabled(Command::Undo));

  fx.AdvanceSeconds(3);
  e().Clock().TickClock();
  // The 600 s of the loaded game must be gone; a bank left over would give 603 here.
  EXPECT_EQ(e().View().clock.ElapsedSeconds, 3);
}

TEST_F(PlayClock, PauseAt65AndContinueCountsOnTo75) {
  ASSERT_EQ(e().Clock().StartGame().Kind, OutcomeKind::ClockStarted);
  fx.AdvanceSeconds(65);
  e().Clock().TickClock();
  EXPECT_EQ(fx.Log.back(), "Time    1分 5秒");

  e().Clock().PauseGame();
  EXPECT_EQ(e().View().Mode, ProgramMode::Idle);
  EXPECT_FALSE(e().View().clock.TimerEnabled);
  EXPECT_EQ(e().View().clock.BankedSeconds, 65);
  EXPECT_EQ(e().View().EnabledCommands, MaskPaused);

  fx.AdvanceSeconds(1000);  // a pause does not count
  // Continuing must take a new start time. With the old one the run would be 1075 s and the total
  // 65 + 1075 = 1140 instead of 75.
  e().Clock().ContinueGame();
  EXPECT_EQ(e().View().Mode, ProgramMode::Playing);
  EXPECT_TRUE(e().View().clock.TimerEnabled);
  fx.AdvanceSeconds(10);
  e().Clock().TickClock();

  EXPECT_EQ(e().View().clock.ElapsedSeconds, 75);
  EXPECT_EQ(fx.Log.back(), "Time    1分15秒");
}

TEST_F(PlayClock, SavedGameResumesAtItsSeconds) {
  LoadSavedGame(600);

  e().Clock().ContinueGame();
  fx.AdvanceSeconds(1);
  e().Clock().TickClock();

  EXPECT_EQ(e().View().clock.ElapsedSeconds, 601);
  EXPECT_EQ(fx.Log.back(), "Time   10分 1秒");
  // The moves of the saved game can be taken back once the clock runs.
  EXPECT_EQ(e().View().EnabledCommands, MaskRunning | CommandBit(Command::Undo));
}

// MaskRunning itself has no Undo; the bit is added only when the history holds a move.
TEST_F(PlayClock, ContinueWithoutMovesOffersNoUndo) {
  ASSERT_EQ(e().Clock().StartGame().Kind, OutcomeKind::ClockStarted);
  e().Clock().PauseGame();
  e().Clock().ContinueGame();
  EXPECT_EQ(e().View().EnabledCommands, MaskRunning);
}

TEST_F(PlayClock, PauseBanksTheLastTickAndDropsTheFractionSince) {
  ASSERT_EQ(e().Clock().StartGame().Kind, OutcomeKind::ClockStarted);
  fx.AdvanceSeconds(65.4);
  e().Clock().TickClock();
  fx.AdvanceSeconds(0.5);
  e().Clock().PauseGame();
  // The pause comes at 65.9 s, which would round to 66 if computed afresh. 65 shows that the value
  // of the last tick is banked.
  EXPECT_EQ(e().View().clock.BankedSeconds, 65);
}

TEST_F(PlayClock, StartWithUnsavedWorkAsksAndCancelChangesNothing) {
  LoadSavedGame(120, true);
  const Picture board = Cells();
  const uint16_t commands = e().View().EnabledCommands;
  fx.Answers = {false};

  EXPECT_EQ(e().Clock().StartGame().Kind, OutcomeKind::None);

  // The question is the sole log entry, so a cancel neither redraws the board nor touches the
  // timer or commands.
  EXPECT_EQ(fx.Log, (std::vector<std::string>{StartOverLine}));
  EXPECT_EQ(Cells(), board);
  EXPECT_EQ(e().View().history.MoveCount, 2);
  EXPECT_EQ(e().View().Mode, ProgramMode::Idle);
  EXPECT_EQ(e().View().clock.BankedSeconds, 120);
  EXPECT_FALSE(e().View().clock.TimerEnabled);
  EXPECT_EQ(e().View().EnabledCommands, commands);
  EXPECT_TRUE(e().View().Modified);
}

TEST_F(PlayClock, StartWithUnsavedWorkAndYesStartsAndKeepsItUnsaved) {
  LoadSavedGame(120, true);
  fx.Answers = {true};
  EXPECT_EQ(e().Clock().StartGame().Kind, OutcomeKind::ClockStarted);
  EXPECT_EQ(fx.Log.front(), StartOverLine);
  EXPECT_EQ(e().View().history.MoveCount, 0);
  // Agreeing to start over saves nothing, so the unsaved flag outlives the emptied history.
  EXPECT_TRUE(e().View().Modified);
}

TEST_F(PlayClock, StartWithoutUnsavedWorkDoesNotAsk) {
  EXPECT_EQ(e().Clock().StartGame().Kind, OutcomeKind::ClockStarted);
  EXPECT_FALSE(fx.HasPrefix("Ask"));
}

TEST_F(PlayClock, TickRoundsToTheNearestSecondAndAHalfToEven) {
  // Day 0 as the start keeps these fractions of a day exact, so the halves are true halves.
  fx.Clock = 0;
  ASSERT_EQ(e().Clock().StartGame().Kind, OutcomeKind::ClockStarted);
  const std::pair<double, int32_t> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {64.4, 64}, {64.6, 65}};
  for (const auto& [seconds, expected] : cases) {
    // Sets the clock outright rather than advancing it, so every case is measured from day 0 and
    // no error builds up between cases.
    fx.Clock = seconds / 86400.0;
    e().Clock().TickClock();
    EXPECT_EQ(e().View().clock.ElapsedSeconds, expected) << seconds << " s";
  }
}

TEST_F(PlayClock, AGameAtTheCeilingSolvedLaterRecordsNoNegativeTime) {
  // The ceiling is put in the bank and reached through ContinueGame, because StartGame would reset
  // it to zero.
  Position().clock.BankedSeconds = Position().clock.ElapsedSeconds = MaxPlaySeconds;
  e().Records().LoadRecords();
  e().Files().SetPuzzleName("Kabefuda001");
  e().Play().ApplyMove(mvTowardYellow, {1, 1});
  e().Clock().ContinueGame();
  fx.AdvanceSeconds(1);
  e().Clock().TickClock();
  EXPECT_EQ(e().View().clock.ElapsedSeconds, MaxPlaySeconds);
  EXPECT_EQ(fx.Log.back(), "Time " + FormatPlayTime(MaxPlaySeconds));
  // Solve: A A B / A A B with no clues: all yellow.
  for (auto [i, j] : {std::pair{1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}) e().Play().ApplyMove(mvTowardYellow, {i, j});
  ASSERT_TRUE(fx.HasPrefix("Message "));
  EXPECT_EQ(e().View().records.BestTime, MaxPlaySeconds);
  // A missing file becomes empty text, so the search below fails with a message instead of reading
  // an empty optional.
  const std::string records = ReadFileBytes(folder.File(RecordsFileName)).value_or("");
  EXPECT_NE(records.find(RecordLine("Kabefuda001", MaxPlaySeconds, "2026/12/15")), std::string::npos) << records;
  // Neither the puzzle name nor the date contains a hyphen, so one could come only from a negative
  // number.
  EXPECT_EQ(records.find('-'), std::string::npos);
}

TEST_F(PlayClock, ClockFollowsTheWallClockNotTheTicks) {
  ASSERT_EQ(e().Clock().StartGame().Kind, OutcomeKind::ClockStarted);
  fx.AdvanceSeconds(3600);  // no tick for an hour, or the system time moved
  e().Clock().TickClock();
  // A single tick yields the full hour, since each tick recomputes from the start time instead of
  // adding one second.
  EXPECT_EQ(e().View().clock.ElapsedSeconds, 3600);
  EXPECT_EQ(fx.Log.back(), "Time   60分 0秒");
}

}  // namespace
}  // namespace kabefuda::testing
