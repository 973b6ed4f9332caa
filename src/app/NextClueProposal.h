// 次の数字 (where the next clue goes) in the editor: while a problem has several solutions, one
// number for a room without one that settles the most open cells and keeps a solution
// (engine/NextClueJob.h), found off the window's thread on a lane of its own (WorkRunner.h), a
// newer ask or any change to the problem superseding the one under way. The proposal is shown as
// a line under the live check's status (LiveCheck.h), its room outlined on the board and, beside
// it, the cells where two solutions differ framed as the check frames them. Setting it goes
// through the editor's own clue edit, so that 元に戻す takes it back.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "app/WorkRunner.h"
#include "engine/NextClueJob.h"

class QFrame;
class QLabel;

namespace kabefuda {

class MainWindow;
struct SettledMarks;

class NextClueProposal : public QObject {
  Q_OBJECT

 public:
  // An ask that runs longer shows the best number found so far.
  static constexpr double TimeLimitSeconds = 10;

  // Adds the line (LabelNextClue, hidden until a proposal is asked for) to judgePanel at its row
  // under the live check's status. Owned by owner (the live check, which the window ends while
  // its engine is still there).
  NextClueProposal(MainWindow& window, QFrame& judgePanel, QObject& owner);
  // Stops the ask under way and waits for the lane to end: the program is ending.
  ~NextClueProposal() override;

  QLabel* Line() const { return line_; }
  // The line is on show (asked for, or a proposal or why none is there).
  bool LineShown() const;
  // The line shows only while the live check's status does; without it, what is found is said on
  // the window's status line.
  void AllowLine(bool allowed);

  // Who asks: the live check, once its analysis says several solutions (the line says that it is
  // looking), or the command (the window's status line says so).
  enum class Asker { LiveCheck, Command };
  // Asks for the proposal of the problem on show, unless one for it is kept or asked for already.
  void Ask(Asker asker = Asker::LiveCheck);
  // The problem changed or the proposal is no longer wanted: the one kept goes, the ask under way
  // is dropped, the line is put away.
  void Forget();
  // The proposal kept for the problem on show, when a number was found.
  const NextClueAdvice* Proposal() const;
  // What was found for the problem on show, found or not; null while asking or after Forget.
  const NextClueAdvice* Kept() const;
  // Sets the proposal kept for the problem on show as the picker sets a clue: one edit, which undo
  // takes back. False, changing nothing, when there is none.
  bool Set();
  // 次の数字, the command (its row in CommandTable.cpp, Ctrl+Shift+H): in editing, sets the proposal
  // on show; otherwise asks for one (said on the window's status line when the live check's line
  // is not on show), or says again why there is none. Nothing in play or while a text loads.
  void Choose();
  // A proposal is on show in editing: Enter on the board sets it (InputConversion.cpp).
  bool OnShow() const;
  // The proposed room and the cells where two solutions differ, added to marks.
  void AddMarksTo(SettledMarks& marks) const;

  // What the line says of advice, in the window's language; empty for a stopped ask with nothing
  // found. Its longer form (how many cells it settles, how to set it) is the line's tooltip.
  static QString LineOf(const NextClueAdvice& advice);
  static QString DetailOf(const NextClueAdvice& advice);

  // Asks handed to the lane and proposals shown, for tests.
  int AsksStarted() const { return started_; }
  int ProposalsShown() const { return shown_; }

 signals:
  // The line was shown or put away: the panel makes room for it or takes it back.
  void lineChanged();
  // What was found for the problem on show is kept (and the marks are to show it).
  void proposalShown();
  // The line was clicked: the proposal is set through the command's row, as its key sets it.
  void setAsked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakeResult(const NextClueJob& job, NextClueAdvice advice);
  void ShowLine(const QString& text, const QString& detail);
  void HideLine();
  // Whether text is the problem on show's.
  bool IsOfShownProblem(const std::string& text) const;

  MainWindow& window_;
  QFrame& judgePanel_;
  QLabel* line_ = nullptr;
  bool lineAllowed_ = false;
  WorkRunner runner_{WorkRunner::Newer::Supersedes};
  // The problem asked of, while an ask runs; then what was found and the problem it is of.
  std::optional<std::string> asking_;
  std::optional<NextClueAdvice> kept_;
  std::string keptProblem_;
  int started_ = 0;
  int shown_ = 0;
};

}  // namespace kabefuda
