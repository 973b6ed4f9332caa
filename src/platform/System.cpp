// The operating system's services on Qt.
#include "platform/System.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QLocale>
#include <QMetaObject>
#include <QWidget>

namespace kabefuda {

namespace {
constexpr double MillisecondsPerDay = 86400000.0;
const QDate DayZero(1899, 12, 30);
}  // namespace

double DaysOf(const QDateTime& local) {
  return static_cast<double>(DayZero.daysTo(local.date())) + local.time().msecsSinceStartOfDay() / MillisecondsPerDay;
}

QString ShortDateTextOf(const QDate& date) { return QLocale::system().toString(date, QLocale::ShortFormat); }

void QtSystem::Beep() { QApplication::beep(); }

double QtSystem::Now() { return DaysOf(QDateTime::currentDateTime()); }

QString QtSystem::ShortDateText() { return ShortDateTextOf(QDate::currentDate()); }

void QtSystem::SetPointerPos(QWidget* widget, QPoint at) { QCursor::setPos(widget->mapToGlobal(at)); }

// A queued call: posted behind what is pending, so the window paints and answers first.
void QtSystem::RunAfterPendingEvents(QObject* context, std::function<void()> work) {
  QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

}  // namespace kabefuda
