// Which commands are on offer: the described masks and what every added command follows, as one
// table of situations, then the same read from an engine taken through a game (undo following
// the history, redo the moves taken back, everything off while a text loads).
#include "engine/CommandAvailability.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/BoardFixture.h"
#include "support/PuzzleFixture.h"

namespace kabefuda {
namespace {

using Id = CommandId;

// The commands of the view, never off.
const std::set<Id> Always = {Id::LiveCheck, Id::Palette, Id::HelpWindow, Id::HelpText, Id::GoToBoard, Id::TellTimeAndCount,
                           Id::Quit};
// Offered whenever no text loads (the removal of a clue while the live check is off).
const std::set<Id> UnlessLoading = {Id::NewPuzzle, Id::Check, Id::Make, Id::Picture, Id::Print, Id::SaveAs, Id::RemoveClue,
                                    Id::NextClue};

// A set drops repeats, so groups that share a command can be joined without harm, and the order of
// the parts does not matter.
std::set<Id> Joined(std::initializer_list<std::set<Id>> parts) {
  std::set<Id> all;
  for (const auto& part : parts) all.insert(part.begin(), part.end());
  return all;
}

// Tries every id from 0 up to CommandIdCount and keeps those IsAvailable accepts. This relies on
// the ids being numbered without gaps from 0; a command outside that range would never be tried by
// the tables below.
std::set<Id> AvailableUnder(const CommandFacts& facts) {
  std::set<Id> available;
  for (int k = 0; k < CommandIdCount; ++k)
    if (IsAvailable(static_cast<Id>(k), facts)) available.insert(static_cast<Id>(k));
  return available;
}

// The set is taken by value, so erasing from it leaves shared constants such as UnlessLoading
// whole for the other rows.
std::set<Id> Without(std::set<Id> ids, Id id) {
  ids.erase(id);
  return ids;
}

// Gives the ids as numbers for failure messages, in ascending order since a set is sorted; ids 0
// and 3 give "0 3 ". The numbers are the positions in CommandId.
std::string Names(const std::set<Id>& ids) {
  std::string text;
  for (Id id : ids) text += std::to_string(static_cast<int>(id)) + " ";
  return text;
}

// Each row states the complete set on offer, not just the commands of interest. Facts without
// field names go by position: mask, loading, redo waiting, edit to undo, edit to redo, problem has
// a file, live check on, redundant clue kept, trial under way, trial at its start. A field added
// in the middle of CommandFacts would shift the meaning of these rows; those that need only a late
// field name it instead.
TEST(CommandAvailability, FollowsTheDescribedMasksAndTheRulesOfTheAddedCommands) {
  // The undo bit is in none of the fixed masks, so rows with moves in the history add it by hand.
  const uint16_t undo = CommandBit(Command::Undo);
  // The mask numbers build on each other. 331 is 267 plus 64, which brings Continue; 459 is 331
  // plus 128, which brings SaveAll; 395 is 459 without the 64, so a solved game can be saved but
  // not continued. With 32, Pause is the only one of the nine on offer, while Hint, ShowSolution
  // and BeginTrial follow from the clock running.
  const struct Case {
    const char* situation;
    CommandFacts facts;
    std::set<Id> available;
  } cases[] = {
      {"nothing started (267)", {MaskIdle, false, false},
       Joined({{Id::Open, Id::New, Id::Start, Id::OpenAll, Id::Library, Id::DayPuzzle}, UnlessLoading, Always})},
      {"a saved game loaded (331)", {MaskSavedGame, false, false},
       Joined({{Id::Open, Id::New, Id::Start, Id::Continue, Id::OpenAll, Id::Library, Id::DayPuzzle}, UnlessLoading, Always})},
      {"the clock runs (32)", {MaskRunning, false, false},
       Joined({{Id::Pause, Id::Hint, Id::ShowSolution, Id::BeginTrial}, UnlessLoading, Always})},
      {"the clock runs after moves", {MaskRunning | undo, false, false},
       Joined({{Id::Pause, Id::Undo, Id::Hint, Id::ShowSolution, Id::BeginTrial}, UnlessLoading, Always})},
      {"the clock runs, a move taken back", {MaskRunning | undo, false, true},
       Joined({{Id::Pause, Id::Undo, Id::Redo, Id::Hint, Id::ShowSolution, Id::BeginTrial}, UnlessLoading, Always})},
      {"the clock runs, a trial begun after moves", {MaskRunning | undo, false, false, false, false, false, false, false, true, true},
       Joined({{Id::Pause, Id::Hint, Id::ShowSolution, Id::KeepTrial, Id::UndoTrial}, UnlessLoading, Always})},
      {"the clock runs, a trial with moves", {MaskRunning | undo, false, false, false, false, false, false, false, true, false},
       Joined({{Id::Pause, Id::Undo, Id::Hint, Id::ShowSolution, Id::KeepTrial, Id::UndoTrial}, UnlessLoading, Always})},
      {"paused in a trial", {MaskPaused, false, false, false, false, false, false, false, true, false},
       Joined({{Id::Open, Id::New, Id::Start, Id::Continue, Id::SaveAll, Id::OpenAll, Id::Library, Id::DayPuzzle}, UnlessLoading, Always})},
      {"a trial's moves loading", {MaskRunning | undo, true, false, false, false, false, false, false, true, false}, Always},
      {"paused (459)", {MaskPaused, false, false},
       Joined({{Id::Open, Id::New, Id::Start, Id::Continue, Id::SaveAll, Id::OpenAll, Id::Library, Id::DayPuzzle}, UnlessLoading, Always})},
      {"solved (395)", {MaskSolved, false, false},
       Joined({{Id::Open, Id::New, Id::Start, Id::SaveAll, Id::OpenAll, Id::Library, Id::DayPuzzle}, UnlessLoading, Always})},
      {"solved by the solution shown, its moves to take back", {MaskSolved | undo, false, false},
       Joined({{Id::Open, Id::New, Id::Start, Id::Undo, Id::SaveAll, Id::OpenAll, Id::Library, Id::DayPuzzle}, UnlessLoading, Always})},
      {"editing, unsaved", {MaskIdle | CommandBit(Command::Save), false, false},
       Joined({{Id::Open, Id::New, Id::Save, Id::Start, Id::OpenAll, Id::Library, Id::DayPuzzle}, UnlessLoading, Always})},
      {"editing, an edit to take back", {MaskIdle | CommandBit(Command::Save), false, false, true, false},
       Joined({{Id::Open, Id::New, Id::Save, Id::Start, Id::OpenAll, Id::Library, Id::DayPuzzle, Id::UndoEdit}, UnlessLoading, Always})},
      {"editing, an edit taken back", {MaskIdle | CommandBit(Command::Save), false, false, false, true},
       Joined({{Id::Open, Id::New, Id::Save, Id::Start, Id::OpenAll, Id::Library, Id::DayPuzzle, Id::RedoEdit}, UnlessLoading, Always})},
      {"editing a problem that has its file", {MaskIdle, false, false, false, false, true},
       Joined({{Id::Open, Id::New, Id::Start, Id::OpenAll, Id::Library, Id::DayPuzzle, Id::SaveInPlace}, UnlessLoading, Always})},
      {"before the first board", {0, false, false}, Joined({UnlessLoading, Always})},
      // The live check on: the clue to remove is the one it found, and none before it has.
      {"editing, the live check looking", {MaskIdle, false, false, false, false, false, true, false},
       Without(Joined({{Id::Open, Id::New, Id::Start, Id::OpenAll, Id::Library, Id::DayPuzzle}, UnlessLoading, Always}), Id::RemoveClue)},
      {"editing, the live check found a clue not needed", {MaskIdle, false, false, false, false, false, true, true},
       Joined({{Id::Open, Id::New, Id::Start, Id::OpenAll, Id::Library, Id::DayPuzzle}, UnlessLoading, Always})},
      {"loading with the live check's clue", {AllCommandBits, true, true, true, true, true, true, true}, Always},
      {"a saved game loading", {MaskSavedGame, true, false}, Always},
      {"loading with every bit set", {AllCommandBits, true, true}, Always},
      {"loading with edits either way and a file", {AllCommandBits, true, true, true, true, true}, Always},
      // The steps through framed cells move the cursor only, whatever else is offered.
      {"the clock runs, a hint's cells framed", {.EnabledCommands = MaskRunning, .CellsFramed = true},
       Joined({{Id::Pause, Id::Hint, Id::ShowSolution, Id::BeginTrial, Id::NextFramedCell, Id::PreviousFramedCell}, UnlessLoading,
               Always})},
      {"editing, a check's cells framed", {.EnabledCommands = MaskIdle | CommandBit(Command::Save), .CellsFramed = true},
       Joined({{Id::Open, Id::New, Id::Save, Id::Start, Id::OpenAll, Id::Library, Id::DayPuzzle, Id::NextFramedCell,
                Id::PreviousFramedCell},
               UnlessLoading, Always})},
      {"cells framed while a text loads", {.EnabledCommands = MaskSavedGame, .Loading = true, .CellsFramed = true},
       Joined({{Id::NextFramedCell, Id::PreviousFramedCell}, Always})},
  };
  // Whole sets are compared, so a command offered by mistake fails the row just as a missing one
  // does. The message adds the ids actually found, to be held against the row's list.
  for (const Case& c : cases) EXPECT_EQ(AvailableUnder(c.facts), c.available) << c.situation << ": " << Names(AvailableUnder(c.facts));
}

// Ties the first CommandCount ids to the Command values with the same numbers. The casts between
// the two enums in this test hold only while that order is kept, so a new command has to be
// numbered after the nine.
TEST(CommandAvailability, TheNineAreTheBitsOfTheMaskInOrder) {
  for (int n = 0; n < CommandCount; ++n) {
    SCOPED_TRACE(n);
    // Stops the test at the first mismatch, because the two checks after it would then test the
    // bit of a different command.
    ASSERT_EQ(DescribedCommandOf(static_cast<Id>(n)), static_cast<Command>(n));
    // With no load, no trial and nothing else waiting, the command's own bit is enough to offer
    // it.
    EXPECT_TRUE(IsAvailable(static_cast<Id>(n), {CommandBit(static_cast<Command>(n)), false, false}));
    // The opposite case: all the other bits are set and the command is still off, so no
    // neighbouring bit can switch it on. The cast is needed because the bit operators widen to
    // int, and braces refuse to narrow that back to uint16_t.
    EXPECT_FALSE(IsAvailable(static_cast<Id>(n), {static_cast<uint16_t>(AllCommandBits & ~CommandBit(static_cast<Command>(n))), false, false}));
  }
  // The ids after the nine have no bit in the mask. They must give no described command rather
  // than one made from a number out of range.
  for (int k = CommandCount; k < CommandIdCount; ++k) EXPECT_EQ(DescribedCommandOf(static_cast<Id>(k)), std::nullopt) << k;
}

// Situations for the reasons: every mask the engine applies, with and without a load, and each
// added fact on its own and in the pairs that go together.
std::vector<CommandFacts> SituationsForReasons() {
  const uint16_t undo = CommandBit(Command::Undo);
  // Ten masks, each with and without a load, each in ten forms (nine variants and the framed
  // cells), give 10 x 2 x 10 = 200 situations. A mask the engine starts to apply belongs here too,
  // or its reasons go untested.
  const uint16_t masks[] = {0, MaskIdle, MaskSavedGame, MaskRunning, MaskRunning | undo, MaskPaused, MaskSolved,
                            MaskSolved | undo, MaskIdle | CommandBit(Command::Save), AllCommandBits};
  std::vector<CommandFacts> facts;
  for (uint16_t mask : masks)
    for (bool loading : {false, true}) {
      const CommandFacts plain{.EnabledCommands = mask, .Loading = loading};
      // All nine start as copies of the plain facts. Entry 0 is left unchanged, so each mask is
      // also tried with no added fact; a further variant needs a larger count here.
      std::vector<CommandFacts> variants(9, plain);
      variants[1].RedoWaits = true;
      variants[2].EditUndoWaits = true;
      variants[3].EditRedoWaits = true;
      variants[4].ProblemHasFile = true;
      variants[5].LiveCheckOn = true;
      // A redundant clue is set only together with the live check, since it is the live check that
      // finds it. Entry 5 covers the check still looking.
      variants[6].LiveCheckOn = variants[6].RedundantClueKept = true;
      variants[7].TrialUnderWay = true;
      // Being at the start of a trial has meaning only within a trial, so both are set. Entry 7 is
      // the trial that already has moves.
      variants[8].TrialUnderWay = variants[8].TrialAtStart = true;
      for (CommandFacts& v : variants) facts.push_back(v);
      facts.push_back({.EnabledCommands = mask, .Loading = loading, .CellsFramed = true});
    }
  return facts;
}

// Holds WhyUnavailable and IsAvailable to each other over all the situations, so a rule changed in
// one and not in the other shows up here. It does not say which reason is the right one, apart
// from Loading; the next test does that.
TEST(CommandAvailability, EveryCommandOffHasAReasonAndOnlyACommandOff) {
  for (const CommandFacts& facts : SituationsForReasons())
    for (int k = 0; k < CommandIdCount; ++k) {
      const Id id = static_cast<Id>(k);
      const Unavailability why = WhyUnavailable(id, facts);
      // Works both ways: a command on offer must give None, and a command that is off must give
      // some reason.
      EXPECT_EQ(why == Unavailability::None, IsAvailable(id, facts))
          << "command " << k << ", mask " << facts.EnabledCommands << (facts.Loading ? ", loading" : "");
      // A load stops every command it keeps off, and only a load is blamed on it.
      if (why != Unavailability::None && facts.Loading && id != Id::NextFramedCell && id != Id::PreviousFramedCell)
        EXPECT_EQ(why, Unavailability::Loading) << "command " << k;
      // Without a load, Loading must never be the answer, even for a command that is off for
      // several reasons at once.
      if (!facts.Loading) EXPECT_NE(why, Unavailability::Loading) << "command " << k << ", mask " << facts.EnabledCommands;
    }
}

// Picks out the one reason given where more than one could apply. Continue with an empty mask says
// NoBoard, not NothingToContinue, and SaveAll during a load with the clock running says Loading,
// not ClockRunning.
TEST(CommandAvailability, SaysWhatKeepsACommandOff) {
  using enum Unavailability;
  // Needed for the trial row: with this bit set there are moves from before the trial, so the
  // reason has to be TrialAtStart and not NothingToUndo.
  const uint16_t undo = CommandBit(Command::Undo);
  const CommandFacts running{.EnabledCommands = MaskRunning};
  const CommandFacts idle{.EnabledCommands = MaskIdle};
  const CommandFacts paused{.EnabledCommands = MaskPaused};
  // Differs from the paused mask only by the missing SaveAll. Hint therefore answers Paused in
  // both, but SaveAll answers NothingToSave here and None when paused.
  const CommandFacts savedGame{.EnabledCommands = MaskSavedGame};
  // The same facts as idle; the second name only makes the rows about the problem's own commands
  // easier to read.
  const CommandFacts editing{.EnabledCommands = MaskIdle};
  const struct Case {
    const char* situation;
    CommandFacts facts;
    Id id;
    Unavailability why;
  } cases[] = {
      {"保存 while the clock runs", running, Id::SaveAll, ClockRunning},
      {"開く while the clock runs", running, Id::OpenAll, ClockRunning},
      {"開始 while the clock runs", running, Id::Start, ClockRunning},
      {"the library while the clock runs", running, Id::Library, ClockRunning},
      {"続行 while the clock runs", running, Id::Continue, AlreadyRunning},
      {"一手戻る with no move yet", running, Id::Undo, NothingToUndo},
      {"一手戻る at the start of a trial", {.EnabledCommands = MaskRunning | undo, .TrialUnderWay = true, .TrialAtStart = true},
       Id::Undo, TrialAtStart},
      {"一手進む with nothing taken back", running, Id::Redo, NothingToRedo},
      {"仮置き開始 in a trial", {.EnabledCommands = MaskRunning, .TrialUnderWay = true}, Id::BeginTrial, TrialUnderWay},
      {"仮置きを確定 with no trial", running, Id::KeepTrial, NoTrial},
      {"仮置きを戻す with no trial", running, Id::UndoTrial, NoTrial},
      {"ヒント before 開始", idle, Id::Hint, NotStarted},
      {"中断 before 開始", idle, Id::Pause, NotStarted},
      {"一手戻る before 開始", idle, Id::Undo, NotStarted},
      {"答えを見る while paused", paused, Id::ShowSolution, Paused},
      {"一手進む while paused", paused, Id::Redo, Paused},
      {"ヒント with a saved game not continued", savedGame, Id::Hint, Paused},
      {"続行 with nothing to continue", idle, Id::Continue, NothingToContinue},
      {"the game's 保存 before any game", idle, Id::SaveAll, NothingToSave},
      {"the game's 保存 of a saved game just opened", savedGame, Id::SaveAll, NothingToSave},
      {"the problem's 保存 with no edit", editing, Id::Save, NothingToSave},
      {"上書き保存 with no file", editing, Id::SaveInPlace, NoFile},
      {"元に戻す with no edit", editing, Id::UndoEdit, NothingToUndo},
      {"やり直す with nothing taken back", editing, Id::RedoEdit, NothingToRedo},
      {"不要な数字を外す before the live check found one", {.EnabledCommands = MaskIdle, .LiveCheckOn = true}, Id::RemoveClue,
       NoClueFound},
      {"F3 with nothing framed", running, Id::NextFramedCell, NothingFramed},
      {"Shift+F3 with nothing framed while a text loads", {.EnabledCommands = MaskIdle, .Loading = true},
       Id::PreviousFramedCell, NothingFramed},
      {"検査 while a text loads", {.EnabledCommands = MaskIdle, .Loading = true}, Id::Check, Loading},
      {"保存 while a text loads, the clock running", {.EnabledCommands = MaskRunning, .Loading = true}, Id::SaveAll, Loading},
      {"開く before the first board", {}, Id::Open, NoBoard},
      {"続行 before the first board", {}, Id::Continue, NoBoard},
      {"ヘルプ while a text loads", {.EnabledCommands = MaskRunning, .Loading = true}, Id::HelpWindow, None},
      {"保存 while paused", paused, Id::SaveAll, None},
  };
  // The rows expecting None are commands on offer, which shows that no reason is made up for them.
  for (const Case& c : cases) EXPECT_EQ(WhyUnavailable(c.id, c.facts), c.why) << c.situation;
}

using CommandAvailabilityOfAnEngine = testing::PlayTest;

// One game taken step by step, each check depending on the calls before it, so the steps cannot be
// reordered. It tests that FactsOf picks up the engine's changes, where the tables above use facts
// written by hand.
TEST_F(CommandAvailabilityOfAnEngine, FollowsTheGameAsItIsPlayed) {
  Build({"AAB", "CCB"}, {{'A', 1}});
  // Reads the facts afresh on every call, so each check sees the engine as the last step left it.
  const auto available = [this](Id id) { return IsAvailable(id, FactsOf(e())); };
  ASSERT_EQ(e().Clock().StartGame().Kind, OutcomeKind::ClockStarted);
  EXPECT_TRUE(available(Id::Pause));
  EXPECT_TRUE(available(Id::Hint));
  EXPECT_FALSE(available(Id::Undo)) << "no move yet";
  e().Play().ApplyMove(mvTowardYellow, {1, 2});
  EXPECT_TRUE(available(Id::Undo));
  EXPECT_FALSE(available(Id::Redo));
  // The only move leaves the history and waits for redo, so the two commands change places.
  e().Play().Undo();
  EXPECT_FALSE(available(Id::Undo)) << "the history is empty again";
  EXPECT_TRUE(available(Id::Redo));
  e().Clock().PauseGame();
  EXPECT_FALSE(available(Id::Redo)) << "redo waits for the clock";
  EXPECT_FALSE(available(Id::Hint));
  EXPECT_TRUE(available(Id::Continue));
  // The move taken back outlives the pause: redo was off only because the clock stood still.
  e().Clock().ContinueGame();
  EXPECT_TRUE(available(Id::Redo));
  e().Play().Redo();
  EXPECT_TRUE(available(Id::Undo));
  EXPECT_FALSE(available(Id::Redo));

  EXPECT_FALSE(available(Id::NextFramedCell)) << "nothing framed";
  // The verdict is filled in by hand, so no solver has to run; two differing cells give FrameCheck
  // something to frame.
  solve::Verdict several;
  several.Kind = solve::VerdictKind::Several;
  several.Differences = {{1, 1}, {2, 3}};
  e().Judge().FrameCheck(several);
  EXPECT_TRUE(available(Id::NextFramedCell));
  EXPECT_TRUE(available(Id::PreviousFramedCell));
  e().Judge().ClearFrames();
  EXPECT_FALSE(available(Id::PreviousFramedCell));
}

TEST_F(CommandAvailabilityOfAnEngine, EveryCommandButTheViewsWaitsWhileATextLoads) {
  Build({"AAB", "CCB"}, {{'A', 1}});
  // Success here means the text was accepted, not that the board is ready. The engine stays in its
  // loading state until FinishLoading has run, and the checks in between depend on that.
  ASSERT_TRUE(e().Files().LoadPuzzleText(testing::Example3x3(), true));
  ASSERT_TRUE(e().IsLoading());
  EXPECT_EQ(AvailableUnder(FactsOf(e())), Always);
  testing::FinishLoading(e(), fx);
  EXPECT_TRUE(IsAvailable(Id::Continue, FactsOf(e()))) << "the saved game may be continued";
  EXPECT_TRUE(IsAvailable(Id::Check, FactsOf(e())));
}

}  // namespace
}  // namespace kabefuda
