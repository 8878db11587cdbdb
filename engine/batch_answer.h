#pragma once
// Internals of the batch mode: the answer file writer and the answers per data code.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/batch.h"
#include "engine/check.h"

namespace truvex::batch {

// Buffered output of the answer file; lines end with CR LF.
class AnswerWriter {
 public:
  explicit AnswerWriter(std::FILE* file) : m_file(file) {}
  AnswerWriter(const AnswerWriter&) = delete;
  AnswerWriter& operator=(const AnswerWriter&) = delete;
  ~AnswerWriter();

  void Text(std::string_view bytes);
  void Text(char byte);
  void Line(std::string_view bytes);
  // Marks the end of the echo lines: what follows is the answer proper.
  void StartAnswer();
  // Drops whatever was written since StartAnswer (everything is kept when it was not called),
  // so that a refused answer leaves the echo lines alone.
  void DropAnswer();
  // Flushes and closes the file; false when anything failed to reach it.
  bool Finish();

 private:
  void Flush();
  std::FILE* m_file;
  std::string m_buffer;
  uint64_t m_flushed = 0;  // bytes already handed to the file
  uint64_t m_answerStart = UINT64_MAX;
  bool m_failed = false;
};

// Reports a problem: a UTF-8 source template with %1, %2 … and its arguments.
using ProblemReporter =
    std::function<void(std::string_view sentence, const std::vector<std::string>& arguments)>;

// What every answer needs: where to write, how to check, translate and report.
struct AnswerContext {
  AnswerWriter& writer;
  CheckContext& check;
  const TranslateHook& translate;
  const ProblemReporter& report;
};

// Each answer returns a BatchStatus: kBatchOk, or kBatchTooLarge after it has reported why
// it wrote nothing.

// Data code 1: one formula (upper case) and its task.
int AnswerFormula(const AnswerContext& context, const std::string& formula, int task);
// Tasks 6 and 7: checks the composed formula and writes the positive verdict when it holds on
// every row, the negative one otherwise (UTF-8 source texts, translated).
int AnswerVerdict(const AnswerContext& context, const std::string& composed,
                  std::string_view positive, std::string_view negative);
// Data codes -5, 2 and N > 2 with task 8: the system's solution.
int AnswerSystem(const AnswerContext& context, const std::vector<std::string>& equations);
// Data code -1: the prefix and, for tasks 4 and 5, the perfect form of the table.
int AnswerTable(const AnswerContext& context, std::string_view header, std::string_view values,
                int task);

// A text quoted in a message, cut to a length a reader can take in.
std::string QuotedExcerpt(std::string_view text);

}  // namespace truvex::batch
