// libFuzzer target for the batch mode's request reader and answers: any bytes as a request
// file end in a status of the batch mode (never a crash, an abort or a hang), and the answer
// begins with the request's first line echoed.
// Built by hand with clang (the engine is compiled in whole):
//   clang++ -std=gnu++20 -O1 -g -fsanitize=fuzzer,address,undefined -I. \
//     tests/engine/fuzz/batch_fuzz.cpp engine/*.cpp -o build/fuzz_batch
//   build/fuzz_batch -max_total_time=300 -max_len=2048
// Requests with more than twelve names are skipped: their honest answers (a truth table of
// 2^30 values, a minimization of 2^20 rows) take seconds each and would only slow the search.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/batch.h"

namespace {

bool IsNameByte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '*' || c == '+' ||
         (c >= '2' && c <= '9');
}

int NameRuns(const uint8_t* data, size_t size) {
  int runs = 0;
  for (size_t k = 0; k < size; ++k)
    if (IsNameByte(data[k]) && (k == 0 || !IsNameByte(data[k - 1]))) ++runs;
  return runs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace truvex;
  if (NameRuns(data, size) > 12) return 0;
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("truvex-batch-fuzz-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path request = folder / "request.req";
  std::ofstream(request, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  BatchOptions options;
  options.reportError = [](const FormulaError&) {};
  options.reportMessage = [](const std::string&) {};
  const int status = RunBatchJob(request.string(), options);
  if (status != kBatchOk && status != kBatchMalformed && status != kBatchTooLarge) std::abort();

  std::ifstream answerFile(folder / "request.tvr", std::ios::binary);
  const std::string answer((std::istreambuf_iterator<char>(answerFile)), {});
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string firstLine = bytes.substr(0, bytes.find_first_of("\r\n"));
  if (!bytes.empty() && answer.compare(0, firstLine.size() + 2, firstLine + "\r\n") != 0)
    std::abort();
  return 0;
}
