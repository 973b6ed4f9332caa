// The live check: its toggle and status line, the pause after a change, and the lane that runs
// the newest analysis (LiveCheck.h).
#include "app/LiveCheck.h"

#include <QAccessible>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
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
// Below the status line, while a problem with one solution shows, how many clues are not needed
// (one line); the panel grows by it only then.
constexpr QSize RemovableSize{124, 15};
constexpr RowPlace RemovablePlace{.Left = 5, .Top = 89};
constexpr int CountedPanelHeight = 107;
// And for the next clue's line below the status (NextClueProposal.cpp), from the first time it
// shows until the check is off or editing ends: the panels below then stay where they are as
// proposals come and go, so that a click that sets one does not find 元に戻す moved under the
// pointer.
constexpr int ProposalPanelHeight = 122;
const QString SettingKey = QStringLiteral("judge/live-check");

// The style's own check box beside the caption, ticked while the check is on: the state reads at
// a glance, whatever the style makes of a pressed button, and the caption stays as it is.
QIcon CheckBoxIcon(const QPushButton& button) {
  const QStyle* style = button.style();
  const int side = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button);
  const qreal ratio = button.devicePixelRatioF();
  QIcon icon;
  for (const bool on : {false, true}) {
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(0, 0, side, side);
    option.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, &button);
    painter.end();
    icon.addPixmap(pixmap, QIcon::Normal, on ? QIcon::On : QIcon::Off);
  }
  return icon;
}
// Hands job to lane, run with the live check's time limit; its result goes to take(job, result)
// on the window's thread, unless the lane dropped it first.
template <typename Job, typename Take>
void StartTimed(WorkRunner& lane, Job job, Take take) {
  lane.Start([job = std::move(job), take](const solve::Limits& limits) -> WorkRunner::Delivery {
    solve::Limits timed = limits;
    timed.TimeLimitSeconds = LiveCheck::TimeLimitSeconds;
    auto result = std::make_shared<decltype(job.Run(timed))>(job.Run(timed));
    return [job, take, result] { take(job, std::move(*result)); };
  });
}
}  // namespace

LiveCheck::LiveCheck(MainWindow& window, QFrame& judgePanel) : QObject(&window), window_(window), judgePanel_(judgePanel) {
  judgePanel_.setFixedHeight(TogglePanelHeight);
  toggle_ = MakeCommandButton(CommandId::LiveCheck, ToggleSize, &judgePanel_);
  toggle_->setCheckable(true);
  toggle_->setIcon(CheckBoxIcon(*toggle_));
  toggle_->setAccessibleDescription(toggle_->toolTip());

  status_ = new QLabel(&judgePanel_);
  status_->setObjectName(QStringLiteral("LabelLiveCheck"));
  status_->resize(StatusSize);
  status_->setFont(FontOf(FontGothic, 11, false));
  status_->setWordWrap(true);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  status_->hide();
  removable_ = new QLabel(&judgePanel_);
  removable_->setObjectName(QStringLiteral("LabelRemovableClues"));
  removable_->resize(RemovableSize);
  removable_->setFont(status_->font());
  removable_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  removable_->hide();
  AddPanelRow(judgePanel_, {toggle_}, TogglePlace);
  AddPanelRow(judgePanel_, {status_}, StatusPlace);
  AddPanelRow(judgePanel_, {removable_}, RemovablePlace);
  proposal_ = new NextClueProposal(window_, judgePanel_, *this);
  connect(proposal_, &NextClueProposal::lineChanged, this, [this] { FitPanel(); });
  connect(proposal_, &NextClueProposal::proposalShown, this, [this] { ShowMarks(); });

  pause_.setSingleShot(true);
  pause_.setInterval(PauseMs);
  connect(&pause_, &QTimer::timeout, this, [this] { StartAnalysis(); });
  connect(toggle_, &QPushButton::toggled, this, [this](bool on) {
    window_.engine().Judge().NoteLiveCheckOn(on);
    Refresh();
    emit switched(on);
  });
}

LiveCheck::~LiveCheck() {
  runner_.Stop();
  clueRunner_.Stop();
}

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
  clueRunner_.CancelAll();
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
    // A look cut short by the toggle or the mode menu begins again.
    LookForClues();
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
  StartTimed(runner_, window_.engine().Judge().LiveCheckJob(),
             [this](const SettleJob& job, solve::Settlement settlement) { TakeResult(job, std::move(settlement)); });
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
  LookForClues();
  emit settlementShown();
}

void LiveCheck::LookForClues() {
  const ScreenState& screen = window_.engine().Screen();
  if (screen.Settled && screen.Settled->Kind == solve::VerdictKind::Unique && !screen.Removable) StartClueLook();
}

void LiveCheck::StartClueLook() {
  StartTimed(clueRunner_, window_.engine().Judge().RedundantCluesJob(),
             [this](const RedundantJob& job, solve::RedundantClues clues) { TakeClues(job, std::move(clues)); });
  ++clueLooksStarted_;
}

void LiveCheck::TakeClues(const RedundantJob& job, solve::RedundantClues clues) {
  // Dropped as an analysis of another problem is, but not counted with the analyses.
  if (!Active() || !window_.engine().Judge().ShowRedundantClues(job, std::move(clues))) return;
  ++clueLooksShown_;
  ShowMarks();
  // The window's status line is one line: the two said together, as a sentence joins them.
  window_.SayLiveCheckStatus(tr("%1，%2").arg(status_->text(), removable_->text()));
  emit redundantCluesShown();
}

void LiveCheck::ShowRemovableCount() {
  const auto& removable = window_.engine().Screen().Removable;
  const bool shown = Active() && removable;
  if (shown) {
    removable_->setText(StatusOf(*removable));
    removable_->setAccessibleName(removable_->text());
  }
  removable_->setVisible(shown);
  FitPanel();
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
  // The next clue's row, once kept, holds the count of the clues not needed too (the same row).
  if (proposalRowKept_)
    judgePanel_.setFixedHeight(ProposalPanelHeight);
  else
    judgePanel_.setFixedHeight(removable_->isHidden() ? GrownPanelHeight : CountedPanelHeight);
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
    if (const auto& removable = window_.engine().Screen().Removable)
      for (const solve::ClueOnBoard& clue : removable->Removable) marks.Removable.emplace_back(clue.Room.Col, clue.Room.Row);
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
  // The count of the clues ringed comes and goes with the rings.
  ShowRemovableCount();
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

QString LiveCheck::StatusOf(const solve::RedundantClues& clues) {
  const int count = static_cast<int>(clues.Removable.size());
  // A look cut short by its time claims only the clues it got to.
  if (!clues.Complete) return tr("外せる数字: %1 個以上").arg(count);
  return tr("外せる数字: %1 個").arg(count);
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
