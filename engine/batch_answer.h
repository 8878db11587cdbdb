#pragma once
// Internals of the batch mode: the answer file writer and the answers per data code.

#include <cstdio>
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
  // Flushes and closes the file; false when anything failed to reach it.
  bool Finish();

 private:
  void Flush();
  std::FILE* m_file;
  std::string m_buffer;
  bool m_failed = false;
};

// What every answer needs: where to write, how to check and how to translate.
struct AnswerContext {
  AnswerWriter& writer;
  CheckContext& check;
  const TranslateHook& translate;
};

// Data code 1: one formula (upper case) and its task.
void AnswerFormula(const AnswerContext& context, const std::string& formula, int task);
// Tasks 6 and 7: checks the composed formula and writes the positive verdict when it holds on
// every row, the negative one otherwise (UTF-8 source texts, translated).
void AnswerVerdict(const AnswerContext& context, const std::string& composed,
                   std::string_view positive, std::string_view negative);
// Data codes -5, 2 and N > 2 with task 8: the system's solution.
void AnswerSystem(const AnswerContext& context, const std::vector<std::string>& equations);
// Data code -1: the prefix and, for tasks 4 and 5, the perfect form of the table.
void AnswerTable(const AnswerContext& context, const std::string& header, const std::string& values,
                 int task);

}  // namespace truvex::batch
