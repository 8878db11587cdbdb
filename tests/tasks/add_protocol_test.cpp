/*
 * Tests the protocol that adds a window's data and chosen task kinds to a TaskTable. The wanted
 * pattern comes from the request and the present pattern from an existing row. CompareTasks turns
 * the two into a warning mode, and the dialog button answering it decides the outcome. Adder runs
 * AddToTaskTable with a fixed answer and records each mode it was asked with, so a test can check
 * both the table and whether a dialog appeared. Further tests cover row matching by FindSameData,
 * refused requests, the dialog texts and the save prompt.
 */
#include "tasks/add_protocol.h"

#include <gtest/gtest.h>

#include "task_test_support.h"

namespace truvex {
namespace {

using testing::Russian;

// Three distinct one-line formulas kept as raw bytes. Each literal is split after its escape
// because "B" is a hex digit, and "\xD2B" would be read as one escape.
const std::string kF =
    "A\xD2"
    "B";
const std::string kG =
    "A\xD3"
    "B";
const std::string kH =
    "\xD1"
    "A";

// Each checked kind sets the flag at TaskRow::Index(kind), not at the kind itself. A kind listed
// twice just sets the same flag again.
AddRequest Request(AddSender sender, std::vector<std::string> data, std::vector<int> checkedKinds) {
  AddRequest request;
  request.sender = sender;
  request.data = std::move(data);
  for (int kind : checkedKinds) request.checked[TaskRow::Index(kind)] = true;
  return request;
}

// Adds and records the dialog mode the protocol asked with, answering `button`.
struct Adder {
  TaskTable table;
  std::vector<WarnMode> asked;
  // Cancel by default, so a test that never sets a button sees any dialog cancelled.
  WarnButton button = WarnButton::Cancel;
  Translate translate = Untranslated;

