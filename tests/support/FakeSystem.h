// A stand-in for the operating system's services: beeps and work run after pending events are
// counted, pointer moves recorded, and the clock is a number of days that tests move by hand.
#pragma once

#include <QPoint>
#include <QString>
#include <QMetaObject>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/System.h"

namespace kabefuda::testing {

class FakeSystem : public System {
 public:
  struct PointerMove {
    QWidget* Widget;
    QPoint At;
  };

  int Beeps = 0;
  int PendingEventCalls = 0;
  double Clock = 45000.0;  // days
  QString DateText = QStringLiteral("2026/12/15");
  std::vector<PointerMove> PointerMoves;
  // Called before each piece of work run after the pending events (a step of a load): what a user
  // does while the window handles its events between two steps.
  std::function<void()> OnPendingEvents;

  void Beep() override { ++Beeps; }
  double Now() override { return Clock; }
  QString ShortDateText() override { return DateText; }
  void SetPointerPos(QWidget* widget, QPoint at) override { PointerMoves.push_back({widget, at}); }
  // As the real one: a queued call from the event loop, which tests run (FormTest::FinishLoading).
  void RunAfterPendingEvents(QObject* context, std::function<void()> work) override {
    QMetaObject::invokeMethod(
        context,
        [this, work = std::move(work)] {
          ++PendingEventCalls;
          if (OnPendingEvents) OnPendingEvents();
          work();
        },
        Qt::QueuedConnection);
  }

  void AdvanceSeconds(double seconds) { Clock += seconds / 86400.0; }
};

}  // namespace kabefuda::testing
