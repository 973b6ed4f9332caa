// A window's repaints held back while a burst of changes runs: none reaches the screen between
// frames, each frame paints everything changed since the last at once, letting go paints what is
// left at the next turn of the event loop, and with coalescing off Qt's own pace is kept. The
// frames are ticked by hand: the interval is set far beyond any test's run.
#include "view/ScreenFrames.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>
#include <memory>

#include "support/WindowTestApp.h"

namespace kabefuda {
namespace {

constexpr int kNeverMilliseconds = 3600 * 1000;

// A child that counts its paints and keeps the region of the last one.
class CountingWidget : public QWidget {
 public:
  using QWidget::QWidget;
  int Paints = 0;
  QRegion LastPainted;

 protected:
  void paintEvent(QPaintEvent* event) override {
    ++Paints;
    LastPainted = event->region();
  }
};

class ScreenFramesTest : public ::testing::Test {
 protected:
  std::unique_ptr<QWidget> window;
  CountingWidget* child = nullptr;
  ScreenFrames* frames = nullptr;

  void SetUp() override {
    testing::WindowTestApp();
    window = std::make_unique<QWidget>();
    window->resize(200, 100);
    child = new CountingWidget(window.get());
    child->setGeometry(0, 0, 200, 100);
    frames = new ScreenFrames(*window);
    frames->SetFrameMilliseconds(kNeverMilliseconds);
    window->show();
    Settle();
    child->Paints = 0;
  }
  // One turn of the event loop per change, as a replay makes its moves.
  void Settle() {
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
  }
  void ChangeInTurns(const QRect& first, const QRect& second) {
    child->update(first);
    Settle();
    child->update(second);
    Settle();
  }
};

TEST_F(ScreenFramesTest, HeldRepaintsWaitForTheFrameAndArePaintedTogether) {
  frames->Hold(true);
  ChangeInTurns(QRect(0, 0, 10, 10), QRect(100, 50, 10, 10));
  EXPECT_EQ(child->Paints, 0) << "nothing reaches the screen between frames";
  EXPECT_TRUE(frames->RepaintWaiting());

  frames->FlushFrame();
  EXPECT_EQ(child->Paints, 1);
  EXPECT_TRUE(child->LastPainted.contains(QRect(0, 0, 10, 10)));
  EXPECT_TRUE(child->LastPainted.contains(QRect(100, 50, 10, 10)));
  EXPECT_EQ(frames->FramesFlushed(), 1);
  EXPECT_FALSE(frames->RepaintWaiting());

  // A frame with nothing changed flushes nothing.
  frames->FlushFrame();
  Settle();
  EXPECT_EQ(child->Paints, 1);
  EXPECT_EQ(frames->FramesFlushed(), 1);

  // Changes after a frame wait for the next one.
  child->update(QRect(50, 20, 5, 5));
  Settle();
  EXPECT_EQ(child->Paints, 1);
  frames->FlushFrame();
  EXPECT_EQ(child->Paints, 2);
  EXPECT_EQ(frames->FramesFlushed(), 2);
}

TEST_F(ScreenFramesTest, LettingGoPaintsWhatWaitsAtTheNextTurnAndQtsPaceIsBack) {
  frames->Hold(true);
  frames->Hold(true);  // holding twice is holding once
  child->update(QRect(0, 0, 10, 10));
  Settle();
  ASSERT_EQ(child->Paints, 0);
  frames->Hold(false);
  EXPECT_FALSE(frames->Holding());
  EXPECT_EQ(child->Paints, 0) << "posted, so that the rest of the turn joins it";
  Settle();
  EXPECT_EQ(child->Paints, 1);
  EXPECT_TRUE(child->LastPainted.contains(QRect(0, 0, 10, 10)));

  // Let go, every turn's change is painted in its turn; a frame tick then does nothing.
  ChangeInTurns(QRect(0, 0, 10, 10), QRect(100, 50, 10, 10));
  EXPECT_EQ(child->Paints, 3);
  frames->FlushFrame();
  EXPECT_EQ(frames->FramesFlushed(), 0);
}

TEST_F(ScreenFramesTest, WithoutCoalescingAHoldChangesNothing) {
  frames->SetCoalescing(false);
  frames->Hold(true);
  EXPECT_FALSE(frames->Holding());
  ChangeInTurns(QRect(0, 0, 10, 10), QRect(100, 50, 10, 10));
  EXPECT_EQ(child->Paints, 2) << "one paint a turn, as Qt paints by itself";

  // Turned off while holding: what waits is let go.
  frames->SetCoalescing(true);
  frames->Hold(true);
  child->update(QRect(0, 0, 10, 10));
  Settle();
  ASSERT_EQ(child->Paints, 2);
  frames->SetCoalescing(false);
  Settle();
  EXPECT_EQ(child->Paints, 3);
}

}  // namespace
}  // namespace kabefuda
