// libFuzzer target for formula checking and evaluation: any bytes end in a pass or a numbered
// error; a text that passes compiles, and its compiled value agrees with literal rewriting.
// Built by hand with clang:
//   clang++ -std=gnu++20 -O1 -g -fsanitize=fuzzer,address,undefined -I. -Itests/engine \
//     tests/engine/fuzz/check_fuzz.cpp engine/notation.cpp engine/errors.cpp \
//     engine/check.cpp engine/evaluate.cpp -o build/fuzz_check
//   build/fuzz_check -max_total_time=120
#include <cstdint>
#include <cstdlib>

#include "engine/check.h"
#include "engine/evaluate.h"
#include "oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace truvex;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckContext context = SilentContext();
  const CheckResult result = CheckFormula(text, context);
  if (!result.passed) {
    if (result.error.number < 3 || result.error.number > 10) std::abort();
    return 0;
  }
  const int n = result.variables.count;
  const CompiledFormula compiled(result.upperText, result.variables);
  // One row picked from the input itself.
  const uint32_t row = size ? (data[0] * 2654435761u) % (1u << n) : 0;
  const char expected =
      testing::OracleEvaluate(result.upperText, result.variables, n, RowAssignment(row, n));
  if (expected == '?' || (compiled.ValueAt(row) ? '1' : '0') != expected) std::abort();
  return 0;
}
