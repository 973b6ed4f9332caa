// The progress dialog of the work the user waits for, and its hand-back (LongWork.h).
#include "app/LongWork.h"

#include <QPointer>
#include <QProgressDialog>
#include <algorithm>

namespace kabefuda {

LongWork::LongWork(QWidget* window, WorkRunner& runner, const QString& label,
                   std::function<void(const solve::Limits&)> work, std::function<void(bool cancelled)> done)
    : QObject(window), runner_(runner), done_(std::move(done)) {
  progress_ = new QProgressDialog(label, tr("中止"), 0, 100, window);
  progress_->setObjectName(QStringLiteral("ProgressDialog"));
  progress_->setWindowModality(Qt::WindowModal);
  progress_->setMinimumDuration(0);
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  progress_->setValue(0);
  connect(progress_, &QProgressDialog::canceled, this, &LongWork::Cancel);
  progress_->show();

  const QPointer<LongWork> self(this);
  const WorkRunner::Delivery finished = [self] {
    if (self) self->HandBack(false);
  };
  ticket_ = runner_.Start(
      [work = std::move(work), finished](const solve::Limits& limits) {
        work(limits);
        return finished;
      },
      [self](int percent) {
        if (self) self->ShowProgress(percent);
      });
}

LongWork::~LongWork() {
  if (!handedBack_) runner_.Cancel(ticket_);
  delete progress_;
}

// The window does not wait for the work to notice: it gets its board back now.
void LongWork::Cancel() {
  if (handedBack_) return;
  runner_.Cancel(ticket_);
  HandBack(true);
}

void LongWork::ShowProgress(int percent) {
  // Never full: the dialog goes when the work hands back, not when its figure reaches 100.
  if (!handedBack_) progress_->setValue(std::clamp(percent, 0, 99));
}

void LongWork::HandBack(bool cancelled) {
  if (handedBack_) return;
  handedBack_ = true;
  progress_->hide();
  deleteLater();
  const std::function<void(bool)> done = std::move(done_);
  done(cancelled);
}

}  // namespace kabefuda
