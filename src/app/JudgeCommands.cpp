// The commands that judge a board, added below the existing controls:
//
//   PanelJudge   (editing, under the size choice)  検査: is the problem sound? | 問題を作る: a new one
//   PanelHint    (play, under PanelRedo)           ヒント: what follows next on the board as it stands
//
// Judging and making run on a thread of their own (LongWork.h) on a copy of the board; the answer
// is shown in a message and, where it concerns cells, by framing them on the board until the
// next edit or move. A hint changes nothing but the game's right to a record.
#include <QFrame>
#include <QKeySequence>
#include <QPushButton>
#include <QRandomGenerator>
#include <memory>

#include "app/AddedButtons.h"
#include "app/LongWork.h"
#include "app/MainWindow.h"
#include "app/Translation.h"
#include "files/PuzzleText.h"
#include "platform/RadioGroup.h"
#include "solve/Judge.h"
#include "view/BoardPanel.h"

namespace kabefuda {

namespace {

// A snapshot for the worker thread, so that the live board can be edited or played on while the
// work reads its own copy. The shared pointer lets the work's closure keep the copy alive for as
// long as it runs.
std::shared_ptr<Board> CopyOf(const Board& board) {
  auto copy = std::make_shared<Board>();
  copy->CopyInUseFrom(board);
  return copy;
}

// Cells are row and column, points are x and y, so the order turns round: row 2, column 5 becomes
// QPoint(5, 2). An empty list gives an empty list.
std::vector<QPoint> CellsOf(const std::vector<solve::CellPos>& cells) {
  std::vector<QPoint> points;
  points.reserve(cells.size());
  for (const solve::CellPos& cell : cells) points.emplace_back(cell.Col, cell.Row);
  return points;
}

}  // namespace

QFrame* MainWindow::BuildPanelJudge() {
  PanelJudge = MakeAddedPanel(QStringLiteral("PanelJudge"), PanelMain);
  // The small bold face of the view panel's buttons, so that both captions fit the column.
  PanelJudge->setFont(FontOf(FontGothic, 13, true));
  // The two buttons share one row: the first spans 3 to 47, the second 49 to 131, which leaves a
  // gap of 2 between them. A wider caption has to fit within these numbers.
  ButtonCheck = MakeAddedButton(QStringLiteral("ButtonCheck"), tr("検査"), {3, 4, 44, 28}, PanelJudge);
  ButtonMake = MakeAddedButton(QStringLiteral("ButtonMake"), tr("問題を作る"), {49, 4, 82, 28}, PanelJudge);
  return PanelJudge;
}

QFrame* MainWindow::BuildPanelHint() {
  PanelHint = MakeAddedPanel(QStringLiteral("PanelHint"), PanelMain);
  ButtonHint = MakeAddedButton(QStringLiteral("ButtonHint"), tr("ヒント"), {16, 4, 100, 28}, PanelHint);
  // Starts disabled, as no game is running yet; ButtonHintClick tests the mode again for itself.
  ButtonHint->setEnabled(false);
  return PanelHint;
}

// Uses the buttons of both panels, so BuildPanelJudge and BuildPanelHint must have run before.
void MainWindow::ConnectJudgeCommands() {
  connect(ButtonCheck, &QPushButton::clicked, this, [this] { ButtonCheckClick(); });
  connect(ButtonMake, &QPushButton::clicked, this, [this] { ButtonMakeClick(); });
  connect(ButtonHint, &QPushButton::clicked, this, [this] { ButtonHintClick(); });
  AddShortcut(this, ButtonCheck, {QKeySequence(Qt::CTRL | Qt::Key_K)},
              tr("問題の解がただ一つかを調べ，違うところを盤に示します"));
  AddShortcut(this, ButtonMake, {QKeySequence(Qt::CTRL | Qt::Key_M)},
              tr("今の盤の大きさで，解がただ一つの新しい問題を作ります"));
  AddShortcut(this, ButtonHint, {QKeySequence(Qt::CTRL | Qt::Key_H)},
              tr("今の盤面から次に決まるマスを示します（盤は変えません）．ヒントを使うと記録は残りません"));
}

void MainWindow::ClearJudgement() { PanelImage->ClearHighlight(); }

// Allows one work at a time: longWork_ is non-null from here until the work reports its end, and a
// second call in between returns false and drops both functions. The work function gets the limits
// to run under, and done learns whether the user cancelled.
bool MainWindow::StartLongWork(const QString& label, std::function<void(const solve::Limits&)> work,
                               std::function<void(bool cancelled)> done) {
  if (longWork_) return false;
  longWork_ = new LongWork(this, label, std::move(work), [this, done = std::move(done)](bool cancelled) {
    // Reset before done runs, so that done, or a command given while its message is open, finds
    // the window free for another work.
    longWork_ = nullptr;
    done(cancelled);
  });
  return true;
}

// --- the check ---

void MainWindow::ButtonCheckClick() {
  // Tested before the frames are cleared, so that a press during a running work leaves the board's
  // frames alone. It also means that StartLongWork cannot refuse below, and its result needs no
  // look.
  if (longWork_) return;
  ClearJudgement();
  const std::shared_ptr<const Board> problem = CopyOf(engine_->board);
  auto verdict = std::make_shared<solve::Verdict>();
  StartLongWork(
      tr("問題を検査しています…"),
      [problem, verdict](const solve::Limits& limits) { *verdict = solve::Judge(*problem, limits); },
      // Cancelled, the work may still be writing its verdict: a fresh one says "stopped".
      [this, verdict](bool cancelled) { ShowCheckResult(cancelled ? solve::Verdict{} : *verdict); });
}

// Puts the verdict into words. Where it names cells, the frames are set before the message, so
// that the board already shows what the message speaks of.
void MainWindow::ShowCheckResult(const solve::Verdict& verdict) {
  switch (verdict.Kind) {
    case solve::VerdictKind::Unique: {
      QString grade;
      // Easy and Medium share one wording here and differ only in the level line below; Hard also
      // tells the number of trials, and any other grade is said to need a search.
      if (verdict.Grade == solve::Difficulty::Easy || verdict.Grade == solve::Difficulty::Medium)
        grade = tr("推論だけで解けます");
      else if (verdict.Grade == solve::Difficulty::Hard)
        grade = tr("推論と試行で解けます（試行 %1 回）").arg(verdict.TrialSteps);
      else
        grade = tr("探索が必要です");
      // Grading cut short by its time budget leaves the level unknown, not beyond the levels.
      const QString level = verdict.Reason.empty() ? TranslatedCoreText(solve::LevelName(verdict.Grade))
                                                   : tr("決められません（時間内に判定が終わりませんでした）");
      dialogs().ShowMessage(this, tr("解はただ一つです．\n難しさ: %1").arg(grade) + QLatin1Char('\n') +
                                      tr("レベル: %1").arg(level));
      return;
    }
    case solve::VerdictKind::Several:
      PanelImage->SetHighlight(CellsOf(verdict.Differences));
      dialogs().ShowMessage(this, tr("解が複数あります．\n二つの解で色の違うマス（%1 マス）を枠で示します．")
                                      .arg(verdict.Differences.size()));
      return;
    case solve::VerdictKind::None:
      // The conflict may be empty, when no particular cells can be blamed; then nothing is framed
      // and the message does not mention frames.
      PanelImage->SetHighlight(CellsOf(verdict.Conflict));
      dialogs().ShowMessage(this, verdict.Conflict.empty()
                                      ? tr("解がありません．")
                                      : tr("解がありません．\n推論が行き詰まったマスを枠で示します．"));
      return;
    case solve::VerdictKind::BadBoard:
      PanelImage->SetHighlight(CellsOf(verdict.FaultCells));
      dialogs().ShowMessage(this, tr("問題になっていません．\n長方形でない部屋，または部屋の左上にない数のマスを枠で示します．"));
      return;
    case solve::VerdictKind::Stopped:
      dialogs().ShowMessage(this, tr("検査を中止しました．"));
      return;
  }
}

// --- the hint ---

void MainWindow::ButtonHintClick() {
  // Hints belong to a running game only, and wait for a running work as the check does.
  if (longWork_ || engine_->Mode != ProgramMode::Playing) return;
  ClearJudgement();
  // One judgement serves every hint of the same problem.
  std::string problemText = ProblemTextOf(engine_->board);
  // The problem's text is the key of the kept verdict, so a different problem simply fails to
  // match and is judged anew. On a match the hint comes at once, without a thread; ShowHint still
  // looks at the board as it is now, so moves made since the judging count.
  if (hintVerdict_ && hintProblem_ == problemText) {
    ShowHint(*hintVerdict_);
    return;
  }
  const std::shared_ptr<const Board> problem = CopyOf(engine_->board);
  auto verdict = std::make_shared<solve::Verdict>();
  StartLongWork(
      tr("解を調べています…"),
      [problem, verdict](const solve::Limits& limits) { *verdict = solve::Judge(*problem, limits); },
      [this, verdict, problemText = std::move(problemText)](bool cancelled) mutable {
        // Cancelled is tested first, because the work may still be writing the verdict then.
        // Neither a cancelled nor a stopped judgement is kept, so the next press judges again.
        if (cancelled || verdict->Kind == solve::VerdictKind::Stopped) return;
        hintProblem_ = std::move(problemText);
        hintVerdict_ = verdict;
        ShowHint(*verdict);
      });
}

// Sets the verdict on the problem against the colours now on the board. Only the two answers that
// give something away, a wrong cell or a cell that follows, call NoteHintShown; the others leave
// the game's right to a record as it was.
void MainWindow::ShowHint(const solve::Verdict& verdict) {
  const solve::Hint hint = solve::FindHint(engine_->board, verdict);
  switch (hint.Kind) {
    case solve::HintKind::WrongCell:
      engine_->NoteHintShown();
      PanelImage->SetHighlight(CellsOf(hint.Cells));
      dialogs().ShowMessage(this, tr("枠のマスの色が間違っています．"));
      return;
    case solve::HintKind::Follows: {
      engine_->NoteHintShown();
      PanelImage->SetHighlight(CellsOf(hint.Cells));
      const QString colour = hint.Colour == solve::Colour::Green ? tr("緑") : tr("黄");
      QString reason;
      // The reason becomes the first half of the sentence and the colour the second: RoomCount
      // with Green reads 部屋の数から，枠のマスは緑に決まります． None stands for a cell found by ruling out the other
      // colour, not by a single rule.
      switch (hint.Reason) {
        case solve::HintReason::RoomCount: reason = tr("部屋の数から"); break;
        case solve::HintReason::GreensSideBySide: reason = tr("緑のマスは隣り合えないので"); break;
        case solve::HintReason::YellowRunAcrossThreeRooms: reason = tr("黄のマスが三つの部屋にまたがって並べないので"); break;
        case solve::HintReason::YellowCutOff: reason = tr("黄のマスが切り離されないように"); break;
        case solve::HintReason::None: reason = tr("ほかの色では行き詰まるので"); break;
      }
      dialogs().ShowMessage(this, tr("%1，枠のマスは%2に決まります．").arg(reason, colour));
      return;
    }
    case solve::HintKind::NothingFollows:
      dialogs().ShowMessage(this, tr("今の盤面から一手で決まるマスは見つかりません．"));
      return;
    case solve::HintKind::Solved:
      dialogs().ShowMessage(this, tr("もう全部のマスが正しく決まっています．"));
      return;
    case solve::HintKind::NoUniqueSolution:
      // Two cases arrive here, told apart by the verdict: no solution at all, or no single one.
      dialogs().ShowMessage(this, verdict.Kind == solve::VerdictKind::None
                                      ? tr("この問題には解がないので，ヒントは出せません．")
                                      : tr("この問題は解がただ一つに決まらないので，ヒントは出せません．"));
      return;
  }
}

// --- making a problem ---

void MainWindow::ButtonMakeClick() {
  // The order matters: BeginNewPuzzle must not be called while a work is running, and when it
  // returns false nothing is made.
  if (longWork_ || !engine_->BeginNewPuzzle()) return;
  ClearJudgement();
  // Size and seed are taken here, on the window's thread, and captured by value, so the work never
  // touches the engine.
  const int rows = engine_->board.Rows, cols = engine_->board.Cols;
  const uint64_t seed = QRandomGenerator::global()->generate64();
  auto made = std::make_shared<Board>();
  auto ok = std::make_shared<bool>(false);
  StartLongWork(
      tr("%1×%2 の問題を作っています…").arg(rows).arg(cols),
      [=](const solve::Limits& limits) { *ok = solve::Generate(rows, cols, seed, *made, limits); },
      [this, made, ok](bool cancelled) {
        // As above, cancelled comes first so that ok is not read while the work may still write
        // it. A generation that gave up by itself leaves ok false and gets the same message; in
        // both cases the half-made board is dropped with its pointer.
        if (cancelled || !*ok) {
          dialogs().ShowMessage(this, tr("問題作りを中止しました．"));
          return;
        }
        RadioGroupSize->hide();
        // Only here does the made problem reach the engine, back on the window's side and after
        // the work has ended.
        engine_->InstallMadeProblem(*made);
      });
}

}  // namespace kabefuda
