#include "app/LongWork.h"

#include <algorithm>

#include <QProgressDialog>
#include <QTimer>

namespace kabefuda {

LongWork::LongWork(QWidget* window, const QString& label, std::function<void(const solve::Limits&)> work,
                   std::function<void(bool cancelled)> done)
    : QObject(window), done_(std::move(done)) {
  progress_ = new QProgressDialog(label, tr("中止"), 0, 100, window);
  progress_->setObjectName(QStringLiteral("ProgressDialog"));
  progress_->setWindowModality(Qt::WindowModal);
  progress_->setMinimumDuration(0);
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  progress_->setValue(0);
  connect(progress_, &QProgressDialog::canceled, this, &LongWork::Cancel);
  progress_->show();

  poll_ = new QTimer(this);
  poll_->setInterval(40);
  connect(poll_, &QTimer::timeout, this, &LongWork::Poll);
  poll_->start();

  thread_ = std::thread([this, work = std::move(work)] {
    solve::Limits limits;
    limits.Cancel = &cancel_;
    limits.OnProgress = [this](int percent) { percent_.store(percent, std::memory_order_relaxed); };
    work(limits);
    finished_.store(true, std::memory_order_release);
  });
}

LongWork::~LongWork() {
  // A window closed mid-work (or just after a cancel): the work is told to stop and is waited
  // for, never left running when the program ends.
  cancel_.store(true);
  if (thread_.joinable()) thread_.join();
  delete progress_;
}

// The window does not wait for the work to notice: it gets its board back now.
void LongWork::Cancel() {
  cancel_.store(true);
  HandBack(true);
}

void LongWork::HandBack(bool cancelled) {
  if (handedBack_) return;
  handedBack_ = true;
  progress_->hide();
  done_(cancelled);
}

void LongWork::Poll() {
  if (!finished_.load(std::memory_order_acquire)) {
    if (!handedBack_) progress_->setValue(std::clamp(percent_.load(std::memory_order_relaxed), 0, 99));
    return;
  }
  poll_->stop();
  thread_.join();
  HandBack(cancel_.load());
  deleteLater();
}

}  // namespace kabefuda
