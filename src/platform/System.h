// The few services of the operating system the program uses: the beep, the local date-time, the
// date in the system's short form, the pointer position and work run after the pending events.
// QtSystem is the real one; tests/support/FakeSystem.h records calls and keeps a clock that tests
// move.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QPoint>
#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace kabefuda {

// A local date-time as a count of days since 30 December 1899, the time of day as the fraction.
// Only differences and the calendar date are ever used, so the epoch is arbitrary but fixed.
double DaysOf(const QDateTime& local);
// The system's short date form of date (QLocale::system()).
QString ShortDateTextOf(const QDate& date);

class System {
 public:
  virtual ~System() = default;

  virtual void Beep() = 0;
  // The current local date-time in days (DaysOf).
  virtual double Now() = 0;
  // Today in the system's short date form.
  virtual QString ShortDateText() = 0;
  // Puts the mouse pointer over the point at of widget's client area.
  virtual void SetPointerPos(QWidget* widget, QPoint at) = 0;
  // Runs work once from the event loop, after the events pending now have been handled, unless
  // context is destroyed first; never within this call.
  virtual void RunAfterPendingEvents(QObject* context, std::function<void()> work) = 0;
};

class QtSystem : public System {
 public:
  void Beep() override;
  double Now() override;
  QString ShortDateText() override;
  void SetPointerPos(QWidget* widget, QPoint at) override;
  void RunAfterPendingEvents(QObject* context, std::function<void()> work) override;
};

}  // namespace kabefuda
