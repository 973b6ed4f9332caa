// Everything the window tells the user of what just happened, in one place: the engine's
// outcomes (engine/Outcome.h: a move refused, a solve, a file refused or not written, ...) and the
// window's own results (a check's verdict, a hint, a problem made or not, the solution shown, a
// picture or a print that failed, what the recovery copies say at start). Each is shown exactly as
// the program shows it: its box through Dialogs (a plain box or an error box, titled "かべふだ"),
// the beep through System, a refused move's flash on its cell with the sentence a screen reader
// reads out (RefusalNotice.h). Then it goes to Announce, the one place where the status line under
// the board (StatusLine.h) says it and a screen reader hears it at once (view/SpokenNotices.h).
// What has no box of its own (a hint, the live check's status, the first start) is only said.
#pragma once

#include <QString>
#include <optional>

class QLabel;

#include "engine/Outcome.h"

namespace kabefuda {

class Dialogs;
class MainWindow;
class System;

// Where a result of the window's own comes from.
enum class WindowResult : uint8_t {
  Check,          // 検査's verdict
  Hint,           // ヒント's hint, or why none can be given
  MadeProblem,    // 問題を作る stopped
  NewPuzzle,      // 新しい問題 stopped, or no problem made
  SolutionShown,  // 答えを見る: the solution on the board, or why it cannot be
  Picture,        // a picture that could not be made or written
  Print,          // a print that failed
  Recovery,       // the recovery copies at start: one that cannot be offered, searched or discarded
  DayPuzzle,      // 今日の問題: no place for it, or it could not be written
  LiveCheck,      // the live check's status in editing
  ClueRemoved,    // 不要な数字を外す: the clue taken away, or why none can be
  FirstStart,     // how to begin, at first start
  Unavailable,    // a click on the board that colours nothing now, or a key of a command off, and what would let it
  FramedCell,     // F3 or Shift+F3: which of the framed cells the cursor went to
};

// What was said, as Announce is told of it: an outcome of the engine's, or a result of the
// window's own; with the box it was shown in and its text in the language shown.
struct Notice {
  std::optional<Outcome> OfEngine;
  std::optional<WindowResult> OfWindow;
  OutcomeBox Box = OutcomeBox::None;
  QString Text;
};

// "3 cells are framed.", said after a check or a hint that framed cells.
QString FramedCountText(int cells);

class Notices {
 public:
  // Precondition: window, dialogs and system outlive this object.
  Notices(MainWindow& window, Dialogs& dialogs, System& system);

  // An outcome of the engine's (Dialogue::Report).
  void Render(const Outcome& outcome);
  // A result of the window's own, in a plain box or, for a failure, in an error box.
  void Show(WindowResult from, const QString& text) { Tell({std::nullopt, from, OutcomeBox::Message, text}); }
  void ShowError(WindowResult from, const QString& text) { Tell({std::nullopt, from, OutcomeBox::Error, text}); }
  // A result of the window's own said on the status line only, without a box.
  void Say(WindowResult from, const QString& text) { Tell({std::nullopt, from, OutcomeBox::None, text}); }

  // The status line Announce shows each notice on. Precondition: line outlives this object.
  void ShowIn(QLabel& line) { line_ = &line; }

 private:
  void Tell(const Notice& notice);
  // After each notice is shown: the status line says it, and a screen reader hears it at once
  // (view/SpokenNotices.h).
  void Announce(const Notice& notice);
  // What a screen reader is told of notice, whose status line says lineText: the line's sentence,
  // unless a box has already been read out; after a check or a hint that framed cells (the cursor
  // then stands on the first of them), how many are framed.
  QString SpokenTextOf(const Notice& notice, const QString& lineText) const;

  MainWindow& window_;
  Dialogs& dialogs_;
  System& system_;
  QLabel* line_ = nullptr;
};

}  // namespace kabefuda
