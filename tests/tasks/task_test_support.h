#pragma once
// Helpers shared by the task tests: fixtures, a temporary program folder, a second language.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "tasks/task_table.h"

namespace truvex::testing {

// Formula bytes used across the tests (operators are code-page-1251 capitals).
inline const std::string kAnd = "\xD2";
inline const std::string kOr = "\xD3";
inline const std::string kImplies = "\xD4";
inline const std::string kNot = "\xD1";

// A fixture of tests/data/tasks: under TRUVEX_TEST_DATA when that holds it, else beside
// this source tree.
inline std::filesystem::path FixturePath(std::string_view name) {
  const char* root = std::getenv("TRUVEX_TEST_DATA");
  if (root && std::filesystem::exists(std::filesystem::path(root) / "tasks" / name)) {
    return std::filesystem::path(root) / "tasks" / name;
  }
  return std::filesystem::path(TRUVEX_TEST_DATA_DIR) / "tasks" / name;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bytes of a fixture; a missing or empty fixture fails the test.
inline std::string Fixture(std::string_view name) {
  std::string bytes = ReadBytes(FixturePath(name));
  if (bytes.empty()) ADD_FAILURE() << "missing fixture " << FixturePath(name);
  return bytes;
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fresh temporary folder that is also the program folder (TRUVEX_HOME) while it lives.
class TemporaryHome {
 public:
  TemporaryHome() {
    std::random_device random;
    m_path = std::filesystem::temp_directory_path() /
             ("truvex-tasks-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(m_path);
    ::setenv("TRUVEX_HOME", m_path.c_str(), 1);
  }
  ~TemporaryHome() {
    std::error_code ignored;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_path, ignored);
  }
  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

// A second language for the kind words (UTF-8 in, UTF-8 out).
inline std::string Russian(std::string_view source) {
  if (source == "таблиця істинності") return "таблица истинности";
  if (source == "рівняння(нь)") return "уравнени(я)";
  if (source == "2 формули") return "2 формулы";
  if (source == "формул(и)") return "формул(ы)";
  return std::string(source);
}

}  // namespace truvex::testing
