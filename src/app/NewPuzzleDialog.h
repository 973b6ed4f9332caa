// The dialog of 新しい問題 (a new puzzle): the board's size, one of the four described sizes or
// any rows x columns from MinMadeSide to MaxMadeSide, and the level (Easy, Medium, Hard). The
// choice is remembered in the settings (new-puzzle/rows, new-puzzle/cols, new-puzzle/level) and
// proposed the next time.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "solve/Judge.h"

class QComboBox;
class QSpinBox;
class QWidget;

namespace kabefuda {

class SettingsFile;

inline constexpr int MinMadeSide = 5;
inline constexpr int MaxMadeSide = 126;

struct NewPuzzleChoice {
  int Rows = 10;
  int Cols = 10;
  solve::Difficulty Level = solve::Difficulty::Easy;
  bool operator==(const NewPuzzleChoice&) const = default;
};

class NewPuzzleDialog : public QDialog {
  Q_OBJECT

 public:
  NewPuzzleDialog(QWidget* parent, const NewPuzzleChoice& proposal);

  // What the controls say now.
  NewPuzzleChoice Choice() const;
  // The controls, for tests and for the keys: the size list ("NewPuzzleSize", the four sizes and
  // then "any size"), the rows and columns of any size ("NewPuzzleRows", "NewPuzzleCols", enabled
  // only for it) and the level list ("NewPuzzleLevel").
  QComboBox* SizeList() const { return size_; }
  QSpinBox* RowsBox() const { return rows_; }
  QSpinBox* ColsBox() const { return cols_; }
  QComboBox* LevelList() const { return level_; }

 private:
  void ShowSizeChosen();

  QComboBox* size_;
  QSpinBox* rows_;
  QSpinBox* cols_;
  QComboBox* level_;
};

// What the settings remember of the last choice; the 10 x 10 easy one when nothing usable is.
NewPuzzleChoice RememberedNewPuzzleChoice(const SettingsFile& settings);
void RememberNewPuzzleChoice(SettingsFile& settings, const NewPuzzleChoice& choice);

// How the window asks for a new puzzle's size and level: nothing when cancelled.
using NewPuzzleChooser = std::function<std::optional<NewPuzzleChoice>(QWidget* parent)>;
// The dialog, proposing the choice remembered in settings and remembering the one made there; with
// no settings, the last choice of this run.
NewPuzzleChooser DialogNewPuzzleChooser(std::shared_ptr<SettingsFile> settings);

}  // namespace kabefuda
