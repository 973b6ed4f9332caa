// The recovery copy of unsaved work, and bringing it back. While Modified is set the work on show
// is copied to the RecoveryKeeper: after every RecoveryEveryChanges changes, and at once on a pause
// or a new run. The copy goes when nothing is unsaved any more: the work was written to a file,
// replaced by a load, or given up (a new board, quitting). So a copy that is still there when the
// program starts belongs to a session that ended without closing: a crash, a kill, a power cut.
#include <filesystem>

#include "board/UserText.h"
#include "engine/Engine.h"
#include "files/FileBytes.h"
#include "files/PuzzleText.h"
#include "files/RecoveryCopy.h"

namespace kabefuda {

std::string Engine::RecoveryCopyOfWork() {
  RecoveryHeader header;
  header.Kind = Mode == ProgramMode::Editing ? RecoveryKind::Problem : RecoveryKind::Game;
  header.Name = PuzzleName;
  std::error_code error;
  header.Folder = std::filesystem::current_path(error).string();
  header.RecordsFile = records.FilePath;
  header.FilterIndex = SaveFilterIndex;
  if (header.Kind == RecoveryKind::Problem) return RecoveryCopyText(header, ProblemTextOf(board));
  // A running clock is read now; a stopped one shows what it banked.
  const int32_t seconds = clock.TimerEnabled ? ElapsedSecondsAt(clock, dialogue_.Now()) : clock.ElapsedSeconds;
  return RecoveryCopyText(header, GameTextOf(board, history.Played(), seconds));
}

void Engine::NoteWorkChanged() {
  if (!recoveryKeeper_ || loading_) return;
  if (!Modified) {
    DiscardRecoveryCopy();
    return;
  }
  if (++changesSinceCopy_ >= RecoveryEveryChanges) WriteRecoveryCopy();
}

void Engine::NoteRecoveryCheckpoint() {
  if (!recoveryKeeper_ || loading_) return;
  if (Modified)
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
  if (recoveryKeeper_->WriteCopy(RecoveryCopyOfWork(), error)) {
    copyFailureShown_ = false;
    return;
  }
  // Said once, not at every few moves, until a copy is written again.
  if (!copyFailureShown_) dialogue_.ShowErrorText({KABEFUDA_TRANSLATE_NOOP("Core", "復元用の控えを書けません: %1"), {{error}}});
  copyFailureShown_ = true;
}

bool Engine::RestoreRecoveryCopy(const RecoveryCopy& copy) {
  if (loading_) return false;
  const RecoveryHeader& header = copy.Header;
  MemoMondai = copy.Puzzle->Lines;
  // The records file the session had read, read again where it was; without one the book stays
  // unread, as it was, and a record would read the current folder's first.
  records = RecordBook{};
  if (!header.RecordsFile.empty()) {
    if (auto bytes = ReadFileBytes(header.RecordsFile)) {
      records.MemoRecord = SplitLines(*bytes);
      records.FilePath = header.RecordsFile;
    }
  }
  InstallPuzzle(*copy.Puzzle);
  SetPuzzleName(header.Name);
  SaveFilterIndex = header.FilterIndex;
  Modified = true;
  if (header.Kind == RecoveryKind::Game) {
    // Paused where it stood: continued, saved, or given up like any paused game.
    Mode = ProgramMode::Idle;
    SetCommandState(MaskPaused);
  } else {
    Mode = ProgramMode::Editing;
    SetCommandState(MaskIdle);
    SetCommandEnabled(Command::Save, true);
  }
  NoteRecoveryCheckpoint();
  return true;
}

}  // namespace kabefuda
