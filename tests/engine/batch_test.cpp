#include "engine/batch.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "cp.h"
#include "engine/check.h"
#include "engine/evaluate.h"
#include "engine/perfect_form.h"

namespace truvex {
namespace {

namespace fs = std::filesystem;
using testing::Cp;

std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder under TRUVEX_HOME for the files one test writes.
class BatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_home = fs::temp_directory_path() /
             ("truvex-batch-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_home);
    fs::create_directories(m_home);
    setenv("TRUVEX_HOME", m_home.c_str(), 1);
    m_options.reportError = [this](const FormulaError& error) { m_errors.push_back(error); };
    m_options.reportMessage = [this](const std::string& message) { m_messages.push_back(message); };
  }
  void TearDown() override { fs::remove_all(m_home); }

  // Writes a request, answers it and returns the answer file's bytes.
  std::string Answer(const std::string& request, int expectedStatus = kBatchOk,
                     const std::string& name = "request.txt") {
    const fs::path path = m_home / name;
    WriteBytes(path, request);
    EXPECT_EQ(RunBatchJob(path.string(), m_options), expectedStatus);
    return ReadBytes(m_home / (path.stem().string() + ".tvr"));
  }

  fs::path m_home;
  BatchOptions m_options;
  std::vector<FormulaError> m_errors;
  std::vector<std::string> m_messages;
};

// The golden requests: the fixtures sit beside this file's folder unless the environment names
// their folder. Each NAME.req has its exact answer NAME.tvr; the "malformed_" ones also end
// with the malformed status and one message, the "_reported" ones with one message.
std::vector<fs::path> GoldenRequests() {
  const char* data = std::getenv("TRUVEX_TEST_DATA");
  const fs::path folder = (data ? fs::path(data) : fs::path(TRUVEX_TEST_DATA_DIR)) / "batch";
  std::vector<fs::path> requests;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".req") requests.push_back(entry.path());
  std::sort(requests.begin(), requests.end());
  return requests;
}

bool IsMalformed(const fs::path& request) {
  return request.stem().string().rfind("malformed_", 0) == 0;
}

size_t ExpectedMessages(const fs::path& request) {
  const std::string name = request.stem().string();
  const bool reported = name.size() > 9 && name.compare(name.size() - 9, 9, "_reported") == 0;
  return IsMalformed(request) || reported ? 1 : 0;
}

TEST_F(BatchTest, GoldenRequests) {
  const std::vector<fs::path> requests = GoldenRequests();
  ASSERT_GE(requests.size(), 80u);
  for (const fs::path& request : requests) {
    SCOPED_TRACE(request.stem().string());
    const fs::path expected = fs::path(request).replace_extension(".tvr");
    ASSERT_TRUE(fs::exists(expected));
    m_messages.clear();
    const std::string answer =
        Answer(ReadBytes(request), IsMalformed(request) ? kBatchMalformed : kBatchOk,
               request.filename().string());
    EXPECT_EQ(answer, ReadBytes(expected));
    EXPECT_EQ(m_messages.size(), ExpectedMessages(request));
  }
}

// The same requests through the program itself ("truvex /WEB request"), found beside the test
// folder of the build or named by TRUVEX_EXECUTABLE; skipped when it has not been built. No
// display is offered, so nothing can wait for a user.
TEST_F(BatchTest, GoldenRequestsThroughTheProgram) {
  const char* named = std::getenv("TRUVEX_EXECUTABLE");
  const fs::path program =
      named ? fs::path(named)
            : fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "truvex";
  if (!fs::exists(program)) GTEST_SKIP() << "no program at " << program;
  for (const fs::path& request : GoldenRequests()) {
    SCOPED_TRACE(request.stem().string());
    const fs::path copy = m_home / request.filename();
    fs::copy_file(request, copy, fs::copy_options::overwrite_existing);
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 '" + program.string() +
        "' /web '" + copy.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), IsMalformed(request) ? kBatchMalformed : kBatchOk);
    EXPECT_EQ(ReadBytes(fs::path(copy).replace_extension(".tvr")),
              ReadBytes(fs::path(request).replace_extension(".tvr")));
  }
}

TEST_F(BatchTest, FormulaErrorsAreReportedWithTheirNumbers) {
  Answer("1\r\n" + Cp("AТ") + "\r\n1\r\n");
  Answer("2\r\nA\r\n(B\r\n6\r\n");
  Answer("-5\r\nAB\r\n8\r\n");
  Answer("-5\r\n=A\r\n8\r\n");
  Answer("1\r\n\r\n1\r\n");  // an empty formula is not checked
  EXPECT_EQ(m_errors, (std::vector<FormulaError>{{10, Cp("Т")[0]}, {4, {}}, {17, {}}, {18, {}}}));
}

