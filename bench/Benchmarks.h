// The groups of benchmarks, registered by main in the order they run: the baseline first, since
// every later figure is reported as a multiple of it.
#pragma once

#include "bench/FillRatioReporter.h"

namespace kabefuda::bench {

inline constexpr const char* BaselineName = "Baseline/Fill1920x1080";

void RegisterBaseline(FillRatioReporter& reporter);
void RegisterPaintBenchmarks(FillRatioReporter& reporter);
void RegisterPlayBenchmarks(FillRatioReporter& reporter);
void RegisterCoreBenchmarks(FillRatioReporter& reporter);
void RegisterSolveBenchmarks(FillRatioReporter& reporter);
void RegisterLiveCheckBenchmarks(FillRatioReporter& reporter);
void RegisterAdviceBenchmarks(FillRatioReporter& reporter);
void RegisterLibraryBenchmarks(FillRatioReporter& reporter);

}  // namespace kabefuda::bench
