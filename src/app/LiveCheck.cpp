// The live check: its toggle and status line, the pause after a change, and the worker thread
// that runs the newest analysis (LiveCheck.h).
#include "app/LiveCheck.h"

#include <QAccessible>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "app/CommandPanels.h"
#include "app/MainWindow.h"
#include "app/Translation.h"
#include "app/WindowFonts.h"
#include "view/BoardPanel.h"

namespace kabefuda {

namespace {
// The judge panel's rows: its two buttons, then the toggle and, while the check is on, the status
// line (two lines of the small face, for the longer English). The panel grows for the status line
// only while it shows, so the panels below keep their places while the check is off.
constexpr QRect ToggleBounds{3, 33, 128, 24};
constexpr QRect StatusBounds{5, 59, 124, 30};
constexpr int TogglePanelHeight = 62;
constexpr int GrownPanelHeight = 92;
const QString SettingKey = QStringLiteral("judge/live-check");
}  // namespace

// One long-lived thread that runs the newest job it was handed, with a cancel flag that a newer
// change raises; each result goes to done, on the worker's thread.
class LiveAnalysisWorker {
 public:
  struct Job {
    uint64_t Sequence = 0;
    SettleJob Analysis;
  };
  using Done = std::function<void(uint64_t sequence, const SettleJob& job, solve::Settlement settlement)>;

  explicit LiveAnalysisWorker(Done done) : done_(std::move(done)), thread_([this] { Serve(); }) {}
  ~LiveAnalysisWorker() {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
      cancel_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  // job replaces any job still waiting, and cancels the one running.
  void Submit(Job job) {
    {
      std::lock_guard lock(mutex_);
      next_ = std::move(job);
      cancel_ = true;
    }
    wake_.notify_one();
  }
  void CancelRunning() {
    std::lock_guard lock(mutex_);
    cancel_ = true;
  }

 private:
  void Serve() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return quit_ || next_.has_value(); });
        if (quit_) return;
        job = std::move(*next_);
        next_.reset();
        cancel_ = false;
      }
      solve::Limits limits;
      limits.TimeLimitSeconds = LiveCheck::TimeLimitSeconds;
      limits.Cancel = &cancel_;
      solve::Settlement settlement = job.Analysis.Run(limits);
      if (!cancel_) done_(job.Sequence, job.Analysis, std::move(settlement));
    }
  }

  Done done_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Job> next_;
  bool quit_ = false;
  std::atomic<bool> cancel_{false};
  std::thread thread_;
};

LiveCheck::LiveCheck(MainWindow& window, QFrame& judgePanel) : QObject(&window), window_(window), judgePanel_(judgePanel) {
  judgePanel_.setFixedHeight(TogglePanelHeight);
  toggle_ = MakeAddedButton(QStringLiteral("ButtonLiveCheck"), tr("自動検査"), ToggleBounds, &judgePanel_);
  toggle_->setCheckable(true);
  toggle_->setAccessibleName(tr("自動検査"));
  AddShortcut(&window_, toggle_, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)},
              tr("編集のたびに，決まるマスと解の数を調べて盤に示します"));
  toggle_->setAccessibleDescription(toggle_->toolTip());

  status_ = new QLabel(&judgePanel_);
  status_->setObjectName(QStringLiteral("LabelLiveCheck"));
  status_->setGeometry(StatusBounds);
  status_->setFont(FontOf(FontGothic, 11, false));
  status_->setWordWrap(true);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  status_->hide();

  pause_.setSingleShot(true);
  pause_.setInterval(PauseMs);
  connect(&pause_, &QTimer::timeout, this, [this] { StartAnalysis(); });
  connect(toggle_, &QPushButton::toggled, this, [this](bool on) {
    Refresh();
    emit switched(on);
  });

  // Results come back on the worker's thread and are handed to the window's; once this object
  // has gone, the guard drops them.
  QPointer<LiveCheck> self(this);
  worker_ = std::make_unique<LiveAnalysisWorker>(
      [self](uint64_t sequence, const SettleJob& job, solve::Settlement settlement) {
        auto shared = std::make_shared<solve::Settlement>(std::move(settlement));
        QMetaObject::invokeMethod(
            self.data(),
            [self, sequence, job, shared] {
              if (self) self->TakeResult(sequence, job, std::move(*shared));
            },
            Qt::QueuedConnection);
      });
}

LiveCheck::~LiveCheck() { worker_.reset(); }

bool LiveCheck::IsOn() const { return toggle_->isChecked(); }

void LiveCheck::SetOn(bool on) { toggle_->setChecked(on); }

bool LiveCheck::Active() const { return IsOn() && !judgePanel_.isHidden(); }

void LiveCheck::FollowProblemChange() {
  Supersede();
  if (Active()) Schedule();
  ShowMarks();
}

void LiveCheck::FollowMode() { Refresh(); }

void LiveCheck::Supersede() {
  ++sequence_;
  pause_.stop();
  worker_->CancelRunning();
}

void LiveCheck::Refresh() {
  if (!Active()) {
    Supersede();
    status_->hide();
    judgePanel_.setFixedHeight(TogglePanelHeight);
    ShowMarks();
    return;
  }
  judgePanel_.setFixedHeight(GrownPanelHeight);
  status_->show();
  if (const auto& settled = window_.engine().Screen().Settled) {
    ShowStatus(StatusOf(*settled));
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
  worker_->Submit({sequence_, window_.engine().Judge().LiveCheckJob()});
  ++started_;
}

void LiveCheck::TakeResult(uint64_t sequence, const SettleJob& job, solve::Settlement settlement) {
  if (sequence != sequence_ || !Active() || !window_.engine().Judge().ShowSettlement(job, std::move(settlement))) {
    ++dropped_;
    return;
  }
  ++shown_;
  ShowStatus(StatusOf(*window_.engine().Screen().Settled));
  ShowMarks();
  emit settlementShown();
}

void LiveCheck::ShowStatus(const QString& text) {
  status_->setText(text);
  // The line is its own name, so that a screen reader hears what was found.
  status_->setAccessibleName(text);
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
  window_.boardPanel()->ShowSettledMarks(std::move(marks));
}

std::pair<QString, QString> LiveCheck::HelpRow() {
  return {tr("自動検査  Ctrl+Shift+K"),
          tr("問題編集: 編集のたびに調べ，決まるマスの色を小さな印で，解の数を検査の下に示す（もう一度押すと止まる）")};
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
      if (settlement.Complete) return tr("解が複数（未定 %1 マス）").arg(settlement.OpenCells);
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
