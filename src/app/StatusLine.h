// The status line under the board: one line, in the window's language, that says what just
// happened (a move made or refused and why, an undo, a hint, the clock started or stopped, a file
// saved or opened, a check's verdict, the live check's status) and, at first start, how to begin.
// Notices::Announce feeds it; the line's text is its accessible name, so that a screen reader
// reads what it says.
#pragma once

#include <QString>

#include <vector>

#include "app/Notices.h"
#include "board/Positions.h"
#include "engine/CommandAvailability.h"

class QLabel;
class QWidget;

namespace kabefuda {

// The line, named LabelStatus, empty until the first notice.
QLabel* MakeStatusLine(QWidget* parent);

// What the line says of notice; empty when it says nothing new (an outcome of nothing).
QString StatusTextOf(const Notice& notice);

// Shows text on line, as its accessible name too.
void ShowStatusText(QLabel& line, const QString& text);

// A sentence about cells, said with the cells it is about first ("3行4列，3行5列: text"), as a
// refusal is; the first few cells only, with how many more there are.
QString WithCellsNamed(const std::vector<Cell>& cells, const QString& text);

// What the line says when the key of a command that is off is pressed: the command's caption and
// why it is off ("保存: 時計が動いている間は使えません．「中断」を押してください．").
// Precondition: why is not None.
QString UnavailableText(const QString& caption, Unavailability why);

// What the line says at first start: neither mode is chosen yet.
QString FirstStartText();

}  // namespace kabefuda
