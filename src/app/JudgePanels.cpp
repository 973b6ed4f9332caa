// The commands that judge a board, added below the existing controls:
//
//   PanelJudge   (editing, under the size choice)  検査: is the problem sound? | 問題を作る: a new one
//                                                  自動検査 and its status line (LiveCheck.h)
//   PanelHint    (play, under PanelRedo)           ヒント: what follows next on the board as it stands
//
// Judging and making are the engine's judging service (engine/Judging.h); the work it hands out
// runs on the window's runner (LongWork.h, WorkRunner.h), and the window words the answer in a
// message, shown where the window tells every result (Notices.h). The engine frames the cells it
// concerns on the board until the next edit or move. A hint changes nothing but the game's right
// to a record.
#include <QFrame>
#include <QPushButton>
#include <QRandomGenerator>
#include <algorithm>
#include <memory>

#include "app/CommandPanels.h"
#include "app/CommandTable.h"
#include "app/WindowFonts.h"
#include "app/LiveCheck.h"
#include "app/LongWork.h"
#include "app/MainWindow.h"
#include "app/Notices.h"
#include "app/StatusLine.h"
#include "app/Translation.h"
#include "platform/RadioGroup.h"
#include "solve/Judge.h"
#include "view/BoardPanel.h"

namespace kabefuda {

QFrame* MainWindow::BuildJudgePanel() {
  QFrame* panel = MakeAddedPanel(QStringLiteral("PanelJudge"), PanelSide::Editing, commandColumn_);
  // The small bold face of the view panel's buttons, so that both captions fit the column.
  panel->setFont(FontOf(FontGothic, 13, true));
  AddPanelRow(*panel, ButtonRow(MakePanelButtons(*panel), 0), {.Left = 3, .Top = 4, .Gap = 2});
  // The live check adds its rows below.
  liveCheck_ = new LiveCheck(*this, *panel);
  // What it found, and whether it is on, decide whether a clue may be removed (ClueRemoval.h);
  // neither comes through Dispatch.
  connect(liveCheck_, &LiveCheck::switched, this, [this] { RefreshCommands(); });
  connect(liveCheck_, &LiveCheck::redundantCluesShown, this, [this] { RefreshCommands(); });
  return panel;
}

QFrame* MainWindow::BuildHintPanel() {
  QFrame* panel = MakeAddedPanel(QStringLiteral("PanelHint"), PanelSide::Play, commandColumn_);
  AddPanelRow(*panel, ButtonRow(MakePanelButtons(*panel), 0), {.Left = 16, .Top = 4});
  return panel;
}

void MainWindow::ClearJudgement() { engine_->Judge().ClearFrames(); }

bool MainWindow::StartLongWork(const QString& label, std::function<void(const solve::Limits&)> work,
                               std::function<void(bool cancelled)> done) {
  if (longWork_) return false;
  // One lane for all of it: the window is blocked while one runs, and a cancelled one winds down
  // within a tenth of a second before the next begins.
  if (!workRunner_) workRunner_ = new WorkRunner(WorkRunner::Newer::Waits, this);
  longWork_ = new LongWork(this, *workRunner_, label, std::move(work), [this, done = std::move(done)](bool cancelled) {
    longWork_ = nullptr;
    done(cancelled);
  });
  return true;
}

// --- the check ---

void MainWindow::ButtonCheckClick() {
  if (longWork_) return;
  ClearJudgement();
  const JudgeJob job = engine_->Judge().CheckJob();
  auto verdict = std::make_shared<solve::Verdict>();
  StartLongWork(
      tr("問題を検査しています…"), [job, verdict](const solve::Limits& limits) { *verdict = job.Run(limits); },
      // Cancelled, the work may still be writing its verdict: a fresh one says "stopped".
      [this, verdict](bool cancelled) { ShowCheckResult(cancelled ? solve::Verdict{} : *verdict); });
}

void MainWindow::ShowCheckResult(const solve::Verdict& verdict) {
  engine_->Judge().FrameCheck(verdict);
  switch (verdict.Kind) {
    case solve::VerdictKind::Unique: {
      QString grade;
      if (verdict.Grade == solve::Difficulty::Easy || verdict.Grade == solve::Difficulty::Medium)
        grade = tr("推論だけで解けます");
      else if (verdict.Grade == solve::Difficulty::Hard)
        grade = tr("推論と試行で解けます（試行 %1 回）").arg(verdict.TrialSteps);
      else
        grade = tr("探索が必要です");
      // Grading cut short by its time budget leaves the level unknown, not beyond the levels.
      const QString level = verdict.Reason.empty() ? TranslatedCoreText(solve::LevelName(verdict.Grade))
                                                   : tr("決められません（時間内に判定が終わりませんでした）");
      notices().Show(WindowResult::Check, tr("解はただ一つです．\n難しさ: %1").arg(grade) + QLatin1Char('\n') +
                                          tr("レベル: %1").arg(level));
      return;
    }
    case solve::VerdictKind::Several:
      notices().Show(WindowResult::Check, tr("解が複数あります．\n二つの解で色の違うマス（%1 マス）を枠で示します．")
                                          .arg(verdict.Differences.size()));
      return;
    case solve::VerdictKind::None:
      notices().Show(WindowResult::Check, verdict.Conflict.empty()
                                          ? tr("解がありません．")
                                          : tr("解がありません．\n推論が行き詰まったマスを枠で示します．"));
      return;
    case solve::VerdictKind::BadBoard:
      notices().Show(WindowResult::Check, tr("問題になっていません．\n長方形でない部屋，または部屋の左上にない数のマスを枠で示します．"));
      return;
    case solve::VerdictKind::Stopped:
      notices().Show(WindowResult::Check, tr("検査を中止しました．"));
      return;
  }
}

// --- the hint ---

void MainWindow::ButtonHintClick() {
  if (longWork_ || !engine_->Judge().CanHint()) return;
  ClearJudgement();
  // One judgement serves every hint of the same problem.
  if (const std::optional<HintShown> hint = engine_->Judge().KeptHint()) {
    ShowHint(*hint);
    return;
  }
  const JudgeJob job = engine_->Judge().HintJob();
  auto verdict = std::make_shared<solve::Verdict>();
  StartLongWork(
      tr("解を調べています…"), [job, verdict](const solve::Limits& limits) { *verdict = job.Run(limits); },
      [this, job, verdict](bool cancelled) {
        if (cancelled) return;
        if (const std::optional<HintShown> hint = engine_->Judge().HintFrom(job, *verdict)) ShowHint(*hint);
      });
}

void MainWindow::ShowHint(const HintShown& shown) {
  const solve::Hint& hint = shown.Hint;
  switch (hint.Kind) {
    case solve::HintKind::WrongCell:
      notices().Say(WindowResult::Hint, WithCellsNamed(hint.Cells, tr("枠のマスの色が間違っています．")));
      return;
    case solve::HintKind::Follows: {
      const QString colour = hint.Colour == csGreen ? tr("緑") : tr("黄");
      QString reason;
      switch (hint.Reason) {
        case solve::Rule::RoomCount: reason = tr("部屋の数から"); break;
        case solve::Rule::GreensSideBySide: reason = tr("緑のマスは隣り合えないので"); break;
        case solve::Rule::YellowRunAcrossThreeRooms: reason = tr("黄のマスが三つの部屋にまたがって並べないので"); break;
        case solve::Rule::YellowCutOff: reason = tr("黄のマスが切り離されないように"); break;
        case solve::Rule::None: reason = tr("ほかの色では行き詰まるので"); break;
      }
      notices().Say(WindowResult::Hint, WithCellsNamed(hint.Cells, tr("%1，枠のマスは%2に決まります．").arg(reason, colour)));
      return;
    }
    case solve::HintKind::NothingFollows:
      notices().Say(WindowResult::Hint, tr("今の盤面から一手で決まるマスは見つかりません．"));
      return;
    case solve::HintKind::Solved:
      notices().Say(WindowResult::Hint, tr("もう全部のマスが正しく決まっています．"));
      return;
    case solve::HintKind::NoUniqueSolution:
      notices().Say(WindowResult::Hint, shown.Of == solve::VerdictKind::None
                                         ? tr("この問題には解がないので，ヒントは出せません．")
                                         : tr("この問題は解がただ一つに決まらないので，ヒントは出せません．"));
      return;
  }
}

// --- the framed cells, one by one ---

void MainWindow::StepThroughFramed(bool back) {
  if (!engine_->Input().StepThroughFramed(back)) return;
  // The cursor shows where the board has the keys.
  if (!engine_->Interface().cursor.Shown) GoToBoard();
  const std::vector<Cell>& framed = engine_->Screen().Framed;
  const auto at = std::find(framed.begin(), framed.end(), engine_->Interface().cursor.At) - framed.begin();
  notices().Say(WindowResult::FramedCell, tr("枠のマス %2 マスのうち %1 マス目").arg(at + 1).arg(framed.size()));
}

// --- making a problem ---

void MainWindow::ButtonMakeClick() {
  if (longWork_ || !engine_->Edit().BeginNewPuzzle()) return;
  ClearJudgement();
  const MakeJob job = engine_->Judge().MakeProblemJob(QRandomGenerator::global()->generate64());
  auto made = std::make_shared<std::shared_ptr<Board>>();
  StartLongWork(
      tr("%1×%2 の問題を作っています…").arg(job.Rows).arg(job.Cols),
      [job, made](const solve::Limits& limits) { *made = job.Run(limits); },
      [this, made](bool cancelled) {
        if (cancelled || !*made) {
          notices().Show(WindowResult::MadeProblem, tr("問題作りを中止しました．"));
          return;
        }
        sizeChoice_->hide();
        engine_->Edit().InstallMadeProblem(**made);
      });
}

}  // namespace kabefuda
