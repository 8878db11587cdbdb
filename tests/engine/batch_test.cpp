#include "engine/batch.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cp.h"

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
// with the malformed status and one message.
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
    EXPECT_EQ(m_messages.size(), IsMalformed(request) ? 1u : 0u);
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
