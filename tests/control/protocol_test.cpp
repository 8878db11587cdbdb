/*
 * Tests the writing of a result protocol: the file name built from a date and time, the file's
 * bytes in code page 1251 with CR LF line ends, the replacement of a file written in the same
 * second, and the failure reported for a folder that cannot be written. Each test gets a fresh
 * folder in the system temporary directory, named by process id and test name. SetUp also exports
 * it as TRUVEX_HOME and TearDown deletes it. SampleTexts supplies the five result texts that
 * WriteProtocol receives.
 */
#include "control/protocol.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/errors.h"

namespace truvex {
namespace {

namespace fs = std::filesystem;

// A temporary program folder, also published as TRUVEX_HOME.
class ProtocolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep separate tests and parallel runs apart. Removing the
    // folder first clears anything an aborted earlier run left behind.
    m_folder = fs::temp_directory_path() /
               ("truvex_protocol_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    // The last argument 1 overwrites any TRUVEX_HOME already set, so the code under test works in
    // this test's folder.
    setenv("TRUVEX_HOME", m_folder.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  // Binary mode keeps CR LF pairs and single-byte code page characters exactly as written.
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  fs::path m_folder;
};

// Three of the texts hold CR LF inside them, so the five texts make the eight protocol lines the
// content test expects.
ResultTexts SampleTexts() {
  return {"Шевченко Тарас Григорович", "Час проходження контролю:  0 г  12 хв  3 с",
          "Загальна кількість завдань:  3\r\nКількість правильних відповідей:  2 (67 %)",
          "Кількість неправильних відповідей:  1",
          "Максимальна кількість балів:  10\r\nНабрано балів:  6 (60%)\r\nОцінка:  4"};
}

TEST_F(ProtocolTest, NameCarriesDateAndTime) {
  // Every date and time field is padded to two digits, so 7 March at 9:05:01 gives
  // 2026.03.07_09.05.01.
  EXPECT_EQ(ProtocolFileName({2026, 3, 7, 9, 5, 1}), "Protocol_2026.03.07_09.05.01.txt");
  EXPECT_EQ(ProtocolFileName({2026, 12, 31, 23, 59, 58}), "Protocol_2026.12.31_23.59.58.txt");
}

TEST_F(ProtocolTest, ContentIsTheLabelsInCodePage1251WithCrLf) {
  const ProtocolWriteResult written = WriteProtocol(m_folder, {2026, 3, 7, 9, 5, 1}, SampleTexts());
  ASSERT_TRUE(written.ok) << written.reason;
  EXPECT_EQ(written.path, m_folder / "Protocol_2026.03.07_09.05.01.txt");
  const std::string bytes = Read(written.path);
  // Each text is followed by CR LF, the last one too.
  EXPECT_EQ(bytes, Utf8ToCp1251("Шевченко Тарас Григорович\r\n"
                                "Час проходження контролю:  0 г  12 хв  3 с\r\n"
                                "Загальна кількість завдань:  3\r\n"
                                "Кількість правильних відповідей:  2 (67 %)\r\n"
                                "Кількість неправильних відповідей:  1\r\n"
                                "Максимальна кількість балів:  10\r\n"
                                "Набрано балів:  6 (60%)\r\n"
                                "Оцінка:  4\r\n"));
  // Checking raw bytes as well keeps the conversion from only being compared with itself: one byte
  // per letter for eight letters.
  EXPECT_EQ(bytes.substr(0, 8), "\xD8\xE5\xE2\xF7\xE5\xED\xEA\xEE");  // "Шевченко"
}

TEST_F(ProtocolTest, PressesInDifferentSecondsLeaveTwoFilesAndNoTemporaryOnes) {
  ResultTexts texts = SampleTexts();
  ASSERT_TRUE(WriteProtocol(m_folder, {2026, 3, 7, 9, 5, 1}, texts).ok);
  ASSERT_TRUE(WriteProtocol(m_folder, {2026, 3, 7, 9, 5, 2}, texts).ok);
  texts.wrong = "Кількість неправильних відповідей:  0";
  // This has the same second as the write before it, so the file with that name is replaced and no
  // file is added.
  ASSERT_TRUE(WriteProtocol(m_folder, {2026, 3, 7, 9, 5, 2}, texts).ok);  // same second: replaced
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(m_folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  // Exactly two names: a write in the same second adds no file, and no temporary file is left in
  // the folder.
  EXPECT_EQ(names, (std::vector<std::string>{"Protocol_2026.03.07_09.05.01.txt",
                                             "Protocol_2026.03.07_09.05.02.txt"}));
  // The names are sorted, so names[1] is the 09.05.02 file, and finding the changed text there
  // shows that the later write won.
  EXPECT_NE(Read(m_folder / names[1]).find(Utf8ToCp1251(texts.wrong)), std::string::npos);
}

TEST_F(ProtocolTest, AFolderThatCannotBeWrittenIsReported) {
  // Neither missing nor deeper exists, and the test expects a failure with a reason rather than
  // the folders being created.
  const ProtocolWriteResult written =
      WriteProtocol(m_folder / "missing" / "deeper", {2026, 3, 7, 9, 5, 1}, SampleTexts());
  EXPECT_FALSE(written.ok);
  EXPECT_FALSE(written.reason.empty());
}

}  // namespace
}  // namespace truvex
