// The nine command buttons are enabled by a mask, one bit per button; and the quit question.
#include "app/Engine.h"

namespace kabefuda {

namespace {
constexpr uint16_t CommandBits = (1u << CommandCount) - 1;
constexpr const char* MsgQuit = "終了していいですか";
}  // namespace

void Engine::SetCommandState(uint16_t mask) {
  EnabledCommands = mask & CommandBits;
  fx.ShowCommands(EnabledCommands);
}

void Engine::SetCommandEnabled(Command c, bool on) {
  const uint16_t before = EnabledCommands;
  EnabledCommands = on ? (EnabledCommands | CommandBit(c)) : (EnabledCommands & ~CommandBit(c));
  if (EnabledCommands != before) fx.ShowCommands(EnabledCommands);
}

bool Engine::ConfirmQuit() { return !Modified || fx.AskYesCancel(MsgQuit); }

}  // namespace kabefuda
