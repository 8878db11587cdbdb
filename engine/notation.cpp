/*
 * Handles variable names in formula text: Latin case folding, the name rule, the canonical order
 * (length, then unsigned bytes), and collecting a formula's distinct names into a sorted
 * VariableList.
 */
#include "engine/notation.h"

#include <algorithm>

namespace truvex {

std::string ToUpperLatin(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

bool IsValidName(std::string_view name) {
  // The empty name returns before upper[0] is read. Otherwise "x2" passes as "X2" and "2x" fails.
  if (name.empty()) return true;
  const std::string upper = ToUpperLatin(name);
  if (!IsNameStart(upper[0])) return false;
  return std::all_of(upper.begin() + 1, upper.end(), IsNameChar);
}

bool NameLess(std::string_view a, std::string_view b) {
  // Length decides first, so "B" sorts before "AA".
  if (a.size() != b.size()) return a.size() < b.size();
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

int VariableList::IndexOf(std::string_view name) const {
  for (int k = 0; k < count; ++k)
    if (names[static_cast<size_t>(k)] == name) return k;
  return -1;
}

namespace {
void SortNames(VariableList& list) {
  std::stable_sort(list.names.begin(), list.names.begin() + list.count, NameLess);
}
}  // namespace

ExtractResult ExtractVariables(std::string_view upperText) {
  ExtractResult result;
  VariableList& list = result.variables;
  size_t i = 0;
  while (i < upperText.size()) {
    // A byte that cannot start a name is skipped, so from "2A" only "A" is collected.
    if (!IsNameStart(upperText[i])) {
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < upperText.size() && IsNameChar(upperText[end])) ++end;
    const std::string_view name = upperText.substr(i, end - i);
    i = end;
    // Repeats are dropped before the limit check, so repeating a name never fails a list of 30.
    if (list.IndexOf(name) >= 0) continue;
    if (list.count == kMaxVariables) {
      // Returns before sorting, so the 30 stored names stay in order of first appearance.
      result.ok = false;
      return result;
    }
    list.names[static_cast<size_t>(list.count++)] = std::string(name);
  }
  SortNames(list);
  return result;
}

VariableList MakeVariableList(const std::vector<std::string>& names) {
  VariableList list;
  for (const std::string& name : names) {
    // Distinct names beyond the 30th are dropped without error.
    if (list.count == kMaxVariables) break;
    if (list.IndexOf(name) < 0) list.names[static_cast<size_t>(list.count++)] = name;
  }
  SortNames(list);
  return list;
}

}  // namespace truvex
