// The panels of the commands that sit below the described controls (redo, the view panel, the
// judge, hint and new-puzzle panels, the help panel): made alike, their controls laid out in rows
// by Qt's layouts, and the fitting of their captions in a row. The buttons themselves are made
// from the table of commands (CommandTable.h).
#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace kabefuda {

// The inactive title bar colour the command panels are filled with.
inline const QColor PanelColour(0xBF, 0xCD, 0xDB);

// Which side of the program a panel of the command column belongs to: shown while the mode menu has
// problem editing chosen, or puzzle play, or whichever is (the view, help and close panels). The
// mode menu shows and hides the column's panels by it (MainWindow::RadioGroupMenuClick).
enum class PanelSide { Both, Editing, Play };
void SetPanelSide(QWidget& panel, PanelSide side);
PanelSide SideOf(const QWidget& panel);

// A framed panel of added commands of side in the command panels' colour, hidden until its mode
// shows it.
QFrame* MakeAddedPanel(const QString& name, PanelSide side, QWidget* parent);

// Where a row of a panel's controls goes: its first control's left and top edges in the panel
// (its frame included), and the room between two of its controls side by side.
struct RowPlace {
  int Left = 0;
  int Top = 0;
  int Gap = 0;
};

// Adds a row below the rows panel has (the first row makes the panel's layout): widgets side by
// side at the sizes they have, which they keep, at place; the rest of the row and of the panel
// stay empty, so that every row keeps its place however wide or tall the panel is and whichever
// rows below it are hidden. The widgets are at their places at once, even while the panel is
// hidden.
// Precondition: place.Top is at or below the bottom of the row above.
void AddPanelRow(QFrame& panel, const QList<QWidget*>& widgets, RowPlace place);

// Row k of a panel's buttons (MakePanelButtons) as a row's widgets for AddPanelRow; none when the
// panel has no such row.
QList<QWidget*> ButtonRow(const QList<QList<QPushButton*>>& rows, qsizetype k);

// Buttons side by side in one row keep the widths they were given while every caption fits them.
// When one does not, as a longer translation may, the room they span is shared in proportion to
// their captions, and their font shrinks a pixel at a time, down to 9 pixels, until every caption
// fits. Precondition: fonts in pixels.
void FitCaptionsInRow(const QList<QPushButton*>& buttons);

}  // namespace kabefuda
