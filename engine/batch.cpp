#include "engine/batch.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "engine/batch_answer.h"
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

// The lines of the request; CR LF, LF and a lone CR all end a line.
class RequestReader {
 public:
  explicit RequestReader(std::string bytes) : m_bytes(std::move(bytes)) {}

  // The next line, or nothing at the end of the request.
  std::optional<std::string> NextLine() {
    if (m_position >= m_bytes.size()) return std::nullopt;
    const size_t end = m_bytes.find_first_of("\r\n", m_position);
    std::string line = m_bytes.substr(m_position, end - m_position);
    m_position = end == std::string::npos ? m_bytes.size() : end + 1;
    if (end != std::string::npos && m_bytes[end] == '\r' && m_position < m_bytes.size() &&
        m_bytes[m_position] == '\n')
      ++m_position;
    ++m_lineNumber;
    return line;
  }
  int LineNumber() const { return m_lineNumber; }

 private:
  std::string m_bytes;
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
        m_translate(options.translate) {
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
  batch::AnswerContext Context() { return {m_writer, m_check, m_translate}; }

  // A data line (formulas and equations upper-cased), or nothing when the request has ended.
  std::optional<std::string> ReadData(bool formula) {
    auto line = m_reader.NextLine();
    if (!line) ReportEarlyEnd();
    if (line && formula) *line = ToUpperLatin(*line);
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
             {std::to_string(m_reader.LineNumber()), m_requestPath, Cp1251ToUtf8(*line)});
    return code;
  }

  void ReportEarlyEnd() {
    Report(m_options, "Файл завдання \"%1\" закінчився після рядка %2: дані неповні",
           {m_requestPath, std::to_string(m_reader.LineNumber())});
  }

  // Reads `count` data lines; nothing when the request ends first.
  std::optional<std::vector<std::string>> ReadLines(int count) {
    std::vector<std::string> lines;
    for (int k = 0; k < count; ++k) {
      auto line = ReadData(true);
      if (!line) return std::nullopt;
      lines.push_back(std::move(*line));
    }
    return lines;
  }

  int AnswerOneFormula() {
    const auto formula = ReadData(true);
    if (!formula) return kBatchMalformed;
    const auto task = ReadCode();
    if (!task) return kBatchMalformed;
    batch::AnswerFormula(Context(), *formula, *task);
    return kBatchOk;
  }

  int AnswerEquations(int count) {
    const auto equations = ReadLines(count);
    if (!equations) return kBatchMalformed;
    if (!ReadCode()) return kBatchMalformed;
    batch::AnswerSystem(Context(), *equations);
    return kBatchOk;
  }

  // Data code 2 (a pair) or N > 2 (premises and a conclusion, or equations).
  int AnswerSeveral(int count) {
    const auto texts = ReadLines(count);
    if (!texts) return kBatchMalformed;
    const auto task = ReadCode();
    if (!task) return kBatchMalformed;
    if (*task == 8) {
      batch::AnswerSystem(Context(), *texts);
    } else if (count == 2 && (*task == 6 || *task == 7)) {
      const std::string& first = (*texts)[0];
      const std::string& second = (*texts)[1];
      if (first.empty() || second.empty()) return kBatchOk;
      const char joiner = *task == 6 ? op::Equivalent : op::Implies;
      const std::string composed = "(" + first + ")" + joiner + "(" + second + ")";
      if (*task == 6)
        batch::AnswerVerdict(Context(), composed, "Ці дві формули є рівносильними",
                             "Ці дві формули не є рівносильними");
      else
        batch::AnswerVerdict(Context(), composed, "Друга формула є логічним наслідком першої",
                             "Друга формула не є логічним наслідком першої");
    } else if (count > 2 && *task == 7) {
      std::string premises;
      for (int k = 0; k + 1 < count; ++k)
        if (!(*texts)[k].empty()) premises += "(" + (*texts)[k] + ")" + op::And;
      const std::string& conclusion = texts->back();
      if (premises.empty() || conclusion.empty()) return kBatchOk;
      premises.pop_back();
      const std::string composed = "(" + premises + ")" + op::Implies + "(" + conclusion + ")";
      batch::AnswerVerdict(Context(), composed, "Остання формула є логічним наслідком попередніх",
                           "Остання формула не є логічним наслідком попередніх");
    }
    return kBatchOk;
  }

  int AnswerTable() {
    const auto header = ReadData(false);
    if (!header) return kBatchMalformed;
    const auto values = ReadData(false);
    if (!values) return kBatchMalformed;
    const auto task = ReadCode();
    if (!task) return kBatchMalformed;
    batch::AnswerTable(Context(), *header, *values, *task);
    return kBatchOk;
  }

  std::string m_requestPath;
  RequestReader& m_reader;
  batch::AnswerWriter& m_writer;
  const BatchOptions& m_options;
  const TranslateHook& m_translate;
  CheckContext m_check;
};

std::string ToUpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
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
  std::ifstream request(requestPath, std::ios::binary);
  std::ostringstream bytes;
  bytes << request.rdbuf();
  if (!request || request.bad()) {
    Report(options, "Не вдалося прочитати файл \"%1\"", {requestPath});
    return kBatchFileError;
  }
  const std::string answerPath = AnswerPath(requestPath);
  std::FILE* answerFile = std::fopen(answerPath.c_str(), "wb");
  if (!answerFile) {
    Report(options, "Не вдалося створити файл \"%1\"", {answerPath});
    return kBatchFileError;
  }
  RequestReader reader(bytes.str());
  batch::AnswerWriter writer(answerFile);
  const int status = BatchJob(requestPath, reader, writer, options).Run();
  if (!writer.Finish()) {
    Report(options, "Не вдалося записати файл \"%1\"", {answerPath});
    return kBatchFileError;
  }
  return status;
}

}  // namespace truvex
