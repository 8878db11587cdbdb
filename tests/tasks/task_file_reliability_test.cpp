// Random tables through save and open, and damaged files through open.
#include <gtest/gtest.h>

#include <random>

#include "task_test_support.h"
#include "tasks/task_file.h"

namespace truvex {
namespace {

using testing::TemporaryHome;

// Generates reproducible random task tables from one seeded generator. Each row gets only the task
// kinds that AcceptedTasks allows for its description, which lets the round-trip test assert that
// no row is unwritable.
class RandomTables {
 public:
  explicit RandomTables(unsigned seed) : m_random(seed) {}

  // Inclusive at both ends, as uniform_int_distribution is: Between(0, 1) gives 0 or 1.
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

  std::string Formula() {
    static const std::string kSymbols[] = {"A",    "B", "X+*", "\xD2", "\xD3", "\xD4", "\xD5",
                                           "\xD8", "(", ")",   "1",    "0",    "\xD1"};
    // Starting with "A" keeps the formula non-empty; 0 to 8 symbols are then drawn from the 13
    // entries of kSymbols, indices 0 to 12.
    std::string text = "A";
    for (int i = Between(0, 8); i > 0; --i) text += kSymbols[Between(0, 12)];
    return text;
  }

  // Builds 1 to 12 rows. A control table then gets up to three number moves and random shared
  // settings, plus a password varying with a number 0 to 999 when asked.
  TaskTable Table(FileKind kind, bool password) {
    TaskTable table;
    table.SwitchFileKind(kind, KindSwitchOrigin::FileRead);
    for (int rows = Between(1, 12); rows > 0; --rows) AddRow(table);
    if (kind == FileKind::Control) {
      for (int moves = Between(0, 3); moves > 0; --moves) {
        // Picks a random data row and moves each of its marked kinds to a number between 1 and
        // CountMarks(), the range the table's numbers span.
        const int row = Between(0, table.DataRowCount() - 1);
        for (int taskKind = 1; taskKind <= kTaskKinds; ++taskKind) {
          if (table.Mark(row, taskKind))
            table.MoveTaskNumber(row, taskKind, Between(1, table.CountMarks()));
        }
      }
      RandomSettings(table.Control());
      if (password) table.Control().password = "pw" + std::to_string(Between(0, 999)) + "\xE0=";
    }
    // Cleared so the table can compare equal to a freshly read one, which AsRead also leaves
    // unchanged.
    table.SetChanged(false);
    return table;
  }

 private:
  void AddRow(TaskTable& table) {
    std::vector<std::string> lines;
    // Between(0, 3) covers the four families the switch below handles.
    DataFamily family = static_cast<DataFamily>(Between(0, 3));
    switch (family) {
      case DataFamily::Formula:
        lines = {Formula()};
        break;
      case DataFamily::TruthTable: {
        // With n variables the titles read like "A|B|F|" and there are 2^n value digits: for n =
        // 2, four digits such as "0110".
        const int variables = Between(1, 4);
        std::string titles;
        for (int i = 0; i < variables; ++i)
          titles += std::string(1, static_cast<char>('A' + i)) + "|";
        std::string values;
        for (int i = 0; i < (1 << variables); ++i) values += static_cast<char>('0' + Between(0, 1));
        lines = {titles + "F|", values};
        break;
      }
      case DataFamily::Formulas:
        // Several formulas take 2 to 5 lines; equations take 1 to 4 lines, each "left=right".
        for (int i = Between(2, 5); i > 0; --i) lines.push_back(Formula());
        break;
      case DataFamily::Equations:
        for (int i = Between(1, 4); i > 0; --i) lines.push_back(Formula() + "=" + Formula());
        break;
    }
    const int row = table.AppendRow(DescribeData(family, lines));
    // Only kinds AcceptedTasks allows for this description are candidates. Shuffling and then
    // keeping the first 1 to size of them gives a random non-empty subset.
    const auto accepted = AcceptedTasks(table.Row(row).description);
    std::vector<int> kinds;
    for (int kind = 1; kind <= kTaskKinds; ++kind) {
      if (accepted[static_cast<size_t>(kind)]) kinds.push_back(kind);
    }
    std::shuffle(kinds.begin(), kinds.end(), m_random);
    kinds.resize(static_cast<size_t>(Between(1, static_cast<int>(kinds.size()))));
    for (int kind : kinds) {
      table.SetTaskMark(row, kind);
      if (table.Kind() == FileKind::Control) {
        // On a control table each mark also gets settings with a first field of 0 and random
        // values, some negative. About half of the marks are also set Confirmed.
        table.SetSettings(row, kind,
                          TaskSettings{0, Between(-2, 999), Between(-1, 999), Between(0, 1) == 1});
        if (Between(0, 1) == 1) table.SetMarkSign(row, kind, MarkSign::Confirmed);
      }
    }
  }

