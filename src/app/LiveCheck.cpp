// The live check: its toggle and status line, the pause after a change, and the lane that runs
// the newest analysis (LiveCheck.h).
#include "app/LiveCheck.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "app/CommandPanels.h"
#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "app/NextClueProposal.h"
#include "app/Translation.h"
#include "app/WindowFonts.h"
#include "view/BoardPanel.h"

namespace kabefuda {

namespace {
// The judge panel's rows: its two buttons, then the toggle and, while the check is on, the status
// line (two lines of the small face, for the longer English). The panel grows for the status line
// only while it shows, so the panels below keep their places while the check is off.
constexpr QSize ToggleSize{128, 24};
constexpr RowPlace TogglePlace{.Left = 3, .Top = 33};
constexpr QSize StatusSize{124, 30};
constexpr RowPlace StatusPlace{.Left = 5, .Top = 59};
constexpr int TogglePanelHeight = 62;
constexpr int GrownPanelHeight = 92;
// And for the next clue's line below the status (NextClueProposal.cpp), from the first time it
// shows until the check is off or editing ends: the panels below then stay where they are as
// proposals come and go, so that a click that sets one does not find 元に戻す moved under the
// pointer.
constexpr int ProposalPanelHeight = 122;
const QString SettingKey = QStringLiteral("judge/live-check");
}  // namespace

LiveCheck::LiveCheck(MainWindow& window, QFrame& judgePanel) : QObject(&window), window_(window), judgePanel_(judgePanel) {
  judgePanel_.setFixedHeight(TogglePanelHeight);
  toggle_ = MakeCommandButton(CommandId::LiveCheck, ToggleSize, &judgePanel_);
  toggle_->setCheckable(true);
  toggle_->setAccessibleDescription(toggle_->toolTip());

  status_ = new QLabel(&judgePanel_);
  status_->setObjectName(QStringLiteral("LabelLiveCheck"));
  status_->resize(StatusSize);
  status_->setFont(FontOf(FontGothic, 11, false));
  status_->setWordWrap(true);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  status_->hide();
  AddPanelRow(judgePanel_, {toggle_}, TogglePlace);
  AddPanelRow(judgePanel_, {status_}, StatusPlace);
  proposal_ = new NextClueProposal(window_, judgePanel_, *this);
  connect(proposal_, &NextClueProposal::lineChanged, this, [this] { FitPanel(); });
  connect(proposal_, &NextClueProposal::proposalShown, this, [this] { ShowMarks(); });

  pause_.setSingleShot(true);
  pause_.setInterval(PauseMs);
  connect(&pause_, &QTimer::timeout, this, [this] { StartAnalysis(); });
  connect(toggle_, &QPushButton::toggled, this, [this](bool on) {
    Refresh();
    emit switched(on);
  });
}

LiveCheck::~LiveCheck() { runner_.Stop(); }

bool LiveCheck::IsOn() const { return toggle_->isChecked(); }

void LiveCheck::SetOn(bool on) { toggle_->setChecked(on); }

bool LiveCheck::Active() const { return IsOn() && !judgePanel_.isHidden(); }

void LiveCheck::FollowProblemChange() {
  Supersede();
  proposal_->Forget();
  if (Active()) Schedule();
  ShowMarks();
}

void LiveCheck::FollowMode() { Refresh(); }

void LiveCheck::Supersede() {
  pause_.stop();
  runner_.CancelAll();
}

void LiveCheck::Refresh() {
  if (!Active()) {
    Supersede();
    proposal_->Forget();
    status_->hide();
    proposal_->AllowLine(false);
    FitPanel();
    ShowMarks();
    return;
  }
  status_->show();
  proposal_->AllowLine(true);
  FitPanel();
  if (const auto& settled = window_.engine().Screen().Settled) {
    ShowStatus(StatusOf(*settled));
    AskNextClueWhenSeveral();
  } else if (!pause_.isActive()) {
    Supersede();
    Schedule();
  }
  ShowMarks();
}

void LiveCheck::Schedule() {
  ShowStatus(tr("調べています…"));
  pause_.start();
}

void LiveCheck::StartAnalysis() {
  // A load under way says the problem changed once it has ended.
  if (!Active() || window_.engine().IsLoading()) return;
  // The lane is this object's own: a result is delivered only while it is here.
  runner_.Start([this, job = window_.engine().Judge().LiveCheckJob()](const solve::Limits& limits) -> WorkRunner::Delivery {
    solve::Limits timed = limits;
    timed.TimeLimitSeconds = TimeLimitSeconds;
    auto settlement = std::make_shared<solve::Settlement>(job.Run(timed));
    return [this, job, settlement] { TakeResult(job, std::move(*settlement)); };
  });
  ++started_;
}

void LiveCheck::TakeResult(const SettleJob& job, solve::Settlement settlement) {
  if (!Active() || !window_.engine().Judge().ShowSettlement(job, std::move(settlement))) {
    ++dropped_;
    return;
  }
  ++shown_;
  ShowStatus(StatusOf(*window_.engine().Screen().Settled));
  ShowMarks();
  AskNextClueWhenSeveral();
  emit settlementShown();
}

void LiveCheck::AskNextClueWhenSeveral() {
  const auto& settled = window_.engine().Screen().Settled;
  if (settled && settled->Kind == solve::VerdictKind::Several && settled->Complete) proposal_->Ask();
}

void LiveCheck::FitPanel() {
  if (status_->isHidden()) {
    proposalRowKept_ = false;
    judgePanel_.setFixedHeight(TogglePanelHeight);
    return;
  }
  proposalRowKept_ = proposalRowKept_ || proposal_->LineShown();
  judgePanel_.setFixedHeight(proposalRowKept_ ? ProposalPanelHeight : GrownPanelHeight);
}

void LiveCheck::ShowStatus(const QString& text) {
  status_->setText(text);
  // The line is its own name, so that a screen reader hears what was found.
  status_->setAccessibleName(text);
  window_.SayLiveCheckStatus(text);
}

void LiveCheck::ShowMarks() {
  SettledMarks marks;
  const auto& settled = window_.engine().Screen().Settled;
  if (Active() && settled) {
    const Board& board = window_.engine().View().board;
    marks.Rows = board.Rows;
    marks.Cols = board.Cols;
    marks.Colours = settled->Settled;
    const std::vector<Cell>& framed =
        settled->Kind == solve::VerdictKind::BadBoard ? settled->FaultCells : settled->Conflict;
    for (const Cell& cell : framed) marks.Framed.emplace_back(cell.Col, cell.Row);
  }
  // The next clue's room and the cells two solutions differ in, while it is kept for the problem
  // on show (asked for by the live check or by 次の数字 with the check off), in editing only.
  if (!judgePanel_.isHidden()) {
    const Board& board = window_.engine().View().board;
    marks.Rows = board.Rows;
    marks.Cols = board.Cols;
    proposal_->AddMarksTo(marks);
  }
  window_.boardPanel()->ShowSettledMarks(std::move(marks));
}

QString LiveCheck::StatusOf(const solve::Settlement& settlement) {
  switch (settlement.Kind) {
    case solve::VerdictKind::BadBoard: return tr("問題になっていません");
    case solve::VerdictKind::None: return tr("解なし");
    case solve::VerdictKind::Unique: {
      // Grading cut short by its budget leaves the level unknown.
      const QString level =
          settlement.Reason.empty() ? TranslatedCoreText(solve::LevelName(settlement.Grade)) : tr("レベル不明");
      return tr("解はただ一つ（%1）").arg(level);
    }
    case solve::VerdictKind::Several:
      // The count is tr's own, so that English says "1 cell" and "2 cells".
      if (settlement.Complete) return tr("解が複数（未定 %n マス）", nullptr, settlement.OpenCells);
      break;
    case solve::VerdictKind::Stopped: break;
  }
  return tr("時間切れ（分かったところまで）");
}

LiveCheckSetting::LiveCheckSetting(LiveCheck& check, std::shared_ptr<SettingsFile> settings)
    : QObject(&check), settings_(std::move(settings)) {
  check.SetOn(Remembered(*settings_));
  connect(&check, &LiveCheck::switched, this, [this](bool on) {
    settings_->SetValue(SettingKey, on);
    settings_->Write();
  });
}

bool LiveCheckSetting::Remembered(const SettingsFile& settings) {
  const QVariant value = settings.Value(SettingKey);
  return value.isValid() && value.toString() == QStringLiteral("true");
}

}  // namespace kabefuda
