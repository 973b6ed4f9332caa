// The new puzzle panel, below the hint panel and shown with the puzzle panel:
//
//   PanelNewPuzzle   新しい問題: a problem made at a chosen size and level, opened ready to play
//                    答えを見る: the solution on the board, the game ending without a record
//
// 新しい問題 asks for the size and level (NewPuzzleDialog.h), then about unsaved work as the play
// panel's 開く does, makes the problem off the window's thread (LongWork.h), has the engine write
// it into the made folder of the user's data folder (engine/Judging.h) and opens that file as a
// file chosen in the open dialog: the folder of the file on show moves there, so its records and
// answer files are those of any puzzle. 答えを見る is offered while the clock runs, as ヒント is;
// after its question the engine puts the solution on the board (engine/SolutionReveal.h), from
// the verdict kept for the problem or, when none is, from a judgement run first.
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QRandomGenerator>
#include <memory>

#include "app/CommandPanels.h"
#include "app/CommandTable.h"
#include "app/WindowFonts.h"
#include "app/DataFolders.h"
#include "app/LongWork.h"
#include "app/MainWindow.h"
#include "app/Notices.h"
#include "app/Translation.h"
#include "files/MadePuzzles.h"

namespace kabefuda {

QFrame* MainWindow::BuildNewPuzzlePanel() {
  QFrame* panel = MakeAddedPanel(QStringLiteral("PanelNewPuzzle"), PanelSide::Play, commandColumn_);
  panel->setFont(FontOf(FontGothic, 13, true));
  const QList<QList<QPushButton*>> rows = MakePanelButtons(*panel);
  FitCaptionsInRow(rows.value(0));
  AddPanelRow(*panel, ButtonRow(rows, 0), {.Left = 3, .Top = 4, .Gap = 2});
  return panel;
}

void MainWindow::SetNewPuzzleChooser(NewPuzzleChooser chooser) { newPuzzleChooser_ = std::move(chooser); }

// --- a new puzzle ---

void MainWindow::ButtonNewPuzzleClick() {
  if (longWork_ || engine_->IsLoading()) return;
  ClearJudgement();
  const std::optional<NewPuzzleChoice> choice = ChooseNewPuzzle();
  if (!choice) return;
  const LevelJob job =
      Judging::MakeLevelJob(choice->Rows, choice->Cols, choice->Level, QRandomGenerator::global()->generate64());
  MakeLevelProblem(QCoreApplication::translate("NewPuzzle", "%1×%2 の問題（%3）を作っています…")
                       .arg(job.Rows)
                       .arg(job.Cols)
                       .arg(TranslatedCoreText(solve::LevelName(job.Level))),
                   job, [this, level = job.Level](const MadeProblem& made) { OpenMadePuzzle(made, level); });
}

std::optional<NewPuzzleChoice> MainWindow::ChooseNewPuzzle() {
  if (!newPuzzleChooser_) newPuzzleChooser_ = DialogNewPuzzleChooser(nullptr);
  const std::optional<NewPuzzleChoice> choice = newPuzzleChooser_(this);
  if (!choice || !engine_->Files().ConfirmLeavingWork()) return std::nullopt;
  return choice;
}

void MainWindow::MakeLevelProblem(const QString& label, const LevelJob& job, std::function<void(const MadeProblem&)> open) {
  auto made = std::make_shared<MadeProblem>();
  StartLongWork(
      label, [job, made](const solve::Limits& limits) { *made = job.Run(limits); },
      [this, made, open = std::move(open)](bool cancelled) {
        if (cancelled) {
          notices().Show(WindowResult::NewPuzzle, QCoreApplication::translate("NewPuzzle", "問題作りを中止しました．"));
          return;
        }
        if (!made->Problem) {
          notices().Show(WindowResult::NewPuzzle, QCoreApplication::translate("NewPuzzle", "この大きさとレベルの問題を作れませんでした．"));
          return;
        }
        open(*made);
      });
}

void MainWindow::OpenMadePuzzle(const MadeProblem& made, solve::Difficulty level) {
  const QString folder = MadeFolder();
  const std::optional<std::string> path =
      engine_->Judge().WriteMadePuzzle(QFile::encodeName(folder).toStdString(), made, level);
  if (!path) return;
  // As a file chosen in the play panel's open dialog: its folder becomes the folder of the file on show.
  ChooseMenuItem(1);
  engine_->Files().OpenPuzzleFile(FileKind::Game, *path);
}

// --- the solution ---

void MainWindow::ButtonShowSolutionClick() {
  if (longWork_ || !engine_->Reveal().CanShowSolution()) return;
  ClearJudgement();
  if (!dialogs().AskYesCancel(this, QCoreApplication::translate("NewPuzzle", "答えを見ると，この回の記録は残りません．答えを見ますか？"))) return;
  const SolutionShowing shown = engine_->Reveal().ShowKeptSolution();
  if (shown != SolutionShowing::NoneKept) {
    SaySolutionShowing(shown);
    return;
  }
  const JudgeJob job = engine_->Judge().HintJob();
  auto verdict = std::make_shared<solve::Verdict>();
  StartLongWork(
      QCoreApplication::translate("NewPuzzle", "解を調べています…"), [job, verdict](const solve::Limits& limits) { *verdict = job.Run(limits); },
      [this, job, verdict](bool cancelled) {
        if (!cancelled) SaySolutionShowing(engine_->Reveal().ShowSolutionFrom(job, *verdict));
      });
}

void MainWindow::SaySolutionShowing(SolutionShowing shown) {
  switch (shown) {
    case SolutionShowing::Shown:
      notices().Show(WindowResult::SolutionShown, QCoreApplication::translate("NewPuzzle", "答えを盤に表示しました．この回の記録は残りません．\n一手戻るで，答えを見る前の盤面に戻せます．"));
      return;
    case SolutionShowing::NoSolution:
      notices().Show(WindowResult::SolutionShown, QCoreApplication::translate("NewPuzzle", "この問題には解がないので，答えは見せられません．"));
      return;
    case SolutionShowing::Several:
      notices().Show(WindowResult::SolutionShown, QCoreApplication::translate("NewPuzzle", "この問題は解がただ一つに決まらないので，答えは見せられません．"));
      return;
    case SolutionShowing::TooManyMoves:
      notices().Show(WindowResult::SolutionShown, QCoreApplication::translate("NewPuzzle", "手の記録がいっぱいなので，答えを盤に置けません．"));
      return;
    case SolutionShowing::Refused:
    case SolutionShowing::NoneKept: return;
  }
}

}  // namespace kabefuda
