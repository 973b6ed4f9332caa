// 自動検査 (the live check) of the editor: while it is on, every change to the problem starts, after
// a short pause, an analysis of which cells the problem already settles (solve/SettledCells.h),
// off the window's thread; the board then shows each settled cell's colour as a small mark, the
// cells of a contradiction or of a faulty room framed, and the judge panel a one-line status.
// Once a problem is found to have exactly one solution, a second look on a lane of its own finds
// the clues that are not needed (solve/RedundantClues.h): each is ringed on the board and a line
// under the status says how many there are.
// While the problem has several solutions, the next clue is asked for (NextClueProposal.h): its
// line under the status, its room outlined and the cells where two solutions differ framed.
//
// The engine says when the problem changed (Dialogue::ShowProblemChanged) and keeps the analysis
// on show (ScreenState::Settled); this object owns the toggle and the status line in the judge panel,
// the pause and a lane of its own (WorkRunner.h) whose newer job supersedes the one before. Every
// change cancels the analysis under way, and the runner never delivers a cancelled one's result,
// so the window never shows an older analysis and never waits for one. Only the program's end
// waits for the lane, which a cancel stops within a tenth of a second.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <utility>

#include "app/Settings.h"
#include "app/WorkRunner.h"
#include "engine/Judging.h"

class QFrame;
class QLabel;
class QPushButton;

namespace kabefuda {

class MainWindow;
class NextClueProposal;

class LiveCheck : public QObject {
  Q_OBJECT

 public:
  // The pause after the last change before an analysis starts: a drag or a quick run of clues
  // starts one analysis, not one a change.
  static constexpr int PauseMs = 150;
  // An analysis that runs longer shows what it found so far.
  static constexpr double TimeLimitSeconds = 10;

  // Adds the toggle (its row in the table of commands, CommandTable.h) and the status line to
  // judgePanel, a row each below its buttons. Off until SetOn.
  LiveCheck(MainWindow& window, QFrame& judgePanel);
  // Stops the analysis under way and waits for the lane to end: the program is ending.
  ~LiveCheck() override;

  QPushButton* Toggle() const { return toggle_; }
  QLabel* Status() const { return status_; }
  QLabel* RemovableCount() const { return removable_; }
  NextClueProposal& NextClue() const { return *proposal_; }
  bool IsOn() const;
  void SetOn(bool on);

  // The engine's notice: the problem on show changed, its analysis went.
  void FollowProblemChange();
  // The mode menu showed the other side: the marks and status show only in editing.
  void FollowMode();

  // What the status line says of settlement, in the window's language.
  static QString StatusOf(const solve::Settlement& settlement);
  // What the line under it says once the clues that are not needed are known.
  static QString StatusOf(const solve::RedundantClues& clues);

  // Counts for tests and benchmarks: analyses handed to the lane, results shown, results dropped
  // because a newer change came first.
  int AnalysesStarted() const { return started_; }
  int ResultsShown() const { return shown_; }
  int ResultsDropped() const { return dropped_ + runner_.ResultsDropped(); }
  // The same for the looks for clues that are not needed.
  int ClueLooksStarted() const { return clueLooksStarted_; }
  int ClueLooksShown() const { return clueLooksShown_; }

 signals:
  // The toggle was turned on or off (by the user, a shortcut or SetOn).
  void switched(bool on);
  // An analysis' result is on show.
  void settlementShown();
  // The clues that are not needed of the problem on show are marked.
  void redundantCluesShown();

 private:
  // On, and the judge panel on show (editing).
  bool Active() const;
  // Shows the analysis kept for the problem on show, or starts one after the pause; puts the
  // marks and status away when not active.
  void Refresh();
  void Schedule();
  void StartAnalysis();
  void TakeResult(const SettleJob& job, solve::Settlement settlement);
  // The look for the clues that are not needed, once the kept analysis found the problem unique
  // and while none is kept.
  void LookForClues();
  void StartClueLook();
  void TakeClues(const RedundantJob& job, solve::RedundantClues clues);
  // The line under the status: how many clues the kept look found not needed, while active.
  void ShowRemovableCount();
  void ShowStatus(const QString& text);
  // The marks of the kept analysis on the board, or none.
  void ShowMarks();
  // Every analysis asked for so far is out of date.
  void Supersede();
  // The panel's height for the rows on show: the toggle, the status, the next clue's line (whose
  // row stays once it has shown, while the status shows).
  void FitPanel();
  // The kept analysis says several solutions: the next clue is asked for.
  void AskNextClueWhenSeveral();

  MainWindow& window_;
  QFrame& judgePanel_;
  QPushButton* toggle_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* removable_ = nullptr;
  NextClueProposal* proposal_ = nullptr;
  bool proposalRowKept_ = false;
  QTimer pause_;
  WorkRunner runner_{WorkRunner::Newer::Supersedes};
  // Its own lane, so that the analysis whose result starts it is not cancelled with it.
  WorkRunner clueRunner_{WorkRunner::Newer::Supersedes};
  int started_ = 0;
  int shown_ = 0;
  int dropped_ = 0;
  int clueLooksStarted_ = 0;
  int clueLooksShown_ = 0;
};

// Remembers whether the live check is on across starts ("judge/live-check": true or false; off
// when nothing is remembered). main() installs one; a window without it starts with it off.
class LiveCheckSetting : public QObject {
  Q_OBJECT

 public:
  LiveCheckSetting(LiveCheck& check, std::shared_ptr<SettingsFile> settings);
  static bool Remembered(const SettingsFile& settings);

 private:
  std::shared_ptr<SettingsFile> settings_;
};

}  // namespace kabefuda
