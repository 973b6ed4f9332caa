// A stand-in for the operating system's services: beeps and pending-event calls are counted,
// pointer moves recorded, and the clock is a number of days that tests move by hand.
#pragma once

#include <QPoint>
#include <QString>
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
  // Called at every pending-events call: what a user does while the window handles its events.
  std::function<void()> OnPendingEvents;

  void Beep() override { ++Beeps; }
  double Now() override { return Clock; }
  QString ShortDateText() override { return DateText; }
  void SetPointerPos(QWidget* widget, QPoint at) override { PointerMoves.push_back({widget, at}); }
  void ProcessPendingEvents() override {
    ++PendingEventCalls;
    if (OnPendingEvents) OnPendingEvents();
  }

  void AdvanceSeconds(double seconds) { Clock += seconds / 86400.0; }
};

}  // namespace kabefuda::testing
