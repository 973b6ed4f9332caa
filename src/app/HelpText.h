// The help text shown while the help button is held (the control MemoSetsumei).
#pragma once

#include <QStringList>

namespace kabefuda {

// The help text, line by line, in the language shown.
QStringList HelpLines();
// The rules of the help text, numbered as there, without their indents, in the language shown.
QStringList HelpRuleLines();

}  // namespace kabefuda
