#pragma once
// Post classes of Boolean functions and the completeness of a system of them.

#include <array>
#include <optional>
#include <vector>

#include "engine/cancel.h"
#include "engine/evaluate.h"

namespace truvex {

// The five classes in the order of their columns.
enum class PostClass { T0 = 0, T1 = 1, S = 2, M = 3, L = 4 };
inline constexpr int kPostClassCount = 5;

// Which classes to test: bit k stands for PostClass k.
using PostClassSelection = unsigned;
inline constexpr PostClassSelection kAllPostClasses = 0x1F;
inline constexpr PostClassSelection PostClassBit(PostClass postClass) {
  return 1u << static_cast<unsigned>(postClass);
}

// Membership per class; nothing for a class that was not tested.
struct PostMembership {
  std::array<std::optional<bool>, kPostClassCount> in{};
  std::optional<bool> operator[](PostClass postClass) const {
    return in[static_cast<size_t>(postClass)];
  }
};

// Tests a function against the selected classes in O(n·2^n) word operations over its table
// (2^n bits; 128 MiB for 30 variables). A function without variables is a constant: it is in
// M and L, never in S. Nothing when cancelled.
std::optional<PostMembership> TestPostClasses(const CompiledFormula& function,
                                              PostClassSelection selected = kAllPostClasses,
                                              const CancelToken* cancel = nullptr);

// The same on a table already computed.
std::optional<PostMembership> TestPostClasses(const TruthTable& table,
                                              PostClassSelection selected = kAllPostClasses,
                                              const CancelToken* cancel = nullptr);

// Post's criterion: complete when for every class some function lies outside it. Every
// function must have been tested for all five classes.
bool IsFunctionallyComplete(const std::vector<PostMembership>& functions);

}  // namespace truvex
