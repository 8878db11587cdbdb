/*
 * Reads and writes task files in two layouts. An ordinary file is a run of records: data kind,
 * data lines, task kinds, "@". A control file starts with "%GT" and settings lines, then one block
 * per task that repeats its row's data with the task's settings and ends in "@", or "@@" at the
 * row's last task. Reading goes OpenTaskFile, ReadWholeFile, ParseTaskFile, ParseInto: a sealed
 * file is opened through the password callback, LineReader feeds a fresh table, and that table
 * replaces the caller's only on success, each FormatError becoming the format message. Saving runs
 * FindUnwritableRow, EncodeTaskFile (FormatTaskFile, sealed when a password is set) and
 * WriteFileAtomically.
 */
#include "tasks/task_file.h"

#include <array>
#include <charconv>
#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <vector>

#include "tasks/file_io.h"
#include "tasks/protection.h"

namespace truvex {
namespace {

constexpr std::string_view kControlHeader = "%GT";
constexpr std::string_view kEndOfRecord = "@";
constexpr std::string_view kEndOfRow = "@@";
// FindUnwritableRow looks for this byte in a row's description to tell equation rows from formula
// rows.
constexpr char kEquationLetter = '\xFF';  // "я" of the equation words in both languages

// A malformed file; caught at the top of the parser and turned into the format error.
struct FormatError {
  std::string detail;
};

// Lines of a text, each ended by LF with an optional CR before it; the last may lack both.
class LineReader {
 public:
  // Keeps a view only, so the text must outlive the reader.
  explicit LineReader(std::string_view text) : m_text(text) {}

  bool AtEnd() const { return m_position >= m_text.size(); }

  // The next line; a format error at the end of the text.
  std::string_view Next(std::string_view what) {
    // `what` names the expected item and goes into the message.
    if (AtEnd()) throw FormatError{"end of file where " + std::string(what) + " belongs"};
    ++m_line;
    // "ab\r\ncd" gives "ab", then "cd", then AtEnd; "a\n" gives "a" and then AtEnd, with no extra
    // empty line.
    const size_t end = m_text.find('\n', m_position);
    std::string_view line = m_text.substr(
        m_position, end == std::string_view::npos ? std::string_view::npos : end - m_position);
    m_position = end == std::string_view::npos ? m_text.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

  int LineNumber() const { return m_line; }

 private:
  std::string_view m_text;
  size_t m_position = 0;
  int m_line = 0;
};

// The whole text must be consumed: "12a", "" and values out of int range throw, while a leading
// '-' is accepted, so "-5" gives -5.
int ParseNumber(std::string_view text, std::string_view what) {
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (text.empty() || error != std::errc() || end != last) {
    throw FormatError{"not a number for " + std::string(what) + ": \"" + std::string(text) + "\""};
  }
  return value;
}

// The value of a settings line: the text after its first "=" (the whole line without one).
std::string_view ValueOf(std::string_view line) {
  // Only the first "=" splits, so "A=b=c" gives "b=c". The key itself is never checked against the
  // expected name.
  const size_t equals = line.find('=');
  return equals == std::string_view::npos ? line : line.substr(equals + 1);
}

int NumberValue(LineReader& reader, std::string_view what) {
  return ParseNumber(ValueOf(reader.Next(what)), what);
}

bool FlagValue(LineReader& reader, std::string_view what) {
  const std::string_view value = ValueOf(reader.Next(what));
  // A value that starts with '1' is true ("1", "10"); "", "0" and anything else is false.
  return !value.empty() && value.front() == '1';
}

int DigitValue(LineReader& reader, std::string_view what) {
  // Only the first character is parsed, so "Tip=37" gives 3, and an empty value throws.
  return ParseNumber(ValueOf(reader.Next(what)).substr(0, 1), what);
}

int TaskKindOf(std::string_view line) {
  const int kind = ParseNumber(line, "a task kind");
  if (kind < 1 || kind > kTaskKinds) throw FormatError{"task kind out of range"};
  return kind;
}

int ReadTaskKind(LineReader& reader) {
  return TaskKindOf(reader.Next("a task kind"));
}

// A row being read, with the task kinds its data takes.
struct ReadRow {
  TaskRow row;
  // Indexed directly by task kind 1..10; index 0 is not used.
  std::array<bool, 11> accepted{};

