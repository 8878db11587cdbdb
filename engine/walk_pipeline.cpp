#include "engine/walk_pipeline.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace truvex {

namespace {

constexpr int kMaxThreads = 256;
// Slots per thread: enough for every worker to run ahead while the consumer catches up.
constexpr size_t kSlotsPerThread = 4;

std::atomic<int> g_threadOverride{0};

int DefaultThreadCount() {
  static const int count = [] {
    if (const char* text = std::getenv("TRUVEX_THREADS")) {
      char* end = nullptr;
      const long value = std::strtol(text, &end, 10);
      if (end != text && *end == '\0' && value > 0)
        return static_cast<int>(std::min<long>(value, kMaxThreads));
    }
    const unsigned cores = std::thread::hardware_concurrency();
    return cores ? static_cast<int>(std::min<unsigned>(cores, kMaxThreads)) : 1;
  }();
  return count;
}

// Shared by the calling thread and the workers of one run; every field is guarded by mutex.
struct RunState {
  std::mutex mutex;
  std::condition_variable changed;
  uint64_t itemCount = 0;
  size_t slotCount = 0;
  uint64_t nextToProduce = 0;
  uint64_t nextToConsume = 0;
  std::vector<uint64_t> readyItem;  // per slot: 1 + the item it holds, or 0
  bool stop = false;
  bool cancelled = false;
  std::exception_ptr failure;

  // Whether an item may be claimed now: one exists and its slot has been consumed.
  bool CanClaim() const {
    return nextToProduce < itemCount && nextToProduce < nextToConsume + slotCount;
  }

  void Stop(std::unique_lock<std::mutex>&) {
    stop = true;
    changed.notify_all();
  }
};

// Produces one claimed item outside the lock; returns false when the run must end.
bool ProduceClaimed(RunState& state, std::unique_lock<std::mutex>& lock,
                    const OrderedPipeline::Produce& produce, int worker) {
  const uint64_t item = state.nextToProduce++;
  const size_t slot = static_cast<size_t>(item % state.slotCount);
  lock.unlock();
  bool produced = false;
  std::exception_ptr failure;
  try {
    produced = produce(item, slot, worker);
  } catch (...) {
    failure = std::current_exception();
  }
  lock.lock();
  if (failure) {
    if (!state.failure) state.failure = failure;
    state.Stop(lock);
    return false;
  }
  if (!produced) {
    state.cancelled = true;
    state.Stop(lock);
    return false;
  }
  state.readyItem[slot] = item + 1;
  state.changed.notify_all();
  return true;
}

void WorkerLoop(RunState& state, const OrderedPipeline::Produce& produce, int worker) {
  std::unique_lock<std::mutex> lock(state.mutex);
  while (true) {
    state.changed.wait(lock, [&] {
      return state.stop || state.CanClaim() || state.nextToProduce >= state.itemCount;
    });
    if (state.stop || state.nextToProduce >= state.itemCount) return;
    if (!ProduceClaimed(state, lock, produce, worker)) return;
  }
}

// Ends the workers however the calling thread leaves the run.
class WorkerGroup {
 public:
  explicit WorkerGroup(RunState& state) : m_state(state) {}
  ~WorkerGroup() {
    {
      std::unique_lock<std::mutex> lock(m_state.mutex);
      m_state.Stop(lock);
    }
    for (std::thread& thread : m_threads) thread.join();
  }
  // Starts up to `count` workers with indices 1 .. count; fewer when the system refuses threads.
  void Start(int count, const OrderedPipeline::Produce& produce) {
    for (int worker = 1; worker <= count; ++worker) {
      try {
        m_threads.emplace_back(WorkerLoop, std::ref(m_state), std::cref(produce), worker);
      } catch (const std::system_error&) {
        break;  // the calling thread still does all the work that is left
      }
    }
  }

 private:
  RunState& m_state;
  std::vector<std::thread> m_threads;
};

}  // namespace

int WalkThreadCount() {
  const int count = g_threadOverride.load(std::memory_order_relaxed);
  return count > 0 ? count : DefaultThreadCount();
}

void SetWalkThreadCount(int count) {
  g_threadOverride.store(std::clamp(count, 0, kMaxThreads), std::memory_order_relaxed);
}

int ThreadsForWork(uint64_t wordOperations, uint64_t items) {
  // Starting and joining a thread costs some tens of microseconds.
  constexpr uint64_t kParallelWork = uint64_t{1} << 22;
  if (wordOperations < kParallelWork || items < 2) return 1;
  return static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(WalkThreadCount()), items));
}

OrderedPipeline::OrderedPipeline(int threads)
    : m_threads(std::clamp(threads, 1, kMaxThreads)),
      m_slots(m_threads == 1 ? 1 : kSlotsPerThread * static_cast<size_t>(m_threads)) {}

WalkStatus OrderedPipeline::Run(uint64_t itemCount, const Produce& produce, const Consume& consume,
                                const CancelToken* cancel) const {
  if (m_threads == 1 || itemCount < 2) {
    for (uint64_t item = 0; item < itemCount; ++item) {
      if (IsCancelled(cancel) || !produce(item, 0, 0)) return WalkStatus::Cancelled;
      if (!consume(item, 0)) return WalkStatus::Stopped;
    }
    return WalkStatus::Finished;
  }

  RunState state;
  state.itemCount = itemCount;
  state.slotCount = m_slots;
  state.readyItem.assign(m_slots, 0);
  bool consumerStopped = false;
  std::exception_ptr consumerFailure;
  {
    WorkerGroup workers(state);
    workers.Start(
        static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(m_threads) - 1, itemCount - 1)),
        produce);
    std::unique_lock<std::mutex> lock(state.mutex);
    while (!state.stop && state.nextToConsume < itemCount) {
      const uint64_t item = state.nextToConsume;
      const size_t slot = static_cast<size_t>(item % m_slots);
      if (state.readyItem[slot] == item + 1) {
        lock.unlock();
        bool goOn = false;
        const bool cancelled = IsCancelled(cancel);
        if (!cancelled) {
          try {
            goOn = consume(item, slot);
          } catch (...) {
            consumerFailure = std::current_exception();
          }
        }
        lock.lock();
        if (cancelled) state.cancelled = true;
        if (cancelled || consumerFailure) {
          state.Stop(lock);
          break;
        }
        state.readyItem[slot] = 0;
        ++state.nextToConsume;
        state.changed.notify_all();
        if (!goOn) {
          consumerStopped = true;
          state.Stop(lock);
        }
      } else if (state.CanClaim()) {
        // The calling thread works too rather than wait.
        if (!ProduceClaimed(state, lock, produce, 0)) break;
      } else {
        state.changed.wait(lock);
      }
    }
  }  // every worker has ended here
  if (consumerFailure) std::rethrow_exception(consumerFailure);
  if (state.failure) std::rethrow_exception(state.failure);
  if (consumerStopped) return WalkStatus::Stopped;
  if (state.cancelled) return WalkStatus::Cancelled;
  return WalkStatus::Finished;
}

}  // namespace truvex
