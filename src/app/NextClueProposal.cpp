// The next clue's line, its lane and the proposal kept (NextClueProposal.h).
#include "app/NextClueProposal.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <memory>

#include "app/CommandPanels.h"
#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "app/WindowFonts.h"
#include "files/PuzzleText.h"
#include "view/BoardPanel.h"

namespace kabefuda {

namespace {
// Under the live check's status line (LiveCheck.cpp), the same size: two lines of the small face.
// Its row comes after the count of the clues not needed (top 89, 15 high), which shows only for a
// problem with one solution, never with this line: the panel's layout closes the hidden row, so
// the line stands right under the status, at 89.
constexpr QSize LineSize{124, 30};
constexpr RowPlace LinePlace{.Left = 5, .Top = 104};
}  // namespace

NextClueProposal::NextClueProposal(MainWindow& window, QFrame& judgePanel, QObject& owner)
    : QObject(&owner), window_(window), judgePanel_(judgePanel) {
  line_ = new QLabel(&judgePanel);
  line_->setObjectName(QStringLiteral("LabelNextClue"));
  line_->resize(LineSize);
  line_->setFont(FontOf(FontGothic, 11, false));
  line_->setWordWrap(true);
  line_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  line_->hide();
  line_->installEventFilter(this);
  AddPanelRow(judgePanel, {line_}, LinePlace);
  // The command's key, made with the window's shortcuts, runs its row through the window's one
  // place for commands: so does a click on the line.
  connect(this, &NextClueProposal::setAsked, this, [this] {
    if (auto* key = window_.findChild<QAction*>(ShortcutNameOf(CommandEntryOf(CommandId::NextClue)))) key->trigger();
  });
}

NextClueProposal::~NextClueProposal() { runner_.Stop(); }

bool NextClueProposal::LineShown() const { return !line_->isHidden(); }

bool NextClueProposal::IsOfShownProblem(const std::string& text) const {
  return text == ProblemTextOf(window_.engine().View().board);
}

void NextClueProposal::Ask(Asker asker) {
  // A load under way says the problem changed once it has ended, and the live check asks then.
  if (window_.engine().IsLoading()) return;
  const Board& board = window_.engine().View().board;
  const std::string text = ProblemTextOf(board);
  if ((kept_ && keptProblem_ == text) || (asking_ && *asking_ == text)) return;
  Forget();
  asking_ = text;
  const QString looking = tr("次の数字を探しています…");
  if (asker == Asker::LiveCheck)
    ShowLine(looking, QString());
  else
    window_.SayLiveCheckStatus(looking);
  // The live check's analysis of this problem, when it is kept, is not made again.
  const ScreenState& screen = window_.engine().Screen();
  NextClueJob job = NextClueJobFor(board, screen.SettledText == text ? screen.Settled : nullptr);
  runner_.Start([this, job = std::move(job)](const solve::Limits& limits) -> WorkRunner::Delivery {
    solve::Limits timed = limits;
    timed.TimeLimitSeconds = TimeLimitSeconds;
    auto advice = std::make_shared<NextClueAdvice>(job.Run(timed));
    return [this, job, advice] { TakeResult(job, std::move(*advice)); };
  });
  ++started_;
}

void NextClueProposal::Forget() {
  runner_.CancelAll();
  asking_.reset();
  kept_.reset();
  keptProblem_.clear();
  HideLine();
}

void NextClueProposal::TakeResult(const NextClueJob& job, NextClueAdvice advice) {
  asking_.reset();
  if (!IsOfShownProblem(job.ProblemText)) {
    HideLine();
    return;
  }
  const QString text = LineOf(advice);
  if (text.isEmpty()) {
    HideLine();
    return;
  }
  kept_ = std::move(advice);
  keptProblem_ = job.ProblemText;
  ++shown_;
  // The line shows what there is to say of several solutions, under the status that says so; the
  // window's status line says the rest, and everything while the live check is off (that line
  // keeps saying the live check's status otherwise).
  if (lineAllowed_ && kept_->Next.Kind == solve::VerdictKind::Several) {
    ShowLine(text, DetailOf(*kept_));
  } else {
    HideLine();
    window_.SayLiveCheckStatus(text);
  }
  emit proposalShown();
}

const NextClueAdvice* NextClueProposal::Kept() const {
  if (!kept_ || !IsOfShownProblem(keptProblem_)) return nullptr;
  return &*kept_;
}

const NextClueAdvice* NextClueProposal::Proposal() const {
  const NextClueAdvice* advice = Kept();
  return advice && advice->Next.Found ? advice : nullptr;
}

bool NextClueProposal::Set() {
  const NextClueAdvice* advice = Proposal();
  if (!advice) return false;
  const solve::ClueOnBoard clue = advice->Next.Clue;
  Editing& editing = window_.engine().Edit();
  editing.BeginCluePick(clue.Room);
  // The picker's item k writes the number k (the job keeps within the picker's numbers).
  editing.ChooseClue(clue.Number);
  return true;
}

bool NextClueProposal::OnShow() const { return !judgePanel_.isHidden() && Proposal(); }

void NextClueProposal::Choose() {
  // Editing only: the judge panel shows there alone.
  if (judgePanel_.isHidden() || !IsAvailable(CommandId::NextClue, FactsOf(window_.engine()))) return;
  // A check's frames go at the window's commands, as they go at the picker's clue.
  window_.engine().Judge().ClearFrames();
  if (Set()) return;
  if (const NextClueAdvice* kept = Kept()) {
    window_.SayLiveCheckStatus(LineOf(*kept));
    return;
  }
  Ask(Asker::Command);
}

void NextClueProposal::AddMarksTo(SettledMarks& marks) const {
  const NextClueAdvice* advice = Kept();
  if (!advice) return;
  for (const Cell& cell : advice->Next.Differences) marks.Framed.emplace_back(cell.Col, cell.Row);
  if (advice->Next.Found) {
    const Cell room = advice->Next.Clue.Room;
    marks.ProposedRoom = QRect(room.Col, room.Row, advice->RoomCols, advice->RoomRows);
  }
}

QString NextClueProposal::LineOf(const NextClueAdvice& advice) {
  const solve::NextClue& next = advice.Next;
  if (next.Found)
    return tr("次の数字 %1: %2行%3列").arg(next.Clue.Number).arg(next.Clue.Room.Row).arg(next.Clue.Room.Col);
  switch (next.Kind) {
    case solve::VerdictKind::Several:
      // Every candidate was asked and none settles a cell (or every room with an open cell has
      // its number): only a wall settles more. Otherwise the ask stopped short.
      return next.CandidatesTried >= std::min(next.Candidates, solve::kCandidatesTried)
                 ? tr("次の数字: どの部屋に置いても決まるマスは増えません")
                 : QString();
    case solve::VerdictKind::Unique: return tr("次の数字: 解はただ一つです");
    case solve::VerdictKind::None: return tr("次の数字: 解がありません");
    case solve::VerdictKind::BadBoard: return tr("次の数字: 問題になっていません");
    case solve::VerdictKind::Stopped: break;
  }
  return QString();
}

QString NextClueProposal::DetailOf(const NextClueAdvice& advice) {
  const solve::NextClue& next = advice.Next;
  if (!next.Found) return QString();
  const QString settles =
      (next.LeavesOneSolution ? tr("%1行%2列の部屋に %3 を置くと，解はただ一つになります．")
                              : tr("%1行%2列の部屋に %3 を置くと，%n マスが決まります．", nullptr, next.NewlySettled))
          .arg(next.Clue.Room.Row)
          .arg(next.Clue.Room.Col)
          .arg(next.Clue.Number);
  // Two sentences, joined as the language joins them.
  const QString how = tr("この行をクリックするか，盤で Enter か %1 を押すと置きます．").arg(KeysText(CommandEntryOf(CommandId::NextClue)));
  return tr("%1%2").arg(settles, how);
}

void NextClueProposal::AllowLine(bool allowed) {
  if (allowed == lineAllowed_) return;
  lineAllowed_ = allowed;
  if (!allowed) {
    HideLine();
    return;
  }
  // A proposal the command found while the line was away shows on it now.
  if (const NextClueAdvice* kept = Kept(); kept && kept->Next.Kind == solve::VerdictKind::Several)
    ShowLine(LineOf(*kept), DetailOf(*kept));
}

void NextClueProposal::ShowLine(const QString& text, const QString& detail) {
  const bool wasShown = LineShown();
  line_->setText(text);
  line_->setToolTip(detail);
  // The line is its own name, so that a screen reader hears the proposal; its detail says more.
  line_->setAccessibleName(text);
  line_->setAccessibleDescription(detail);
  line_->setCursor(detail.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
  if (!lineAllowed_) return;
  line_->show();
  if (!wasShown) emit lineChanged();
}

void NextClueProposal::HideLine() {
  line_->clear();
  line_->setToolTip(QString());
  line_->setAccessibleName(QString());
  line_->setAccessibleDescription(QString());
  if (!LineShown()) return;
  line_->hide();
  emit lineChanged();
}

bool NextClueProposal::eventFilter(QObject* watched, QEvent* event) {
  if (watched == line_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && Proposal()) {
    emit setAsked();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kabefuda
