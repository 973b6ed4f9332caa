// The benchmark program: the Qt application on the offscreen platform, the figures registered in
// their order (the baseline fill first), and the reporter that puts each beside the baseline.
// Run it through scripts/bench.sh. The current folder is a temporary one for the run, so that
// nothing the program writes (records, answers) lands anywhere else.
#include <QDir>
#include <QTemporaryDir>

#include "bench/BenchSupport.h"
#include "bench/Benchmarks.h"

int main(int argc, char** argv) {
  using namespace kabefuda::bench;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  StartApplication(argc, argv);
  QTemporaryDir folder;
  if (folder.isValid()) QDir::setCurrent(folder.path());

  FillRatioReporter reporter(BaselineName);
  RegisterBaseline(reporter);
  RegisterPaintBenchmarks(reporter);
  RegisterPlayBenchmarks(reporter);
  RegisterCoreBenchmarks(reporter);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