TEST_F(BatchTest, VerdictsPassThroughTheTranslationIntoCodePage1251) {
  m_options.translate = [](std::string_view text) {
    if (text == "Система вірна") return std::string("Система верна");
    if (text == "Ці дві формули є рівносильними") return std::string("Эти две формулы равносильны");
    return std::string(text);
  };
  EXPECT_EQ(Answer("-5\r\n1=1\r\n8\r\n"), "-5\r\n8\r\n" + Cp("Система верна"));
  EXPECT_EQ(Answer("2\r\nA\r\nA\r\n6\r\n"),
            "2\r\n6\r\n" + Cp("Эти две формулы равносильны") + "\r\n");
}

TEST_F(BatchTest, LargeAnswersAreWrittenWhole) {
  // 20 variables: a values line of 2^20 characters.
  std::string formula = "A";
  for (char letter = 'B'; letter <= 'T'; ++letter) formula += Cp("Ш") + letter;
  const std::string answer = Answer("1\r\n" + formula + "\r\n1\r\n");
  const size_t values = answer.find("T|\r\n") + 4;
  ASSERT_EQ(answer.size(), values + (size_t{1} << 20) + 2);
  EXPECT_EQ(answer.compare(values, 8, "01101001"), 0);
  EXPECT_EQ(answer.substr(answer.size() - 2), "\r\n");

  // 2^16 solutions, one line per variable.
  std::string equation = "A";
  for (char letter = 'B'; letter <= 'Q'; ++letter) equation += Cp("Ш") + letter;
  const std::string solutions = Answer("-5\r\n" + equation + "=1\r\n8\r\n");
  EXPECT_EQ(solutions.size(), 7 + 17 * (2 + (size_t{1} << 16) + 2));
}

TEST_F(BatchTest, ARequestNamedLikeItsAnswerIsReadBeforeItIsReplaced) {
  EXPECT_EQ(Answer("1\r\nA\r\n1\r\n", kBatchOk, "same.tvr"), "1\r\n1\r\nA|\r\n01\r\n");
}

// Thirty distinct names: the widest formula there is.
std::string ThirtyNames(const std::string& joiner) {
  std::string text;
  for (int k = 0; k < 30; ++k) {
    if (k) text += joiner;
    text += k < 26 ? std::string(1, static_cast<char>('A' + k))
                   : std::string("A") + static_cast<char>('A' + k - 26);
  }
  return text;
}

// Answers that would run to tens of gigabytes are counted and refused before anything of
// them is written: the answer holds the echo lines, the old answer is gone, one message says
// why, and the status tells the caller.
TEST_F(BatchTest, AnswersBeyondTheBoundAreRefusedBeforeWriting) {
  const struct {
    std::string request;
    std::string echo;
  } cases[] = {
      // The perfect conjunctive form of a conjunction of 30 names: about 87 GB.
      {"1\r\n" + ThirtyNames(Cp("Т")) + "\r\n2\r\n", "1\r\n2\r\n"},
      // Every assignment of 30 variables solves the equation: 30 lines of 2^30 values.
      {"-5\r\n" + ThirtyNames(Cp("У")) + Cp("УСA") + "=1\r\n8\r\n", "-5\r\n8\r\n"},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.echo);
    m_messages.clear();
    WriteBytes(m_home / "request.tvr", "an earlier answer");
    EXPECT_EQ(Answer(example.request, kBatchTooLarge), example.echo);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].find(std::to_string(kMaxAnswerBytes)), std::string::npos)
        << m_messages[0];
  }
}

// Below the bound a perfect form is streamed as its rows are walked, byte for byte the form
// the engine builds whole.
TEST_F(BatchTest, PerfectFormsAreWrittenWhole) {
  std::string formula = "A";
  for (char letter = 'B'; letter <= 'Q'; ++letter) formula += Cp("Ш") + letter;
  CheckContext context = SilentContext();
  const CheckResult checked = CheckFormula(formula, context);
  const CompiledFormula compiled(checked.upperText, checked.variables);
  for (const auto& [task, kind] :
       {std::pair{"2", FormKind::Conjunctive}, std::pair{"3", FormKind::Disjunctive}}) {
    const auto form = BuildPerfectForm(kind, compiled, checked.variables);
    ASSERT_GT(form->text.size(), size_t{1} << 20);  // more than one piece
    EXPECT_EQ(Answer("1\r\n" + formula + "\r\n" + task + "\r\n"),
              "1\r\n" + std::string(task) + "\r\n" + form->text + "\r\n");
  }
}

