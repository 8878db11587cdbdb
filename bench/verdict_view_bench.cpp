// The equivalence and consequence windows' work on 30 variables, measured through the real
// windows (offscreen), from the button press to what the user sees:
//
// BM_EquivalenceVerdict: two equivalent formulas of about 60 operators each, F and ¬(F)⊕1;
//   Ok until the verdict shows (a full walk over 2^30 rows).
// BM_ConsequenceVerdict: 30 premises of two names each (about 60 operators in the combined
//   formula) and their conjunction as the conclusion; Ok until the verdict shows (a full walk).
// BM_DetailsOfTwoToTheTwentyNineDifferingRows: F and (F)⊕V, V the name that sorts last, so they
//   differ on every other row; "Додатково ..." until the grid has drawn its first eight rows
//   (counter first_screen_s) and until the whole set is found (whole_set_s).
//
//   build/bench/bench_verdict_view_bench --benchmark_repetitions=5
//   --benchmark_report_aggregates_only=true
// Run it under /usr/bin/time -v for the memory.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <random>

#include "bench/random_formulas.h"
#include "bench/view_bench_main.h"
#include "ui/common/busy_work.h"
#include "ui/shell/FonUnit.h"
#include "ui/workbench/RavnUnit.h"
#include "ui/workbench/SledUnit.h"
#include "ui/workbench/difference_view.h"
#include "ui/workbench/workbench_catalog.h"

namespace {

using namespace truvex;

// The main window with the workbench windows, and one of them opened by its menu item.
class Bench {
 public:
  Bench() {
    RegisterWorkbenchWindows(m_main);
    m_main.resize(1200, 900);
    m_main.show();
  }
  ~Bench() { BusyWork::WaitForAll(); }
  template <class T>
  T* open(const char* item, const char* name) {
    m_main.action(QString::fromLatin1(item))->trigger();
    QTest::qWait(5);
    return m_main.findChild<T*>(QString::fromLatin1(name));
  }

 private:
  TFonForm m_main;
};

template <class T>
QPushButton* Button(T* window, const char* name) {
  return window->template findChild<QPushButton*>(QString::fromLatin1(name));
}

template <class T>
void WaitIdle(T* window) {
  while (window->IsBusy()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

std::string Formula(uint32_t seed) {
  std::mt19937 random(seed);
  return truvex::bench::RandomFormula(truvex::bench::Range(30), 60, random);
}

void BM_EquivalenceVerdict(benchmark::State& state) {
  Bench bench;
  auto* window = bench.open<TRavnForm>("RavnMenu", "RavnForm");
  const std::string first = Formula(11);
  const std::string second = "\xD1(" + first + ")\xD8" + "1";
  auto* verdict = window->findChild<QLabel*>(QStringLiteral("RavnLabel"));
  for (auto _ : state) {
    window->setFormulas({}, {});  // an edit: Ok is enabled again for the same pair
    window->setFormulas(first, second);
    Button(window, "EnterButton")->click();
    WaitIdle(window);
    if (!verdict->isVisible() || verdict->text().contains(QStringLiteral("не")))
      state.SkipWithError("no equivalence verdict");
  }
}
BENCHMARK(BM_EquivalenceVerdict)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ConsequenceVerdict(benchmark::State& state) {
  Bench bench;
  auto* window = bench.open<TSledForm>("SledMenu", "SledForm");
  // Premises Vk ∨ Vk+1 around the 30 names; the conclusion is their conjunction, which
  // follows, so the walk sees every row.
  std::vector<std::string> premises;
  std::string conclusion;
  for (int k = 0; k < 30; ++k) {
    premises.push_back(truvex::bench::Name(k) + "\xD3" + truvex::bench::Name((k + 1) % 30));
    conclusion += (conclusion.empty() ? "(" : "\xD2(") + premises.back() + ")";
  }
  auto* verdict = window->findChild<QLabel*>(QStringLiteral("Label1"));
  for (auto _ : state) {
    window->loadConsequence(premises, conclusion);
    Button(window, "EnterButton")->click();
    WaitIdle(window);
    if (!verdict->isVisible() || verdict->text().contains(QStringLiteral("не")))
      state.SkipWithError("no consequence verdict");
  }
}
BENCHMARK(BM_ConsequenceVerdict)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DetailsOfTwoToTheTwentyNineDifferingRows(benchmark::State& state) {
  Bench bench;
  auto* window = bench.open<TRavnForm>("RavnMenu", "RavnForm");
  const std::string first = Formula(12);
  // "VZA" sorts last of the 30 names: the formulas differ on every other row.
  const std::string second = "(" + first + ")\xD8" + truvex::bench::Name(25);
  auto* view = window->findChild<DifferenceView*>(QStringLiteral("TableForNotRavn"));
  double firstScreen = 0, wholeSet = 0;
  for (auto _ : state) {
    window->setFormulas({}, {});
    window->setFormulas(first, second);
    Button(window, "EnterButton")->click();
    WaitIdle(window);
    QElapsedTimer clock;
    clock.start();
    Button(window, "DetailButton")->click();
    while (view->model()->rowCount() < DifferenceModel::kShownRows)
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
    view->grid()->viewport()->repaint();  // the first screen drawn
    firstScreen += static_cast<double>(clock.nsecsElapsed()) / 1e9;
    WaitIdle(window);
    wholeSet += static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (view->model()->total() != uint64_t{1} << 29) state.SkipWithError("wrong count");
  }
  state.counters["first_screen_s"] =
      benchmark::Counter(firstScreen, benchmark::Counter::kAvgIterations);
  state.counters["whole_set_s"] = benchmark::Counter(wholeSet, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DetailsOfTwoToTheTwentyNineDifferingRows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return truvex::bench::RunViewBenchmarks(argc, argv);
}
