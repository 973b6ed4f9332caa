// A recording stand-in for the window: every effect the rules ask for is appended to Log as a
// short line, in order, and every question is answered from a script. Nothing waits. Of the
// outcomes reported, a beep is logged as "Beep", a box as "Message <text>" or "Error <text>" (the
// text in its source language); every outcome is kept in Outcomes as well.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Effects.h"

namespace kabefuda::testing {

class FakeEffects : public Effects {
 public:
  std::vector<std::string> Log;
  std::deque<bool> Answers;  // AskYesCancel answers, Yes when empty
  std::deque<std::optional<std::string>> OpenChoices;
  std::deque<std::optional<std::string>> SaveChoices;
  // The folder each file dialog was opened in, in order; kept out of Log.
  std::vector<std::string> DialogFolders;
  double Clock = 45000.0;  // days; tests move it by hand
  std::string DateText = "2026/12/15";
  bool LogPainting = true;  // off for long runs that only care about the board
  // Every start (true) and end (false) of a replay, in order; kept out of Log.
  std::vector<bool> Loading;
  // Every change of whether redo is offered, in order; kept out of Log.
  std::vector<bool> RedoShown;
  // Every refused move with its reason, in order; kept out of Log.
  std::vector<std::pair<Cell, MoveRefusal>> Refusals;
  // Every outcome reported, in order.
  std::vector<Outcome> Outcomes;
  // Called each time the window would handle its events between two steps of a load (see
  // FinishLoading): what a user does meanwhile.
  std::function<void()> OnPendingEvents;
  // Steps of a load the engine has asked for and FinishLoading has not run yet.
  int LoadStepsAsked = 0;

  void DrawCell(int r, int c) override { Paint("DrawCell " + std::to_string(r) + " " + std::to_string(c)); }
  void DrawEdge(int r, int c) override { Paint("DrawEdge " + std::to_string(r) + " " + std::to_string(c)); }
  void DrawGrid() override { Paint("DrawGrid"); }
  void DrawBoard() override { Paint("DrawBoard"); }
  void FitView() override { Paint("FitView"); }
  void Report(const Outcome& outcome) override {
    Outcomes.push_back(outcome);
    if (outcome.Kind == OutcomeKind::Refused) {
      Log.push_back("Beep");
      if (outcome.At) Refusals.emplace_back(*outcome.At, outcome.Why);
    }
    if (outcome.Box == OutcomeBox::Message) Log.push_back("Message " + SourceTextOf(outcome.Text));
    if (outcome.Box == OutcomeBox::Error) Log.push_back("Error " + SourceTextOf(outcome.Text));
  }
  bool Ask(const UserText& question) override {
    Log.push_back("Ask " + SourceTextOf(question));
    if (Answers.empty()) return true;
    const bool yes = Answers.front();
    Answers.pop_front();
    return yes;
  }
  void ShowCommands(uint16_t enabled) override { Log.push_back("Commands " + std::to_string(enabled)); }
  void ShowTime(const UserText& caption) override { Log.push_back("Time " + SourceTextOf(caption)); }
  void ShowCaption(const UserText& caption) override { Log.push_back("Caption " + SourceTextOf(caption)); }
  void SetTimerEnabled(bool on) override { Log.push_back(on ? "Timer on" : "Timer off"); }
  void RequestLoadStep() override { ++LoadStepsAsked; }
  // The window handling its events: logged as "Events", then OnPendingEvents.
  void HandleEvents() {
    Log.push_back("Events");
    if (OnPendingEvents) OnPendingEvents();
  }
  void ShowLoading(bool underWay) override { Loading.push_back(underWay); }
  void ShowRedoAvailable(bool on) override { RedoShown.push_back(on); }
  void BeginDragPan() override { Log.push_back("DragPan begins"); }
  void EndDragPan() override { Log.push_back("DragPan ends"); }
  void PanByCells(int cols, int rows) override {
    Log.push_back("PanByCells " + std::to_string(cols) + " " + std::to_string(rows));
  }
  void EndKeyPan() override { Log.push_back("KeyPan ends"); }
  void ShowCellPosition(std::optional<Cell> cell) override {
    Log.push_back(cell ? "CellPosition " + std::to_string(cell->Row) + " " + std::to_string(cell->Col) : "CellPosition none");
  }
  void OfferCluePicker(Cell cell) override {
    Log.push_back("CluePicker " + std::to_string(cell.Row) + " " + std::to_string(cell.Col));
  }
  void OfferCluePickerAtCursor(Cell cell) override {
    Log.push_back("CluePicker at cursor " + std::to_string(cell.Row) + " " + std::to_string(cell.Col));
  }
  void ShowCursor(std::optional<Cell> cell) override {
    Log.push_back(cell ? "Cursor " + std::to_string(cell->Row) + " " + std::to_string(cell->Col) : "Cursor none");
  }
  void ShowFramedCells(const std::vector<Cell>& cells) override {
    std::string line = "Framed";
    for (const Cell& cell : cells) line += " " + std::to_string(cell.Row) + "," + std::to_string(cell.Col);
    Log.push_back(line);
  }
  std::optional<std::string> ChooseFileToOpen(const std::string& folder) override {
    Log.push_back("OpenDialog");
    DialogFolders.push_back(folder);
    return Next(OpenChoices);
  }
  std::optional<std::string> ChooseFileToSave(const std::string& proposedName, int filterIndex,
                                              const std::string& folder) override {
    Log.push_back("SaveDialog " + proposedName + " " + std::to_string(filterIndex));
    DialogFolders.push_back(folder);
    return Next(SaveChoices);
  }
  double Now() override { return Clock; }
  std::string ShortDateText() override { return DateText; }

  void AdvanceSeconds(double seconds) { Clock += seconds / 86400.0; }
  // How many log lines equal line, and whether any starts with prefix.
  int Count(const std::string& line) const { return static_cast<int>(std::count(Log.begin(), Log.end(), line)); }
  bool Has(const std::string& line) const { return Count(line) > 0; }
  bool HasPrefix(const std::string& prefix) const {
    return std::any_of(Log.begin(), Log.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
  }
  // Index of the first line equal to line, or -1.
  int IndexOf(const std::string& line) const {
    auto it = std::find(Log.begin(), Log.end(), line);
    return it == Log.end() ? -1 : static_cast<int>(it - Log.begin());
  }

 private:
  void Paint(std::string line) {
    if (LogPainting) Log.push_back(std::move(line));
  }
  static std::optional<std::string> Next(std::deque<std::optional<std::string>>& q) {
    if (q.empty()) return std::nullopt;
    auto v = q.front();
    q.pop_front();
    return v;
  }
};

}  // namespace kabefuda::testing
