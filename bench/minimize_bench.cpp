// All minimal forms of random functions (each row true with probability one half).
//
// BM_Minimize/n/kind/index times one function; bench/sympy_compare.py runs the same
// functions through sympy and takes the medians over the indices. The counters give the
// number of forms, the literals of each, and whether the forms were refused as too large.
//   build/bench/bench_minimize_bench --benchmark_filter='BM_Minimize/8/'
//   build/bench/bench_minimize_bench --benchmark_filter='BM_Minimize/10/0/3/'
//   build/bench/bench_minimize_bench --benchmark_filter='BM_MinimizeLarge/11/0/0/'

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/minimize.h"
#include "engine/minimize_primes.h"
#include "engine/perfect_form.h"

namespace {

using namespace truvex;

uint64_t SplitMix64(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The function of (n, index): row r takes bit r % 64 of the (r / 64)-th number drawn from
// SplitMix64 seeded with n * 1000003 + index (the comparison script draws the same).
TruthTable RandomFunction(int n, int index) {
  TruthTable table = TruthTable::Zero(n);
  uint64_t state = static_cast<uint64_t>(n) * 1000003u + static_cast<uint64_t>(index);
  for (uint64_t& word : table.words) word = SplitMix64(state);
  if (n < 6) table.words[0] &= (uint64_t{1} << (1u << n)) - 1;
  return table;
}

VariableList Letters(int n) {
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back(std::string(1, static_cast<char>('A' + i)));
  return MakeVariableList(names);
}

// Cancels a token once a time limit has passed, unless destroyed first: a benchmark case that
// would run for minutes (eleven or twelve variables) ends and says it did not finish.
class Deadline {
 public:
  explicit Deadline(std::chrono::seconds limit)
      : m_thread([this, limit] {
          std::unique_lock lock(m_mutex);
          if (!m_done.wait_for(lock, limit, [this] { return m_finished; })) m_token.Cancel();
        }) {}
  ~Deadline() {
    {
      std::lock_guard lock(m_mutex);
      m_finished = true;
    }
    m_done.notify_one();
    m_thread.join();
  }
  const CancelToken* Token() const { return &m_token; }
  bool Passed() const { return m_token.IsCancelled(); }

 private:
  CancelToken m_token;
  std::mutex m_mutex;
  std::condition_variable m_done;
  bool m_finished = false;
  std::thread m_thread;
};
constexpr std::chrono::seconds kCaseLimit{30};

void BM_Minimize(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto kind = static_cast<MinimizeKind>(state.range(1));
  const TruthTable table = RandomFunction(n, static_cast<int>(state.range(2)));
  const VariableList variables = Letters(n);
  MinimizeResult result;
  for (auto _ : state) {
    result = MinimizeTable(table, variables, kind);
    benchmark::DoNotOptimize(result);
  }
  state.counters["forms"] = static_cast<double>(result.forms.size());
  state.counters["tooLarge"] = result.tooLarge ? 1.0 : 0.0;
  state.counters["literals"] =
      result.forms.empty() ? 0.0 : static_cast<double>(CountNameOccurrences(result.forms[0]));
}

void SmallSizes(benchmark::internal::Benchmark* bench) {
  for (int n : {6, 8})
    for (int kind : {0, 1})
      for (int index = 0; index < 31; ++index) bench->Args({n, kind, index});
}
BENCHMARK(BM_Minimize)->Apply(SmallSizes)->Unit(benchmark::kMillisecond)->MinTime(0.05);

void MiddleSizes(benchmark::internal::Benchmark* bench) {
  for (int n : {9, 10})
    for (int kind : {0, 1})
      for (int index = 0; index < 11; ++index) bench->Args({n, kind, index});
}
BENCHMARK(BM_Minimize)->Apply(MiddleSizes)->Unit(benchmark::kMillisecond)->Iterations(1);

// Run one at a time with a filter to find the largest size that finishes within 10 s.
void LargeSizes(benchmark::internal::Benchmark* bench) {
  for (int n : {11, 12, 13, 14})
    for (int kind : {0, 1})
      for (int index = 0; index < 5; ++index) bench->Args({n, kind, index});
}
BENCHMARK(BM_Minimize)
    ->Name("BM_MinimizeLarge")
    ->Apply(LargeSizes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Counts with the given work (1: the least literal count alone), giving up after kCaseLimit.
void CountCase(benchmark::State& state, uint64_t countWork) {
  const int n = static_cast<int>(state.range(0));
  const auto kind = static_cast<MinimizeKind>(state.range(1));
  const TruthTable table = RandomFunction(n, static_cast<int>(state.range(2)));
  const VariableList variables = Letters(n);
  MinimalFormsCount result;
  bool finished = false;
  for (auto _ : state) {
    const Deadline deadline(kCaseLimit);
    result = CountMinimalForms(table, variables, kind, deadline.Token(), {}, countWork);
    finished = !deadline.Passed();
    benchmark::DoNotOptimize(result);
  }
  state.counters["literals"] = static_cast<double>(result.literalCount);
  state.counters["known"] = result.countKnown ? 1.0 : 0.0;
  state.counters["forms"] = static_cast<double>(result.formCount);
  state.counters["finished"] = finished ? 1.0 : 0.0;
}

// The least literal count and the number of minimal forms, without listing them, over
// 20 random functions per size; the counters say whether the count was found within the
// default work (known), the count itself, and whether the case ended within 30 s (finished).
//   build/bench/bench_minimize_bench --benchmark_filter='BM_CountMinimalForms/10/'
//   build/bench/bench_minimize_bench --benchmark_filter='BM_CountMinimalForms/12/'
void BM_CountMinimalForms(benchmark::State& state) {
  CountCase(state, kDefaultCountWork);
}

void CountSizes(benchmark::internal::Benchmark* bench) {
  for (int n : {9, 10, 11, 12})
    for (int index = 0; index < 20; ++index) bench->Args({n, 0, index});
}
BENCHMARK(BM_CountMinimalForms)->Apply(CountSizes)->Unit(benchmark::kMillisecond)->Iterations(1);

// The least literal count alone (no counting work allowed), over the same functions; a case is
// given up after 30 s (counter finished = 0).
//   build/bench/bench_minimize_bench --benchmark_filter='BM_LeastLiteralCount/10/'
void BM_LeastLiteralCount(benchmark::State& state) {
  CountCase(state, 1);
}
BENCHMARK(BM_LeastLiteralCount)->Apply(CountSizes)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first minimal form in order (and the least literal count) without listing the others,
// and the first 100 forms, over the same 20 functions per size; a case is given up after 30 s
// (counter finished = 0).
//   build/bench/bench_minimize_bench --benchmark_filter='BM_FirstMinimalForm/10/'
void BM_FirstMinimalForm(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto kind = static_cast<MinimizeKind>(state.range(1));
  const TruthTable table = RandomFunction(n, static_cast<int>(state.range(2)));
  const VariableList variables = Letters(n);
  const int forms = static_cast<int>(state.range(3));
  uint64_t literals = 0;
  int given = 0;
  bool finished = false;
  for (auto _ : state) {
    const Deadline deadline(kCaseLimit);
    MinimalFormWalk walk(table, variables, kind);
    std::string form;
    for (given = 0;
         given < forms && walk.Next(&form, deadline.Token()) == MinimalFormWalk::Status::Form;
         ++given) {
    }
    finished = !deadline.Passed();
    literals = walk.LiteralCount();
  }
  state.counters["literals"] = static_cast<double>(literals);
  state.counters["finished"] = finished ? 1.0 : 0.0;
  state.counters["forms"] = given;
}

void WalkSizes(benchmark::internal::Benchmark* bench) {
  for (int n : {9, 10, 11, 12})
    for (int index = 0; index < 20; ++index)
      for (int forms : {1, 100}) bench->Args({n, 0, index, forms});
}
BENCHMARK(BM_FirstMinimalForm)->Apply(WalkSizes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The merging passes alone, on random functions (shape 0) and on functions false on a few
// rows only (shape 1: the shape whose passes hold the most patterns).
//   build/bench/bench_minimize_bench --benchmark_filter='BM_MergePasses/'
void BM_MergePasses(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int shape = static_cast<int>(state.range(1));
  TruthTable table = RandomFunction(n, static_cast<int>(state.range(2)));
  if (shape == 1) {
    uint64_t seed = static_cast<uint64_t>(n) * 7919u + static_cast<uint64_t>(state.range(2));
    for (uint64_t& word : table.words) word = ~uint64_t{0};
    for (int k = 0; k < 3; ++k) table.Set(SplitMix64(seed) % table.RowCount(), false);
  }
  std::vector<uint32_t> rows;
  for (uint32_t row = 0; row < table.RowCount(); ++row)
    if (table.Value(row)) rows.push_back(row);
  const MinimizeProgressCallback noProgress;
  size_t primes = 0;
  for (auto _ : state) {
    minimize_detail::Poller poller(nullptr, noProgress);
    primes = minimize_detail::PrimesInMergeOrder(rows, n, poller).size();
    benchmark::DoNotOptimize(primes);
  }
  state.counters["primes"] = static_cast<double>(primes);
}

void MergeSizes(benchmark::internal::Benchmark* bench) {
  for (int n : {12, 14, 16})
    for (int index = 0; index < 3; ++index) bench->Args({n, 0, index});
  for (int n : {9, 10, 11, 12})
    for (int index = 0; index < 3; ++index) bench->Args({n, 1, index});
}
BENCHMARK(BM_MergePasses)->Apply(MergeSizes)->Unit(benchmark::kMillisecond);
