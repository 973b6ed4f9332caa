// The help text of MemoSetsumei.
#pragma once

#include <QStringList>

namespace kabefuda {

// The help text, line by line, in the language shown.
QStringList HelpLines();

}  // namespace kabefuda
