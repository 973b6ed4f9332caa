// The recovery copy of unsaved work, and bringing it back. While Modified is set the work on show
// is copied to the RecoveryKeeper (RecoveryKeeper.h): after every RecoveryEveryChanges changes,
// and at once on a pause or a new run. The copy goes when nothing is unsaved any more: the work
// was written to a file, replaced by a load, or given up (a new board, quitting). So a copy that
// is still there when the program starts belongs to a session that ended without closing: a
// crash, a kill, a power cut, or a signal to end (the window then copies the work once more,
// KeepRecoveryCopyForNextStart).
#pragma once

#include <functional>
#include <string>

#include "engine/RecoveryKeeper.h"
#include "engine/EngineService.h"
#include "engine/Session.h"

namespace kabefuda {

struct RecoveryCopy;

class RecoveryCopies : private EngineService {
 public:
  RecoveryCopies(Engine& engine, Session& session);

  // From now on unsaved work is copied to keeper (null: no copies). The keeper outlives the engine.
  void SetRecoveryKeeper(RecoveryKeeper* keeper) { keeper_ = keeper; }
  // The recovery copy of the work on show (files/RecoveryCopy.h): a problem while editing, else
  // the game with its moves and the clock's seconds.
  std::string RecoveryCopyOfWork();
  // What became of a copy the keeper wrote on its own (CopyWrite::Pending), in the order they were
  // handed over: a failure is said once, until a copy is written again.
  void NoteRecoveryCopyWritten(bool written, const std::string& error);
  // The program is ending without its quit question (a signal): unsaved work is copied now, to be
  // offered at the next start.
  void KeepRecoveryCopyForNextStart();

  // --- a command, through the gate ---
  // Installs a decoded copy as the work on show, still unsaved: a game paused where it stood, with
  // its name, moves and time, or a problem in editing. The copy's folder, when it is absolute and
  // still exists, becomes the folder of the file on show. then runs once the restored work has
  // loaded. False while a text loads.
  bool RestoreRecoveryCopy(const RecoveryCopy& copy, std::function<void()> then = {}) {
    return session_.Obey(*this, &RecoveryCopies::RunRestoreRecoveryCopy, copy, std::move(then));
  }

  // --- for the engine's other services ---
  // The work changed (a move, an undo, a redo, an edit): copied every RecoveryEveryChanges
  // changes while unsaved, the copy removed once nothing is unsaved.
  void NoteWorkChanged();
  // A pause, a new run, a new board: unsaved work is copied at once, or the copy removed.
  void NoteRecoveryCheckpoint();
  // The work was saved, replaced by a load or given up: its copy goes.
  void DiscardRecoveryCopy();

 private:
  bool RunRestoreRecoveryCopy(const RecoveryCopy& copy, std::function<void()> then);
  void WriteRecoveryCopy();

  RecoveryKeeper* keeper_ = nullptr;
  int changesSinceCopy_ = 0;
  bool copyFailureShown_ = false;
};

}  // namespace kabefuda
