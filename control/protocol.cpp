/*
 * Builds a protocol's file name from a local moment and its text from the result labels converted
 * from UTF-8 to code page 1251, then writes both through WriteFileAtomically.
 */
#include "control/protocol.h"

#include <cstdio>

#include "engine/errors.h"
#include "tasks/file_io.h"

namespace truvex {

std::string ProtocolFileName(const LocalDateTime& moment) {
  char stamp[64];
  // Every field is zero-padded to its width, so a second of 5 is written as 05 and names sort by
  // time.
  std::snprintf(stamp, sizeof stamp, "_%04d.%02d.%02d_%02d.%02d.%02d", moment.year, moment.month,
                moment.day, moment.hour, moment.minute, moment.second);
  return std::string(kProtocolPrefix) + stamp + std::string(kProtocolSuffix);
}

std::string ProtocolText(const ResultTexts& texts) {
  std::string bytes;
  for (const std::string* label :
       {&texts.testable, &texts.time, &texts.correct, &texts.wrong, &texts.mark}) {
    bytes += Utf8ToCp1251(*label);
    bytes += "\r\n";
  }
  return bytes;
}

ProtocolWriteResult WriteProtocol(const std::filesystem::path& folder, const LocalDateTime& moment,
                                  const ResultTexts& texts) {
  ProtocolWriteResult result;
  result.path = folder / ProtocolFileName(moment);
  // The path is set even on failure, so a caller can name the file together with `reason`.
  result.ok = WriteFileAtomically(result.path, ProtocolText(texts), result.reason);
  return result;
}

}  // namespace truvex
