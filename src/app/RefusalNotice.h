// What a refused move says to the player: the rule it would break, in the window's language.
#pragma once

#include <QString>

#include "board/Positions.h"
#include "play/MoveRules.h"

namespace kabefuda {

// "Row i, column j: why", in the language shown. Precondition: why is not MoveRefusal::None.
QString RefusalNotice(Cell cell, MoveRefusal why);

}  // namespace kabefuda
