// The engine's own housekeeping: the command state, the quit question and a board cleared for a
// new size.
#include "engine/Engine.h"

#include "board/UserText.h"

namespace kabefuda {

namespace {

constexpr const char* MsgQuit = KABEFUDA_TRANSLATE_NOOP("Core", "終了していいですか");

// The board before the first one is loaded: 10 x 10 and empty.
std::unique_ptr<GameState> FirstState() {
  auto state = std::make_unique<GameState>();
  state->board.Rows = 10;
  state->board.Cols = 10;
  state->board.ClearBoard();
  return state;
}

}  // namespace

Engine::Engine(Repaints& repaints, Dialogue& dialogue, std::string folder, StartPosition start)
    : owned_(start.Game ? std::move(start.Game) : FirstState()),
      state_(*owned_),
      ownedScreen_(start.Screen ? std::move(start.Screen) : std::make_unique<ScreenState>()),
      screen_(*ownedScreen_),
      ui_(start.Interface),
      repaints_(repaints),
      dialogue_(dialogue),
      folder_(std::move(folder)) {}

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
  screen_.queue.Restart();
}

}  // namespace kabefuda
