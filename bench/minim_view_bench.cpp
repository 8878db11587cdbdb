// The minimization window on the benchmarks' random functions (each row true with probability
// one half), measured through the real window (offscreen), from Ok to what the user sees: the
// caption with the number of minimal DNFs and their literal count (counter summary_s), and the
// first forms in the list, or the note that they are too many to list (first_forms_s; 0 when
// the listing was still running after `kPatienceSeconds` and was cancelled, as a user would).
//
//   build/bench/bench_minim_view_bench --benchmark_filter='/8/'
//   build/bench/bench_minim_view_bench --benchmark_filter='/10/'
//   build/bench/bench_minim_view_bench --benchmark_filter='/11/'  (up to 20 s each)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "bench/view_bench_main.h"
#include "tests/benchmark_function.h"
#include "ui/common/busy_work.h"
#include "ui/shell/FonUnit.h"
#include "ui/workbench/MinimUnit.h"
#include "ui/workbench/form_list_view.h"
#include "ui/workbench/workbench_catalog.h"

namespace {

using namespace truvex;

constexpr double kPatienceSeconds = 20;

void BM_MinimWindowFirstForms(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string formula =
      testing_functions::BenchmarkFunction(n, static_cast<int>(state.range(1)));
  TFonForm main;
  RegisterWorkbenchWindows(main);
  main.resize(1200, 900);
  main.show();
  main.action(QStringLiteral("NewDNF"))->trigger();
  QTest::qWait(5);
  auto* window = main.findChild<TMinimForm*>(QStringLiteral("MinimForm"));
  auto* label = window->findChild<QLabel*>(QStringLiteral("MinimDLabel"));
  auto* note = window->findChild<QLabel*>(QStringLiteral("MinimDNote"));
  auto* list = window->findChild<FormListView*>(QStringLiteral("MinimTableD"));
  auto* ok = window->findChild<QPushButton*>(QStringLiteral("EnterButton"));
  auto* cancel = window->findChild<QPushButton*>(QStringLiteral("CancelButton"));
  double summary = 0, firstForms = 0;
  for (auto _ : state) {
    window->loadFormula(formula);
    QElapsedTimer clock;
    clock.start();
    ok->click();
    while (!label->isVisible() && window->IsBusy())
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
    summary = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    while (window->IsBusy() && clock.nsecsElapsed() < kPatienceSeconds * 1e9)
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    if (window->IsBusy()) {
      cancel->click();
    } else if (list->isVisible() || note->isVisible()) {
      list->viewport()->repaint();  // the first screen drawn
      firstForms = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    }
  }
  BusyWork::WaitForAll();
  state.counters["summary_s"] = summary;
  state.counters["first_forms_s"] = firstForms;
  state.counters["forms_shown"] = list->model()->rowCount();
  state.counters["too_many"] = note->isVisible() ? 1 : 0;
}

void Sizes(benchmark::internal::Benchmark* bench) {
  for (int n : {8, 9, 10, 11})
    for (int index = 0; index < 10; ++index) bench->Args({n, index});
}
BENCHMARK(BM_MinimWindowFirstForms)
    ->Apply(Sizes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return truvex::bench::RunViewBenchmarks(argc, argv);
}
