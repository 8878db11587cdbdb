#pragma once
// The entry of a benchmark that drives real windows: an application (offscreen unless a
// platform is named) over a temporary program folder, then the benchmarks.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace truvex::bench {

inline int RunViewBenchmarks(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("TRUVEX_HOME", home.path().toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace truvex::bench
