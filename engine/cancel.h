#pragma once
// Cooperative cancellation of long engine work; set from any thread.

#include <atomic>

namespace truvex {

class CancelToken {
 public:
  void Cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
  void Reset() { m_cancelled.store(false, std::memory_order_relaxed); }
  bool IsCancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

 private:
  std::atomic<bool> m_cancelled{false};
};

// Whether an optional token has been cancelled.
inline bool IsCancelled(const CancelToken* token) {
  return token && token->IsCancelled();
}

}  // namespace truvex
