// The session's own housekeeping: the first board, the folder of the file on show, the command
// state and a board cleared for a new size.
#include "engine/Session.h"

#include <filesystem>

#include "files/FileBytes.h"

namespace kabefuda {

namespace {

// The board before the first one is loaded: 10 x 10 and empty.
std::unique_ptr<GameState> FirstGame() {
  auto game = std::make_unique<GameState>();
  game->board.Rows = 10;
  game->board.Cols = 10;
  game->board.ClearBoard();
  return game;
}

}  // namespace

Session::Session(const Surroundings& around, RecordsStore& records, std::string folder, StartPosition start)
    : around_(around),
      records_(records),
      game_(start.Game ? std::move(start.Game) : FirstGame()),
      screen_(start.Screen ? std::move(start.Screen) : std::make_unique<ScreenState>()),
      ui_(start.Interface),
      folder_(std::move(folder)) {}

void Session::MoveToFolderOf(const std::string& file) {
  folder_ = std::filesystem::path(AbsolutePath(file)).parent_path().string();
}

void Session::SetCommandState(uint16_t mask) {
  game_->EnabledCommands = mask & AllCommandBits;
  Window().ShowCommands(game_->EnabledCommands);
}

void Session::SetCommandEnabled(Command c, bool on) {
  GameState& game = *game_;
  const uint16_t before = game.EnabledCommands;
  game.EnabledCommands = on ? (game.EnabledCommands | CommandBit(c)) : (game.EnabledCommands & ~CommandBit(c));
  if (game.EnabledCommands != before) Window().ShowCommands(game.EnabledCommands);
}

void Session::ClearBoardForNewSize() {
  game_->board.ClearBoard();
  // Positions listed for the old board may lie on the new board's ring or beyond it.
  screen_->queue.Restart();
  // A trial is of the old board's cells.
  game_->trial = {};
  screen_->queue.Marks.ClearTrialMarks();
}

}  // namespace kabefuda
