// The recovery copy of unsaved work, and bringing it back. While Modified is set the work on show
// is copied to the RecoveryKeeper: after every RecoveryEveryChanges changes, and at once on a pause
// or a new run. The copy goes when nothing is unsaved any more: the work was written to a file,
// replaced by a load, or given up (a new board, quitting). So a copy that is still there when the
// program starts belongs to a session that ended without closing: a crash, a kill, a power cut, or
// a signal to end (the window then copies the work once more, KeepRecoveryCopyForNextStart).
#include <filesystem>

#include "board/UserText.h"
#include "engine/Engine.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "files/Records.h"
#include "files/RecordsFolder.h"
#include "files/RecoveryCopy.h"

namespace kabefuda {

std::string Engine::RecoveryCopyOfWork() {
  RecoveryHeader header;
  header.Kind = state_.Mode == ProgramMode::Editing ? RecoveryKind::Problem : RecoveryKind::Game;
  header.Name = state_.PuzzleName;
  header.Folder = folder_;
  header.RecordsFile = state_.records.FilePath;
  header.FilterIndex = ui_.SaveFilterIndex;
  header.HintUsed = judging_.HintUsed() && header.Kind == RecoveryKind::Game;
  header.SolutionShown = judging_.SolutionShown() && header.Kind == RecoveryKind::Game;
  if (header.Kind == RecoveryKind::Problem) return RecoveryCopyText(header, ProblemTextOf(state_.board));
  // A running clock is read now; a stopped one shows what it banked.
  const int32_t seconds = state_.clock.TimerEnabled ? ElapsedSecondsAt(state_.clock, dialogue_.Now()) : state_.clock.ElapsedSeconds;
  return RecoveryCopyText(header, GameTextOf(state_.board, state_.history.Played(), seconds));
}

void Engine::NoteWorkChanged() {
  if (!recoveryKeeper_) return;
  if (!state_.Modified) {
    DiscardRecoveryCopy();
    return;
  }
  if (++changesSinceCopy_ >= RecoveryEveryChanges) WriteRecoveryCopy();
}

void Engine::NoteRecoveryCheckpoint() {
  if (!recoveryKeeper_) return;
  if (state_.Modified)
    WriteRecoveryCopy();
  else
    DiscardRecoveryCopy();
}

void Engine::DiscardRecoveryCopy() {
  changesSinceCopy_ = 0;
  if (recoveryKeeper_) recoveryKeeper_->RemoveCopy();
}

void Engine::WriteRecoveryCopy() {
  changesSinceCopy_ = 0;
  std::string error;
  const CopyWrite outcome = recoveryKeeper_->WriteCopy(RecoveryCopyOfWork(), error);
  if (outcome != CopyWrite::Pending) NoteRecoveryCopyWritten(outcome == CopyWrite::Written, error);
}

void Engine::NoteRecoveryCopyWritten(bool written, const std::string& error) {
  if (written) {
    copyFailureShown_ = false;
    return;
  }
  // Said once, not at every few moves, until a copy is written again.
  if (!copyFailureShown_) dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "復元用の控えを書けません: %1"), {{error}}});
  copyFailureShown_ = true;
}

void Engine::KeepRecoveryCopyForNextStart() {
  // While a text loads nothing is unsaved: the work before it was given up when the load began.
  if (!recoveryKeeper_ || IsLoading() || !state_.Modified) return;
  WriteRecoveryCopy();
}

bool Engine::RunRestoreRecoveryCopy(const RecoveryCopy& copy, std::function<void()> then) {
  const RecoveryHeader header = copy.Header;
  // The copy names its folder; one that no longer exists leaves the folder where it is. A relative
  // one is none the program writes: it would mean whatever folder the process happens to be in.
  const bool absolute = std::filesystem::path(header.Folder).is_absolute();
  std::error_code missing;
  if (absolute && std::filesystem::is_directory(header.Folder, missing)) folder_ = header.Folder;
  state_.ProblemText = copy.Puzzle->Lines;
  // The records of the copy's folder, read again there when the session had read them. Never the
  // file the copy names: a copy is a file anyone could have written, and its records file would be
  // written at the next record. Without one the book stays unread, as it was, and a record reads
  // the folder's first.
  state_.records = RecordBook{};
  if (!header.RecordsFile.empty() && absolute) {
    const std::string recordsFile =
        AbsolutePath(RecordsFolderOf(AbsolutePath(header.Folder), userDataFolder_) + "/" + RecordsFileName);
    if (auto bytes = ReadFileBytes(recordsFile)) {
      state_.records.MemoRecord = SplitLines(*bytes);
      state_.records.FilePath = recordsFile;
    }
  }
  InstallPuzzle(*copy.Puzzle, [this, header, then = std::move(then)] {
    SetPuzzleName(header.Name);
    ui_.SaveFilterIndex = header.FilterIndex;
    state_.Modified = true;
    // A game the player took a hint in sets no record, crash or not.
    judging_.SetHintUsed(header.HintUsed && header.Kind == RecoveryKind::Game);
    // A game whose solution was shown writes no answer file either.
    if (header.SolutionShown && header.Kind == RecoveryKind::Game) judging_.NoteSolutionShown();
    if (header.Kind == RecoveryKind::Game) {
      // Paused where it stood: continued, saved, or given up like any paused game.
      state_.Mode = ProgramMode::Idle;
      SetCommandState(MaskPaused);
    } else {
      state_.Mode = ProgramMode::Editing;
      SetCommandState(MaskIdle);
      SetCommandEnabled(Command::Save, true);
    }
    NoteRecoveryCheckpoint();
    if (then) then();
  });
  return true;
}

}  // namespace kabefuda
