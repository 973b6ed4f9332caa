// The engine's effects on the main window: painting goes to the board panel, every outcome to the
// window's one place for them (Notices.h), questions and file dialogs to Dialogs, the clock and
// pending events to System, the command state to the command buttons, the clock text to PanelTime
// and the caption to the window's title; the pans, the cursor, the frames and the clue picker the
// board's view is asked for go to the board panel and the picker. While a text loads, the
// window's repaints are flushed once a frame of its screen (view/ScreenFrames.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Effects.h"

namespace kabefuda {

class Dialogs;
class MainWindow;
class ScreenFrames;
class System;

class WindowEffects : public Effects {
 public:
  WindowEffects(MainWindow& window, Dialogs& dialogs, System& system);

  // Repaints
  void DrawCell(int r, int c) override;
  void DrawEdge(int r, int c) override;
  void DrawGrid() override;
  void DrawBoard() override;
  void FitView() override;

  // Dialogue
  void Report(const Outcome& outcome) override;
  bool Ask(const UserText& question) override;
  void ShowCommands(uint16_t enabled) override;
  void ShowRedoAvailable(bool on) override;
  void ShowTime(const UserText& caption) override;
  void ShowCaption(const UserText& caption) override;
  void SetTimerEnabled(bool on) override;
  void RequestLoadStep() override;
  void ShowLoading(bool underWay) override;
  void ShowProblemChanged() override;
  std::optional<std::string> ChooseFileToOpen(const std::string& folder) override;
  std::optional<std::string> ChooseFileToSave(const std::string& proposedName, int filterIndex,
                                              const std::string& folder) override;
  double Now() override;
  std::string ShortDateText() override;

  // BoardView
  void BeginDragPan() override;
  void EndDragPan() override;
  void PanByCells(int cols, int rows) override;
  void EndKeyPan() override;
  void ShowCellPosition(std::optional<Cell> cell) override;
  void OfferCluePicker(Cell cell) override;
  void OfferCluePickerAtCursor(Cell cell) override;
  void ShowCursor(std::optional<Cell> cell) override;
  void ShowFramedCells(const std::vector<Cell>& cells) override;

 private:
  MainWindow& window_;
  Dialogs& dialogs_;
  System& system_;
  // Owned by the window, as a child of it.
  ScreenFrames* frames_;
};

}  // namespace kabefuda
