// The help text shown while the help button is held (the control MemoSetsumei).
#pragma once

#include <QStringList>

namespace kabefuda {

// The help text, line by line, in the language shown.
QStringList HelpLines();

}  // namespace kabefuda
