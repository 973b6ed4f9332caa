// The benchmark program: the Qt application on the offscreen platform, the figures registered in
// their order (the baseline fill first), and the reporter that puts each beside the baseline.
// Run it through scripts/bench.sh. The window and the engines start in a temporary folder of the
// run, so that nothing the program writes (records, answers) lands anywhere else.
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

#include "bench/BenchSupport.h"
#include "bench/Benchmarks.h"

int main(int argc, char** argv) {
  using namespace kabefuda::bench;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  StartApplication(argc, argv);
  QTemporaryDir folder;
  if (!folder.isValid()) return 1;
  SetRunFolder(QFile::encodeName(folder.path()).toStdString());

  // Colours only for a terminal: scripts/bench.sh keeps the output in a file as well.
  const bool terminal = isatty(fileno(stdout)) != 0;
  FillRatioReporter reporter(BaselineName, terminal ? benchmark::ConsoleReporter::OO_ColorTabular
                                                    : benchmark::ConsoleReporter::OO_Tabular);
  RegisterBaseline(reporter);
  RegisterPaintBenchmarks(reporter);
  RegisterPlayBenchmarks(reporter);
  RegisterCoreBenchmarks(reporter);
  RegisterSolveBenchmarks(reporter);
  RegisterAdviceBenchmarks(reporter);
  RegisterLiveCheckBenchmarks(reporter);
  RegisterLibraryBenchmarks(reporter);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
