/*
 * Tests for pulling variable names out of formulas, checking which names are valid, and comparing
 * variable lists. Extracted names must come back without duplicates, ordered by length and then by
 * bytes. Thirty distinct names are accepted and a thirty-first is rejected. Only Latin letters are
 * upper-cased. List equality also looks at slots past the count.
 */
#include "engine/notation.h"

#include <gtest/gtest.h>

#include "cp.h"

namespace truvex {
namespace {

using testing::Cp;

// Copies only the first count slots, so the unused slots of a list never enter the comparison
// against the expected names.
std::vector<std::string> Names(const VariableList& list) {
  return {list.names.begin(), list.names.begin() + list.count};
}

TEST(ExtractVariables, CanonicalOrderIsLengthThenByteOrder) {
  struct Case {
    std::string formula;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"AB", {"AB"}},
      {"AТB", {"A", "B"}},
      {"BТA", {"A", "B"}},
      {"X+ТX2ТX*ТY", {"Y", "X*", "X+", "X2"}},
      {"1Ф0", {}},
      {"A2BУA", {"A", "A2B"}},
      {"X+*УX2УABУA2УZУBУAУX*УX+", {"A", "B", "Z", "A2", "AB", "X*", "X+", "X2", "X+*"}},
      {"AТAТ(AУA)", {"A"}},
  };
  for (const Case& c : cases) {
    const ExtractResult result = ExtractVariables(Cp(c.formula));
    EXPECT_TRUE(result.ok) << c.formula;
    EXPECT_EQ(Names(result.variables), c.names) << c.formula;
  }
}

// Name k is "X" plus two letters taken from k, so k=0 gives "XAA" and k=27 gives "XBB"; all thirty
// names differ, which makes the count exactly 30.
TEST(ExtractVariables, ThirtyNamesPassAndTheThirtyFirstFails) {
  std::string formula;
  for (int k = 0; k < 30; ++k)
    formula += std::string(k ? "\xD2" : "") + "X" + char('A' + k % 26) + char('A' + k / 26);
  EXPECT_TRUE(ExtractVariables(formula).ok);
  EXPECT_EQ(ExtractVariables(formula).variables.count, 30);
  EXPECT_FALSE(ExtractVariables(formula + "\xD2ZZZ").ok);
  // A repeated name is no new name.
  EXPECT_TRUE(ExtractVariables(formula + "\xD2XAA").ok);
}

TEST(Notation, UpperCasesLatinOnlyAndValidatesNames) {
  EXPECT_EQ(ToUpperLatin(Cp("aтb")), Cp("AтB"));
  EXPECT_TRUE(IsValidName(""));
  EXPECT_TRUE(IsValidName("x2"));
  EXPECT_TRUE(IsValidName("A+*"));
  EXPECT_FALSE(IsValidName("2A"));
  EXPECT_FALSE(IsValidName("A1"));
  EXPECT_FALSE(IsValidName("A B"));
}

// Both lists come from formulas with the same two names in opposite order, so the canonical
// ordering makes them equal before the stray slot is set.
TEST(VariableList, EqualityComparesAllSlots) {
  VariableList a = ExtractVariables(
                       "A\xD2"
                       "B")
                       .variables;
  VariableList b = ExtractVariables(
                       "B\xD3"
                       "A")
                       .variables;
  EXPECT_EQ(a, b);
  b.names[30] = "Q";  // a stray slot beyond the count still counts
  EXPECT_FALSE(a == b);
}

}  // namespace
}  // namespace truvex
