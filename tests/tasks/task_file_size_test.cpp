// Task files of any size, and memory running out while one is read: always the format error,
// the current table as it was, nothing allocated beyond the size limit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "allocation_cap.h"
#include "task_test_support.h"
#include "tasks/task_file.h"

namespace truvex {
namespace {

using testing::AllocationCap;
using testing::TemporaryHome;
using testing::WriteBytes;

// An ordinary file of one formula row with task 1 takes the formula's length plus these bytes:
// "1", the formula, "1" and "@", each with CR LF.
constexpr size_t kOneFormulaOverhead = 11;

TaskTable OneFormula(size_t length, FileKind kind = FileKind::Ordinary) {
  TaskTable table;
  table.SwitchFileKind(kind, KindSwitchOrigin::FileRead);
  table.SetTaskMark(table.AppendRow(DescribeData(DataFamily::Formula, {std::string(length, 'A')})),
                    1);
  return table;
}

TaskTable Current() {
  TaskTable table = OneFormula(1);
  table.SetChanged(true);  // unsaved edits
  return table;
}

TEST(TaskFileSizeTest, OversizeFilesDevicesAndPipesAreRefusedWithoutReadingThem) {
  TemporaryHome home;
  // Six gigabytes that take no disk: a valid record, then a hole.
  const auto huge = home.Path() / "huge.tvf";
  WriteBytes(huge, "1\r\nA\r\n1\r\n@\r\n");
  std::filesystem::resize_file(huge, uintmax_t{6} << 30);
  const auto pipe = home.Path() / "pipe.tvf";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::pair<const char*, std::filesystem::path> cases[] = {
      {"6 GiB sparse file", huge},
      {"a device that never ends", "/dev/zero"},
      {"a pipe nobody writes to", pipe},
  };
  for (const auto& [name, path] : cases) {
    TaskTable table = Current();
    const TaskTable before = table;
    FileResult result;
    {
      // A machine with room for a file at the limit and nothing like the whole file.
      AllocationCap cap(2 * kTaskFileSizeLimit);
      result = OpenTaskFile(path, {}, table);
    }
    EXPECT_FALSE(result.ok) << name;
    EXPECT_EQ(result.message, kFormatOrPasswordMessage) << name;
    EXPECT_EQ(table, before) << name;
  }
}

TEST(TaskFileSizeTest, WhatSavesAtTheLimitOpensAndOneByteMoreIsRefusedBothWays) {
  TemporaryHome home;
  const auto path = home.Path() / "limit.tvf";
  TaskTable atLimit = OneFormula(kTaskFileSizeLimit - kOneFormulaOverhead);
  atLimit.SetChanged(true);
  ASSERT_TRUE(SaveTaskFile(path, atLimit));
  EXPECT_EQ(std::filesystem::file_size(path), kTaskFileSizeLimit);
  TaskTable read;
  ASSERT_TRUE(OpenTaskFile(path, {}, read));
  EXPECT_EQ(read.Rows(), atLimit.Rows());

  // One byte more could not be opened again: the save refuses it and keeps the old file.
  TaskTable over = OneFormula(kTaskFileSizeLimit - kOneFormulaOverhead + 1);
  over.SetChanged(true);
  const FileResult saved = SaveTaskFile(path, over);
  EXPECT_FALSE(saved.ok);
  EXPECT_EQ(saved.message, kWriteFailedMessage);
  EXPECT_TRUE(over.IsChanged());
  EXPECT_EQ(std::filesystem::file_size(path), kTaskFileSizeLimit);

  // Written by other means, it is refused on opening, from a file and from bytes.
  const std::string bytes = EncodeTaskFile(over);
  ASSERT_EQ(bytes.size(), kTaskFileSizeLimit + 1);
  WriteBytes(path, bytes);
  TaskTable table = Current();
  const TaskTable before = table;
  EXPECT_EQ(OpenTaskFile(path, {}, table).message, kFormatOrPasswordMessage);
  EXPECT_EQ(ParseTaskFile(bytes, {}, table).message, kFormatOrPasswordMessage);
  EXPECT_EQ(table, before);
}

TEST(TaskFileSizeTest, RunningOutOfMemoryWhileReadingIsTheFormatError) {
  TemporaryHome home;
  constexpr size_t kFormulaLength = size_t{2} << 20;
  TaskTable protectedTable = OneFormula(kFormulaLength, FileKind::Control);
  protectedTable.Control().password = "pw";
  const std::pair<const char*, std::string> cases[] = {
      {"ordinary", EncodeTaskFile(OneFormula(kFormulaLength))},
      {"protected", EncodeTaskFile(protectedTable)},
  };
  ReadOptions options;
  options.password = [] { return std::string("pw"); };
  for (const auto& [name, bytes] : cases) {
    const auto path = home.Path() / (std::string(name) + ".tvt");
    WriteBytes(path, bytes);
    TaskTable table = Current();
    const TaskTable before = table;
    FileResult opened;
    FileResult parsed;
    {
      // Memory runs out below the size of the file.
      AllocationCap cap(kFormulaLength / 2);
      opened = OpenTaskFile(path, options, table);
      parsed = ParseTaskFile(bytes, options, table);
    }
    EXPECT_EQ(opened.message, kFormatOrPasswordMessage) << name;
    EXPECT_EQ(parsed.message, kFormatOrPasswordMessage) << name;
    EXPECT_EQ(table, before) << name;
    // With the memory back, the same file opens.
    EXPECT_TRUE(OpenTaskFile(path, options, table)) << name;
    EXPECT_EQ(table.Row(0).description.size(), kFormulaLength) << name;
  }
}

}  // namespace
}  // namespace truvex
