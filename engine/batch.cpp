#include "engine/batch.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>

#include "engine/batch_answer.h"
#include "engine/combined_formula.h"
#include "engine/notation.h"

namespace truvex {

namespace {

std::string Translated(const BatchOptions& options, std::string_view text) {
  return options.translate ? options.translate(text) : std::string(text);
}

// Replaces %1, %2 … in a translated template.
std::string Fill(std::string text, const std::vector<std::string>& arguments) {
  for (size_t k = 0; k < arguments.size(); ++k) {
    std::string marker = std::to_string(k + 1);
    marker.insert(marker.begin(), '%');
    const size_t at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), arguments[k]);
  }
  return text;
}

void Report(const BatchOptions& options, std::string_view sentence,
            const std::vector<std::string>& arguments = {}) {
  const std::string message = Fill(Translated(options, sentence), arguments);
  if (options.reportMessage)
    options.reportMessage(message);
  else
    std::cerr << message << '\n';
}

ErrorReporter ErrorReporterOf(const BatchOptions& options) {
  if (options.reportError) return options.reportError;
  return [translate = options.translate](const FormulaError& error) {
    const auto translated = [&](std::string_view text) {
      return translate ? translate(text) : std::string(text);
    };
    std::string symbol = error.symbol ? Cp1251ToUtf8(std::string(1, *error.symbol)) : "";
    std::cerr << translated("Помилка ") << error.number << ": " << symbol
              << translated(ErrorSentence(error)) << '\n';
  };
}

// The lines of the request; CR LF, LF and a lone CR all end a line. Lines are views into the
// request's bytes, which must outlive them: a value line can take a gigabyte.
class RequestReader {
 public:
  explicit RequestReader(std::string_view bytes) : m_bytes(bytes) {}

  // The next line, or nothing at the end of the request.
  std::optional<std::string_view> NextLine() {
    if (m_position >= m_bytes.size()) return std::nullopt;
    const size_t end = m_bytes.find_first_of("\r\n", m_position);
    const std::string_view line = m_bytes.substr(m_position, end - m_position);
    m_position = end == std::string::npos ? m_bytes.size() : end + 1;
    if (end != std::string::npos && m_bytes[end] == '\r' && m_position < m_bytes.size() &&
        m_bytes[m_position] == '\n')
      ++m_position;
    ++m_lineNumber;
    return line;
  }
  int LineNumber() const { return m_lineNumber; }
  // At least as many as the lines left (each line end counted as a line).
  uint64_t LinesLeftAtMost() const {
    uint64_t ends = 0;
    for (size_t k = m_position; k < m_bytes.size(); ++k)
      ends += m_bytes[k] == '\r' || m_bytes[k] == '\n';
    return ends + 1;
  }

 private:
  std::string_view m_bytes;
  size_t m_position = 0;
  int m_lineNumber = 0;
};