  void RandomSettings(ControlSettings& settings) {
    // Each shared setting gets a random value, including negative and large numbers, and the round
    // trip must bring every one back unchanged.
    settings.tipTime = static_cast<TimeMode>(Between(0, 3));
    settings.anyTaskTime = Between(-5, 999);
    settings.timeShow = Between(0, 1) == 1;
    settings.tip = Between(0, 9);
    settings.balls = Between(-1, 999);
    settings.ballsToMarks = Between(0, 1) == 1;
    settings.five = Between(-1, 100);
    settings.four = Between(-100, 99);
    settings.three = Between(1, 98);
    settings.order = Between(0, 2);  // the reader refuses orders it cannot run
    settings.correctnessShow = Between(0, 1) == 1;
    settings.correctAnswerShowG = Between(0, 9);
    settings.processSave = Between(0, 1) == 1;
  }

  // The one generator behind every draw, so a seed fixes the whole sequence of tables.
  std::mt19937 m_random;
};

// What a table reads back as: read-for-editing marks are confirmed ("+").
TaskTable AsRead(TaskTable table) {
  // Mirrors a read for editing, which confirms every mark, so a written table equals its read-back
  // copy only after this step.
  for (int row = 0; row < table.DataRowCount(); ++row) {
    for (int kind = 1; kind <= kTaskKinds; ++kind)
      table.SetMarkSign(row, kind, MarkSign::Confirmed);
  }
  table.SetChanged(false);
  return table;
}

// A table as the reader may leave it: every row whole, numbers and settings in step.
void ExpectWholeTable(const TaskTable& table, const std::string& context) {
  // For non-formula kinds the data text must split into exactly the line count the data kind calls
  // for. Numbered marks must agree with numberOfTask in their settings.
  for (const TaskRow& row : table.Rows()) {
    EXPECT_FALSE(row.description.empty()) << context;
    EXPECT_GT(row.TaskCount(), 0) << context;
    const int lines = DataLineCount(row.DataKind());
    EXPECT_GT(lines, 0) << context;
    if (row.DataKind() != kFormulaKind) {
      EXPECT_EQ(static_cast<int>(SplitDataLines(row.dataText).size()), lines) << context;
    }
    for (int kind = 1; kind <= kTaskKinds; ++kind) {
      if (row.Mark(kind) && row.Mark(kind)->IsNumbered()) {
        EXPECT_EQ(row.Settings(kind).numberOfTask, row.Mark(kind)->number) << context;
      }
    }
  }
}

TEST(TaskFileReliabilityTest, RandomTablesSurviveSaveAndOpen) {
  TemporaryHome home;
  // The fixed seed keeps all 60 rounds the same on every run. Even rounds are ordinary and odd
  // rounds control files. Rounds with round % 6 == 1 (1, 7, …, 55) are protected, ten in all,
  // hence the check for more than five.
  RandomTables random(20261212);
  int protectedCount = 0;
  for (int round = 0; round < 60; ++round) {
    const FileKind kind = round % 2 == 0 ? FileKind::Ordinary : FileKind::Control;
    const bool password = kind == FileKind::Control && round % 6 == 1;
    const TaskTable written = random.Table(kind, password);
    // Each generated row must be writable, or the save below would be refused.
    ASSERT_EQ(FindUnwritableRow(written), -1);
    TaskTable saving = written;
    const auto path =
        home.Path() / ("t" + std::to_string(round) + (kind == FileKind::Control ? ".tvt" : ".tvf"));
    ASSERT_TRUE(SaveTaskFile(path, saving));
    TaskTable read;
    read.Control() = written.Control();  // an ordinary file keeps the current settings
    ReadOptions options;
    options.password = [&] { return written.Control().password; };
    const FileResult result = OpenTaskFile(path, options, read);
    ASSERT_TRUE(result.ok) << round << ": " << result.detail;
    EXPECT_EQ(read, AsRead(written)) << "round " << round;
    if (!password) {
      // Only unprotected files are compared byte for byte, since sealing draws a fresh salt and
      // nonce each time.
      EXPECT_EQ(FormatTaskFile(read), testing::ReadBytes(path)) << round;
    }
    protectedCount += password;
  }
  EXPECT_GT(protectedCount, 5);
}

TEST(TaskFileReliabilityTest, DamagedFilesFailWholeOrReadWhole) {
  RandomTables random(7);
  struct Sample {
    std::string bytes;
    std::string password;
    int mutations;
  };
  std::vector<Sample> samples;
  for (int i = 0; i < 3; ++i)
    samples.push_back({FormatTaskFile(random.Table(FileKind::Ordinary, false)), "", 400});
  for (int i = 0; i < 3; ++i)
    samples.push_back({FormatTaskFile(random.Table(FileKind::Control, false)), "", 400});
  TaskTable sealed = random.Table(FileKind::Control, true);
  samples.push_back({EncodeTaskFile(sealed), sealed.Control().password, 12});

  std::mt19937 pick(99);
  int failures = 0;
  int reads = 0;
  for (const Sample& sample : samples) {
    for (int m = 0; m < sample.mutations; ++m) {
      std::string damaged = sample.bytes;
      // at runs 0 to size-1, so a truncation keeps at most size-1 bytes.
      const size_t at = std::uniform_int_distribution<size_t>(0, damaged.size() - 1)(pick);
      // Mutations rotate by m % 3: truncating at at, flipping bit m % 8 of one byte, or
      // overwriting one byte with entry m % 18 of the 18-character list below.
      switch (m % 3) {
        case 0:
          damaged.resize(at);
          break;
        case 1:
          damaged[at] = static_cast<char>(damaged[at] ^ (1 << (m % 8)));
          break;
        default:
          damaged[at] = "\r\n@=-0123456789xD\x03"[m % 18];
          break;
      }
      TaskTable table;
      table.AppendRow(DescribeData(DataFamily::Formula, {"KEEP"}));
      table.SetTaskMark(0, 1);
      const TaskTable before = table;
      ReadOptions options;
      options.password = [&] { return sample.password; };
      const FileResult result = ParseTaskFile(damaged, options, table);
      const std::string context = "mutation " + std::to_string(m) + " at " + std::to_string(at);
      // Either outcome is allowed. A read must give whole rows, while a failure must show the
      // format-or-password message and leave the one-row table exactly as before.
      if (result.ok) {
        ++reads;
        ExpectWholeTable(table, context);
      } else {
        ++failures;
        EXPECT_EQ(result.message, kFormatOrPasswordMessage) << context;
        EXPECT_EQ(table, before) << context;
      }
    }
  }
  // Both outcomes must occur often enough for the checks on each branch to mean something.
  EXPECT_GT(failures, 100);
  EXPECT_GT(reads, 10);
}

}  // namespace
}  // namespace truvex
