#pragma once
// Cancellation and progress inside the minimizer.

#include <cstdint>
#include <new>

#include "engine/minimize.h"

namespace truvex::minimize_detail {

// Thrown by the poller to unwind a cancelled minimization from any depth.
struct Cancelled {};

// Thrown when the forms, or the working lists that lead to them, would outgrow the memory
// limits below: some functions of nine or more variables have millions of minimal forms.
struct TooLarge {};
inline constexpr uint64_t kMaxWorkingEntries = uint64_t{1} << 27;  // 4-byte entries (512 MiB)
inline constexpr uint64_t kMaxFormBytes = uint64_t{1} << 30;       // text of all forms (1 GiB)
// Patterns in one merging pass. Each costs about 40 bytes with its hash entries, and a pass
// can hold many times as many patterns as there are target rows, so this bound is what keeps
// the merging of a function of 25 or more variables from exhausting memory.
inline constexpr uint64_t kMaxMergeEntries = uint64_t{1} << 24;

// Throws TooLarge when `count` items of `size` entries each would pass `limit`.
inline void CheckSize(uint64_t count, uint64_t size, uint64_t limit) {
  if (size != 0 && count > limit / size) throw TooLarge{};
}

// Counts work, checks the cancel token and reports progress every few thousand steps.
class Poller {
 public:
  Poller(const CancelToken* cancel, const MinimizeProgressCallback& progress)
      : m_cancel(cancel), m_progress(progress) {}

  // Starts a phase: reports it and checks the token.
  void Begin(MinimizeProgress::Phase phase, uint64_t total) {
    m_state = {phase, 0, total};
    m_done = 0;
    m_ticks = 0;
    if (m_progress) m_progress(m_state);
    if (IsCancelled(m_cancel)) throw Cancelled{};
  }
  // One unit of work done (cheap; polls only every 4096 calls).
  void Step(uint64_t amount = 1) {
    m_done += amount;
    if (++m_ticks >= kInterval) Poll();
  }
  // Work inside one step that can itself take long (a row dominance sweep, a bound over the
  // whole table): counts elementary operations and polls every million or so, so that a
  // cancel is seen within milliseconds however large the step.
  void Work(uint64_t operations) {
    m_work += operations;
    if (m_work >= kWorkInterval) {
      m_work = 0;
      Poll();
    }
  }
  // Reports the current count and throws Cancelled when the token is set.
  void Poll() {
    m_ticks = 0;
    m_state.done = m_done;
    if (m_progress) m_progress(m_state);
    if (IsCancelled(m_cancel)) throw Cancelled{};
  }
  // Whether the token is set, without reporting or throwing (for code that must not throw).
  bool CancelSeen() const { return IsCancelled(m_cancel); }
  // Reports the phase as complete.
  void Finish() {
    m_done = m_state.total ? m_state.total : m_done;
    Poll();
  }

 private:
  static constexpr uint32_t kInterval = 4096;
  static constexpr uint64_t kWorkInterval = uint64_t{1} << 20;
  const CancelToken* m_cancel;
  const MinimizeProgressCallback& m_progress;
  MinimizeProgress m_state{MinimizeProgress::Phase::Collect, 0, 0};
  uint64_t m_done = 0;
  uint32_t m_ticks = 0;
  uint64_t m_work = 0;
};

// Runs one minimization step, turning a cancel into an empty result and a result too large
// for memory into one that says so.
template <typename Result, typename Work>
Result Guarded(Work&& work) {
  try {
    return work();
  } catch (const Cancelled&) {
    return {};
  } catch (const TooLarge&) {
  } catch (const std::bad_alloc&) {
  }
  Result result;
  result.tooLarge = true;
  return result;
}

}  // namespace truvex::minimize_detail
