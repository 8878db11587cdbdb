/*
 * Tests CheckTestStart, which decides whether a TaskTable may start a control test or names a
 * StartRefusal, and StartRefusalText, which words each refusal. A table without tasks is refused
 * as NoTasks, and a table switched to an ordinary file as NotControlFile. The check of minimal
 * forms stops on a cancelled CancelToken.
 */
#include "control/test_start.h"

#include <gtest/gtest.h>

#include "control_test_support.h"

namespace truvex {
namespace {

using testing_support::ControlTableBuilder;

TEST(TestStartTest, OnlyAControlFileWithTasksMayStart) {
  ControlTableBuilder empty;
  empty.Formula("AТB");
  EXPECT_EQ(CheckTestStart(empty.Table()).refusal, StartRefusal::NoTasks);

  ControlTableBuilder ordinary;
  ordinary.Task(ordinary.Formula("AТB"), 1);
  // Switching to Ordinary the way reading a file would makes the file kind the only difference
  // from a runnable table.
  ordinary.Table().SwitchFileKind(FileKind::Ordinary, KindSwitchOrigin::FileRead);
  EXPECT_EQ(CheckTestStart(ordinary.Table()).refusal, StartRefusal::NotControlFile);

  ControlTableBuilder runnable;
  // Two tasks on different formulas, in columns 1 and 10, are enough for the start to be allowed.
  runnable.Task(runnable.Formula("AТB"), 1).Task(runnable.Formula("AУBУC"), 10);
  EXPECT_TRUE(CheckTestStart(runnable.Table()).Allowed());

  for (const StartCheck& refused :
       {StartCheck{StartRefusal::NotControlFile, 0}, StartCheck{StartRefusal::NoTasks, 0},
        StartCheck{StartRefusal::BadTaskNumbers, 2}})
    EXPECT_FALSE(StartRefusalText(refused).empty());
  // The number carried in the check is the task number put into the text, here 7.
  EXPECT_EQ(StartRefusalText({StartRefusal::MinimalFormsTooLarge, 7}),
            "Мінімальні форми завдання №7 надто великі, щоб перевірити відповідь !");
}

TEST(TestStartTest, TheMinimalFormCheckSeesTheCancelToken) {
  ControlTableBuilder builder;
  // The test treats the task in column 9 as the minimal-form task, so with the token already
  // cancelled the check ends as Cancelled.
  builder.Task(builder.Formula("AТB"), 1).Task(builder.Formula("AУB"), 9);
  CancelToken cancel;
  cancel.Cancel();
  EXPECT_EQ(CheckTestStart(builder.Table(), &cancel).refusal, StartRefusal::Cancelled);
  // Without a minimal-form task nothing long runs and the token does not matter.
  ControlTableBuilder plain;
  plain.Task(plain.Formula("AТB"), 2);
  EXPECT_TRUE(CheckTestStart(plain.Table(), &cancel).Allowed());
}

}  // namespace
}  // namespace truvex