  AddResult Add(const AddRequest& request) {
    AddContext context;
    context.translate = translate;
    context.caption = "Logic.tvf";
    // The lambda captures this, so the Adder must outlive the call. Every ask appends its mode and
    // returns the button current at that moment, so changing `button` between Add calls changes
    // later answers.
    context.ask = [this](const WarnRequest& warn) {
      asked.push_back(warn.mode);
      return button;
    };
    return AddToTaskTable(table, request, context);
  }
};

// One '1' or '0' per kind from 1 to kTaskKinds. For example, a row marked for kinds 1 and 2 gives
// "1100000000", the ten-character form the tests compare against.
std::string Marks(const TaskTable& table, int row) {
  std::string marks;
  for (int kind = 1; kind <= kTaskKinds; ++kind) marks += table.Mark(row, kind) ? '1' : '0';
  return marks;
}

TEST(AddProtocolTest, WantedPatternsOfEverySender) {
  const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const std::vector<int> none;
  struct Case {
    AddSender sender;
    std::vector<std::string> data;
    std::vector<int> checked;
    std::string wanted;
  };
  // A pattern has one character per kind: '1' for wanted, '0' for not wanted, and '*' for kinds
  // the sender has no say in. FormulaWindow with kinds 1 and 3 gives "101*****00". The
  // minimization window forces kinds 1 to 3 to '0'. Three consequence lines leave only kind 7
  // open. An equation window with nothing checked gives '0' at kind 8.
  const Case cases[] = {
      {AddSender::FormulaWindow, {kF}, {1, 3}, "101*****00"},
      {AddSender::MinimizationWindow, {kF}, {10}, "000*****01"},
      {AddSender::TableWindow, {"A|F|", "01"}, {4}, "***10*****"},
      {AddSender::EquivalenceWindow, {kF, kG}, all, "*****10***"},
      {AddSender::ConsequenceWindow, {kF, kG}, all, "*****01***"},
      {AddSender::ConsequenceWindow, {kF, kG, kH}, all, "******1***"},
      {AddSender::EquationWindow, {"A=1"}, all, "*******1**"},
      {AddSender::EquationWindow, {"A=1"}, none, "*******0**"},
  };
  for (const Case& c : cases) {
    const AddRequest request = Request(c.sender, c.data, c.checked);
    EXPECT_EQ(WantedPattern(request), c.wanted);
  }
  // The row holds marks for kinds 1 and 6. Against "101*****00", kind 1 gives '1' and kind 3 gives
  // '0'. Kind 6 sits on a '*' position and is copied from the wanted pattern as '*'.
  TaskRow row;
  row.marks[0] = row.marks[5] = TaskMark{};
  EXPECT_EQ(PresentPattern(row, "101*****00"), "100*****00");
}

TEST(AddProtocolTest, ModesFromWantedAndPresent) {
  struct Case {
    const char* wanted;
    const char* present;
    std::optional<WarnMode> mode;
  };
  // The '*' positions are ignored. 10 against 01 has some wanted kinds present and some missing.
  // 11 against 10 has only some missing. 10 against 11 has all wanted kinds present plus others.
  // Equal patterns return nullopt, meaning no dialog.
  const Case cases[] = {
      {"10*", "01*", WarnMode::SomePresentSomeMissing},
      {"11*", "10*", WarnMode::SomeMissing},
      {"10*", "11*", WarnMode::OnlyOthersPresent},
      {"10*", "10*", std::nullopt},
      {"1**", "1**", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompareTasks(c.wanted, c.present), c.mode) << c.wanted << c.present;
}

TEST(AddProtocolTest, SameFormulaTwiceChangesNothingAndAsksNothing) {
  Adder adder;
  EXPECT_EQ(adder.Add(Request(AddSender::FormulaWindow, {kF}, {1, 2})).outcome, AddOutcome::NewRow);
  // Clearing the changed flag first makes the snapshot match a saved state, so the comparison
  // below also sees a flag set by the second add.
  adder.table.SetChanged(false);
  const TaskTable before = adder.table;
  EXPECT_EQ(adder.Add(Request(AddSender::FormulaWindow, {kF}, {1, 2})).outcome,
            AddOutcome::Unchanged);
  EXPECT_TRUE(adder.asked.empty());
  EXPECT_EQ(adder.table, before);
}

TEST(AddProtocolTest, FormulaWithTruthTableThenPerfectForm) {
  for (const bool truthTableStillOn : {false, true}) {
    Adder adder;
    adder.Add(Request(AddSender::FormulaWindow, {kF}, {1}));
    adder.button = WarnButton::Add;
    const std::vector<int> checked =
        truthTableStillOn ? std::vector<int>{1, 2} : std::vector<int>{2};
    const AddResult result = adder.Add(Request(AddSender::FormulaWindow, {kF}, checked));
    EXPECT_EQ(result.mode,
              truthTableStillOn ? WarnMode::SomeMissing : WarnMode::SomePresentSomeMissing);
    EXPECT_EQ(result.outcome, AddOutcome::Added);
    EXPECT_EQ(Marks(adder.table, 0), "1100000000");  // "Додати" keeps the other task
  }
}

TEST(AddProtocolTest, ReplaceLeavesExactlyTheWantedTasksAndRenumbers) {
  Adder adder;
  // A control-kind table gives each mark a task number, which the mark texts below show in
  // parentheses.
  adder.table.SwitchFileKind(FileKind::Control, KindSwitchOrigin::FileRead);
  adder.Add(Request(AddSender::FormulaWindow, {kF}, {1, 2, 3}));
  // The kG row gets kind 1, which takes number 4 after the first row's 1, 2 and 3.
  adder.Add(Request(AddSender::FormulaWindow, {kG}, {1}));
  adder.table.SetMarkSign(1, 1, MarkSign::Confirmed);
  adder.button = WarnButton::Replace;
  // Wanted 001 against present 111 is OnlyOthersPresent. Replace drops kinds 1 and 2 from the
  // first row and renumbers the rest.
  const AddResult result = adder.Add(Request(AddSender::FormulaWindow, {kF}, {3}));
  EXPECT_EQ(result.mode, WarnMode::OnlyOthersPresent);
  EXPECT_EQ(result.outcome, AddOutcome::Replaced);
  EXPECT_EQ(Marks(adder.table, 0), "0010000000");
  // Tasks 1 and 2 went away: the former 3 is 1 and the other row's task 4 is 2.
  EXPECT_EQ(adder.table.Mark(0, 3)->Text(), "\xD6-(1)");
  // The '+' here against the '-' above follows the confirmation set on this mark before the
  // replace.
  EXPECT_EQ(adder.table.Mark(1, 1)->Text(), "\xD6+(2)");
  EXPECT_EQ(adder.table.Settings(1, 1).numberOfTask, 2);
  EXPECT_EQ(adder.table.CountMarks(), 2);
}

TEST(AddProtocolTest, AddIsDisabledWhenOnlyOtherTasksArePresent) {
  Adder adder;
  adder.Add(Request(AddSender::FormulaWindow, {kF}, {1, 2}));
  adder.table.SetChanged(false);
  const TaskTable before = adder.table;
  // The outcome must be Cancelled even though the answer is Add, matching addEnabled being false
  // for this mode.
  adder.button = WarnButton::Add;  // the dialog would not let it be pressed
  const AddResult result = adder.Add(Request(AddSender::FormulaWindow, {kF}, {1}));
  EXPECT_EQ(result.mode, WarnMode::OnlyOthersPresent);
  EXPECT_EQ(result.outcome, AddOutcome::Cancelled);
  EXPECT_EQ(adder.table, before);
}

TEST(AddProtocolTest, SameDataRulesOfEveryCase) {
  // Both translators are run because the row descriptions carry kind words in the current
  // language.
  for (const Translate& translate : {Translate(Untranslated), Translate(Russian)}) {
    Adder adder;
    adder.translate = translate;
    adder.Add(Request(AddSender::TableWindow, {"A|B|F|", "0110"}, {4}));
    adder.Add(Request(AddSender::EquivalenceWindow, {kF, kG}, {6}));
    adder.Add(Request(AddSender::ConsequenceWindow, {kF, kG, kH}, {7}));
    adder.Add(Request(AddSender::EquationWindow, {"A=1", "B=0", "A=1"}, {8}));
    // This is an ASSERT, not an EXPECT, because every case's expected row index depends on these
    // four rows existing in this order.
    ASSERT_EQ(adder.table.DataRowCount(), 4);
    const auto find = [&](const AddRequest& request) {
      // -1 stands for no matching row.
      return FindSameData(adder.table, request, translate).value_or(-1);
    };
    struct Case {
      const char* name;
      AddRequest request;
      int row;
    };
    // A pair matches its reverse as an equivalence. A two-line consequence matches that row in
    // order only. Premises may be reordered, but the last line, the conclusion, must stay last.
    // Premises and equations compare as multisets, so repeats count and a missing repeat fails. A
    // line count that differs also fails.
    const Case cases[] = {
        {"same table", Request(AddSender::TableWindow, {"A|B|F|", "0110"}, {5}), 0},
        {"other values", Request(AddSender::TableWindow, {"A|B|F|", "0111"}, {5}), -1},
        {"other titles", Request(AddSender::TableWindow, {"A|C|F|", "0110"}, {5}), -1},
        {"pair reversed", Request(AddSender::EquivalenceWindow, {kG, kF}, {6}), 1},
        {"pair as consequence", Request(AddSender::ConsequenceWindow, {kF, kG}, {7}), 1},
        {"pair reversed as consequence", Request(AddSender::ConsequenceWindow, {kG, kF}, {7}), -1},
        {"premises reordered", Request(AddSender::ConsequenceWindow, {kG, kF, kH}, {7}), 2},
        {"other conclusion", Request(AddSender::ConsequenceWindow, {kF, kH, kG}, {7}), -1},
        {"premise repeated", Request(AddSender::ConsequenceWindow, {kF, kF, kH}, {7}), -1},
        {"equations reordered", Request(AddSender::EquationWindow, {"A=1", "A=1", "B=0"}, {8}), 3},
        {"repeat missing", Request(AddSender::EquationWindow, {"A=1", "B=0", "B=0"}, {8}), -1},
        {"fewer equations", Request(AddSender::EquationWindow, {"A=1", "B=0"}, {8}), -1},
        {"formula is not a table", Request(AddSender::FormulaWindow, {"A|B|F|"}, {1}), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(find(c.request), c.row) << c.name;
  }
}

TEST(AddProtocolTest, RequestsThatCannotMakeARowAreRefused) {
  Adder adder;
  const AddRequest refused[] = {
      Request(AddSender::FormulaWindow, {kF}, {}),                 // no task chosen
      Request(AddSender::ConsequenceWindow, {kF}, {7}),            // no premise
      Request(AddSender::FormulaWindow, {""}, {1}),                // no formula
      Request(AddSender::FormulaWindow, {"A- 2 B"}, {1}),          // would read as a list
      Request(AddSender::EquivalenceWindow, {kF, "B\r\nC"}, {6}),  // a line break in the data
      Request(AddSender::TableWindow, {"A|F|"}, {4}),              // no values line
  };
  for (const AddRequest& request : refused) {
    EXPECT_EQ(adder.Add(request).outcome, AddOutcome::Refused);
  }
  // Refused requests add no row and leave the changed flag clear.
  EXPECT_EQ(adder.table.DataRowCount(), 0);
  EXPECT_FALSE(adder.table.IsChanged());
}

TEST(AddProtocolTest, NewRowsGetTheirSendersTasks) {
  Adder adder;
  // Only kinds 9 and 10 reach the row. The minimization window's pattern forces kinds 1 to 3 to
  // '0'.
  adder.Add(Request(AddSender::MinimizationWindow, {kF}, {1, 9, 10}));
  // Kind 7 is dropped because a two-formula equivalence sender only offers kind 6.
  adder.Add(Request(AddSender::EquivalenceWindow, {kF, kG}, {6, 7}));
  adder.Add(Request(AddSender::ConsequenceWindow, {kG, kF}, {6, 7}));  // matches no row: new
  EXPECT_EQ(Marks(adder.table, 0), "0000000011");
  EXPECT_EQ(Marks(adder.table, 1), "0000010000");
  EXPECT_EQ(Marks(adder.table, 2), "0000001000");
  // Both rows describe two formulas, so their descriptions agree even though their line orders
  // differ.
  EXPECT_EQ(adder.table.Row(1).description, adder.table.Row(2).description);
  EXPECT_TRUE(adder.table.IsChanged());
}

TEST(AddProtocolTest, DialogTextsOfEveryMode) {
  const WarnRequest missing = MakeWarnRequest(WarnMode::SomeMissing, "x.tvf");
  EXPECT_EQ(missing.message,
            "Деякі з завдань, що пов'язані з даною формулою, вже є у файлі  x.tvf.\r\n"
            "Але деяких завдань, які ви бажаєте внести, немає!");
  // SomePresentSomeMissing reuses the SomeMissing message.
  EXPECT_EQ(MakeWarnRequest(WarnMode::SomePresentSomeMissing, "x.tvf").message, missing.message);
  const WarnRequest others = MakeWarnRequest(WarnMode::OnlyOthersPresent, "x.tvf");
  EXPECT_FALSE(others.addEnabled);
  EXPECT_NE(others.message.find("Але в цьому файлі є і інші завдання!"), std::string::npos);
  const WarnRequest save = MakeWarnRequest(WarnMode::SavePrompt, "x.tvf");
  EXPECT_EQ(save.message, "Файл x.tvf не записаний на диск!\r\nЗаписати його?");
  EXPECT_EQ(save.addCaption, "Так");
  EXPECT_EQ(save.replaceCaption, "Ні");
  // The translator is applied to every text. The DeleteRow message is two translated lines joined
  // by CR LF, so each becomes "T".
  const WarnRequest translated =
      MakeWarnRequest(WarnMode::DeleteRow, "", [](std::string_view) { return std::string("T"); });
  EXPECT_EQ(translated.message, "T\r\nT");
  EXPECT_EQ(translated.addCaption, "T");
}

TEST(AddProtocolTest, SavePromptAnswers) {
  for (const WarnButton button : {WarnButton::Add, WarnButton::Replace, WarnButton::Cancel}) {
    for (const bool saveWorks : {true, false}) {
      TaskTable table;
      table.SetChanged(true);
      bool saved = false;
      // The first callback stands for the dialog and the second for the save, which reports
      // success.
      const bool goOn = RunSavePrompt(
          table, "x.tvf", [&](const WarnRequest&) { return button; },
          [&] {
            saved = true;
            if (saveWorks) table.SetChanged(false);
            return saveWorks;
          });
      // Only Add runs the save.
      EXPECT_EQ(saved, button == WarnButton::Add);
      // The caller may go on after Replace, or after Add when the save worked. After Replace the
      // changed flag ends up clear even though nothing was saved, so RunSavePrompt clears it
      // itself. Cancel, or a failed save, leaves the flag set.
      const bool expected =
          button == WarnButton::Replace || (button == WarnButton::Add && saveWorks);
      EXPECT_EQ(goOn, expected);
      EXPECT_EQ(table.IsChanged(), !expected);
    }
  }
}

}  // namespace
}  // namespace truvex
