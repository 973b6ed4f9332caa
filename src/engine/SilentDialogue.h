// A Dialogue that says nothing, for using the engine without a window: fuzzing, benchmarks,
// tools. Questions are answered Yes, dialogs cancelled, the clock stands still, a load is run to
// its end by the caller (PuzzleFiles::FinishLoad). With board/Repaints.h's NoRepaints it is all the
// surroundings such an engine needs:
//
//   NoRepaints repaints;
//   SilentDialogue dialogue;
//   Engine engine(repaints, dialogue, CurrentFolder());  // files/RecordsFolder.h, read once at start
#pragma once

#include "engine/Effects.h"

namespace kabefuda {

class SilentDialogue : public Dialogue {
 public:
  void Beep() override {}
  void ShowMessage(const std::string&) override {}
  bool AskYesCancel(const std::string&) override { return true; }
  void ShowError(const std::string&) override {}
  void ShowCommands(uint16_t) override {}
  void ShowTime(const std::string&) override {}
  void ShowCaption(const std::string&) override {}
  void SetTimerEnabled(bool) override {}
  void RequestLoadStep() override {}
  void ShowLoading(bool) override {}
  void BeginDragPan() override {}
  void EndDragPan() override {}
  void PanByCells(int, int) override {}
  void EndKeyPan() override {}
  void ShowCellPosition(std::optional<Cell>) override {}
  void OfferCluePicker(Cell) override {}
  void ShowFramedCells(const std::vector<Cell>&) override {}
  std::optional<std::string> ChooseFileToOpen(const std::string&) override { return std::nullopt; }
  std::optional<std::string> ChooseFileToSave(const std::string&, int, const std::string&) override {
    return std::nullopt;
  }
  double Now() override { return 0; }
  std::string ShortDateText() override { return "2026/12/15"; }
};

}  // namespace kabefuda
