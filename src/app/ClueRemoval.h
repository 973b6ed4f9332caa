// 不要な数字を外す (Remove a clue): the editor's command that takes away one clue whose removal
// alone keeps the problem's one solution, so that a composer thins a problem to the clues it
// needs, one at a time. The clue is the first, in reading order of the rooms, that the live check
// rings (Judging::KeptRedundantClue) or, while the live check is off, the first a look of its own
// finds (RedundantJob::RunFirst, as long work). It goes through the editor's own clue edit, as
// the picker's なし takes a clue away, so that 元に戻す brings it back and the live check looks
// again.
#pragma once

#include <QString>

#include "solve/ClueOnBoard.h"
#include "solve/RedundantClues.h"

namespace kabefuda {

class Engine;

// Takes clue's number out of its room's top-left cell through the editor's clue edit.
void RemoveClueAsTheEditorDoes(Engine& engine, const solve::ClueOnBoard& clue);

// What the status line says once clue has gone ("3行2列: 数字 1 を外しました").
QString ClueRemovedText(const solve::ClueOnBoard& clue);

// Why looked names no clue to remove: every clue is needed, or the problem has no one solution
// (several, none, not a problem), or the look ran out of time.
QString NoClueToRemoveText(const solve::RedundantClues& looked);

}  // namespace kabefuda
