#pragma once
// The protocol of a test: a code-page-1251 text file with CR LF line ends in the program's
// folder, named after the moment "Так" was pressed in the results window.

#include <filesystem>
#include <string>
#include <string_view>

#include "control/clock.h"
#include "control/results.h"

namespace truvex {

// The fixed beginning and ending of a protocol's file name.
inline constexpr std::string_view kProtocolPrefix = "Protocol";
inline constexpr std::string_view kProtocolSuffix = ".txt";

// "Protocol_yyyy.MM.dd_hh.mm.ss.txt" (24-hour clock, two digits each).
std::string ProtocolFileName(const LocalDateTime& moment);

// The labels of the results window in order (testable, time, correct, wrong, mark), each
// followed by CR LF, in code page 1251.
std::string ProtocolText(const ResultTexts& texts);

struct ProtocolWriteResult {
  bool ok = false;
  std::filesystem::path path;
  std::string reason;  // the system's reason when not ok
};

// Writes the protocol into `folder` through a temporary file and a rename; a file of the same
// name (pressed within the same second) is replaced.
ProtocolWriteResult WriteProtocol(const std::filesystem::path& folder, const LocalDateTime& moment,
                                  const ResultTexts& texts);

}  // namespace truvex
