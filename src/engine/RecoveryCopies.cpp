// The recovery copy of unsaved work, and restoring it (RecoveryCopies.h).
#include "engine/RecoveryCopies.h"

#include <filesystem>

#include "board/UserText.h"
#include "engine/Engine.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "files/Records.h"
#include "files/RecordsFolder.h"
#include "files/RecoveryCopy.h"

namespace kabefuda {

RecoveryCopies::RecoveryCopies(Engine& engine, Session& session) : EngineService(engine, session) {}

std::string RecoveryCopies::RecoveryCopyOfWork() {
  const Judging& judging = engine_.Judge();
  RecoveryHeader header;
  header.Kind = game_.Mode == ProgramMode::Editing ? RecoveryKind::Problem : RecoveryKind::Game;
  header.Name = game_.PuzzleName;
  header.Folder = session_.Folder();
  header.RecordsFile = game_.records.FilePath;
  header.FilterIndex = session_.Interface().SaveFilterIndex;
  header.HintUsed = judging.HintUsed() && header.Kind == RecoveryKind::Game;
  header.SolutionShown = judging.SolutionShown() && header.Kind == RecoveryKind::Game;
  if (header.Kind == RecoveryKind::Problem) return RecoveryCopyText(header, ProblemTextOf(game_.board));
  // A running clock is read now; a stopped one shows what it banked.
  const int32_t seconds = game_.clock.TimerEnabled ? ElapsedSecondsAt(game_.clock, dialogue_.Now()) : game_.clock.ElapsedSeconds;
  return RecoveryCopyText(header, GameTextOf(game_.board, game_.history.Played(), seconds));
}

void RecoveryCopies::NoteWorkChanged() {
  if (!keeper_) return;
  if (!game_.Modified) {
    DiscardRecoveryCopy();
    return;
  }
  if (++changesSinceCopy_ >= RecoveryEveryChanges) WriteRecoveryCopy();
}

void RecoveryCopies::NoteRecoveryCheckpoint() {
  if (!keeper_) return;
  if (game_.Modified)
    WriteRecoveryCopy();
  else
    DiscardRecoveryCopy();
}

void RecoveryCopies::DiscardRecoveryCopy() {
  changesSinceCopy_ = 0;
  if (keeper_) keeper_->RemoveCopy();
}

void RecoveryCopies::WriteRecoveryCopy() {
  changesSinceCopy_ = 0;
  std::string error;
  const CopyWrite outcome = keeper_->WriteCopy(RecoveryCopyOfWork(), error);
  if (outcome != CopyWrite::Pending) NoteRecoveryCopyWritten(outcome == CopyWrite::Written, error);
}

void RecoveryCopies::NoteRecoveryCopyWritten(bool written, const std::string& error) {
  if (written) {
    copyFailureShown_ = false;
    return;
  }
  // Said once, not at every few moves, until a copy is written again.
  if (!copyFailureShown_)
    dialogue_.Report(Outcome::Failure({KABEFUDA_TRANSLATE_NOOP("Core", "復元用の控えを書けません: %1"), {{error}}}));
  copyFailureShown_ = true;
}

void RecoveryCopies::KeepRecoveryCopyForNextStart() {
  // While a text loads nothing is unsaved: the work before it was given up when the load began.
  if (!keeper_ || session_.IsLoading() || !game_.Modified) return;
  WriteRecoveryCopy();
}

bool RecoveryCopies::RunRestoreRecoveryCopy(const RecoveryCopy& copy, std::function<void()> then) {
  const RecoveryHeader header = copy.Header;
  // The copy names its folder; one that no longer exists leaves the folder where it is. A relative
  // one is none the program writes: it would mean whatever folder the process happens to be in.
  const bool absolute = std::filesystem::path(header.Folder).is_absolute();
  std::error_code missing;
  if (absolute && std::filesystem::is_directory(header.Folder, missing)) session_.SetFolder(header.Folder);
  game_.ProblemText = copy.Puzzle->Lines;
  // The records of the copy's folder, read again there when the session had read them. Never the
  // file the copy names: a copy is a file anyone could have written, and its records file would be
  // written at the next record. Without one the book stays unread, as it was, and a record reads
  // the folder's first.
  game_.records = RecordBook{};
  if (!header.RecordsFile.empty() && absolute) {
    const std::string recordsFile =
        AbsolutePath(RecordsFolderOf(AbsolutePath(header.Folder), session_.UserDataFolder()) + "/" + RecordsFileName);
    if (auto bytes = ReadFileBytes(recordsFile)) {
      game_.records.MemoRecord = SplitLines(*bytes);
      game_.records.FilePath = recordsFile;
    }
  }
  engine_.Files().InstallPuzzle(*copy.Puzzle, [this, header, then = std::move(then)] {
    engine_.Files().SetPuzzleName(header.Name);
    session_.Interface().SaveFilterIndex = header.FilterIndex;
    game_.Modified = true;
    Judging& judging = engine_.Judge();
    // A game the player took a hint in sets no record, crash or not.
    judging.SetHintUsed(header.HintUsed && header.Kind == RecoveryKind::Game);
    // A game whose solution was shown writes no answer file either.
    if (header.SolutionShown && header.Kind == RecoveryKind::Game) judging.NoteSolutionShown();
    if (header.Kind == RecoveryKind::Game) {
      // Paused where it stood: continued, saved, or given up like any paused game.
      game_.Mode = ProgramMode::Idle;
      session_.SetCommandState(MaskPaused);
    } else {
      game_.Mode = ProgramMode::Editing;
      session_.SetCommandState(MaskIdle);
      session_.SetCommandEnabled(Command::Save, true);
    }
    NoteRecoveryCheckpoint();
    if (then) then();
  });
  return true;
}

}  // namespace kabefuda
