// What the engine asks of its surroundings, in three parts: Repaints (board/Repaints.h), which the
// rules report through as well; Dialogue, everything that talks to the user: the outcomes of the
// commands and the questions, file dialogs, the command buttons, the clock display, the caption,
// the timer and the wall clock, the steps of a load; and BoardView, the little that the input
// reader and the frames ask of the board's view. The main window implements all three with one
// small object; tests record them.
//
// The engine calls these in a documented order and the order is behaviour: a cell is repainted at
// each step of a flood, the congratulation comes before the records are written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/Positions.h"
#include "board/Repaints.h"
#include "board/UserText.h"
#include "engine/Outcome.h"

namespace kabefuda {

class Dialogue {
 public:
  virtual ~Dialogue() = default;

  // What became of a command, as it happens (Outcome.h): its box, its beep, a refused move's cell
  // and rule, and whatever else tells the user what just happened.
  virtual void Report(const Outcome& outcome) = 0;
  // A warning box with Yes and Cancel; true only for Yes (Cancel or dismissing gives false). The
  // text may be shown in another language.
  virtual bool Ask(const UserText& question) = 0;

  // Bits 0..8 of the command buttons' enabled states (see Command).
  virtual void ShowCommands(uint16_t enabled) = 0;
  // Whether redo is on offer (Playing::CanRedo); it is none of the nine commands. Ignored unless
  // the surroundings offer redo.
  virtual void ShowRedoAvailable(bool /*on*/) {}
  // Loading a text, with the replay of a saved game, begins (true) or ends (false). Meanwhile the
  // window handles its events but offers no command; the engine refuses them as well.
  virtual void ShowLoading(bool underWay) = 0;
  // The clock's display and the window's caption, which may be shown in another language.
  virtual void ShowTime(const UserText& caption) = 0;
  virtual void ShowCaption(const UserText& caption) = 0;
  virtual void SetTimerEnabled(bool on) = 0;
  // The load under way has another step: PuzzleFiles::StepLoad is to run once, after the window has
  // handled what is pending (so that the board shows and each replayed move appears), and never
  // from within this call.
  virtual void RequestLoadStep() = 0;
  // The problem on show changed (a wall, a clue, a new board, a load of any kind), and the live
  // check's analysis of it went (ScreenState::Settled): the window may start another. Raised once
  // the change is whole and no load is under way. Nothing by default.
  virtual void ShowProblemChanged() {}

  // File dialogs, opening in folder (the folder of the file on show). The engine makes the chosen
  // file's folder the folder of the file on show. Empty when cancelled.
  virtual std::optional<std::string> ChooseFileToOpen(const std::string& folder) = 0;
  virtual std::optional<std::string> ChooseFileToSave(const std::string& proposedName, int filterIndex,
                                                      const std::string& folder) = 0;

  // Local date-time as a count of days (fractions are the time of day).
  virtual double Now() = 0;
  // Today's date as the system writes it in short form.
  virtual std::string ShortDateText() = 0;
};

// What the input reader (InputReader.h) and the frames of a check or a hint ask of the board's
// view, and nothing else does.
class BoardView {
 public:
  virtual ~BoardView() = default;

  // A Ctrl press begins a drag pan: the view follows the pointer (from where it was pressed) until
  // EndDragPan; the window pans the view before it reads the point of each movement.
  virtual void BeginDragPan() = 0;
  virtual void EndDragPan() = 0;
  // An arrow key: the view's centre moves by whole cells (left and up are negative); only the grid
  // is repainted until EndKeyPan repaints the whole board, and only after such a pan.
  virtual void PanByCells(int cols, int rows) = 0;
  virtual void EndKeyPan() = 0;
  // The cell under the pointer while playing, or none when the pointer is off the board.
  virtual void ShowCellPosition(std::optional<Cell> cell) = 0;
  // The floating clue picker offered for cell, over the pointer, with no item chosen.
  virtual void OfferCluePicker(Cell cell) = 0;
  // The same picker opened by a key on the cursor's cell: over that cell, ready for the keys
  // (arrows, Enter, Escape). By default as OfferCluePicker.
  virtual void OfferCluePickerAtCursor(Cell cell) { OfferCluePicker(cell); }
  // The cell cursor's frame on cell, or none: drawn on screen only, the view panned to keep the
  // cell in sight. Ignored by surroundings without a screen.
  virtual void ShowCursor(std::optional<Cell> /*cell*/) {}
  // The cells a check or a hint frames on the board (Judging.h), none when cells is empty.
  virtual void ShowFramedCells(const std::vector<Cell>& cells) = 0;
};

// All three in one, as the window and the tests' recording fake provide them.
class Effects : public Repaints, public Dialogue, public BoardView {};

}  // namespace kabefuda
