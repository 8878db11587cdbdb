/*
 * Tests reading and writing task files against two fixtures, one ordinary and one control file,
 * through ParseTaskFile, OpenTaskFile, FormatTaskFile, EncodeTaskFile and SaveTaskFile. With edits
 * one spot of a fixture to make malformed or rule-breaking variants. Each refusal is checked to
 * leave a distinct current table from CurrentTable exactly as it was. Saving is checked for atomic
 * replacement, for refusing tables that could not be read back and for the changed flag. Protected
 * control files must open only with their password, with nothing left readable in the bytes.
 */
#include "tasks/task_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <span>

#include "task_test_support.h"
#include "tasks/protection.h"

namespace truvex {
namespace {

using testing::Fixture;
using testing::FixturePath;
using testing::ReadBytes;
using testing::TemporaryHome;
using testing::WriteBytes;

// Reads for editing by default; ReadPurpose::Test changes how marks come back, as the control
// fixture test shows. EXPECT rather than ASSERT keeps returning the table on failure.
TaskTable Parse(std::string_view bytes, ReadPurpose purpose = ReadPurpose::Edit) {
  TaskTable table;
  ReadOptions options;
  options.purpose = purpose;
  const FileResult result = ParseTaskFile(bytes, options, table);
  EXPECT_TRUE(result.ok) << result.detail;
  return table;
}

// A table with one of everything, different from both fixtures.
TaskTable CurrentTable() {
  // A control table with a formula row marked 2, anyTaskTime 33 and the changed flag set. It
  // differs from both fixtures, so any partial overwrite by a failed read shows in the comparison.
  TaskTable table;
  table.SwitchFileKind(FileKind::Control, KindSwitchOrigin::FileRead);
  table.SetTaskMark(table.AppendRow(DescribeData(DataFamily::Formula, {"Q"})), 2);
  table.Control().anyTaskTime = 33;
  table.SetChanged(true);
  return table;
}

// `text` with the first `from` replaced by `to`.
std::string With(std::string text, std::string_view from, std::string_view to) {
  // from must occur in text: find would return npos, and replace throws std::out_of_range for a
  // position past the end.
  text.replace(text.find(from), from.size(), to);
  return text;
}

using NamedFile = std::pair<std::string, std::string>;

// Each file is refused with the format message, and the current table stays as it was.
void ExpectEachRefused(std::span<const NamedFile> cases) {
  for (const auto& [name, bytes] : cases) {
    TaskTable table = CurrentTable();
    const TaskTable before = table;
    // Default ReadOptions are used for every case; the table is compared whole against its copy.
    const FileResult result = ParseTaskFile(bytes, {}, table);
    EXPECT_FALSE(result.ok) << name;
    EXPECT_EQ(result.message, kFormatOrPasswordMessage) << name;
    EXPECT_EQ(table, before) << name;
  }
}

TEST(TaskFileTest, OrdinaryFixtureReadsAndWritesBackByteForByte) {
  const std::string bytes = Fixture("ordinary.tvf");
  ASSERT_FALSE(bytes.empty());
  TaskTable table = CurrentTable();
  const ControlSettings kept = table.Control();
  ReadOptions options;
  ASSERT_TRUE(ParseTaskFile(bytes, options, table));
  EXPECT_EQ(table.Kind(), FileKind::Ordinary);
  // A successful read clears the changed flag that CurrentTable set.
  EXPECT_FALSE(table.IsChanged());
  EXPECT_EQ(table.Control(), kept);  // an ordinary file carries no settings
  ASSERT_EQ(table.DataRowCount(), 6);
  // A one-formula row keeps its formula in the description and no data text. Rows of several lines
  // keep them in dataText joined by CR LF.
  EXPECT_EQ(table.Row(0).description,
            "A\xD2"
            "B");
  EXPECT_EQ(table.Row(0).dataText, "");
  EXPECT_TRUE(table.Mark(0, 1) && table.Mark(0, 9) && !table.Mark(0, 2));
  EXPECT_EQ(table.Row(1).picture, "2FORMULE");
  EXPECT_EQ(table.Row(1).dataText,
            "A\xD4"
            "B\r\n\xD1"
            "A\xD3"
            "B");
  EXPECT_EQ(table.Row(2).picture, "TABLE");
  EXPECT_EQ(table.Row(2).dataText, "A|B|F|\r\n0111");
  EXPECT_EQ(table.Row(3).picture, "2MOREFORMULE");
  EXPECT_EQ(AcceptedTasks(table.Row(4).description)[8], true);  // "=" makes it equations
  EXPECT_EQ(table.Row(5).DataKind(), kOneEquationKind);
  // The parsed table must format back to the exact fixture bytes, so any change to field order,
  // line endings or number formatting in the writer breaks this check.
  EXPECT_EQ(FormatTaskFile(table), bytes);
}

TEST(TaskFileTest, ControlFixtureReadsAndWritesBackByteForByte) {
  const std::string bytes = Fixture("control.tvt");
  TaskTable table = Parse(bytes);
  EXPECT_EQ(table.Kind(), FileKind::Control);
  const ControlSettings& control = table.Control();
  EXPECT_EQ(control.tipTime, TimeMode::OwnLimits);
  EXPECT_EQ(control.anyTaskTime, 7);
  EXPECT_EQ(control.balls, kOwnPoints);
  EXPECT_EQ(control.five, 90);
  EXPECT_EQ(control.order, kChosenOrder);
  EXPECT_FALSE(control.correctnessShow);
  EXPECT_EQ(control.correctAnswerShowG, kShowPerTask);
  EXPECT_TRUE(control.processSave);
  EXPECT_TRUE(control.password.empty());
  // Two tasks of one formula make one row.
  ASSERT_EQ(table.DataRowCount(), 2);
  // An edit read confirms marks, the "+" in the text, with the task number in parentheses; a Test
  // read, checked last, drops the "+".
  EXPECT_EQ(table.Mark(0, 1)->Text(), "\xD6+(2)");
  EXPECT_EQ(table.Mark(0, 9)->Text(), "\xD6+(3)");
  // The first settings field is the task number, 3, matching the number in the mark of row 0, kind
  // 9.
  EXPECT_EQ(table.Settings(0, 9), (TaskSettings{3, 10, 2, false}));
  EXPECT_EQ(table.Settings(1, 5), (TaskSettings{1, 0, 6, true}));
  EXPECT_EQ(FormatTaskFile(table), bytes);
  EXPECT_EQ(Parse(bytes, ReadPurpose::Test).Mark(0, 9)->Text(), "\xD6(3)");
}

TEST(TaskFileTest, SettingsLinesAreReadByPositionAndFirstCharacter) {
  std::string bytes = Fixture("control.tvt");
  const auto replace = [&](std::string_view from, std::string_view to) {
    bytes.replace(bytes.find(from), from.size(), to);
  };
  replace("TimeShow=1", "Whatever=10");          // the key is not checked; "1" then anything
  replace("BallsToMarks=1", "BallsToMarks=01");  // the first character decides
  replace("Order=2", "Order=2x");                // one digit
  replace("Five=90", "Five==90");                // the value starts after the first "="
  TaskTable table;
  // Only the doubled "=" fails here, because the value then starts with "=" and is not a number.
  EXPECT_FALSE(ParseTaskFile(bytes, {}, table));
  replace("Five==90", "Five=90");
  ASSERT_TRUE(ParseTaskFile(bytes, {}, table));
  // Once it reads, "Whatever=10" counts as true from its first character, "01" as false and "2x"
  // as order 2.
  EXPECT_TRUE(table.Control().timeShow);
  EXPECT_FALSE(table.Control().ballsToMarks);
  EXPECT_EQ(table.Control().order, 2);
}

TEST(TaskFileTest, EveryFormatErrorLeavesTheCurrentTableAsItWas) {
  const std::string ordinary = Fixture("ordinary.tvf");
  const std::string control = Fixture("control.tvt");
  // With changes only the first occurrence, so each edit lands on the first matching record. The
  // two huge cases check that oversized counts and numbers are refused like any other format
  // error.
  const NamedFile cases[] = {
      {"data kind not a number", With(ordinary, "1\r\nA", "x\r\nA")},
      {"unknown data kind", With(ordinary, "-1\r\n", "-3\r\n")},
      {"task kind out of range", With(ordinary, "9\r\n@", "11\r\n@")},
      {"task kind zero", With(ordinary, "9\r\n@", "0\r\n@")},
      {"record without task", With(ordinary, "4\r\n@", "@")},
      {"end inside a record", ordinary.substr(0, ordinary.size() - 3)},
      {"end inside the data", ordinary.substr(0, ordinary.find("0111"))},
      {"empty formula", With(ordinary,
                             "1\r\nA\xD2"
                             "B\r\n",
                             "1\r\n\r\n")},
      {"formula like a description", With(ordinary,
                                          "A\xD2"
                                          "B",
                                          "A- 3 B")},
      {"unknown TipTime code", With(control, "TipTime=-1", "TipTime=3")},
      {"number with blank", With(control, "AnyTaskTime=7", "AnyTaskTime=7 ")},
      {"digit missing", With(control, "Tip=0", "Tip=")},
      {"settings cut short", control.substr(0, control.find("Order="))},
      {"task number not a number", With(control, "NumberOfTask=3", "NumberOfTask=three")},
      {"end inside a task", control.substr(0, control.rfind("NumberOfBalls"))},
      {"huge data count", With(ordinary, "3\r\nA\r\n", "2000000000\r\nA\r\n")},
      {"huge number", With(control, "TimeOfTask=10", "TimeOfTask=99999999999")},
  };
  ExpectEachRefused(cases);
}

// Files this program never writes, which a test could not run as the teacher meant: tasks on
// data that does not take them, a kind twice on one row, numbers that are not 1 … N each once,
// an order with no meaning.
TEST(TaskFileTest, FilesThatBreakTheTableRulesAreRefused) {
  const std::string ordinary = Fixture("ordinary.tvf");
  const std::string control = Fixture("control.tvt");
  // Each edit keeps the file well formed but breaks a table rule. The fixture's task numbers are
  // 1, 2 and 3, so 4 leaves a gap, 2 repeats, and 0 or -1 fall outside 1 to N.
  const NamedFile cases[] = {
      {"equivalence on a truth table", With(control, "0110\r\n5\r\n", "0110\r\n6\r\n")},
      {"consequence on one formula",
       With(control, "\r\n9\r\nNumberOfTask=3", "\r\n7\r\nNumberOfTask=3")},
      {"a task kind twice on a row",
       With(control, "\r\n9\r\nNumberOfTask=3", "\r\n1\r\nNumberOfTask=3")},
      {"numbers with a gap", With(control, "NumberOfTask=3", "NumberOfTask=4")},
      {"a number twice", With(control, "NumberOfTask=3", "NumberOfTask=2")},
      {"number zero", With(control, "NumberOfTask=1", "NumberOfTask=0")},
      {"negative number", With(control, "NumberOfTask=1", "NumberOfTask=-1")},
      {"order 3", With(control, "Order=2", "Order=3")},
      {"order 9", With(control, "Order=2", "Order=9")},
      {"ordinary: equivalence on a truth table", With(ordinary, "0111\r\n4\r\n", "0111\r\n6\r\n")},
      {"ordinary: equivalence on three formulas", With(ordinary, "B\r\n7\r\n@", "B\r\n6\r\n@")},
      {"ordinary: truth table of equations", With(ordinary, "B=1\r\n8\r\n", "B=1\r\n1\r\n")},
      {"ordinary: a task kind twice", With(ordinary, "9\r\n@", "1\r\n@")},
      {"ordinary: a formula that reads as two formulas",
       With(ordinary,
            "1\r\nA\xD2"
            "B\r\n",
            "1\r\nA 2 \xF4\xEE\xF0\xEC\xF3\xEB\xE8\r\n")},
  };
  ExpectEachRefused(cases);
  // The three orders read, and so does a file whose numbers run in another order than its rows.
  for (const char* order : {"Order=0", "Order=1", "Order=2"}) {
    TaskTable table;
    EXPECT_TRUE(ParseTaskFile(With(control, "Order=2", order), {}, table)) << order;
  }
  TaskTable swapped;
  // Swaps numbers 2 and 3 through the placeholder x. Replacing 3 by 2 directly would leave two
  // "NumberOfTask=2" lines, and the next With would hit the wrong one.
  const std::string renumbered =
      With(With(control, "NumberOfTask=2", "NumberOfTask=x"), "NumberOfTask=3", "NumberOfTask=2");
  ASSERT_TRUE(ParseTaskFile(With(renumbered, "NumberOfTask=x", "NumberOfTask=3"), {}, swapped));
  EXPECT_EQ(swapped.Mark(0, 1)->number, 3);
  EXPECT_EQ(swapped.Mark(0, 9)->number, 2);
}

TEST(TaskFileTest, OpenReplacesOnlyOnSuccess) {
  TemporaryHome home;
  TaskTable table = CurrentTable();
  const TaskTable before = table;
  EXPECT_FALSE(OpenTaskFile(home.Path() / "missing.tvf", {}, table));
  EXPECT_FALSE(OpenTaskFile(home.Path(), {}, table));  // a folder: an input error
  EXPECT_EQ(table, before);
  // Only a successful open replaces the table, here with the control fixture's two rows.
  ASSERT_TRUE(OpenTaskFile(FixturePath("control.tvt"), {}, table));
  EXPECT_EQ(table.DataRowCount(), 2);
  // An empty file is an empty ordinary task set.
  WriteBytes(home.Path() / "empty.tvf", "");
  ASSERT_TRUE(OpenTaskFile(home.Path() / "empty.tvf", {}, table));
  EXPECT_EQ(table.DataRowCount(), 0);
}

TEST(TaskFileTest, SaveWritesAtomicallyAndClearsTheChangedStateOnlyOnSuccess) {
  TemporaryHome home;
  TaskTable table = Parse(Fixture("control.tvt"));
  table.SetChanged(true);
  const auto path = home.Path() / "Logic.tvt";
  // A successful save clears the changed flag and writes the fixture's exact bytes.
  ASSERT_TRUE(SaveTaskFile(path, table));
  EXPECT_FALSE(table.IsChanged());
  EXPECT_EQ(ReadBytes(path), Fixture("control.tvt"));
  // The folder holds only the saved file, so the atomic write left no temporary behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.Path()), {}), 1);

  // A folder that cannot be written: the error is reported, the file and the state stay.
  table.Control().anyTaskTime = 9;
  table.SetChanged(true);
  ::chmod(home.Path().c_str(), 0500);
  const bool writable = ::access(home.Path().c_str(), W_OK) == 0;  // root ignores the mode
  // The refused-write checks run only when the mode takes effect.
  if (!writable) {
    const FileResult failed = SaveTaskFile(path, table);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.message, kWriteFailedMessage);
    EXPECT_TRUE(table.IsChanged());
    EXPECT_EQ(ReadBytes(path), Fixture("control.tvt"));
  }
  ::chmod(home.Path().c_str(), 0700);
  // A target that cannot be replaced (a non-empty folder of that name) fails for every user.
  std::filesystem::create_directories(home.Path() / "taken.tvt" / "inside");
  // The failed save reports the error and keeps the changed flag set.
  const FileResult blocked = SaveTaskFile(home.Path() / "taken.tvt", table);
  EXPECT_FALSE(blocked.ok);
  EXPECT_TRUE(table.IsChanged());
  EXPECT_FALSE(SaveTaskFile(home.Path() / "missing-folder" / "x.tvt", table));
  EXPECT_FALSE(SaveTaskFile("/proc/truvex-unwritable.tvt", table));  // unwritable even for root
  EXPECT_TRUE(table.IsChanged());
  // No temporary file is left behind.
  for (const auto& entry : std::filesystem::directory_iterator(home.Path())) {
    EXPECT_EQ(entry.path().extension() == ".tmp", false) << entry.path();
  }
}

TEST(TaskFileTest, SaveRefusesWhatCouldNotBeReadBack) {
  TemporaryHome home;
  TaskTable empty;
  empty.SetChanged(true);
  // An empty table is refused with kNoDataMessage and nothing is written.
  EXPECT_EQ(SaveTaskFile(home.Path() / "a.tvf", empty).message, kNoDataMessage);

  TaskTable table;
  table.AppendRow(DescribeData(DataFamily::Formula, {"A"}));  // a row without task
  // FindUnwritableRow gives the first row that could not be read back, or -1; a row with no task
  // is such a row.
  EXPECT_EQ(FindUnwritableRow(table), 0);
  table.SetTaskMark(0, 1);
  EXPECT_EQ(FindUnwritableRow(table), -1);
  table.AppendRow(DescribeData(DataFamily::Formulas, {"A", "B\nC"}));
  table.SetTaskMark(1, 6);
  // A newline inside one data line would read back as an extra line, so row 1 is unwritable and
  // the save below writes no file.
  EXPECT_EQ(FindUnwritableRow(table), 1);
  EXPECT_FALSE(SaveTaskFile(home.Path() / "a.tvf", table));
  EXPECT_FALSE(std::filesystem::exists(home.Path() / "a.tvf"));
  // Formulas whose first line has "=" would read back as equations, and the reverse.
  TaskTable kinds;
  kinds.SetTaskMark(kinds.AppendRow(DescribeData(DataFamily::Formulas, {"A=B", "C"})), 7);
  EXPECT_EQ(FindUnwritableRow(kinds), 0);
  TaskTable equations;
  equations.SetTaskMark(equations.AppendRow(DescribeData(DataFamily::Equations, {"A", "B=1"})), 8);
  EXPECT_EQ(FindUnwritableRow(equations), 0);
}

TEST(TaskFileTest, SettingsGuardMessages) {
  // Each open settings window adds its quoted title to the message, both titles for Save with both
  // open; with none open the message is empty.
  EXPECT_EQ(SettingsGuardMessage(FileCommand::Open, false, false), "");
  EXPECT_EQ(
      SettingsGuardMessage(FileCommand::Open, true, false),
      "Для того, щоб відкрити новий файл,\r\nтреба закрити вікно \"Загальні настройки контролю\"!");
  EXPECT_EQ(
      SettingsGuardMessage(FileCommand::Save, true, true),
      "Для того, щоб записати файл,\r\nтреба закрити вікна \"Загальні настройки контролю\"\r\n"
      "і \"Настройки завдання\"!");
  EXPECT_EQ(
      SettingsGuardMessage(FileCommand::New, false, true),
      "Для того, щоб почати роботу з новим файлом,\r\nтреба закрити вікно \"Настройки завдання\"!");
  EXPECT_EQ(DefaultTaskFileName(FileKind::Control), "Logic.tvt");
  // The question is the path followed by CR LF separated lines.
  EXPECT_EQ(OverwriteQuestion("/a/Logic.tvf"),
            "/a/Logic.tvf\r\nФайл вже існує\r\n\r\nЗамінити його?");
}

TEST(TaskFileTest, ProtectedFileOpensOnlyWithItsPassword) {
  TemporaryHome home;
  TaskTable table = Parse(Fixture("control.tvt"));
  const std::string password = "p=\xEF\xE0\xF0\xEE\xEB\xFC";  // with "=" and Cyrillic bytes
  table.Control().password = password;
  const auto path = home.Path() / "secret.tvt";
  ASSERT_TRUE(SaveTaskFile(path, table));
  const std::string bytes = ReadBytes(path);
  // The sealed file starts with the signature line, and neither the password, the "%GT" header nor
  // any settings key appears in the bytes.
  EXPECT_TRUE(bytes.starts_with(std::string(kSealedSignature) + "\r\n"));
  EXPECT_EQ(bytes.find(password), std::string::npos);
  EXPECT_EQ(bytes.find("%GT"), std::string::npos);
  EXPECT_EQ(bytes.find("NumberOfTask"), std::string::npos);

  // Near misses fail with the same message as a damaged file: a prefix, an extra character and the
  // empty password.
  for (const std::string& wrong : {std::string("p="), password + "x", std::string("")}) {
    TaskTable current = CurrentTable();
    const TaskTable before = current;
    ReadOptions options;
    options.password = [&] { return wrong; };
    const FileResult result = OpenTaskFile(path, options, current);
    EXPECT_EQ(result.message, kFormatOrPasswordMessage);
    EXPECT_EQ(current, before);
  }
  TaskTable current = CurrentTable();
  EXPECT_FALSE(OpenTaskFile(path, {}, current));  // no prompt: refused
  {
    // A closed prompt cancels: no message to show, the table untouched.
    const TaskTable before = current;
    ReadOptions closed;
    closed.password = [] { return std::optional<std::string>(); };
    const FileResult result = OpenTaskFile(path, closed, current);
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.message.empty());
    EXPECT_EQ(current, before);
  }
  ReadOptions options;
  int asked = 0;
  // The prompt is called exactly once for one open.
  options.password = [&] { return ++asked, password; };
  ASSERT_TRUE(OpenTaskFile(path, options, current));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(current, table);  // the password comes back from the prompt
  // Nothing but the sealed file itself was written.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.Path()), {}), 1);
}

TEST(TaskFileTest, OrdinaryFilesAreNeverProtected) {
  TaskTable table = Parse(Fixture("ordinary.tvf"));
  table.Control().password = "secret";
  // Even with a password set, an ordinary table encodes to the plain fixture bytes.
  EXPECT_EQ(EncodeTaskFile(table), Fixture("ordinary.tvf"));
}

}  // namespace
}  // namespace truvex
