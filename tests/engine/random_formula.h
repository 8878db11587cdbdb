#pragma once
// Random well-formed formulas over a pool of names, for differential tests.

#include <random>
#include <string>
#include <vector>

#include "engine/notation.h"

namespace truvex::testing {

class RandomFormula {
 public:
  explicit RandomFormula(uint32_t seed) : m_random(seed) {}

  // A formula over at most `maxNames` names drawn from a pool that mixes names that are
  // prefixes of others and names with digits.
  std::string Make(int maxNames, int size) {
    m_names.clear();
    static const std::vector<std::string> pool = {"A",  "B",  "AB", "X+*", "A2B", "X+", "X*",  "Z",
                                                  "Q9", "AA", "BA", "C",   "X2",  "Y",  "ABC", "D",
                                                  "E",  "F",  "G",  "H",   "J",   "K",  "L"};
    std::vector<std::string> shuffled = pool;
    std::shuffle(shuffled.begin(), shuffled.end(), m_random);
    const int count = Pick(0, maxNames);
    m_names.assign(shuffled.begin(), shuffled.begin() + count);
    return Expression(size);
  }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

 private:
  std::string Operand(int size) {
    std::string text;
    const int negations = Pick(0, 8) == 0 ? Pick(1, 3) : 0;
    text.append(static_cast<size_t>(negations), OperatorChars[0]);
    if (size > 1 && Pick(0, 2) == 0) return text + "(" + Expression(size - 1) + ")";
    if (m_names.empty() || Pick(0, 5) == 0) return text + (Pick(0, 1) ? "1" : "0");
    return text + m_names[static_cast<size_t>(Pick(0, static_cast<int>(m_names.size()) - 1))];
  }

  std::string Expression(int size) {
    std::string text = Operand(size / 2);
    const int operators = Pick(0, std::max(1, size / 2));
    for (int k = 0; k < operators; ++k)
      text += OperatorChars[static_cast<size_t>(Pick(1, 7))] + Operand(size / 2);
    return text;
  }

  std::mt19937 m_random;
  std::vector<std::string> m_names;
};

}  // namespace truvex::testing
