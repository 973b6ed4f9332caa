// The help text of MemoSetsumei.
#pragma once

#include <QStringList>

namespace kabefuda {

// The help text, line by line.
const QStringList& HelpLines();

}  // namespace kabefuda
