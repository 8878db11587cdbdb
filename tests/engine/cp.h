#pragma once
// Tests write formula texts in readable Cyrillic (UTF-8) and convert them to the bytes the
// engine reads.

#include <string>

#include "engine/errors.h"

namespace truvex::testing {
inline std::string Cp(const std::string& utf8) {
  return Utf8ToCp1251(utf8);
}
}  // namespace truvex::testing
