#include "engine/post.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "engine/walk_pipeline.h"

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

// Whether raising a variable ever lowers a value, for the variables that pick the word among
// `count` words: those of word strides first, 2·first, … below count.
bool RisesAlongWordStrides(const uint64_t* words, size_t count, size_t first) {
  for (size_t stride = first; stride < count; stride <<= 1) {
    uint64_t lowered = 0;
    for (size_t base = 0; base < count; base += 2 * stride)
      for (size_t w = base; w < base + stride; ++w) lowered |= words[w] & ~words[w + stride];
    if (lowered) return false;
  }
  return true;
}

// The same for the variables inside each word.
bool RisesWithinWords(const uint64_t* words, size_t count, int variables) {
  uint64_t lowered = 0;
  for (size_t w = 0; w < count; ++w)
    for (int bit = 0; bit < variables; ++bit) {
      const uint64_t low = kLowHalfMasks[static_cast<size_t>(bit)];
      lowered |= (words[w] & low) & ~((words[w] >> (1 << bit)) & low);
    }
  return lowered == 0;
}

// Monotone: along every variable, raising it from 0 to 1 never lowers the value. Comparing
// the neighbours along each variable covers every comparable pair by transitivity. The table
// is read twice whatever the number of variables: block by block for the variables inside a
// block, then gathering the same runs of every block for the variables that pick the block.
std::optional<bool> IsMonotone(const TruthTable& table, const CancelToken* cancel) {
  constexpr int kBlockBits = 15;  // 256 KiB of table, well inside a core's cache
  const auto& words = table.words;
  const int inWord = std::min(table.variableCount, 6);
  const int wordBits = table.variableCount - inWord;
  const int blockBits = std::min(wordBits, kBlockBits);
  const int highBits = wordBits - blockBits;
  const size_t block = size_t{1} << blockBits;
  const size_t blocks = size_t{1} << highBits;
  const size_t run = std::max<size_t>(8, block >> highBits);  // words gathered from each block

  const int threads =
      ThreadsForWork(words.size() * static_cast<uint64_t>(table.variableCount), blocks);
  const OrderedPipeline pipeline(threads);
  std::vector<char> risen(pipeline.SlotCount());
  const auto consume = [&](uint64_t, size_t slot) { return risen[slot] != 0; };

  WalkStatus status = pipeline.Run(
      blocks,
      [&](uint64_t item, size_t slot, int) {
        const uint64_t* start = words.data() + item * block;
        risen[slot] =
            RisesWithinWords(start, block, inWord) && RisesAlongWordStrides(start, block, 1);
        return true;
      },
      consume, cancel);
  if (status == WalkStatus::Finished && highBits > 0) {
    std::vector<std::vector<uint64_t>> gathered(static_cast<size_t>(pipeline.Threads()));
    status = pipeline.Run(
        block / run,
        [&](uint64_t item, size_t slot, int worker) {
          auto& buffer = gathered[static_cast<size_t>(worker)];
          buffer.resize(blocks * run);
          for (size_t b = 0; b < blocks; ++b)
            std::copy_n(words.data() + b * block + item * run, run, buffer.data() + b * run);
          risen[slot] = RisesAlongWordStrides(buffer.data(), buffer.size(), run);
          return true;
        },
        consume, cancel);
  }
  if (status == WalkStatus::Cancelled) return std::nullopt;
  return status == WalkStatus::Finished;
}

// Linear: f(x) = f(0) xor a1 x1 xor ... xor an xn, with each coefficient read off the row of
// its variable alone, f(e) xor f(0). One pass compares the table with that function and stops
// at the first word that differs.
std::optional<bool> IsLinear(const TruthTable& table, const CancelToken* cancel) {
  const bool constant = table.Value(0);
  uint64_t coefficients = 0;
  for (int bit = 0; bit < table.variableCount; ++bit)
    if (table.Value(uint64_t{1} << bit) != constant) coefficients |= uint64_t{1} << bit;
  // The word of rows 64w .. 64w+63 is the word of rows 0 .. 63, negated when the high bits
  // of the row number, 64w, meet the coefficients an odd number of times.
  uint64_t lowWord = 0;
  for (uint64_t j = 0; j < 64; ++j)
    if ((std::popcount(coefficients & j) % 2 == 1) != constant) lowWord |= uint64_t{1} << j;
  lowWord &= ValidMask(table);
  const uint64_t high = coefficients >> 6;
  const auto& words = table.words;
  for (uint64_t w = 0; w < words.size(); ++w) {
    if (w % kCancelStrideWords == 0 && IsCancelled(cancel)) return std::nullopt;
    const uint64_t expected = std::popcount(high & w) % 2 == 1 ? ~lowWord : lowWord;
    if (words[w] != expected) return false;
  }
  return true;
}

}  // namespace

std::optional<PostMembership> TestPostClasses(const TruthTable& table, PostClassSelection selected,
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
  return TestPostClasses(*table, selected, cancel);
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
