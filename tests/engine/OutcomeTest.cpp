// Outcomes: what each command returns and reports, in order among the effects around it; and the
// records store the engine is given, asked only after the congratulation and only for what the
// solve counts for.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "files/FileBytes.h"
#include "files/Records.h"
#include "support/BoardFixture.h"
#include "support/FakeEffects.h"
#include "support/PuzzleFixture.h"
#include "support/TempFolder.h"
#include "support/DescribedTexts.h"

namespace kabefuda::testing {
namespace {

// Looked up in the log by its position, to compare when the box was shown with when the store was
// asked.
const std::string CongratulationLine = MessageLine(Congratulation);

// Says in the fake's log what it is asked, so that its calls show in order among the other
// effects; keeps no file.
class RecordingStore : public RecordsStore {
 public:
  // Keeps only a reference: the effects must outlive the store.
  explicit RecordingStore(FakeEffects& fx) : fx_(fx) {}
  // Empty means the call succeeds. A value set by a test is returned by every later call until it
  // is reset, even to a new engine, since the fixture keeps one store.
  std::optional<UserText> RecordFailure;
  std::optional<UserText> AnswerFailure;

  // Fills in only the path, from the folder asked about, and leaves the rest of the book as it
  // came.
  std::optional<UserText> ReadBook(const RecordsPlace& place, RecordBook& book) override {
    fx_.Log.push_back("Store reads " + place.PuzzleFolder);
    book.FilePath = place.PuzzleFolder + "/" + RecordsFileName;
    return std::nullopt;
  }
  // The book gets the new time even when RecordFailure is set, so a failure here stands for the
  // file not being written while the record in memory has changed. The date is left out of the log
  // line, which keeps that line the same on any day.
  std::optional<UserText> UpdateRecord(const RecordsPlace&, RecordBook& book, const std::string& name, int32_t seconds,
                                       const std::string& date) override {
    fx_.Log.push_back("Store records " + name + " " + std::to_string(seconds));
    SetRecord(book, name, seconds, date);
    return RecordFailure;
  }
  std::optional<UserText> WriteAnswerFile(const RecordsPlace&, const std::string& name, const std::string&) override {
    fx_.Log.push_back("Store answers " + name);
    return AnswerFailure;
  }

 private:
  FakeEffects& fx_;
};

// Reduces the outcomes to their kinds, so that a test can compare the whole sequence at once and
// then index into it knowing its length.
std::vector<OutcomeKind> KindsOf(const std::vector<Outcome>& outcomes) {
  std::vector<OutcomeKind> kinds;
  for (const Outcome& o : outcomes) kinds.push_back(o.Kind);
  return kinds;
}

// The order of the members matters: the store is built on the effects, and the engine is given
// both. Declared last, the engine is destroyed first, while what it points to still exists.
class OutcomeTest : public ::testing::Test {
 protected:
  TempFolder folder;
  FakeEffects fx;
  RecordingStore store{fx};
  std::unique_ptr<Engine> engine;

