#pragma once
// A cap on single allocations for the tests of memory failures: while an AllocationCap lives,
// every `operator new` asking for more than its bytes throws std::bad_alloc, as it would on a
// machine without that much memory left. The test binary replaces the global allocation
// functions for this (allocation_cap.cpp); without a cap they behave as usual.

#include <cstddef>

namespace truvex::testing {

class AllocationCap {
 public:
  explicit AllocationCap(size_t largestAllocation);
  ~AllocationCap();
  AllocationCap(const AllocationCap&) = delete;
  AllocationCap& operator=(const AllocationCap&) = delete;

 private:
  size_t m_previous;
};

}  // namespace truvex::testing
