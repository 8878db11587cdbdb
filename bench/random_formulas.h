#pragma once
// Random formulas for the benchmarks: names VAA, VBA, …, all operators, some groups.

#include <random>
#include <string>
#include <vector>

#include "engine/notation.h"

namespace truvex::bench {

inline std::string Name(int k) {
  return std::string("V") + char('A' + k % 26) + char('A' + k / 26);
}

// A formula over the given variable indices (each used at least once) with about
// `operators` binary operators of all kinds.
inline std::string RandomFormula(const std::vector<int>& variables, int operators,
                                 std::mt19937& random) {
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  size_t used = 0;
  auto operand = [&] {
    std::string text = pick(0, 3) == 0 ? "\xD1" : "";
    const int index = used < variables.size()
                          ? variables[used++]
                          : variables[static_cast<size_t>(pick(0, int(variables.size()) - 1))];
    return text + Name(index);
  };
  std::string text = operand();
  for (int k = 0; k < operators; ++k) {
    const char op = OperatorChars[static_cast<size_t>(pick(1, 7))];
    if (pick(0, 2) == 0)
      text = "(" + text + ")" + op + operand();
    else
      text += op + operand();
  }
  while (used < variables.size()) text += "\xD2" + operand();
  return text;
}

// The indices 0 … count-1.
inline std::vector<int> Range(int count) {
  std::vector<int> indices(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) indices[static_cast<size_t>(k)] = k;
  return indices;
}

}  // namespace truvex::bench
