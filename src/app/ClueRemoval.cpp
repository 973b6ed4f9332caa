// The command that removes one clue that is not needed: the edit and its texts (ClueRemoval.h).
#include "app/ClueRemoval.h"

#include <QCoreApplication>

#include "app/StatusLine.h"
#include "edit/CluePicker.h"
#include "engine/Engine.h"

namespace kabefuda {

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