  // A game of Kabefuda001 (best time 100 s) after seconds on a 3 x 3 room numbered 4, whose one
  // solution has the corners green: all of it drawn but (1, 2), which toward yellow solves it.
  void Start(int32_t seconds) {
    // The game is put together in memory and handed to the engine as its start position, so no
    // file is opened and no loading steps need finishing.
    auto game = std::make_unique<GameState>();
    ASSERT_TRUE(BuildRoomsFromPicture(game->board, {"AAA", "AAA", "AAA"}, {{'A', 4}}));
    // The dot is cell (1, 2), counted from 1, the only cell left undecided. The four green corners
    // already make up the room's number 4.
    PaintCells(game->board, {"g.g", "yyy", "gyg"});
    game->PuzzleName = "Kabefuda001";
    game->records.FilePath = folder.File(RecordsFileName);
    // The record line and BestTime both say 100 and must be changed together: tests choose their
    // seconds on either side of that time.
    game->records.MemoRecord = {RecordLine("Kabefuda001", 100)};
    game->records.BestTime = 100;
    game->clock.ElapsedSeconds = seconds;
    game->Mode = ProgramMode::Playing;
    game->Modified = true;
    // The one fake serves as three of the surroundings, so their calls share a log with the
    // store's. A second Start in the same test replaces the engine but keeps the log, the outcomes
    // and the store's failures.
    engine = std::make_unique<Engine>(Surroundings{fx, fx, fx, &store}, folder.Path().string(),
                                      StartPosition{std::move(game)});
  }
  Outcome SolveByTheLastMove() { return engine->Play().ApplyMove(mvTowardYellow, {1, 2}); }
  int Line(const std::string& line) const { return fx.IndexOf(line); }
};

TEST_F(OutcomeTest, TheLastMoveIsAcceptedThenTheSolveIsReportedThenRecordedThenAnswered) {
  // One second under the best time of 100, so the solve is a record.
  Start(99);
  const Outcome made = SolveByTheLastMove();

  EXPECT_EQ(made.Kind, OutcomeKind::Accepted);
  EXPECT_EQ(made.At, (Cell{1, 2}));
  EXPECT_EQ(made.Colour, csYellow);
  ASSERT_EQ(KindsOf(fx.Outcomes), (std::vector<OutcomeKind>{OutcomeKind::Accepted, OutcomeKind::Solved}));
  EXPECT_EQ(fx.Outcomes[1].How, SolveKind::Record);
  EXPECT_EQ(fx.Outcomes[1].Box, OutcomeBox::Message);
  // A line missing from the log has index -1, which would pass as earlier than anything, so the
  // congratulation is checked to be there first. The two comparisons below fail by themselves if a
  // store line is missing, since -1 is never the greater.
  ASSERT_NE(Line(CongratulationLine), -1);
  EXPECT_LT(Line(CongratulationLine), Line("Store records Kabefuda001 99"));
  EXPECT_LT(Line("Store records Kabefuda001 99"), Line("Store answers Kabefuda001"));
  EXPECT_EQ(engine->View().records.BestTime, 99);
  EXPECT_FALSE(engine->View().Modified) << "the solved game is written whole in its answer";
}

// What a solve counts for decides what the store is asked: a record and its answer, an answer
// alone, or nothing.
TEST_F(OutcomeTest, HowASolveCountsDecidesWhatTheStoreIsAsked) {
  // What happens between the start and the last move; the two kinds of help cost the solve
  // different things.
  enum class Before { Nothing, Hint, SolutionShownAndTakenBack };
  // The first two rows differ by one second: 99 beats the best time of 100, while 100 only equals
  // it and so is neither recorded nor answered.
  const struct {
    const char* name;
    int32_t seconds;
    Before before;
    SolveKind how;
    const char* message;
    bool recorded, answered;
  } cases[] = {
      {"a better time", 99, Before::Nothing, SolveKind::Record, Congratulation, true, true},
      {"an equal time", 100, Before::Nothing, SolveKind::NoRecord, Congratulation, false, false},
      {"after a hint", 99, Before::Hint, SolveKind::AfterHint,
       CongratulationAfterHint, false, true},
      {"after the solution was shown", 99, Before::SolutionShownAndTakenBack, SolveKind::AfterSolutionShown,
       "全部のマスが決まりました．\n\n答えを見たので，記録も解答ファイルも残しません．", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The effects are shared by all the cases, so a store line left by an earlier case would
    // otherwise count for this one.
    fx.Log.clear();
    fx.Outcomes.clear();
    Start(c.seconds);
    if (c.before != Before::Nothing) {
      // Help takes three steps: the engine gives a job, the job is run to a verdict, and the
      // verdict goes back together with the same job.
      const JudgeJob job = engine->Judge().HintJob();
      const solve::Verdict verdict = job.Run({});
      if (c.before == Before::Hint) {
        ASSERT_TRUE(engine->Judge().HintFrom(job, verdict).has_value());
      } else {
        ASSERT_EQ(engine->Reveal().ShowSolutionFrom(job, verdict), SolutionShowing::Shown);
        // The reveal has coloured (1, 2) as well, so it must be taken back before the last move
        // can be made there. One undo is enough for all of it.
        ASSERT_EQ(engine->Play().Undo().Kind, OutcomeKind::Undone) << "the whole reveal taken back";
      }
    }
    // The help may have reported outcomes of its own, as an undo does, which would shift the
    // indexes used below. The log is not cleared, so a store call made during the help would be
    // noticed too.
    fx.Outcomes.clear();
    SolveByTheLastMove();
    ASSERT_EQ(KindsOf(fx.Outcomes), (std::vector<OutcomeKind>{OutcomeKind::Accepted, OutcomeKind::Solved}));
    EXPECT_EQ(fx.Outcomes[1].How, c.how);
    EXPECT_TRUE(fx.Has(std::string("Message ") + c.message));
    EXPECT_EQ(fx.HasPrefix("Store records"), c.recorded);
    EXPECT_EQ(fx.HasPrefix("Store answers"), c.answered);
  }
}

// A records file that cannot be written is said, and the solve's answer is written all the same:
// the two files are independent.
TEST_F(OutcomeTest, AStoresFailureIsSaidInAnErrorBoxAfterTheCongratulationAndTheAnswerFollows) {
  Start(99);
  // The text's %1 is replaced by its argument, giving the line looked for below: the message
  // followed by "disk full".
  store.RecordFailure = UserText{"記録ファイルに書き込めません: %1", {{"disk full"}}};
  SolveByTheLastMove();
  // The failed record adds one Error after Solved; the answer written afterwards adds no outcome.
  ASSERT_EQ(KindsOf(fx.Outcomes),
            (std::vector<OutcomeKind>{OutcomeKind::Accepted, OutcomeKind::Solved, OutcomeKind::Error}));
  EXPECT_EQ(fx.Outcomes.back().Box, OutcomeBox::Error);
  EXPECT_LT(Line(CongratulationLine), Line("Error 記録ファイルに書き込めません: disk full"));
  EXPECT_LT(Line("Error 記録ファイルに書き込めません: disk full"), Line("Store answers Kabefuda001"));
  EXPECT_FALSE(engine->View().Modified) << "the answer holds the solved game";

  // The second half turns the failure round: the record succeeds and the answer fails.
  // RecordFailure has to be reset because the store outlives the first engine.
  fx.Log.clear();
  Start(99);
  store.RecordFailure.reset();
  store.AnswerFailure = UserText{"ファイルに書き込めません: %1", {{"Kabefuda001_Kotae.txt: disk full"}}};
  SolveByTheLastMove();
  EXPECT_LT(Line("Store answers Kabefuda001"), Line("Error ファイルに書き込めません: Kabefuda001_Kotae.txt: disk full"));
  // Seen with the first half, this shows that the answer file alone decides whether the solved
  // game counts as saved; the record does not.
  EXPECT_TRUE(engine->View().Modified) << "an answer not written leaves the game unsaved";
}

TEST_F(OutcomeTest, MovesTakenBackAndMadeAgainSayTheirCellAndColourAndARefusalItsRule) {
  Start(0);
  // The steps run in order on one engine, each from the state the last one left. Cell (1, 1)
  // starts green, goes to white with the accepted move, back to green with the undo and to white
  // again with the redo. Moving or removing a row changes what the later ones should expect.
  const struct {
    const char* what;
    // Kept as a function so that the command runs in its turn in the loop, not while the table is
    // being built.
    std::function<Outcome()> command;
    OutcomeKind kind;
    std::optional<Cell> at;
    int8_t colour;
    MoveRefusal why;
  } steps[] = {
      {"a move on a green cell toward green", [&] { return engine->Play().ApplyMove(mvTowardGreen, {1, 1}); },
       OutcomeKind::Refused, Cell{1, 1}, csWhite, MoveRefusal::AlreadyGreen},
      {"nothing to take back", [&] { return engine->Play().Undo(); }, OutcomeKind::None, std::nullopt, csWhite,
       MoveRefusal::None},
      {"a move", [&] { return engine->Play().ApplyMove(mvTowardYellow, {1, 1}); }, OutcomeKind::Accepted, Cell{1, 1},
       csWhite, MoveRefusal::None},
      {"undo", [&] { return engine->Play().Undo(); }, OutcomeKind::Undone, Cell{1, 1}, csGreen, MoveRefusal::None},
      {"redo", [&] { return engine->Play().Redo(); }, OutcomeKind::Redone, Cell{1, 1}, csWhite, MoveRefusal::None},
      {"nothing to make again", [&] { return engine->Play().Redo(); }, OutcomeKind::None, std::nullopt, csWhite,
       MoveRefusal::None},
      {"the middle button", [&] { return engine->Play().RefuseMove({2, 2}); }, OutcomeKind::Refused, Cell{2, 2},
       csWhite, MoveRefusal::NotAMove},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    fx.Outcomes.clear();
    fx.Log.clear();
    const Outcome got = step.command();
    EXPECT_EQ(got.Kind, step.kind);
    EXPECT_EQ(got.At, step.at);
    // Colour is compared only where a cell was changed; in the other rows the csWhite is a mere
    // filler.
    if (step.kind != OutcomeKind::Refused && step.at) EXPECT_EQ(got.Colour, step.colour);
    EXPECT_EQ(got.Why, step.why);
    // Reported once, as returned; nothing reported when nothing happened.
    ASSERT_EQ(fx.Outcomes.size(), step.kind == OutcomeKind::None ? 0u : 1u);
    if (!fx.Outcomes.empty()) EXPECT_EQ(fx.Outcomes[0].At, got.At);
    // Checked both ways: a refusal beeps, and neither a change nor an empty undo or redo does.
    EXPECT_EQ(fx.Has("Beep"), step.kind == OutcomeKind::Refused);
  }
}

// The clock's commands, a save and a load report what became of them, with the file concerned.
TEST(Outcomes, ClockSaveAndLoadSayWhatBecameOfThem) {
  TempFolder folder;
  FakeEffects fx;
  Engine engine(fx, folder.Path().string());
  const std::string file = folder.File("Kabefuda3.txt");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(file, CrLfText(Example3x3()), error));

  engine.Files().OpenPuzzleFile(FileKind::Game, file);
  EXPECT_TRUE(fx.Outcomes.empty()) << "loaded only once its steps are done";
  // Opening only begins the load; this carries its steps to the end, and only then is Loaded
  // reported.
  FinishLoading(engine, fx);
  ASSERT_FALSE(fx.Outcomes.empty());
  EXPECT_EQ(fx.Outcomes.back().Kind, OutcomeKind::Loaded);
  EXPECT_EQ(fx.Outcomes.back().File, file);

  // Start, pause and continue come in the order a game allows, and each is compared both as
  // returned and as last reported.
  EXPECT_EQ(engine.Clock().StartGame().Kind, OutcomeKind::ClockStarted);
  EXPECT_EQ(fx.Outcomes.back().Kind, OutcomeKind::ClockStarted);
  EXPECT_EQ(engine.Clock().PauseGame().Kind, OutcomeKind::Paused);
  EXPECT_EQ(fx.Outcomes.back().Kind, OutcomeKind::Paused);
  EXPECT_EQ(engine.Clock().ContinueGame().Kind, OutcomeKind::Continued);
  EXPECT_EQ(fx.Outcomes.back().Kind, OutcomeKind::Continued);
  engine.Clock().PauseGame();

  // Counted after the last pause, whose own outcome would otherwise look like one from the
  // cancelled dialog.
  const size_t before = fx.Outcomes.size();
  // One choice for each of the three saves below, in order: a cancelled dialog, a file that can be
  // written, and a path in a folder that does not exist.
  fx.SaveChoices = {std::nullopt, folder.File("Kabefuda3_.txt"), std::string("/nonexistent-folder/Kabefuda3_.txt")};
  EXPECT_EQ(engine.Files().SavePuzzle(FileKind::Game).Kind, OutcomeKind::None);
  EXPECT_EQ(fx.Outcomes.size(), before) << "a cancelled dialog reports nothing";
  const Outcome saved = engine.Files().SavePuzzle(FileKind::Game);
  EXPECT_EQ(saved.Kind, OutcomeKind::Saved);
  EXPECT_EQ(saved.File, folder.File("Kabefuda3_.txt"));
  EXPECT_EQ(fx.Outcomes.back().File, saved.File);
  const Outcome failed = engine.Files().SavePuzzle(FileKind::Game);
  EXPECT_EQ(failed.Kind, OutcomeKind::Error);
  EXPECT_EQ(failed.Box, OutcomeBox::Error);
  EXPECT_EQ(fx.Outcomes.back().Kind, OutcomeKind::Error);

  // The first line announces 3 by 3 cells, but only the top border follows, so the text is
  // refused. A refusal is shown in a message box, unlike the failed save above, which gets an
  // error box.
  EXPECT_FALSE(engine.Files().LoadPuzzleText({"   3   3", "+---+"}, false));
  EXPECT_EQ(fx.Outcomes.back().Kind, OutcomeKind::FileRefused);
  EXPECT_EQ(fx.Outcomes.back().Box, OutcomeBox::Message);
  EXPECT_TRUE(fx.HasPrefix("Message ")) << "the refusal's message, in its box";
}

}  // namespace
}  // namespace kabefuda::testing
