// The session: what one engine holds for the life of the program, apart from what its services
// keep for their own work. The game (GameState.h: the board, the history and the moves to redo,
// the clock, the records book, the problem text, the puzzle's name, the mode, Modified and the
// command mask), what the interface keeps between events (InterfaceState.h), what the screen
// marks over the board (ScreenState.h), the folder of the file on show and the user's data
// folder; the surroundings it reports to; and the one gate that refuses a command while a text
// loads.
//
// The engine owns one session and hands it to each of its services (Engine.h). Nothing outside
// the engine changes it: the window, tools and tests read it through the engine's views.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "board/Repaints.h"
#include "engine/Commands.h"
#include "engine/Effects.h"
#include "engine/GameState.h"
#include "engine/InterfaceState.h"
#include "engine/RecordsStore.h"
#include "engine/ScreenState.h"

namespace kabefuda {

// A position no command reaches, set up by a test or a benchmark and taken over by a new engine
// as it is: the game (a drawn colouring, a full history), the marks on show, the interface.
// Nulls stand for the first board (an empty 10 x 10 board, idle, every command off, as the window
// shows before the first board is loaded) and for nothing marked. The game and the marks are
// large (fixed storage for the biggest board, history and mark queue), so they live on the heap.
struct StartPosition {
  StartPosition(std::unique_ptr<GameState> game = nullptr, std::unique_ptr<ScreenState> screen = nullptr,
                InterfaceState ui = {})
      : Game(std::move(game)), Screen(std::move(screen)), Interface(ui) {}
  std::unique_ptr<GameState> Game;
  std::unique_ptr<ScreenState> Screen;
  InterfaceState Interface;
};

// What an engine reports to and asks of: the repaints the rules ask for (board/Repaints.h),
// everything that talks to the user and the board's view (Effects.h), and the records store
// (RecordsStore.h; null: the engine's own FolderRecordsStore, the files as the program keeps them).
struct Surroundings {
  Repaints& Painter;
  Dialogue& Window;
  BoardView& Board;
  RecordsStore* Records = nullptr;
};

class Session {
 public:
  // folder is the first folder of the file on show (see Folder()); records is the store the
  // surroundings give, or else the engine's own.
  Session(const Surroundings& around, RecordsStore& records, std::string folder, StartPosition start);

  GameState& Game() { return *game_; }
  const GameState& Game() const { return *game_; }
  InterfaceState& Interface() { return ui_; }
  const InterfaceState& Interface() const { return ui_; }
  ScreenState& Screen() { return *screen_; }
  const ScreenState& Screen() const { return *screen_; }
  Repaints& Painter() { return around_.Painter; }
  Dialogue& Window() { return around_.Window; }
  BoardView& Viewer() { return around_.Board; }
  RecordsStore& Store() { return records_; }

  // The folder of the file on show, absolute: the folder the program was started in, until open
  // and save move it to the chosen file's folder, a file opened without the dialog to its folder,
  // and a restored copy to the copy's folder when that still exists. The records file and the
  // answer file are resolved against it, and the file dialogs open in it.
  const std::string& Folder() const { return folder_; }
  void SetFolder(std::string folder) { folder_ = std::move(folder); }
  // The folder holding file (made absolute) becomes the folder of the file on show.
  void MoveToFolderOf(const std::string& file);
  // The user's data folder (absolute), where the records and answers of a puzzle folder that
  // takes no new file go (files/RecordsFolder.h); empty when none is known.
  const std::string& UserDataFolder() const { return userDataFolder_; }
  void SetUserDataFolder(std::string folder) { userDataFolder_ = std::move(folder); }

  // The gate: while a text loads, a command that could change the board, the history, the mode or
  // the clock is refused here, and only here. A refused command that answers gives its default:
  // false for a question not asked or a load not begun. Each service's commands go through it.
  bool IsLoading() const { return loading_; }
  template <typename Service, typename Result, typename... Params, typename... Args>
  Result Obey(Service& service, Result (Service::*command)(Params...), Args&&... args) {
    if (IsLoading()) return Result();
    return (service.*command)(std::forward<Args>(args)...);
  }
  // A load begins (the board of its text is shown) or ends (its last step ran): the loading and
  // saving service (PuzzleFiles.h) says so.
  void SetLoading(bool underWay) { loading_ = underWay; }

  // The command state (Commands.h): a mask applied whole, bits above the nine commands dropped,
  // or one command on or off; the window is told whenever the mask changes.
  void SetCommandState(uint16_t mask);
  void SetCommandEnabled(Command c, bool on);

  // ClearBoard, and the mark queue and any trial with it: their positions belong to the old board.
  void ClearBoardForNewSize();

 private:
  Surroundings around_;
  RecordsStore& records_;
  std::unique_ptr<GameState> game_;
  std::unique_ptr<ScreenState> screen_;
  InterfaceState ui_;
  std::string folder_;
  std::string userDataFolder_;
  bool loading_ = false;
};

}  // namespace kabefuda
