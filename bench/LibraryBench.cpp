// The library of puzzles opened over 1,000 puzzles in two folders (the four sample sizes in turn,
// a records file with a best time for every other one, a saved game beside every tenth): the
// window made, every folder listed, shown and painted with the pictures of the rows on show, as
// the player waits for it after Ctrl+L. The target: 300 ms. And the puzzle of the day at 17 x 17,
// made at each level from the seed of one date, as 今日の問題 makes it before it opens: 1 s.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/PuzzleLibrary.h"
#include "bench/Benchmarks.h"
#include "engine/Engine.h"
#include "files/DayPuzzle.h"
#include "files/Records.h"
#include "solve/Grading.h"

namespace kabefuda::bench {

namespace {

constexpr int PuzzleCount = 1000;

// Two folders of PuzzleCount puzzles in all, made once for the run.
const QStringList& LibraryFolders() {
  static QTemporaryDir root;
  static QStringList folders;
  if (!folders.isEmpty()) return folders;
  const char* samples[] = {"Kabefuda001.txt", "KabefudaG001.txt", "KabefudaH001.txt", "KabefudaS001.txt"};
  QList<QByteArray> texts;
  for (const char* sample : samples) {
    QFile file(QStringLiteral(KABEFUDA_SOURCE_DIR "/puzzles/") + QLatin1String(sample));
    texts << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
  }
  for (const QString& name : {QStringLiteral("first"), QStringLiteral("second")}) {
    folders << QDir(root.path()).filePath(name);
    QDir().mkpath(folders.back());
  }
  std::vector<std::vector<std::string>> records(folders.size());
  for (int k = 0; k < PuzzleCount; ++k) {
    const int f = k % folders.size();
    const QString name = QStringLiteral("Kabefuda%1").arg(k, 4, 10, QLatin1Char('0'));
    const QDir into(folders[f]);
    QFile file(into.filePath(name + QStringLiteral(".txt")));
    if (file.open(QIODevice::WriteOnly)) file.write(texts[k % texts.size()]);
    file.close();
    if (k % 10 == 0) QFile::copy(file.fileName(), into.filePath(name + QStringLiteral("_.txt")));
    if (k % 2 == 0) records[f].push_back(RecordLine(name.toStdString(), 100 + k, "2027/01/03"));
  }
  for (int f = 0; f < folders.size(); ++f) {
    const QDir into(folders[f]);
    QFile file(into.filePath(QString::fromLatin1(RecordsFileName)));
    const std::string text = RecordsText(records[f]);
    if (file.open(QIODevice::WriteOnly)) file.write(text.data(), static_cast<qint64>(text.size()));
  }
  return folders;
}

void Library_Open1000Puzzles(benchmark::State& state) {
  const QStringList& folders = LibraryFolders();
  int rows = 0;
  for (auto _ : state) {
    PuzzleLibrary library([](const std::string&) {});
    library.ListFolders(folders, QString());
    library.show();
    library.repaint();
    QApplication::processEvents();
    rows = library.Model()->rowCount();
    library.hide();
  }
  state.counters["puzzles"] = rows;
}

void DayPuzzle_Make17x17(benchmark::State& state, solve::Difficulty level) {
  const DayOfPuzzle day{2027, 1, 3};
  const LevelJob job = Judging::MakeLevelJob(17, 17, level, DayPuzzleSeed(day, 17, 17, solve::LevelWord(level)));
  bool made = false;
  for (auto _ : state) {
    const MadeProblem problem = job.Run(solve::Limits{});
    made = problem.Problem != nullptr;
    benchmark::DoNotOptimize(problem.Problem.get());
  }
  state.counters["made"] = made;
}

}  // namespace

void RegisterLibraryBenchmarks(FillRatioReporter& reporter) {
  benchmark::RegisterBenchmark("Library/Open/1000Puzzles", Library_Open1000Puzzles)->Unit(benchmark::kMillisecond);
  reporter.SetTarget("Library/Open/1000Puzzles", Target{0.3, 0, "≤ 300 ms"});
  for (const solve::Difficulty level : {solve::Difficulty::Easy, solve::Difficulty::Medium, solve::Difficulty::Hard}) {
    const std::string name = std::string("DayPuzzle/Make17x17/") + solve::LevelWord(level);
    benchmark::RegisterBenchmark(name.c_str(), [level](benchmark::State& state) { DayPuzzle_Make17x17(state, level); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    reporter.SetTarget(name, Target{1.0, 0, "≤ 1 s"});
  }
}

}  // namespace kabefuda::bench
