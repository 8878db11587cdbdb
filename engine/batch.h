#pragma once
// The batch mode: answers one request file with an answer file beside it, without a window.
//
// Request (code page 1251, lines ended by CR LF, LF or CR): a data code, the data lines, a task
// code. Answer ("<request without extension>.tvr", code page 1251, CR LF): the data code and the
// task code exactly as read, then the answer of that combination.
//
// Contract for the start-up code (app/main.cpp):
//   if (HasBatchSwitch(parameters)) return RunBatchMode(parameters, options);
// where `parameters` are the command-line parameters without the program name, called before
// any QApplication exists, so that no display is needed; its result is the exit status. Nothing
// waits for a user; every message goes through the reporters in `options`. Leave `translate`
// empty: the answers are written in Ukrainian, the interface language is not chosen yet.
//
// Settled here where the request format leaves it open:
// - A code is a whole number when, after dropping surrounding spaces and tabs, it is an optional
//   sign and decimal digits within the 32-bit range. Otherwise the job reports it, stops and
//   leaves the lines echoed so far (the offending code line included); status kBatchMalformed.
// - A request that ends before its task code likewise stops with the lines echoed so far and
//   status kBatchMalformed. Lines after the task code are ignored.
// - A data code outside 1, 2, N > 2, -5 and -1 is echoed alone: no data and no task code are
//   read for it.
// - The header line of a table (data code -1) is taken as written: it is not a formula.
//   Its pieces are the texts before each "|"; the last piece names the function and the others
//   are the variables (a header without any "|" gives an unnamed function without variables).
//   Rows past the end of the value line, and value characters other than "0" and "1", are
//   taken by neither form. A function without variables has the constant form "0" or "1".
// - The whole request is read before the answer file is created, so a request that carries the
//   extension ".tvr" itself is answered correctly (and then replaced by its answer).
// - Formula errors are reported and the job goes on: the answer holds the echo lines only and
//   the status is kBatchOk.
// - A table whose value line leaves rows without a value ("0" or "1") and gives neither form a
//   row does not claim that the form is missing for an identically true or false function: the
//   first row without a value is reported and the answer line holds the prefix alone.
// - Size bounds, so that no request can exhaust memory or fill the disk. A request file over
//   kMaxRequestBytes is refused before it is read (status kBatchFileError, no answer written).
//   A data code beyond kMaxDataLines is refused likewise (status kBatchTooLarge, the data code
//   echoed alone). Every answer is counted before any of it is written; one over kMaxAnswerBytes is
//   refused with a message and the answer file holds the echo lines only (status kBatchTooLarge).
//   So are minimal forms too many for memory, and anything else that runs out of memory.
// - The answer is written under a temporary name beside it and renamed into place once
//   complete: when it cannot be written, an earlier answer file stays as it was.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/errors.h"
#include "engine/solver.h"

namespace truvex {

// Exit statuses of the batch mode.
enum BatchStatus : int {
  kBatchOk = 0,
  kBatchMissingParameter = 1,  // "/WEB" without a request file parameter
  kBatchMissingRequest = 2,    // the request file does not exist
  kBatchMalformed = 3,         // a code is not a whole number, or the request ends early
  kBatchFileError = 4,         // the request cannot be read or the answer cannot be written
  kBatchTooLarge = 5,          // the answer was refused: beyond its size bound or memory
};

// The largest request file read: the value line of a table of 30 variables (2^30 values) and
// a mebibyte for its other lines.
inline constexpr uint64_t kMaxRequestBytes = (uint64_t{1} << 30) + (uint64_t{1} << 20);
// The most data lines a request may announce (data code N): a million formulas or equations.
inline constexpr int kMaxDataLines = 1 << 20;
// The largest answer written: room for the truth table of 30 variables (2^30 values) twice
// over, and for perfect forms of up to about 24 variables. A perfect form or a solution list
// of 30 variables can run to tens of gigabytes.
inline constexpr uint64_t kMaxAnswerBytes = uint64_t{1} << 31;

struct BatchOptions {
  // Formula errors (numbered); empty: "Помилка N: <symbol><sentence>" on standard error.
  ErrorReporter reportError;
  // Other problems, as translated UTF-8 sentences; empty: the sentence on standard error.
  std::function<void(const std::string& message)> reportMessage;
  // Translates the verdicts and messages (UTF-8 source texts; messages come as templates with
  // %1, %2 placeholders); empty: the Ukrainian source texts. The answer file holds the verdicts
  // in code page 1251.
  TranslateHook translate;
};

// Whether "/WEB" (any letter case) is one of the parameters.
bool HasBatchSwitch(std::span<const std::string> parameters);

// Runs the batch mode on the command-line parameters (without the program name): the request
// file is the last parameter. Reports a missing parameter or a missing request file.
int RunBatchMode(std::span<const std::string> parameters, const BatchOptions& options = {});

// Answers one request file; returns a BatchStatus.
int RunBatchJob(const std::string& requestPath, const BatchOptions& options = {});

// The request's path with its extension (the part from the last "." of the file name)
// replaced by ".tvr", or ".tvr" appended when it has none.
std::string AnswerPath(const std::string& requestPath);

}  // namespace truvex
