// The engine's own housekeeping: the command state, the quit question and a board cleared for a
// new size.
#include "engine/Engine.h"

#include "board/RoomBuilder.h"
#include "board/UserText.h"

namespace kabefuda {

namespace {
constexpr const char* MsgQuit = KABEFUDA_TRANSLATE_NOOP("Core", "終了していいですか");
}  // namespace

Engine::Engine(Effects& effects) : repaints_(effects), dialogue_(effects) {}

void Engine::SetCommandState(uint16_t mask) {
  EnabledCommands = mask & AllCommandBits;
  dialogue_.ShowCommands(EnabledCommands);
}

void Engine::SetCommandEnabled(Command c, bool on) {
  const uint16_t before = EnabledCommands;
  EnabledCommands = on ? (EnabledCommands | CommandBit(c)) : (EnabledCommands & ~CommandBit(c));
  if (EnabledCommands != before) dialogue_.ShowCommands(EnabledCommands);
}

bool Engine::ConfirmQuit() {
  if (Modified && !dialogue_.AskYesCancel(MsgQuit)) return false;
  // The program closes: a replay under way has nothing left to show.
  if (loading_) StopReplay();
  // Whatever was unsaved has been given up.
  DiscardRecoveryCopy();
  return true;
}

bool Engine::BuildRooms() {
  const RoomBuildResult result = BuildRoomsOf(board);
  if (!result.Ok) dialogue_.ShowMessage(result.Message);
  return result.Ok;
}

void Engine::ClearBoardForNewSize() {
  board.ClearBoard();
  // Positions listed for the old board may lie on the new board's ring or beyond it.
  queue.Restart();
}

}  // namespace kabefuda
