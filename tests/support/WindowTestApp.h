// The one QApplication a window test needs, created on first use and kept for the rest of the
// test program (the offscreen platform is chosen by the test environment, or here when unset).
#pragma once

#include <QApplication>
#include <cstdlib>

#include "platform/Fonts.h"

namespace kabefuda::testing {

inline QApplication& WindowTestApp() {
  static int argc = 1;
  static char name[] = "kabefuda_test";
  static char* argv[] = {name, nullptr};
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    RegisterFontSubstitutions();
    return a;
  }();
  return *app;
}

}  // namespace kabefuda::testing
