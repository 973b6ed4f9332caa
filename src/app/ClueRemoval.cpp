// The command that removes one clue that is not needed: the window's handler, the edit and its
// texts (ClueRemoval.h).
#include "app/ClueRemoval.h"

#include <QCoreApplication>
#include <memory>

#include "app/MainWindow.h"
#include "app/Notices.h"
#include "app/StatusLine.h"
#include "edit/CluePicker.h"
#include "engine/Engine.h"
#include "files/PuzzleText.h"

namespace kabefuda {

void MainWindow::ButtonRemoveClueClick() {
  if (longWork_) return;
  ClearJudgement();
  if (const std::optional<solve::ClueOnBoard> ringed = engine_->Judge().KeptRedundantClue()) {
    RemoveRedundantClue(*ringed);
    return;
  }
  // The live check has not found one (yet): its rings are what the command removes.
  if (engine_->Judge().LiveCheckOn()) return;
  const RedundantJob job = engine_->Judge().RedundantCluesJob();
  auto looked = std::make_shared<solve::RedundantClues>();
  StartLongWork(
      tr("外せる数字を探しています…"), [job, looked](const solve::Limits& limits) { *looked = job.RunFirst(limits); },
      [this, job, looked](bool cancelled) {
        // Cancelled, the look may still be writing what it found.
        if (cancelled) return;
        // The window was blocked meanwhile; a problem changed all the same is not edited blind.
        if (job.ProblemText != ProblemTextOf(engine_->View().board)) return;
        if (looked->Removable.empty()) {
          notices().Show(WindowResult::ClueRemoved, NoClueToRemoveText(*looked));
          return;
        }
        RemoveRedundantClue(looked->Removable.front());
        // Not through Dispatch: the work ended on its own.
        RefreshCommands();
      });
}

void MainWindow::RemoveRedundantClue(const solve::ClueOnBoard& clue) {
  RemoveClueAsTheEditorDoes(*engine_, clue);
  notices().Say(WindowResult::ClueRemoved, ClueRemovedText(clue));
}

void RemoveClueAsTheEditorDoes(Engine& engine, const solve::ClueOnBoard& clue) {
  engine.Edit().BeginCluePick(clue.Room);
  engine.Edit().ChooseClue(ClueItemNone);
}

QString ClueRemovedText(const solve::ClueOnBoard& clue) {
  return WithCellsNamed({clue.Room}, QCoreApplication::translate("ClueRemoval", "数字 %1 を外しました").arg(clue.Number));
}

QString NoClueToRemoveText(const solve::RedundantClues& looked) {
  switch (looked.Kind) {
    case solve::VerdictKind::Unique:
      if (looked.Complete) return QCoreApplication::translate("ClueRemoval", "どの数字も外せません（外すと解がただ一つでなくなります）");
      break;
    case solve::VerdictKind::Several:
    case solve::VerdictKind::None:
    case solve::VerdictKind::BadBoard:
      return QCoreApplication::translate("ClueRemoval", "解がただ一つの問題ではないので，外せる数字はありません");
    case solve::VerdictKind::Stopped: break;
  }
  return QCoreApplication::translate("ClueRemoval", "時間内に外せる数字が見つかりませんでした");
}

}  // namespace kabefuda
