#include "engine/post.h"

#include <bit>

namespace truvex {

namespace {

// Rows whose bit b (b < 6) is 0, within one word.
constexpr std::array<uint64_t, 6> kLowHalfMasks = {0x5555555555555555ull, 0x3333333333333333ull,
                                                   0x0F0F0F0F0F0F0F0Full, 0x00FF00FF00FF00FFull,
                                                   0x0000FFFF0000FFFFull, 0x00000000FFFFFFFFull};

constexpr uint64_t kCancelStrideWords = uint64_t{1} << 16;

uint64_t ReverseBits(uint64_t word) {
  word = ((word >> 1) & 0x5555555555555555ull) | ((word & 0x5555555555555555ull) << 1);
  word = ((word >> 2) & 0x3333333333333333ull) | ((word & 0x3333333333333333ull) << 2);
  word = ((word >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((word & 0x0F0F0F0F0F0F0F0Full) << 4);
  return __builtin_bswap64(word);
}

uint64_t ValidMask(const TruthTable& table) {
  const uint64_t rows = table.RowCount();
  return rows >= 64 ? ~uint64_t{0} : (uint64_t{1} << rows) - 1;
}

// Self-dual: the value on every row differs from the value on its complement, that is the
// table read backwards is the table negated.
std::optional<bool> IsSelfDual(const TruthTable& table, const CancelToken* cancel) {
  if (table.variableCount == 0) return false;
  const uint64_t words = table.words.size();
  if (words == 1) {
    const uint64_t rows = table.RowCount();
    const uint64_t reversed = ReverseBits(table.words[0]) >> (64 - rows);
    return (table.words[0] ^ reversed) == ValidMask(table);
  }
  for (uint64_t w = 0; w < words / 2; ++w) {
    if (w % kCancelStrideWords == 0 && IsCancelled(cancel)) return std::nullopt;
    if ((table.words[w] ^ ReverseBits(table.words[words - 1 - w])) != ~uint64_t{0}) return false;
  }
  return true;
}

// Monotone: along every variable, raising it from 0 to 1 never lowers the value. Comparing
// the neighbours along each variable covers every comparable pair by transitivity.
std::optional<bool> IsMonotone(const TruthTable& table, const CancelToken* cancel) {
  const auto& words = table.words;
  for (int bit = 0; bit < table.variableCount; ++bit) {
    if (IsCancelled(cancel)) return std::nullopt;
    if (bit < 6) {
      const uint64_t low = kLowHalfMasks[static_cast<size_t>(bit)];
      const int shift = 1 << bit;
      for (uint64_t w = 0; w < words.size(); ++w) {
        if (w % kCancelStrideWords == 0 && IsCancelled(cancel)) return std::nullopt;
        if ((words[w] & low) & ~((words[w] >> shift) & low)) return false;
      }
      continue;
    }
    const uint64_t stride = uint64_t{1} << (bit - 6);
    for (uint64_t w = 0; w < words.size(); ++w) {
      if (w % kCancelStrideWords == 0 && IsCancelled(cancel)) return std::nullopt;
      if ((w & stride) == 0 && (words[w] & ~words[w | stride])) return false;
    }
  }
  return true;
}

// Linear: the Zhegalkin polynomial (the Möbius transform of the table, computed in place) has
// no monomial of two or more variables.
std::optional<bool> IsLinear(TruthTable& table, const CancelToken* cancel) {
  auto& words = table.words;
  for (int bit = 0; bit < table.variableCount; ++bit) {
    if (IsCancelled(cancel)) return std::nullopt;
    if (bit < 6) {
      const uint64_t low = kLowHalfMasks[static_cast<size_t>(bit)];
      const int shift = 1 << bit;
      for (uint64_t& word : words) word ^= (word & low) << shift;
      continue;
    }
    const uint64_t stride = uint64_t{1} << (bit - 6);
    for (uint64_t w = 0; w < words.size(); ++w)
      if ((w & stride) == 0) words[w | stride] ^= words[w];
  }
  // Coefficients may sit only on the monomials 1, x (row numbers 0 and powers of two).
  constexpr uint64_t kFirstWordAllowed = 0x0000000100010117ull;
  if (words[0] & ~kFirstWordAllowed) return false;
  for (uint64_t w = 1; w < words.size(); ++w) {
    const uint64_t allowed = std::has_single_bit(w) ? 1 : 0;
    if (words[w] & ~allowed) return false;
  }
  return true;
}

}  // namespace

std::optional<PostMembership> TestPostClasses(TruthTable table, PostClassSelection selected,
                                              const CancelToken* cancel) {
  PostMembership membership;
  auto wanted = [selected](PostClass postClass) { return selected & PostClassBit(postClass); };
  auto set = [&membership](PostClass postClass, bool value) {
    membership.in[static_cast<size_t>(postClass)] = value;
  };
  if (wanted(PostClass::T0)) set(PostClass::T0, !table.Value(0));
  if (wanted(PostClass::T1)) set(PostClass::T1, table.Value(table.RowCount() - 1));
  if (wanted(PostClass::S)) {
    const auto selfDual = IsSelfDual(table, cancel);
    if (!selfDual) return std::nullopt;
    set(PostClass::S, *selfDual);
  }
  if (wanted(PostClass::M)) {
    const auto monotone = IsMonotone(table, cancel);
    if (!monotone) return std::nullopt;
    set(PostClass::M, *monotone);
  }
  if (wanted(PostClass::L)) {
    const auto linear = IsLinear(table, cancel);
    if (!linear) return std::nullopt;
    set(PostClass::L, *linear);
  }
  return membership;
}

std::optional<PostMembership> TestPostClasses(const CompiledFormula& function,
                                              PostClassSelection selected,
                                              const CancelToken* cancel) {
  auto table = ComputeTruthTable(function, cancel);
  if (!table) return std::nullopt;
  return TestPostClasses(std::move(*table), selected, cancel);
}

bool IsFunctionallyComplete(const std::vector<PostMembership>& functions) {
  for (int k = 0; k < kPostClassCount; ++k) {
    bool someOutside = false;
    for (const PostMembership& function : functions)
      someOutside = someOutside || function.in[static_cast<size_t>(k)] == false;
    if (!someOutside) return false;
  }
  return true;
}

}  // namespace truvex