// A whole number: optional sign and decimal digits, spaces and tabs around them allowed.
std::optional<int> ParseCode(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// One run of the job: reads lines, echoes the codes and dispatches on the data code.
class BatchJob {
 public:
  BatchJob(std::string requestPath, RequestReader& reader, batch::AnswerWriter& writer,
           const BatchOptions& options)
      : m_requestPath(std::move(requestPath)),
        m_reader(reader),
        m_writer(writer),
        m_options(options),
        m_translate(options.translate),
        m_report([&options](std::string_view sentence, const std::vector<std::string>& arguments) {
          Report(options, sentence, arguments);
        }) {
    m_check.reporter = ErrorReporterOf(options);
  }

  int Run() {
    const auto dataCode = ReadCode();
    if (!dataCode) return kBatchMalformed;
    if (*dataCode == 1) return AnswerOneFormula();
    if (*dataCode == -5) return AnswerEquations(1);
    if (*dataCode >= 2) return AnswerSeveral(*dataCode);
    if (*dataCode == -1) return AnswerTable();
    return kBatchOk;
  }

 private:
  batch::AnswerContext Context() { return {m_writer, m_check, m_translate, m_report}; }

  // A formula or equation line, upper-cased, or nothing when the request has ended.
  std::optional<std::string> ReadFormula() {
    const auto line = ReadLine();
    if (!line) return std::nullopt;
    return ToUpperLatin(*line);
  }

  // A data line as written, or nothing when the request has ended.
  std::optional<std::string_view> ReadLine() {
    const auto line = m_reader.NextLine();
    if (!line) ReportEarlyEnd();
    return line;
  }

  // Reads a code line and echoes it as read.
  std::optional<int> ReadCode() {
    const auto line = m_reader.NextLine();
    if (!line) {
      ReportEarlyEnd();
      return std::nullopt;
    }
    m_writer.Line(*line);
    const auto code = ParseCode(*line);
    if (!code)
      Report(m_options, "Рядок %1 файлу завдання \"%2\": код \"%3\" не є цілим числом",
             {std::to_string(m_reader.LineNumber()), m_requestPath, batch::QuotedExcerpt(*line)});
    return code;
  }

  // Reads the task code, after which comes the answer proper.
  std::optional<int> ReadTaskCode() {
    const auto task = ReadCode();
    m_writer.StartAnswer();
    return task;
  }

  void ReportEarlyEnd() {
    Report(m_options, "Файл завдання \"%1\" закінчився після рядка %2: дані неповні",
           {m_requestPath, std::to_string(m_reader.LineNumber())});
  }

  // Reads `count` data lines; nothing when the request ends first.
  std::optional<std::vector<std::string>> ReadLines(int count) {
    // A count beyond the lines there are, or beyond kMaxDataLines, is settled before any line
    // is kept: a line held costs many times the one byte it may take in the request.
    if (static_cast<uint64_t>(count) > m_reader.LinesLeftAtMost()) {
      while (m_reader.NextLine()) {
      }
      ReportEarlyEnd();
      return std::nullopt;
    }
    if (count > kMaxDataLines) {
      m_tooMany = true;
      Report(m_options, "Файл завдання \"%1\" має %2 рядків даних, а межа — %3",
             {m_requestPath, std::to_string(count), std::to_string(kMaxDataLines)});
      return std::nullopt;
    }
    std::vector<std::string> lines;
    for (int k = 0; k < count; ++k) {
      auto line = ReadFormula();
      if (!line) return std::nullopt;
      lines.push_back(std::move(*line));
    }
    return lines;
  }

  int AnswerOneFormula() {
    const auto formula = ReadFormula();
    if (!formula) return kBatchMalformed;
    const auto task = ReadTaskCode();
    if (!task) return kBatchMalformed;
    return batch::AnswerFormula(Context(), *formula, *task);
  }

  int AnswerEquations(int count) {
    const auto equations = ReadLines(count);
    if (!equations) return kBatchMalformed;  // one equation: never too many
    if (!ReadTaskCode()) return kBatchMalformed;
    return batch::AnswerSystem(Context(), *equations);
  }

  // Data code 2 (a pair) or N > 2 (premises and a conclusion, or equations).
  int AnswerSeveral(int count) {
    const auto texts = ReadLines(count);
    if (!texts) return m_tooMany ? kBatchTooLarge : kBatchMalformed;
    const auto task = ReadTaskCode();
    if (!task) return kBatchMalformed;
    if (*task == 8) return batch::AnswerSystem(Context(), *texts);
    if (count == 2 && (*task == 6 || *task == 7)) {
      const std::string& first = (*texts)[0];
      const std::string& second = (*texts)[1];
      if (first.empty() || second.empty()) return kBatchOk;
      const std::string composed = *task == 6 ? EquivalenceFormula(first, second)
                                              : ConsequenceFormula(std::span(&first, 1), second);
      if (*task == 6)
        return batch::AnswerVerdict(Context(), composed, "Ці дві формули є рівносильними",
                                    "Ці дві формули не є рівносильними");
      return batch::AnswerVerdict(Context(), composed, "Друга формула є логічним наслідком першої",
                                  "Друга формула не є логічним наслідком першої");
    }
    if (count > 2 && *task == 7) {
      const std::span<const std::string> premises(texts->data(), texts->size() - 1);
      const std::string& conclusion = texts->back();
      const bool anyPremise =
          std::any_of(premises.begin(), premises.end(),
                      [](const std::string& premise) { return !premise.empty(); });
      if (!anyPremise || conclusion.empty()) return kBatchOk;
      return batch::AnswerVerdict(Context(), ConsequenceFormula(premises, conclusion),
                                  "Остання формула є логічним наслідком попередніх",
                                  "Остання формула не є логічним наслідком попередніх");
    }
    return kBatchOk;
  }

  int AnswerTable() {
    const auto header = ReadLine();
    if (!header) return kBatchMalformed;
    const auto values = ReadLine();
    if (!values) return kBatchMalformed;
    const auto task = ReadTaskCode();
    if (!task) return kBatchMalformed;
    return batch::AnswerTable(Context(), *header, *values, *task);
  }

  std::string m_requestPath;
  RequestReader& m_reader;
  batch::AnswerWriter& m_writer;
  const BatchOptions& m_options;
  const TranslateHook& m_translate;
  batch::ProblemReporter m_report;
  CheckContext m_check;
  bool m_tooMany = false;  // the data code asked for more than kMaxDataLines lines
};

std::string ToUpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Reads the whole request, refusing one over kMaxRequestBytes before reading it.
int ReadRequest(const std::string& path, const BatchOptions& options, std::string& bytes) {
  std::error_code error;
  const uint64_t size = std::filesystem::file_size(path, error);
  if (!error && size > kMaxRequestBytes) {
    Report(options, "Файл завдання \"%1\" завеликий: %2 байтів, а межа — %3 байтів",
           {path, std::to_string(size), std::to_string(kMaxRequestBytes)});
    return kBatchFileError;
  }
  std::ifstream request(path, std::ios::binary);
  try {
    if (!error) bytes.reserve(size);
    // Read in pieces up to the bound: the file may have grown since it was measured.
    std::string piece(size_t{1} << 20, '\0');
    while (request) {
      request.read(piece.data(), static_cast<std::streamsize>(piece.size()));
      if (bytes.size() + static_cast<uint64_t>(request.gcount()) > kMaxRequestBytes) {
        Report(options, "Файл завдання \"%1\" завеликий: більше за %2 байтів",
               {path, std::to_string(kMaxRequestBytes)});
        return kBatchFileError;
      }
      bytes.append(piece.data(), static_cast<size_t>(request.gcount()));
    }
  } catch (const std::bad_alloc&) {
    Report(options, "Не вдалося прочитати файл \"%1\"", {path});
    return kBatchFileError;
  }
  if (request.bad() || !request.eof()) {
    Report(options, "Не вдалося прочитати файл \"%1\"", {path});
    return kBatchFileError;
  }
  return kBatchOk;
}

// Creates the file beside the answer that the answer is written to, so that the answer file
// is replaced only by a complete answer. Nothing when it cannot be made.
std::FILE* CreatePartFile(const std::string& answerPath, std::string& partPath) {
  partPath = answerPath + ".part";
  std::error_code error;
  std::filesystem::remove(partPath, error);  // left by a run that was killed
  // "x": never write through a file that appeared meanwhile.
  return std::fopen(partPath.c_str(), "wbx");
}

}  // namespace

