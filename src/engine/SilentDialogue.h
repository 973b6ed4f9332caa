// A Dialogue (and BoardView) that says nothing, for using the engine without a window: fuzzing,
// benchmarks, tools. Questions are answered Yes, dialogs cancelled, the clock stands still, a load
// is run to its end by the caller (PuzzleFiles::FinishLoad). With board/Repaints.h's NoRepaints it
// is all the surroundings such an engine needs; its records go where the program keeps them:
//
//   NoRepaints repaints;
//   SilentDialogue dialogue;
//   Engine engine({repaints, dialogue, dialogue}, folder);  // the first folder of the file on show
#pragma once

#include "engine/Effects.h"

namespace kabefuda {

class SilentDialogue : public Dialogue, public BoardView {
 public:
  void Report(const Outcome&) override {}
  bool Ask(const UserText&) override { return true; }
  void ShowCommands(uint16_t) override {}
  void ShowLoading(bool) override {}
  void ShowTime(const UserText&) override {}
  void ShowCaption(const UserText&) override {}
  void SetTimerEnabled(bool) override {}
  void RequestLoadStep() override {}
  std::optional<std::string> ChooseFileToOpen(const std::string&) override { return std::nullopt; }
  std::optional<std::string> ChooseFileToSave(const std::string&, int, const std::string&) override {
    return std::nullopt;
  }
  double Now() override { return 0; }
  std::string ShortDateText() override { return "2026/12/15"; }

  void BeginDragPan() override {}
  void EndDragPan() override {}
  void PanByCells(int, int) override {}
  void EndKeyPan() override {}
  void ShowCellPosition(std::optional<Cell>) override {}
  void OfferCluePicker(Cell) override {}
  void ShowFramedCells(const std::vector<Cell>&) override {}
};

}  // namespace kabefuda
