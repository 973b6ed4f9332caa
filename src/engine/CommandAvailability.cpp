// The availability of every command (CommandAvailability.h).
#include "engine/CommandAvailability.h"

#include "engine/Engine.h"

namespace kabefuda {

std::optional<Command> DescribedCommandOf(CommandId id) {
  const int value = static_cast<int>(id);
  if (value < CommandCount) return static_cast<Command>(value);
  return std::nullopt;
}

CommandFacts FactsOf(const Engine& engine) {
  return {engine.View().EnabledCommands, engine.IsLoading(), engine.Play().CanRedo(), engine.Edit().CanUndoEdit(),
          engine.Edit().CanRedoEdit(), engine.Files().HasProblemFile(), engine.Judge().LiveCheckOn(),
          engine.Judge().KeptRedundantClue().has_value(), engine.Trial().IsUnderWay(), engine.Trial().IsAtItsStart(),
          !engine.Screen().Framed.empty()};
}

bool IsAvailable(CommandId id, const CommandFacts& facts) {
  const auto offered = [&facts](Command c) { return !facts.Loading && (facts.EnabledCommands & CommandBit(c)) != 0; };
  if (id == CommandId::Undo) return offered(Command::Undo) && !facts.TrialAtStart;
  if (const std::optional<Command> described = DescribedCommandOf(id)) return offered(*described);
  switch (id) {
    case CommandId::Redo: return !facts.Loading && facts.RedoWaits;
    case CommandId::UndoEdit: return !facts.Loading && facts.EditUndoWaits;
    case CommandId::RedoEdit: return !facts.Loading && facts.EditRedoWaits;
    case CommandId::SaveInPlace: return !facts.Loading && facts.ProblemHasFile;
    // While the live check is on, the clue it rings; before it has looked, none.
    case CommandId::RemoveClue: return !facts.Loading && (facts.RedundantClueKept || !facts.LiveCheckOn);
    // The cursor only moves: the board changes nothing.
    case CommandId::NextFramedCell:
    case CommandId::PreviousFramedCell: return facts.CellsFramed;
    // The described state offers a pause exactly while the clock runs.
    case CommandId::Hint:
    case CommandId::ShowSolution: return offered(Command::Pause);
    case CommandId::BeginTrial: return offered(Command::Pause) && !facts.TrialUnderWay;
    case CommandId::KeepTrial:
    case CommandId::UndoTrial: return offered(Command::Pause) && facts.TrialUnderWay;
    // A picture or a print of a board half loaded would show neither board.
    // What the library opens, 開く would open.
    case CommandId::Library:
    case CommandId::DayPuzzle: return offered(Command::OpenAll);
    // A problem is saved from the editor whatever the mask left of 保存 (a made problem played).
    case CommandId::SaveAs:
    case CommandId::NewPuzzle:
    case CommandId::Check:
    case CommandId::Make:
    case CommandId::NextClue:
    case CommandId::Picture:
    case CommandId::Print: return !facts.Loading;
    case CommandId::LiveCheck:
    case CommandId::Palette:
    case CommandId::HelpWindow:
    case CommandId::HelpText:
    case CommandId::GoToBoard:
    case CommandId::TellTimeAndCount:
    case CommandId::Quit: return true;
    default: break;  // the nine, answered above
  }
  return false;
}

namespace {

// Why a command that waits for the clock to run is off while it does not, or one that waits for
// it to stop is off while it runs: what the mask offers says which.
Unavailability WhyClockKeepsOff(const CommandFacts& facts) {
  const auto bit = [&facts](Command c) { return (facts.EnabledCommands & CommandBit(c)) != 0; };
  if (facts.EnabledCommands == 0) return Unavailability::NoBoard;
  if (bit(Command::Pause)) return Unavailability::ClockRunning;
  if (bit(Command::Continue)) return Unavailability::Paused;
  return Unavailability::NotStarted;
}

bool ClockRuns(const CommandFacts& facts) { return (facts.EnabledCommands & CommandBit(Command::Pause)) != 0; }

}  // namespace

Unavailability WhyUnavailable(CommandId id, const CommandFacts& facts) {
  if (IsAvailable(id, facts)) return Unavailability::None;
  // The only commands off that a load does not stop.
  if (id == CommandId::NextFramedCell || id == CommandId::PreviousFramedCell) return Unavailability::NothingFramed;
  if (facts.Loading) return Unavailability::Loading;
  const bool runs = ClockRuns(facts);
  switch (id) {
    // Offered while the clock runs, each with a condition of its own once it does.
    case CommandId::Undo:
      if (!runs && (facts.EnabledCommands & CommandBit(Command::Undo)) == 0) return WhyClockKeepsOff(facts);
      return facts.TrialAtStart ? Unavailability::TrialAtStart : Unavailability::NothingToUndo;
    case CommandId::Redo: return runs ? Unavailability::NothingToRedo : WhyClockKeepsOff(facts);
    case CommandId::Pause:
    case CommandId::Hint:
    case CommandId::ShowSolution: return WhyClockKeepsOff(facts);
    case CommandId::BeginTrial: return runs ? Unavailability::TrialUnderWay : WhyClockKeepsOff(facts);
    case CommandId::KeepTrial:
    case CommandId::UndoTrial: return runs ? Unavailability::NoTrial : WhyClockKeepsOff(facts);
    // Offered while the clock is stopped.
    case CommandId::Continue:
      if (runs) return Unavailability::AlreadyRunning;
      return facts.EnabledCommands == 0 ? Unavailability::NoBoard : Unavailability::NothingToContinue;
    case CommandId::Save:
    case CommandId::SaveAll:
      if (runs || facts.EnabledCommands == 0) return WhyClockKeepsOff(facts);
      return Unavailability::NothingToSave;
    case CommandId::Open:
    case CommandId::New:
    case CommandId::Start:
    case CommandId::OpenAll:
    case CommandId::Library:
    case CommandId::DayPuzzle: return WhyClockKeepsOff(facts);
    // Offered whatever the clock does.
    case CommandId::UndoEdit: return Unavailability::NothingToUndo;
    case CommandId::RedoEdit: return Unavailability::NothingToRedo;
    case CommandId::SaveInPlace: return Unavailability::NoFile;
    case CommandId::RemoveClue: return Unavailability::NoClueFound;
    default: break;  // off only while a text loads, answered above
  }
  return Unavailability::Loading;
}

}  // namespace kabefuda