std::string AnswerPath(const std::string& requestPath) {
  const size_t nameStart = requestPath.find_last_of('/');
  const size_t dot = requestPath.find_last_of('.');
  const bool hasExtension =
      dot != std::string::npos && (nameStart == std::string::npos || dot > nameStart);
  return (hasExtension ? requestPath.substr(0, dot) : requestPath) + ".tvr";
}

bool HasBatchSwitch(std::span<const std::string> parameters) {
  for (const std::string& parameter : parameters)
    if (ToUpperAscii(parameter) == "/WEB") return true;
  return false;
}

int RunBatchMode(std::span<const std::string> parameters, const BatchOptions& options) {
  if (parameters.size() < 2) {
    Report(options, "Файл-параметр завдання відсутній");
    return kBatchMissingParameter;
  }
  const std::string& requestPath = parameters.back();
  std::error_code error;
  if (!std::filesystem::is_regular_file(requestPath, error)) {
    Report(options, "Файл \"%1\" не існує", {requestPath});
    return kBatchMissingRequest;
  }
  return RunBatchJob(requestPath, options);
}

int RunBatchJob(const std::string& requestPath, const BatchOptions& options) {
  std::string bytes;
  const int readStatus = ReadRequest(requestPath, options, bytes);
  if (readStatus != kBatchOk) return readStatus;
  const std::string answerPath = AnswerPath(requestPath);
  std::string partPath;
  std::FILE* answerFile = CreatePartFile(answerPath, partPath);
  if (!answerFile) {
    Report(options, "Не вдалося створити файл \"%1\"", {answerPath});
    return kBatchFileError;
  }
  RequestReader reader(bytes);
  batch::AnswerWriter writer(answerFile);
  int status = kBatchOk;
  try {
    status = BatchJob(requestPath, reader, writer, options).Run();
  } catch (const std::bad_alloc&) {
    Report(options, "Відповідь не записано: для неї забракло пам'яті");
    status = kBatchTooLarge;
  }
  if (status == kBatchTooLarge) writer.DropAnswer();
  std::error_code error;
  if (!writer.Finish() || (std::filesystem::rename(partPath, answerPath, error), error)) {
    std::filesystem::remove(partPath, error);
    Report(options, "Не вдалося записати файл \"%1\"", {answerPath});
    return kBatchFileError;
  }
  return status;
}

}  // namespace truvex
