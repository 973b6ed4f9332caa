// The command state: the nine command buttons, the masks that enable them together, the mode of
// the program and the two kinds of file the open and save commands handle.
#pragma once

#include <cstdint>

namespace kabefuda {

// The nine command buttons; the value is the button's bit in a command mask.
enum class Command : int { Open, New, Save, Start, Undo, Pause, Continue, SaveAll, OpenAll };
inline constexpr int CommandCount = 9;
inline constexpr uint16_t CommandBit(Command c) { return static_cast<uint16_t>(1u << static_cast<int>(c)); }
inline constexpr uint16_t AllCommandBits = (1u << CommandCount) - 1;

// The command masks the program applies, one for each situation.
// Nothing started: open, new or start something.
inline constexpr uint16_t MaskIdle =
    CommandBit(Command::Open) | CommandBit(Command::New) | CommandBit(Command::Start) | CommandBit(Command::OpenAll);
// A saved game is loaded: it may also be continued.
inline constexpr uint16_t MaskSavedGame = MaskIdle | CommandBit(Command::Continue);
// The clock runs: only a pause (undo follows the history on its own).
inline constexpr uint16_t MaskRunning = CommandBit(Command::Pause);
// Paused: continue or save the game as well as the idle commands.
inline constexpr uint16_t MaskPaused = MaskIdle | CommandBit(Command::Continue) | CommandBit(Command::SaveAll);
// Solved: the game may be saved, not continued.
inline constexpr uint16_t MaskSolved = MaskIdle | CommandBit(Command::SaveAll);

// The values the program's files and documentation know these masks by.
static_assert(MaskIdle == 267 && MaskSavedGame == 331 && MaskRunning == 32 && MaskPaused == 459 &&
              MaskSolved == 395);

// What the board is being used for.
enum class ProgramMode : uint8_t {
  Idle = 0,     // nothing runs: before anything is chosen, a saved game opened, or paused
  Editing = 1,  // a problem is being drawn
  Playing = 2,  // the clock runs and moves are made
};

// The files the open and save commands handle: the problem's buttons handle problems, the
// game's buttons saved games. The values are the buttons' Tags.
enum class FileKind : int { Problem = 1, Game = 2 };

}  // namespace kabefuda
