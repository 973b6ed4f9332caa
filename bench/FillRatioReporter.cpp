// The ratio to the baseline fill, added to each run before the console shows it, and the summary
// table of figures and targets.
#include "bench/FillRatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace kabefuda::bench {

namespace {

// A time in the unit that keeps three significant digits readable.
std::string TimeText(double seconds) {
  char buffer[64];
  // Tested from the largest unit down, so the first match wins: 0.0163 gives "16.30 ms" and
  // 0.0000456 gives "45.6 µs".
  if (seconds >= 1)
    std::snprintf(buffer, sizeof buffer, "%.2f s", seconds);
  else if (seconds >= 1e-3)
    std::snprintf(buffer, sizeof buffer, "%.2f ms", seconds * 1e3);
  else if (seconds >= 1e-6)
    std::snprintf(buffer, sizeof buffer, "%.1f µs", seconds * 1e6);
  else
    std::snprintf(buffer, sizeof buffer, "%.0f ns", seconds * 1e9);
  return buffer;
}

std::string RatioText(double ratio) {
  char buffer[64];
  // Zero stands for a missing baseline and is shown as a dash. Otherwise small ratios get more
  // decimals: 12.3 reads "12", 0.25 reads "0.25" and 0.0042 reads "0.0042".
  if (ratio <= 0) return "—";
  std::snprintf(buffer, sizeof buffer, ratio >= 10 ? "%.0f" : (ratio >= 0.1 ? "%.2f" : "%.4f"), ratio);
  return buffer;
}

bool IsTimeAggregate(const benchmark::BenchmarkReporter::Run& run) {
  return run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate &&
         (run.aggregate_name == "mean" || run.aggregate_name == "median");
}

}  // namespace

double FillRatioReporter::SecondsOf(const Run& run) {
  // The adjusted time is per iteration in the run's own unit, and the multiplier is that unit's
  // count per second: 16 ms / 1000 = 0.016 s. Figures registered in different units become
  // comparable this way.
  return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

void FillRatioReporter::ReportRuns(const std::vector<Run>& runs) {
  // The runs arrive const, so copies are made that can take the extra counter.
  std::vector<Run> shown;
  for (const Run& run : runs) {
    // The coefficient of variation is a percentage among times; it would only break the table.
    if (run.run_type == Run::RT_Aggregate && run.aggregate_unit == benchmark::kPercentage) continue;
    shown.push_back(run);
  }
  for (Run& run : shown) {
    if (run.error_occurred) continue;
    // A spread is no figure of its own, so it gets its ratio but never reaches Remember.
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "stddev" && baselineSeconds_ > 0) {
      // The spread, in fills too.
      run.counters["x_fill"] = benchmark::Counter(SecondsOf(run) / baselineSeconds_);
      continue;
    }
    const bool iteration = run.run_type == Run::RT_Iteration;
    if (!iteration && !IsTimeAggregate(run)) continue;
    // Repetitions of 1.0, 1.2 and 1.1 ms set the baseline to 1.0 at first; the mean leaves it
    // alone and the median then makes it 1.1. This must precede the ratio below, so that the
    // baseline's own first run reads 1.
    if (run.run_name.function_name == baselineName_) {
      // With repetitions the median stands for the baseline once it is known.
      if (baselineSeconds_ == 0 || run.aggregate_name == "median") baselineSeconds_ = SecondsOf(run);
    }
    double ratio = 0;
    if (baselineSeconds_ > 0) {
      ratio = SecondsOf(run) / baselineSeconds_;
      run.counters["x_fill"] = benchmark::Counter(ratio);
    }
    Remember(run, ratio);
  }
  ConsoleReporter::ReportRuns(shown);
}

void FillRatioReporter::Remember(const Run& run, double ratio) {
  const std::string name = run.run_name.function_name;
  auto known = std::find_if(figures_.begin(), figures_.end(), [&](const Figure& f) { return f.name == name; });
  const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
  // One row per benchmark: its median when repeated, otherwise its last run.
  if (known != figures_.end() && known->fromMedian && !median) return;
  if (run.run_type == Run::RT_Aggregate && !median) return;
  Figure figure{name, SecondsOf(run), ratio, 0, median};
  auto items = run.counters.find("items_per_second");
  if (items != run.counters.end()) figure.itemsPerSecond = items->second.value;
  // Replacing in place keeps the row where the benchmark first appeared, so the table stays in run
  // order.
  if (known != figures_.end())
    *known = figure;
  else
    figures_.push_back(figure);
}

void FillRatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  PrintSummary();
}

void FillRatioReporter::PrintSummary() {
  std::ostream& out = GetOutputStream();
  out << "\n| figure | time | × fill | target | met |\n|---|---:|---:|---|---|\n";
  for (const Figure& f : figures_) {
    std::string time = TimeText(f.seconds);
    if (f.itemsPerSecond > 0) {
      char rate[64];
      // Reads the items as pixels, so a benchmark that calls SetItemsProcessed should count
      // pixels.
      std::snprintf(rate, sizeof rate, " (%.0f Mpixel/s)", f.itemsPerSecond / 1e6);
      time += rate;
    }
    std::string target = "—", met = "—";
    auto t = targets_.find(f.name);
    // Targets are found by the registered name; without one, or with an empty text, both columns
    // keep their dashes.
    if (t != targets_.end() && !t->second.text.empty()) {
      target = t->second.text;
      bool ok = true;
      // A limit of 0 is skipped, and the limits that are set must all hold: 12 ms at 9 fills
      // misses a target of 16 ms and 8 fills. A ratio limit also counts as missed when no baseline
      // was measured.
      if (t->second.maxSeconds > 0) ok = ok && f.seconds <= t->second.maxSeconds;
      if (t->second.maxFillRatio > 0) ok = ok && f.fillRatio > 0 && f.fillRatio <= t->second.maxFillRatio;
      met = ok ? "yes" : "**no**";
    }
    out << "| " << f.name << " | " << time << " | " << RatioText(f.fillRatio) << " | " << target << " | " << met
        << " |\n";
  }
  bool anyNote = false;
  for (const Figure& f : figures_) {
    auto n = notes_.find(f.name);
    if (n == notes_.end()) continue;
    // The blank line ends the Markdown table before the list, and is written only if some figure
    // that ran has a note.
    if (!anyNote) out << "\n";
    anyNote = true;
    out << "- " << f.name << ": " << n->second << "\n";
  }
  out.flush();
}

}  // namespace kabefuda::bench
