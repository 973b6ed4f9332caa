// The narrow interface through which the rules reach the screen, the speaker, the clock and the
// file dialogs. The main window implements it; tests implement it with a recording fake.
//
// The rules call these in a documented order and the order is behaviour: a cell is repainted at
// each step of a flood, the congratulation comes before the records are written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kabefuda {

class Effects {
 public:
  virtual ~Effects() = default;

  // The board painter; (r, c) are doubled grid coordinates.
  virtual void DrawCell(int r, int c) = 0;
  virtual void DrawEdge(int r, int c) = 0;
  virtual void DrawGrid() = 0;
  virtual void DrawBoard() = 0;
  // Zoom to fit the current board size and centre it; repaints the board.
  virtual void FitView() = 0;

  virtual void Beep() = 0;
  // A plain modal box with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // A warning box with Yes and Cancel; true only for Yes (Cancel or dismissing gives false).
  virtual bool AskYesCancel(const std::string& text) = 0;
  // A failed file operation, reported the way the window reports errors.
  virtual void ShowError(const std::string& text) = 0;

  // Bits 0..8 of the command buttons' enabled states (see Command).
  virtual void ShowCommands(uint16_t enabled) = 0;
  virtual void ShowTime(const std::string& caption) = 0;
  virtual void ShowCaption(const std::string& caption) = 0;
  virtual void SetTimerEnabled(bool on) = 0;
  // Lets the window handle what is pending, so that a long load shows its progress.
  virtual void ProcessPendingEvents() = 0;

  // File dialogs. A chosen file also moves the current folder to the file's folder, since the
  // records file and the answer file are named relative to it. Empty when cancelled.
  virtual std::optional<std::string> ChooseFileToOpen() = 0;
  virtual std::optional<std::string> ChooseFileToSave(const std::string& proposedName, int filterIndex) = 0;

  // Local date-time as a count of days (fractions are the time of day).
  virtual double Now() = 0;
  // Today's date as the system writes it in short form.
  virtual std::string ShortDateText() = 0;
};

}  // namespace kabefuda
