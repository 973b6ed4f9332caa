// The console reporter of the benchmarks, which puts every figure beside a baseline measured in
// the same run: the time to fill the same 1920 x 1080 surface once. A busy or slow machine makes
// both slower, so the ratio "x_fill" (time / baseline time) says what the time alone cannot.
//
// The baseline must be the first benchmark run (it is registered first); figures reported before
// it, or without it (filtered out), carry no ratio. At the end a table of every figure with its
// target, in Markdown, is printed for docs/performance.md.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace kabefuda::bench {

struct Target {
  double maxSeconds = 0;    // 0: no limit on the time
  double maxFillRatio = 0;  // 0: no limit on the ratio
  std::string text;         // how the target reads in the table; empty: no target
};

class FillRatioReporter : public benchmark::ConsoleReporter {
 public:
  FillRatioReporter(std::string baselineName, OutputOptions options)
      : ConsoleReporter(options), baselineName_(std::move(baselineName)) {}

  // name is the benchmark's registered name, without the suffixes the library adds.
  void SetTarget(const std::string& name, Target target) { targets_[name] = std::move(target); }
  // A line printed under the summary table's row of name.
  void SetNote(const std::string& name, std::string note) { notes_[name] = std::move(note); }

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Figure {
    std::string name;
    double seconds = 0;
    double fillRatio = 0;  // 0 when no baseline was measured
    double itemsPerSecond = 0;
    bool fromMedian = false;
  };
  static double SecondsOf(const Run& run);
  void Remember(const Run& run, double ratio);
  void PrintSummary();

  std::string baselineName_;
  double baselineSeconds_ = 0;
  std::map<std::string, Target> targets_;
  std::map<std::string, std::string> notes_;
  std::vector<Figure> figures_;  // in the order run
};

}  // namespace kabefuda::bench
