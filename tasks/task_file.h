#pragma once
// Task files: ordinary task sets (".tvf") and control-task files (".tvt"), the latter
// protected by a password when ControlSettings has one.
//
// Text is code page 1251, every line ends with CR LF. Opening reads the whole file into a new
// table and replaces the current one only when all of it was read; saving writes a temporary
// file and renames it, so a failed save leaves the old file and the changed state as they were.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tasks/task_table.h"
#include "tasks/translate.h"

namespace truvex {

// Messages (Ukrainian source texts, translated by the caller).
inline constexpr std::string_view kFormatOrPasswordMessage = "Неправильний формат файла або пароль";
inline constexpr std::string_view kNoDataMessage =
    "Немає рації створювати файл,\r\nбо немає даних!";
inline constexpr std::string_view kWriteFailedMessage = "Не вдалося записати файл";

// The largest task file read or written, in bytes. Task files are kilobytes; this leaves room
// for a truth table of 25 variables or thousands of long formulas, and keeps the memory of an
// open (file, opened copy, rows) to a few hundred megabytes. Larger files are refused with
// the format message, so that no file can exhaust the memory of the machine.
inline constexpr size_t kTaskFileSizeLimit = size_t{64} << 20;

// What the marks of a control-task file say after reading: "+(n)" to edit, "(n)" to run.
enum class ReadPurpose { Edit, Test };

// Asks for the password of a protected file; returns it as code-page-1251 bytes, or nothing
// when the user closed the prompt (the open is then cancelled without a message).
using PasswordPrompt = std::function<std::optional<std::string>()>;

struct ReadOptions {
  ReadPurpose purpose = ReadPurpose::Edit;
  PasswordPrompt password;             // asked only for a protected file; empty refuses it
  Translate translate = Untranslated;  // kind words of the descriptions
};

// The outcome of a file operation: ok, or the message to show and a detail for logs.
struct FileResult {
  bool ok = true;
  std::string message;     // Ukrainian source text (UTF-8); empty when ok
  std::string detail;      // what went wrong, for diagnostics (not translated)
  bool cancelled = false;  // the user gave up (closed the password prompt): nothing to report

  explicit operator bool() const { return ok; }
};

// The plain text of a table in the format of its kind (a control-task file unprotected).
// The table must pass FindUnwritableRow.
std::string FormatTaskFile(const TaskTable& table);

// The file bytes as saved: a control-task file with a password is sealed.
std::string EncodeTaskFile(const TaskTable& table);

// The first data row that cannot be written so that it reads back (no task, a line break
// inside a data line, a line count that does not fit its description, formulas whose first
// line has "=" or equations whose first line has none, an unnumbered mark in a control-task
// file); -1 when every row can.
int FindUnwritableRow(const TaskTable& table);

// Reads file bytes into `table`. On success the table holds the rows, the file kind and, for
// a control-task file, its ControlSettings (with the password the file opened with); an
// ordinary task set keeps the table's ControlSettings. The changed state is clear. On
// failure `table` is untouched and the result carries kFormatOrPasswordMessage. Refused
// besides malformed lines: more than kTaskFileSizeLimit bytes; a task on a row whose data
// does not take it, or twice on one row; in a control-task file, task numbers that are not
// 1 … N each once, and a task order other than fixed, shuffled or chosen. Running out of
// memory is a format error too.
FileResult ParseTaskFile(std::string_view bytes, const ReadOptions& options, TaskTable& table);

// Opens a task file: ParseTaskFile on its bytes; an unreadable file, one that is not a
// regular file and one larger than kTaskFileSizeLimit are format errors too.
FileResult OpenTaskFile(const std::filesystem::path& path, const ReadOptions& options,
                        TaskTable& table);

// "Logic.tvf" or "Logic.tvt": the name of a file never saved.
std::string DefaultTaskFileName(FileKind kind);

// The question before Save replaces an existing file (UTF-8; `target` as shown).
std::string OverwriteQuestion(std::string_view target, const Translate& translate = Untranslated);

// The file commands that need both control settings windows closed.
enum class FileCommand { New, Open, Save };  // Save stands for Save as too

// The message shown when a settings window is still open (UTF-8, translated); empty when
// both windows are closed and the command may go on.
std::string SettingsGuardMessage(FileCommand command, bool globalWindowOpen, bool taskWindowOpen,
                                 const Translate& translate = Untranslated);

// Saves a table: refuses an empty table (kNoDataMessage), unwritable rows and a file larger
// than kTaskFileSizeLimit (it could not be opened again), writes atomically, and clears the
// changed state only when the file is on disk.
FileResult SaveTaskFile(const std::filesystem::path& path, TaskTable& table);

}  // namespace truvex