  // Sets the mark of task kind `kind`: the data must take it, and only once.
  void PutTask(int kind, const TaskMark& mark) {
    // `kind` has passed TaskKindOf's range check already, so indexing is in range.
    if (!accepted[static_cast<size_t>(kind)]) {
      throw FormatError{"task kind " + std::to_string(kind) + " on data that does not take it"};
    }
    std::optional<TaskMark>& cell = row.marks[TaskRow::Index(kind)];
    if (cell) throw FormatError{"task kind " + std::to_string(kind) + " twice on one row"};
    cell = mark;
  }
};

// Reads the DataKind line and the data lines of a record into a fresh row.
ReadRow ReadData(LineReader& reader, const Translate& translate) {
  const int dataKind = ParseNumber(reader.Next("a data kind"), "a data kind");
  const int lineCount = DataLineCount(dataKind);
  if (lineCount == 0) throw FormatError{"unknown data kind " + std::to_string(dataKind)};
  std::vector<std::string> lines;  // not reserved: a damaged count may be huge
  for (int i = 0; i < lineCount; ++i) lines.emplace_back(reader.Next("a data line"));
  DataFamily family = DataFamily::Formula;
  // Family by kind and first line: kTruthTableKind is a table; kOneEquationKind, or kind 2 and up
  // with "=" in the first line, is equations; other kinds of 2 and up are formulas; anything else
  // stays a single formula.
  if (dataKind == kTruthTableKind) {
    family = DataFamily::TruthTable;
  } else if (dataKind == kOneEquationKind ||
             (dataKind >= 2 && lines.front().find('=') != std::string::npos)) {
    family = DataFamily::Equations;
  } else if (dataKind >= 2) {
    family = DataFamily::Formulas;
  }
  // A formula is its own description, so it must not look like a composite one.
  if (family == DataFamily::Formula &&
      (lines.front().empty() || lines.front().find("- ") != std::string::npos)) {
    throw FormatError{"not a formula: \"" + lines.front() + "\""};
  }
  const DataDescription data = DescribeData(family, lines, translate);
  // The table tells a row's tasks by its description: a "formula" holding a kind word would
  // take the tasks of another kind there.
  const std::array<bool, 11> accepted = AcceptedTasksOf(family, lines.size());
  // The built description is read back through AcceptedTasks, and the row is rejected when that
  // reading gives tasks other than the family's.
  if (AcceptedTasks(data.description, translate) != accepted) {
    throw FormatError{"data that reads as another kind: \"" + lines.front() + "\""};
  }
  ReadRow read;
  read.row.description = data.description;
  read.row.picture = data.picture;
  read.row.dataText = data.dataText;
  read.accepted = accepted;
  return read;
}

// Repeated data copies are only counted off, never compared with the first copy.
void SkipData(LineReader& reader) {
  const int dataKind = ParseNumber(reader.Next("a data kind"), "a data kind");
  const int lineCount = DataLineCount(dataKind);
  if (lineCount == 0) throw FormatError{"unknown data kind " + std::to_string(dataKind)};
  for (int i = 0; i < lineCount; ++i) reader.Next("a data line");
}

void ReadOrdinary(LineReader& reader, const Translate& translate, TaskTable& table) {
  while (!reader.AtEnd()) {
    ReadRow read = ReadData(reader, translate);
    // The first line after the data is always a task kind: a record has at least one task.
    std::string_view line = reader.Next("a task kind");
    // Every line up to "@" must be a task kind; a repeated kind throws in PutTask, and text ending
    // before "@" throws in Next.
    do {
      read.PutTask(TaskKindOf(line), TaskMark{});
      line = reader.Next("the end of a record");
    } while (line != kEndOfRecord);
    table.AppendLoadedRow(std::move(read.row));
  }
}

// The values are read in this fixed order; each name is used only in messages.
ControlSettings ReadControlSettings(LineReader& reader) {
  ControlSettings settings;
  const int code = NumberValue(reader, "TipTime");
  const std::optional<TimeMode> mode = TimeModeFromFileCode(code);
  if (!mode) throw FormatError{"unknown TipTime code " + std::to_string(code)};
  settings.tipTime = *mode;
  settings.anyTaskTime = NumberValue(reader, "AnyTaskTime");
  settings.timeShow = FlagValue(reader, "TimeShow");
  settings.tip = DigitValue(reader, "Tip");
  settings.balls = NumberValue(reader, "Balls");
  settings.ballsToMarks = FlagValue(reader, "BallsToMarks");
  settings.five = NumberValue(reader, "Five");
  settings.four = NumberValue(reader, "Four");
  settings.three = NumberValue(reader, "Three");
  settings.order = DigitValue(reader, "Order");
  if (settings.order != kFixedOrder && settings.order != kShuffledOrder &&
      settings.order != kChosenOrder) {
    throw FormatError{"unknown task order " + std::to_string(settings.order)};
  }
  settings.correctnessShow = FlagValue(reader, "CorrectnessShow");
  settings.correctAnswerShowG = DigitValue(reader, "CorrectAnswerShowG");
  settings.processSave = FlagValue(reader, "ProcessSave");
  return settings;
}

// A test presents tasks 1 … N by number: every number must stand on exactly one task.
void CheckTaskNumbers(const TaskTable& table) {
  // As many numbers as marks are allowed, so three marks numbered 1, 3, 3 fail on "3 twice", and
  // 1, 2, 4 fail on 4 being outside 1..3.
  const int count = table.CountMarks();
  std::vector<bool> seen(static_cast<size_t>(count) + 1, false);
  for (const TaskRow& row : table.Rows()) {
    for (const auto& mark : row.marks) {
      if (!mark) continue;
      if (mark->number < 1 || mark->number > count) {
        throw FormatError{"task number " + std::to_string(mark->number) + " outside 1.." +
                          std::to_string(count)};
      }
      if (seen[static_cast<size_t>(mark->number)]) {
        throw FormatError{"task number " + std::to_string(mark->number) + " twice"};
      }
      seen[static_cast<size_t>(mark->number)] = true;
    }
  }
}

void ReadControlTasks(LineReader& reader, ReadPurpose purpose, const Translate& translate,
                      TaskTable& table) {
  // A read for a test marks tasks ForTest; every other purpose marks them Confirmed.
  const MarkSign sign = purpose == ReadPurpose::Test ? MarkSign::ForTest : MarkSign::Confirmed;
  std::optional<ReadRow> read;
  while (!reader.AtEnd()) {
    // The data of a row is repeated before each of its tasks; only the first copy counts.
    if (read) {
      SkipData(reader);
    } else {
      read = ReadData(reader, translate);
    }
    const int kind = ReadTaskKind(reader);
    TaskSettings settings;
    settings.numberOfTask = NumberValue(reader, "NumberOfTask");
    settings.timeOfTask = NumberValue(reader, "TimeOfTask");
    settings.numberOfBalls = NumberValue(reader, "NumberOfBalls");
    settings.correctAnswerShowD = FlagValue(reader, "CorrectAnswerShowD");
    read->PutTask(kind, TaskMark{sign, settings.numberOfTask, false});
    read->row.settings[TaskRow::Index(kind)] = settings;
    // Only "@@" closes the row; "@" or any other line keeps it open, so the next block's data copy
    // is skipped.
    if (reader.Next("the end of a task") == kEndOfRow) {
      table.AppendLoadedRow(std::move(read->row));
      read.reset();
    }
  }
  // A row still open at the end of the text is kept, even without its "@@".
  if (read) table.AppendLoadedRow(std::move(read->row));
  // The numbers are checked over the whole table, once every row is in.
  CheckTaskNumbers(table);
}

// Lines end in CR LF, and LineReader strips the CR again when reading.
void WriteLine(std::string& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

// `key` carries its "="; a bool argument becomes 0 or 1, so true gives "TimeShow=1".
void WriteSetting(std::string& out, std::string_view key, int value) {
  out += key;
  out += std::to_string(value);
  out += "\r\n";
}

// The DataKind line and the data lines of a row.
void WriteData(std::string& out, const TaskRow& row) {
  const int dataKind = row.DataKind();
  WriteLine(out, std::to_string(dataKind));
  // A single formula's only data line is its description; every other kind writes its data text
  // line by line.
  if (dataKind == kFormulaKind) {
    WriteLine(out, row.description);
    return;
  }
  for (std::string_view line : SplitDataLines(row.dataText)) WriteLine(out, line);
}

void WriteControlSettings(std::string& out, const ControlSettings& settings) {
  WriteLine(out, kControlHeader);
  WriteSetting(out, "TipTime=", TimeModeFileCode(settings.tipTime));
  WriteSetting(out, "AnyTaskTime=", settings.anyTaskTime);
  WriteSetting(out, "TimeShow=", settings.timeShow);
  WriteSetting(out, "Tip=", settings.tip);
  WriteSetting(out, "Balls=", settings.balls);
  WriteSetting(out, "BallsToMarks=", settings.ballsToMarks);
  WriteSetting(out, "Five=", settings.five);
  WriteSetting(out, "Four=", settings.four);
  WriteSetting(out, "Three=", settings.three);
  WriteSetting(out, "Order=", settings.order);
  WriteSetting(out, "CorrectnessShow=", settings.correctnessShow);
  WriteSetting(out, "CorrectAnswerShowG=", settings.correctAnswerShowG);
  WriteSetting(out, "ProcessSave=", settings.processSave);
}

// The user sees the shared format-or-password message; `detail` holds the specific cause.
FileResult FormatFailure(std::string detail) {
  return FileResult{false, std::string(kFormatOrPasswordMessage), std::move(detail)};
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

int FindUnwritableRow(const TaskTable& table) {
  const bool control = table.Kind() == FileKind::Control;
  for (int index = 0; index < table.DataRowCount(); ++index) {
    const TaskRow& row = table.Row(index);
    // A row with no task or no description cannot form a record.
    if (row.TaskCount() == 0 || row.description.empty()) return index;
    const int dataKind = row.DataKind();
    const int lineCount = DataLineCount(dataKind);
    if (lineCount == 0) return index;
    if (dataKind == kFormulaKind) {
      // A line break inside a line would read back as extra lines and shift every line after it.
      if (HasLineBreak(row.description)) return index;
    } else {
      const auto lines = SplitDataLines(row.dataText);
      // The reader takes exactly DataLineCount lines, so any other number misaligns the record.
      if (static_cast<int>(lines.size()) != lineCount) return index;
      for (std::string_view line : lines) {
        if (HasLineBreak(line)) return index;
      }
      // The reader tells equations from formulas by an "=" in the first line.
      const bool equations = row.description.find(kEquationLetter) != std::string::npos;
      // A row whose description says equations while its first line has no "=" (or the reverse)
      // would be read back as the other family.
      if (dataKind >= 2 && equations != (lines.front().find('=') != std::string_view::npos)) {
        return index;
      }
    }
    if (control) {
      for (const auto& mark : row.marks) {
        // A control file writes a number for each mark, which CheckTaskNumbers requires when
        // reading it back.
        if (mark && !mark->IsNumbered()) return index;
      }
    }
  }
  return -1;
}

std::string FormatTaskFile(const TaskTable& table) {
  std::string out;
  // The reserve is only an estimate; the string grows past it when needed.
  out.reserve(static_cast<size_t>(table.DataRowCount()) * 128 + 256);
  if (table.Kind() == FileKind::Ordinary) {
    for (const TaskRow& row : table.Rows()) {
      WriteData(out, row);
      for (int kind = 1; kind <= kTaskKinds; ++kind) {
        if (row.Mark(kind)) WriteLine(out, std::to_string(kind));
      }
      WriteLine(out, kEndOfRecord);
    }
    return out;
  }
  WriteControlSettings(out, table.Control());
  for (const TaskRow& row : table.Rows()) {
    // `last` is the highest marked kind, so that its block alone ends in "@@". With marks 2 and 5,
    // block 2 ends "@" and block 5 ends "@@", and the reader skips block 5's data copy.
    int last = 0;
    for (int kind = 1; kind <= kTaskKinds; ++kind) {
      if (row.Mark(kind)) last = kind;
    }
    for (int kind = 1; kind <= last; ++kind) {
      const auto& mark = row.Mark(kind);
      if (!mark) continue;
      const TaskSettings& settings = row.Settings(kind);
      WriteData(out, row);
      WriteLine(out, std::to_string(kind));
      WriteSetting(out, "NumberOfTask=", mark->number);
      WriteSetting(out, "TimeOfTask=", settings.timeOfTask);
      WriteSetting(out, "NumberOfBalls=", settings.numberOfBalls);
      WriteSetting(out, "CorrectAnswerShowD=", settings.correctAnswerShowD);
      WriteLine(out, kind == last ? kEndOfRow : kEndOfRecord);
    }
  }
  return out;
}

std::string EncodeTaskFile(const TaskTable& table) {
  std::string text = FormatTaskFile(table);
  const std::string& password = table.Control().password;
  // Ordinary files, and control files without a password, are written as plain text.
  if (table.Kind() != FileKind::Control || password.empty()) return text;
  std::string sealed = SealTaskFile(text, password);
  // Once the sealed copy exists, the plain text is wiped.
  WipeBuffer(text);
  return sealed;
}

namespace {

// ParseTaskFile without the catch of memory failures; `opened` and `password` belong to the
// caller, which wipes them however this ends.
FileResult ParseInto(std::string_view bytes, const ReadOptions& options, std::string& opened,
                     std::string& password, TaskTable& table) {
  // The limit is checked here as well, because ParseTaskFile can be handed bytes directly, not
  // only through OpenTaskFile.
  if (bytes.size() > kTaskFileSizeLimit) {
    return FormatFailure("larger than " + std::to_string(kTaskFileSizeLimit) + " bytes");
  }
  std::string_view text = bytes;
  if (IsSealedFile(bytes)) {
    // Without a prompt a sealed file cannot be opened, and this is reported as a format failure.
    if (!options.password) return FormatFailure("protected file and no password prompt");
    std::optional<std::string> typed = options.password();
    if (!typed) {
      // A closed prompt gives an empty message and the cancelled flag, which sets it apart from a
      // failure.
      FileResult cancelled{false, std::string(), "password prompt closed"};
      cancelled.cancelled = true;
      return cancelled;
    }
    password = std::move(*typed);
    std::optional<std::string> body = UnsealTaskFile(bytes, password);
    if (!body) return FormatFailure("wrong password or damaged protected file");
    opened = std::move(*body);
    text = opened;
  }
  // Reading fills a separate table, so `table` is left as it was on any failure. The control
  // settings are copied first, so an ordinary file keeps the current ones.
  TaskTable loaded;
  loaded.Control() = table.Control();
  try {
    LineReader reader(text);
    // A second reader peeks at the first line, leaving `reader` at the start for an ordinary file;
    // empty text reads as an ordinary file with no rows.
    const bool control = !reader.AtEnd() && LineReader(text).Next("") == kControlHeader;
    // A sealed body must be a control file.
    if (!password.empty() && !control) throw FormatError{"protected file without settings"};
    if (control) {
      reader.Next("the settings header");
      loaded.Control() = ReadControlSettings(reader);
      // The password stays in the table, so that saving seals the file again.
      loaded.Control().password = password;
      ReadControlTasks(reader, options.purpose, options.translate, loaded);
      // The kind is switched only after every row has been loaded.
      loaded.SwitchFileKind(FileKind::Control, KindSwitchOrigin::FileRead);
    } else {
      ReadOrdinary(reader, options.translate, loaded);
    }
  } catch (const FormatError& error) {
    // The password is wiped from the discarded table before it goes.
    WipeBuffer(loaded.Control().password);
    return FormatFailure(error.detail);
  }
  // A freshly read table starts unchanged.
  loaded.SetChanged(false);
  table = std::move(loaded);
  return FileResult{};
}

// A file too large for the memory left is refused like a damaged one, never an abort.
template <typename Read>
FileResult RefusingMemoryFailures(Read&& read) {
  // Only bad_alloc and length_error are turned into a format failure; any other exception passes
  // on.
  try {
    return read();
  } catch (const std::bad_alloc&) {
    return FormatFailure("out of memory while reading");
  } catch (const std::length_error&) {
    return FormatFailure("out of memory while reading");
  }
}

}  // namespace

FileResult ParseTaskFile(std::string_view bytes, const ReadOptions& options, TaskTable& table) {
  // These are owned here so that they are wiped however the parse ends, memory failures included.
  std::string opened;
  std::string password;
  const FileResult result =
      RefusingMemoryFailures([&] { return ParseInto(bytes, options, opened, password, table); });
  WipeBuffer(opened);
  WipeBuffer(password);
  return result;
}

FileResult OpenTaskFile(const std::filesystem::path& path, const ReadOptions& options,
                        TaskTable& table) {
  std::string bytes;
  const FileResult read = RefusingMemoryFailures([&] {
    std::string reason;
    // A read error is reported under the format message, with the system's reason as the detail.
    return ReadWholeFile(path, kTaskFileSizeLimit, bytes, reason) ? FileResult{}
                                                                  : FormatFailure(reason);
  });
  if (!read) return read;
  return ParseTaskFile(bytes, options, table);
}

std::string DefaultTaskFileName(FileKind kind) {
  // Control files take ".tvt", ordinary ones ".tvf".
  return kind == FileKind::Control ? "Logic.tvt" : "Logic.tvf";
}

std::string OverwriteQuestion(std::string_view target, const Translate& translate) {
  return std::string(target) + "\r\n" + TranslateText(translate, "Файл вже існує") + "\r\n\r\n" +
         TranslateText(translate, "Замінити його?");
}

std::string SettingsGuardMessage(FileCommand command, bool globalWindowOpen, bool taskWindowOpen,
                                 const Translate& translate) {
  // An empty message means no open window stands in the way of the command.
  if (!globalWindowOpen && !taskWindowOpen) return {};
  const auto tr = [&](std::string_view text) { return TranslateText(translate, text); };
  std::string message;
  switch (command) {
    case FileCommand::New:
      message = tr("Для того, щоб почати роботу з новим файлом,");
      break;
    case FileCommand::Open:
      message = tr("Для того, щоб відкрити новий файл,");
      break;
    case FileCommand::Save:
      message = tr("Для того, щоб записати файл,");
      break;
  }
  message += "\r\n";
  // When both windows are open, the message names both of them.
  if (globalWindowOpen && taskWindowOpen) {
    message += tr("треба закрити вікна \"Загальні настройки контролю\"") + "\r\n" +
               tr("і \"Настройки завдання\"!");
  } else if (globalWindowOpen) {
    message += tr("треба закрити вікно \"Загальні настройки контролю\"!");
  } else {
    message += tr("треба закрити вікно \"Настройки завдання\"!");
  }
  return message;
}

FileResult SaveTaskFile(const std::filesystem::path& path, TaskTable& table) {
  // A table without data rows is refused with the no-data message, before anything is written.
  if (table.DataRowCount() == 0) return FileResult{false, std::string(kNoDataMessage), {}};
  const int unwritable = FindUnwritableRow(table);
  if (unwritable >= 0) {
    return FileResult{false, std::string(kWriteFailedMessage),
                      "data row " + std::to_string(unwritable + 1) + " cannot be written"};
  }
  std::string bytes;
  try {
    bytes = EncodeTaskFile(table);
  } catch (const std::exception& error) {  // no memory for the text or the key derivation
    return FileResult{false, std::string(kWriteFailedMessage), error.what()};
  }
  // The reader refuses files above the same limit, so a larger file could not be opened again.
  if (bytes.size() > kTaskFileSizeLimit) {
    return FileResult{false, std::string(kWriteFailedMessage),
                      "larger than " + std::to_string(kTaskFileSizeLimit) + " bytes"};
  }
  std::string reason;
  if (!WriteFileAtomically(path, bytes, reason)) {
    return FileResult{false, std::string(kWriteFailedMessage), reason};
  }
  // The changed flag is cleared only after the file has been written in full.
  table.SetChanged(false);
  return FileResult{};
}

}  // namespace truvex