// Minimal forms too many for memory are refused aloud, not as an empty answer.
TEST_F(BatchTest, RefusedMinimizationIsReported) {
  // The benchmark's function 9/1/3, written as its perfect disjunctive form.
  uint64_t state = 9 * 1000003u + 3;
  std::vector<uint64_t> words(8);
  for (uint64_t& word : words) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    word = z ^ (z >> 31);
  }
  std::string formula;
  for (uint32_t row = 0; row < 512; ++row) {
    if (!((words[row / 64] >> (row % 64)) & 1)) continue;
    if (!formula.empty()) formula += Cp("У");
    formula += "(";
    for (int k = 0; k < 9; ++k) {
      if (k) formula += Cp("Т");
      if (!((row >> (8 - k)) & 1)) formula += Cp("С");
      formula += static_cast<char>('A' + k);
    }
    formula += ")";
  }
  EXPECT_EQ(Answer("1\r\n" + formula + "\r\n9\r\n", kBatchTooLarge), "1\r\n9\r\n");
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_NE(m_messages[0].find("Мінімальні форми не записано"), std::string::npos);
}

// Answers a request with the address space capped a little above what is in use, then ends
// the process with the job's status.
[[noreturn]] void AnswerWithLittleMemory(const fs::path& request, uint64_t spareBytes) {
  std::ifstream status("/proc/self/status");
  std::string line;
  uint64_t used = 0;
  while (std::getline(status, line))
    if (line.rfind("VmSize:", 0) == 0) used = std::stoull(line.substr(7)) * 1024;
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = used + spareBytes;
  setrlimit(RLIMIT_AS, &limit);
  BatchOptions options;
  options.reportMessage = [](const std::string& message) { std::cerr << message; };
  std::exit(RunBatchJob(request.string(), options));
}

// Running out of memory anyway is caught and reported: the answer holds the echo lines. The
// job runs in a child process whose address space is capped below what the solution set of
// 30 variables takes.
TEST_F(BatchTest, RunningOutOfMemoryIsReportedNotAnAbort) {
  const fs::path path = m_home / "memory.txt";
  WriteBytes(path, "-5\r\n" + ThirtyNames(Cp("Ш")) + "=1\r\n8\r\n");
  EXPECT_EXIT(AnswerWithLittleMemory(path, uint64_t{48} << 20),
              ::testing::ExitedWithCode(kBatchTooLarge), "забракло пам'яті");
  EXPECT_EQ(ReadBytes(m_home / "memory.tvr"), "-5\r\n8\r\n");
}

// The quoted code in a message is cut; the echo keeps the line as read.
TEST_F(BatchTest, LongCodeLinesAreCutInMessages) {
  const std::string code(1 << 20, '7');
  const std::string answer = Answer("1\r\nA\r\n" + code + "x\r\n", kBatchMalformed);
  EXPECT_EQ(answer, "1\r\n" + code + "x\r\n");
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_LT(m_messages[0].size(), 300u);
  EXPECT_NE(m_messages[0].find("\"" + code.substr(0, 60) + "…\""), std::string::npos);
}

// A table without values claims no class; the message names the first row without a value.
TEST_F(BatchTest, TablesWithoutValuesNameTheFirstMissingRow) {
  for (const auto& [values, row] :
       {std::pair{"", "00"}, std::pair{"11", "10"}, std::pair{"1x1", "01"}}) {
    m_messages.clear();
    EXPECT_EQ(Answer(std::string("-1\r\nA|B|F|\r\n") + values + "\r\n4\r\n"),
              "-1\r\n4\r\nF(A,B)=\r\n");
    EXPECT_EQ(m_messages,
              std::vector<std::string>{std::string("Не відоме значення функції в наборі ") + row +
                                       ": форму не побудовано"});
  }
}

