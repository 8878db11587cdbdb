#pragma once
// The benchmarks' random functions as formulas, for the tests of every layer: function n/index
// is true on row r when bit r % 64 of the (r / 64)-th number of a SplitMix64 stream seeded with
// n * 1000003 + index is set (about half the rows). Of nine variables, index 0 has 13 934 592
// minimal DNFs of 604 literals, counted at once and far too many to list; index 3 has 874 800,
// counted at once, but found too many for memory only by listing them; index 5 has 5 760
// minimal DNFs, found fast, and far more minimal CNFs, which take long. Of ten variables,
// index 0 has minimal DNFs of 1 238 literals whose number takes too long to count, and whose
// listing takes minutes.

#include <cstdint>
#include <string>

namespace truvex::testing_functions {

// The function as the disjunction of its true rows over the variables A, B, …, in
// code-page-1251 bytes.
inline std::string BenchmarkFunction(int n, int index) {
  const std::string notOp = "\xD1", andOp = "\xD2", orOp = "\xD3";
  uint64_t state = static_cast<uint64_t>(n) * 1000003u + static_cast<uint64_t>(index);
  std::string text;
  uint64_t word = 0;
  for (uint32_t row = 0; row < (1u << n); ++row) {
    if (row % 64 == 0) {
      uint64_t z = (state += 0x9E3779B97F4A7C15ull);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      word = z ^ (z >> 31);
    }
    if (!((word >> (row % 64)) & 1)) continue;
    std::string term = "(";
    for (int bit = n - 1; bit >= 0; --bit) {
      if (term.size() > 1) term += andOp;
      if (!((row >> bit) & 1)) term += notOp;
      term += static_cast<char>('A' + n - 1 - bit);
    }
    text += (text.empty() ? "" : orOp) + term + ")";
  }
  return text;
}

}  // namespace truvex::testing_functions
