#include "allocation_cap.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

std::atomic<size_t> largestAllowed{std::numeric_limits<size_t>::max()};

void* Allocate(size_t size) {
  if (size > largestAllowed.load(std::memory_order_relaxed)) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

// Memory comes from malloc and goes back with free, as with the library's own functions, so
// the forms not replaced here (nothrow, aligned) still pair up with these.
void* operator new(size_t size) {
  return Allocate(size);
}

void* operator new[](size_t size) {
  return Allocate(size);
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
  std::free(memory);
}

void operator delete[](void* memory) noexcept {
  std::free(memory);
}

void operator delete[](void* memory, size_t) noexcept {
  std::free(memory);
}

namespace truvex::testing {

AllocationCap::AllocationCap(size_t largestAllocation)
    : m_previous(largestAllowed.exchange(largestAllocation)) {}

AllocationCap::~AllocationCap() {
  largestAllowed.store(m_previous);
}

}  // namespace truvex::testing