// Request files are bounded before they are read; announced lines are counted before any
// is kept. A refused request leaves an earlier answer alone.
TEST_F(BatchTest, OversizedRequestsAreRefusedBeforeTheyAreRead) {
  const fs::path path = m_home / "huge.txt";
  WriteBytes(path, "1\r\nA\r\n1\r\n");
  fs::resize_file(path, kMaxRequestBytes + 1);  // sparse: takes no disk
  WriteBytes(m_home / "huge.tvr", "an earlier answer");
  EXPECT_EQ(RunBatchJob(path.string(), m_options), kBatchFileError);
  EXPECT_EQ(ReadBytes(m_home / "huge.tvr"), "an earlier answer");
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_NE(m_messages[0].find("завеликий"), std::string::npos);

  // Two billion formulas announced in a short request: it simply ends early.
  m_messages.clear();
  EXPECT_EQ(Answer("2000000000\r\nA\r\n\r\n\r\n", kBatchMalformed), "2000000000\r\n");
  EXPECT_EQ(m_messages,
            std::vector<std::string>{"Файл завдання \"" + (m_home / "request.txt").string() +
                                     "\" закінчився після рядка 4: дані неповні"});

  // More lines than the bound, all there: refused as too many.
  m_messages.clear();
  const std::string count = std::to_string(kMaxDataLines + 1);
  EXPECT_EQ(Answer(count + "\r\n" + std::string(kMaxDataLines + 2, '\n'), kBatchTooLarge),
            count + "\r\n");
  EXPECT_EQ(m_messages.size(), 1u);
}

// The answer is written under another name and moved into place: when it cannot be put
// there, whatever stood at the answer's path is as it was and nothing is left behind.
TEST_F(BatchTest, AnAnswerThatCannotBePutInPlaceLeavesNothingBehind) {
  fs::create_directories(m_home / "request.tvr" / "inside");
  const fs::path path = m_home / "request.txt";
  WriteBytes(path, "1\r\nA\r\n1\r\n");
  EXPECT_EQ(RunBatchJob(path.string(), m_options), kBatchFileError);
  EXPECT_TRUE(fs::is_directory(m_home / "request.tvr" / "inside"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(m_home))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"request.tvr", "request.txt"}));

  fs::remove_all(m_home / "request.tvr");
  EXPECT_EQ(Answer("1\r\nA\r\n1\r\n"), "1\r\n1\r\nA|\r\n01\r\n");
  EXPECT_FALSE(fs::exists(m_home / "request.tvr.part"));
}

// A write that fails half-way (here: a file size limit below the answer's megabyte) keeps the
// earlier answer whole.
TEST_F(BatchTest, AFailedWriteKeepsTheEarlierAnswer) {
  std::string formula = "A";
  for (char letter = 'B'; letter <= 'T'; ++letter) formula += Cp("Ш") + letter;
  const fs::path path = m_home / "request.txt";
  WriteBytes(path, "1\r\n" + formula + "\r\n1\r\n");
  WriteBytes(m_home / "request.tvr", "an earlier answer");
  EXPECT_EXIT(
      {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        std::exit(RunBatchJob(path.string(), {}));
      },
      ::testing::ExitedWithCode(kBatchFileError), "");
  EXPECT_EQ(ReadBytes(m_home / "request.tvr"), "an earlier answer");
  EXPECT_FALSE(fs::exists(m_home / "request.tvr.part"));
}

TEST(BatchCommandLine, SwitchAnswerPathAndMissingFiles) {
  const std::vector<std::string> none;
  const std::vector<std::string> lower = {"file.tvf", "/web", "request.txt"};
  const std::vector<std::string> other = {"/WEBX", "request.txt"};
  EXPECT_FALSE(HasBatchSwitch(none));
  EXPECT_TRUE(HasBatchSwitch(lower));
  EXPECT_FALSE(HasBatchSwitch(other));

  EXPECT_EQ(AnswerPath("/tmp/a.b/request.txt"), "/tmp/a.b/request.tvr");
  EXPECT_EQ(AnswerPath("/tmp/a.b/request"), "/tmp/a.b/request.tvr");
  EXPECT_EQ(AnswerPath("request.v1.req"), "request.v1.tvr");

  std::vector<std::string> messages;
  BatchOptions options;
  options.reportMessage = [&](const std::string& message) { messages.push_back(message); };
  const std::vector<std::string> alone = {"/WEB"};
  EXPECT_EQ(RunBatchMode(alone, options), kBatchMissingParameter);
  const std::vector<std::string> missing = {"/Web", "/nonexistent/truvex/request.txt"};
  EXPECT_EQ(RunBatchMode(missing, options), kBatchMissingRequest);
  EXPECT_EQ(messages,
            (std::vector<std::string>{"Файл-параметр завдання відсутній",
                                      "Файл \"/nonexistent/truvex/request.txt\" не існує"}));
}

}  // namespace
}  // namespace truvex
