// The engine's own: its services made on its session, and the quit question.
#include "engine/Engine.h"

#include "board/UserText.h"

namespace kabefuda {

namespace {

constexpr const char* MsgQuit = KABEFUDA_TRANSLATE_NOOP("Core", "終了していいですか");

}  // namespace

Engine::Engine(const Surroundings& around, std::string folder, StartPosition start)
    : session_(around, around.Records ? *around.Records : ownStore_, std::move(folder), std::move(start)),
      edit_(*this, session_),
      play_(*this, session_),
      clock_(*this, session_),
      files_(*this, session_),
      records_(*this, session_),
      judge_(*this, session_),
      recovery_(*this, session_),
      reveal_(*this, session_),
      trial_(*this, session_),
      input_(*this, session_) {}

Engine::~Engine() = default;

bool Engine::ConfirmQuit() {
  if (session_.Game().Modified && !session_.Window().Ask({MsgQuit, {}})) return false;
  // The program closes: a replay under way has nothing left to show.
  files_.StopReplay();
  // Whatever was unsaved has been given up.
  recovery_.DiscardRecoveryCopy();
  return true;
}

}  // namespace kabefuda
