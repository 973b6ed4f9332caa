// The engine's own housekeeping: the command state, the quit question and a board cleared for a
// new size.
#include "engine/Engine.h"

#include "board/UserText.h"

namespace kabefuda {

namespace {
constexpr const char* MsgQuit = KABEFUDA_TRANSLATE_NOOP("Core", "終了していいですか");
}  // namespace

Engine::Engine(Effects& effects) : Engine(effects, std::make_unique<GameState>()) {
  state_.board.Rows = 10;
  state_.board.Cols = 10;
  ClearBoardForNewSize();
}

Engine::Engine(Effects& effects, std::unique_ptr<GameState> start)
    : owned_(std::move(start)), state_(*owned_), repaints_(effects), dialogue_(effects) {}

Engine::~Engine() = default;

void Engine::SetCommandState(uint16_t mask) {
  state_.EnabledCommands = mask & AllCommandBits;
  dialogue_.ShowCommands(state_.EnabledCommands);
}

void Engine::SetCommandEnabled(Command c, bool on) {
  const uint16_t before = state_.EnabledCommands;
  state_.EnabledCommands = on ? (state_.EnabledCommands | CommandBit(c)) : (state_.EnabledCommands & ~CommandBit(c));
  if (state_.EnabledCommands != before) dialogue_.ShowCommands(state_.EnabledCommands);
}

bool Engine::ConfirmQuit() {
  if (state_.Modified && !dialogue_.AskYesCancel(MsgQuit)) return false;
  // The program closes: a replay under way has nothing left to show.
  StopReplay();
  // Whatever was unsaved has been given up.
  DiscardRecoveryCopy();
  return true;
}

void Engine::ClearBoardForNewSize() {
  state_.board.ClearBoard();
  // Positions listed for the old board may lie on the new board's ring or beyond it.
  state_.queue.Restart();
}

}  // namespace kabefuda
