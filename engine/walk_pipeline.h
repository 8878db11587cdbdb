#pragma once
// Ordered work over the machine's cores: items are produced on several threads and consumed
// on the calling thread in increasing order, so a walk gives the same results, stops at the
// same row and reports progress the same way whatever the number of threads.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/cancel.h"

namespace truvex {

enum class WalkStatus { Finished, Stopped, Cancelled };

// Threads that walks use: the machine's cores, or the count in the environment variable
// TRUVEX_THREADS when it holds a positive number (1 keeps every walk on the calling thread).
int WalkThreadCount();
// Overrides the count for the rest of the process; 0 returns to the default above.
void SetWalkThreadCount(int count);

// Threads worth starting for `wordOperations` word operations split into `items` items: one
// below about a millisecond of work, else up to WalkThreadCount().
int ThreadsForWork(uint64_t wordOperations, uint64_t items);

// Runs produce(item, slot, worker) for items 0 .. itemCount-1 over up to `threads` threads
// and consume(item, slot) on the calling thread for every item in increasing order. A slot is
// an index below SlotCount() that the caller maps to its own buffer: the item's produce writes
// it, its consume reads it, and no other item touches it in between. A worker index is below
// `threads`, and no two produce calls run with the same worker index at once.
class OrderedPipeline {
 public:
  // Returns false when it gave up because the token was cancelled.
  using Produce = std::function<bool(uint64_t item, size_t slot, int worker)>;
  // Returns false to stop the run.
  using Consume = std::function<bool(uint64_t item, size_t slot)>;

  explicit OrderedPipeline(int threads);

  int Threads() const { return m_threads; }
  size_t SlotCount() const { return m_slots; }

  // Finished when every item was consumed, Stopped when a consume returned false, Cancelled
  // when the token was set (checked before each consume) or a produce gave up. An exception
  // from produce or consume stops every thread and is rethrown here.
  WalkStatus Run(uint64_t itemCount, const Produce& produce, const Consume& consume,
                 const CancelToken* cancel) const;

 private:
  int m_threads;
  size_t m_slots;
};

}  // namespace truvex
