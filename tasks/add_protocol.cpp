/*
 * Settles what happens when a window hands its data and checked tasks to the task table. A request
 * must first hold data that can make a row, a wanted pattern with some '1', and at least one
 * new-row task. The table is then searched for the first row holding the same data. If none does,
 * a row is appended with its tasks; otherwise that row's marks are compared with the wanted
 * pattern. Only a difference calls the dialog hook, and its button picks adding, replacing or
 * nothing.
 */
#include "tasks/add_protocol.h"

#include <algorithm>
#include <charconv>

namespace truvex {
namespace {

constexpr char kFormulaLetter = '\xF4';   // "ф" of the formula-list words
constexpr char kEquationLetter = '\xFF';  // "я" of the equation words

// The sender's pattern with '?' where the check mark of that task kind decides.
std::string_view PatternTemplate(const AddRequest& request) {
  // Position k-1 stands for task kind k. With one premise (case TwoFormulas, which the equivalence
  // window also uses), the consequence template also requires task 6 to be absent; with more
  // premises it leaves task 6 alone.
  switch (request.sender) {
    case AddSender::FormulaWindow:
      return "???*****00";
    case AddSender::MinimizationWindow:
      return "000*****??";
    case AddSender::TableWindow:
      return "***??*****";
    case AddSender::EquivalenceWindow:
      return "*****?0***";
    case AddSender::ConsequenceWindow:
      return CaseOf(request) == AddCase::TwoFormulas ? "*****0?***" : "******?***";
    case AddSender::EquationWindow:
      return "*******?**";
  }
  // Reached only for a sender value outside the enumerators: nothing is wanted, so the request is
  // refused.
  return "**********";
}

DataFamily FamilyOf(AddSender sender) {
  switch (sender) {
    case AddSender::FormulaWindow:
    case AddSender::MinimizationWindow:
      return DataFamily::Formula;
    case AddSender::TableWindow:
      return DataFamily::TruthTable;
    case AddSender::EquivalenceWindow:
    case AddSender::ConsequenceWindow:
      return DataFamily::Formulas;
    case AddSender::EquationWindow:
      return DataFamily::Equations;
  }
  return DataFamily::Formula;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The count a composite description names after "- " (1 stays 1); -1 when there is none or
// the description is a truth table's.
int CountAfterDash(std::string_view description) {
  const size_t dash = description.find("- ");
  if (dash == std::string_view::npos) return -1;
  std::string_view rest = description.substr(dash + 2);
  if (!rest.empty() && rest.front() == '\xF2') return -1;
  // Only the token up to the next space is read, and from_chars must consume all of it: "- 3 ..."
  // gives 3, "- 12" gives 12, "- 3x" gives -1.
  rest = rest.substr(0, rest.find(' '));
  int count = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), count);
  return error == std::errc() && end == rest.data() + rest.size() ? count : -1;
}

// rowLines is taken by value so it can be sorted in place; wanted views the request's strings.
// Sorting both ignores order but still counts repeats, so {A, A, C} does not match {A, C, C}.
bool SameMultiset(std::vector<std::string_view> rowLines, const std::vector<std::string>& data) {
  if (rowLines.size() != data.size()) return false;
  std::vector<std::string_view> wanted(data.begin(), data.end());
  std::sort(rowLines.begin(), rowLines.end());
  std::sort(wanted.begin(), wanted.end());
  return rowLines == wanted;
}

// Whether the request's data can make a row that writes and reads back.
bool IsWellFormed(const AddRequest& request) {
  // An empty request is refused, as is any empty line or one holding CR or LF, so each request
  // line stays one line of the row's data text.
  if (request.data.empty()) return false;
  for (const std::string& line : request.data) {
    if (line.empty() || line.find_first_of("\r\n") != std::string::npos) return false;
  }
  switch (request.sender) {
    case AddSender::FormulaWindow:
    case AddSender::MinimizationWindow:  // a formula is its own description: no "- " in it
      return request.data.size() == 1 && request.data.front().find("- ") == std::string::npos;
    case AddSender::TableWindow:
    case AddSender::EquivalenceWindow:
      return request.data.size() == 2;
    // A conclusion without premise would be described as a one-equation system.
    case AddSender::ConsequenceWindow:
      return request.data.size() >= 2;
    case AddSender::EquationWindow:
      return true;
  }
  return false;
}

}  // namespace

AddCase CaseOf(const AddRequest& request) {
  switch (request.sender) {
    case AddSender::FormulaWindow:
    case AddSender::MinimizationWindow:
      return AddCase::OneFormula;
    case AddSender::TableWindow:
      return AddCase::TruthTable;
    case AddSender::EquivalenceWindow:
      return AddCase::TwoFormulas;
    case AddSender::ConsequenceWindow:
      return request.data.size() == 2 ? AddCase::TwoFormulas : AddCase::SeveralFormulas;
    case AddSender::EquationWindow:
      return AddCase::Equations;
  }
  return AddCase::OneFormula;
}

std::string WantedPattern(const AddRequest& request) {
  std::string pattern(PatternTemplate(request));
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '?') pattern[i] = request.checked[i] ? '1' : '0';
  }
  return pattern;
}

std::string PresentPattern(const TaskRow& row, std::string_view wanted) {
  std::string pattern(kTaskKinds, '*');
  for (size_t i = 0; i < pattern.size(); ++i) {
    // Positions the request ignores stay '*', so CompareTasks skips them. wanted must be at least
    // kTaskKinds long, as WantedPattern's result is.
    if (wanted[i] != '*') pattern[i] = row.marks[i] ? '1' : '0';
  }
  return pattern;
}

std::array<bool, kTaskKinds> TasksOfNewRow(const AddRequest& request) {
  std::array<bool, kTaskKinds> tasks{};
  // The formula, minimization and table windows copy only their own kinds' check marks. The other
  // three always give their single task, whatever is checked.
  const auto fromChecks = [&](std::initializer_list<int> kinds) {
    for (int kind : kinds) tasks[TaskRow::Index(kind)] = request.checked[TaskRow::Index(kind)];
  };
  switch (request.sender) {
    case AddSender::FormulaWindow:
      fromChecks({1, 2, 3});
      break;
    case AddSender::MinimizationWindow:
      fromChecks({9, 10});
      break;
    case AddSender::TableWindow:
      fromChecks({4, 5});
      break;
    case AddSender::EquivalenceWindow:
      tasks[TaskRow::Index(6)] = true;
      break;
    case AddSender::ConsequenceWindow:
      tasks[TaskRow::Index(7)] = true;
      break;
    case AddSender::EquationWindow:
      tasks[TaskRow::Index(8)] = true;
      break;
  }
  return tasks;
}

bool HoldsSameData(const TaskRow& row, const AddRequest& request, const Translate& translate) {
  const std::string_view description = row.description;
  const auto& data = request.data;
  switch (request.sender) {
    case AddSender::FormulaWindow:
    case AddSender::MinimizationWindow:
      return description == data.front();
    case AddSender::TableWindow: {
      // The kind word rules out rows of other families before the data text is read. Only the
      // first CR LF splits that text, so a text without one has an empty values part.
      if (!Contains(description, KindWord(kTruthTableWord, translate))) return false;
      const std::string_view text = row.dataText;
      const size_t end = text.find("\r\n");
      const std::string_view first = text.substr(0, end);
      const std::string_view rest =
          end == std::string_view::npos ? std::string_view() : text.substr(end + 2);
      return first == data[0] && rest == data[1];
    }
    case AddSender::EquivalenceWindow: {
      if (!Contains(description, KindWord(kTwoFormulasWord, translate))) return false;
      const auto lines = SplitDataLines(row.dataText);
      return lines.size() == 2 && ((lines[0] == data[0] && lines[1] == data[1]) ||
                                   (lines[0] == data[1] && lines[1] == data[0]));
    }
    case AddSender::ConsequenceWindow: {
      // The count after "- " must equal the number of request lines. The formula letter tells a
      // formula list from an equation system with the same count.
      if (CountAfterDash(description) != static_cast<int>(data.size()) ||
          !Contains(description, std::string_view(&kFormulaLetter, 1))) {
        return false;
      }
      const auto lines = SplitDataLines(row.dataText);
      // The conclusion must be last in both; premises may come in any order. A row of B, A, C
      // matches premises A, B with conclusion C, but a row of C, A, B does not.
      return !lines.empty() && lines.back() == data.back() && SameMultiset(lines, data);
    }
    case AddSender::EquationWindow:
      return CountAfterDash(description) == static_cast<int>(data.size()) &&
             Contains(description, std::string_view(&kEquationLetter, 1)) &&
             SameMultiset(SplitDataLines(row.dataText), data);
  }
  return false;
}

std::optional<int> FindSameData(const TaskTable& table, const AddRequest& request,
                                const Translate& translate) {
  if (!IsWellFormed(request)) return std::nullopt;
  for (int row = 0; row < table.DataRowCount(); ++row) {
    if (HoldsSameData(table.Row(row), request, translate)) return row;
  }
  return std::nullopt;
}

std::optional<WarnMode> CompareTasks(std::string_view wanted, std::string_view present) {
  bool missing = false;
  bool extra = false;
  // Only positions present in both strings are compared, and '*' ones are skipped. Wanted
  // "110*****00" against present "011*****00" finds kind 1 missing and kind 3 extra, giving
  // SomePresentSomeMissing.
  for (size_t i = 0; i < wanted.size() && i < present.size(); ++i) {
    if (wanted[i] == '*') continue;
    missing = missing || (wanted[i] == '1' && present[i] == '0');
    extra = extra || (wanted[i] == '0' && present[i] == '1');
  }
  if (missing && extra) return WarnMode::SomePresentSomeMissing;
  if (extra) return WarnMode::OnlyOthersPresent;
  if (missing) return WarnMode::SomeMissing;
  return std::nullopt;
}

void AddWantedTasks(TaskTable& table, int row, std::string_view wanted,
                    const ControlSettings* openGlobalWindow) {
  for (int kind = 1; kind <= kTaskKinds; ++kind) {
    // Nothing is removed here: a '0' position that holds a task keeps it, so the row may still
    // hold unwanted tasks afterwards.
    if (wanted[TaskRow::Index(kind)] == '1' && !table.Mark(row, kind)) {
      table.SetTaskMark(row, kind, openGlobalWindow);
    }
  }
  table.SetChanged(true);
}

void ReplaceWithWantedTasks(TaskTable& table, int row, std::string_view wanted,
                            const ControlSettings* openGlobalWindow) {
  for (int kind = 1; kind <= kTaskKinds; ++kind) {
    // Every kind that is not '1' goes through RemoveTask, including '*' positions the request
    // ignores. SetTaskMark runs for wanted kinds even when they are already marked.
    if (wanted[TaskRow::Index(kind)] == '1') {
      table.SetTaskMark(row, kind, openGlobalWindow);
    } else {
      table.RemoveTask(row, kind);
    }
  }
  table.SetChanged(true);
}

AddResult AddToTaskTable(TaskTable& table, const AddRequest& request, const AddContext& context) {
  const std::string wanted = WantedPattern(request);
  const auto newTasks = TasksOfNewRow(request);
  // For example, an equivalence request whose task 6 item is unchecked wants nothing and is
  // refused, even though a new row would get task 6.
  if (!IsWellFormed(request) || wanted.find('1') == std::string::npos ||
      std::none_of(newTasks.begin(), newTasks.end(), [](bool task) { return task; })) {
    return AddResult{};
  }
  const std::optional<int> match = FindSameData(table, request, context.translate);
  if (!match) {
    // The new row's tasks come from TasksOfNewRow. For any request that passes the check above,
    // they match the '1' positions of the wanted pattern.
    const int row =
        table.AppendRow(DescribeData(FamilyOf(request.sender), request.data, context.translate));
    for (int kind = 1; kind <= kTaskKinds; ++kind) {
      if (newTasks[TaskRow::Index(kind)]) table.SetTaskMark(row, kind, context.openGlobalWindow);
    }
    return AddResult{AddOutcome::NewRow, row, std::nullopt};
  }
  AddResult result{AddOutcome::Unchanged, *match,
                   CompareTasks(wanted, PresentPattern(table.Row(*match), wanted))};
  if (!result.mode) return result;
  const WarnRequest ask = MakeWarnRequest(*result.mode, context.caption, context.translate);
  // Without a hook the dialog counts as cancelled. "Add" is honoured only when the request has it
  // enabled; otherwise it also ends as Cancelled. The matched row is reported either way.
  const WarnButton button = context.ask ? context.ask(ask) : WarnButton::Cancel;
  if (button == WarnButton::Add && ask.addEnabled) {
    AddWantedTasks(table, *match, wanted, context.openGlobalWindow);
    result.outcome = AddOutcome::Added;
  } else if (button == WarnButton::Replace) {
    ReplaceWithWantedTasks(table, *match, wanted, context.openGlobalWindow);
    result.outcome = AddOutcome::Replaced;
  } else {
    result.outcome = AddOutcome::Cancelled;
  }
  return result;
}

bool RunSavePrompt(TaskTable& table, std::string_view caption, const WarnHook& ask,
                   const std::function<bool()>& save, const Translate& translate) {
  if (!table.IsChanged()) return true;
  const WarnButton button =
      ask ? ask(MakeWarnRequest(WarnMode::SavePrompt, caption, translate)) : WarnButton::Cancel;
  // After "Add", the caller may go on only if save left the changed state clear, and save's return
  // value is not used. With no hook the prompt counts as cancelled and false is returned.
  if (button == WarnButton::Add) {
    if (save) save();
  } else if (button == WarnButton::Replace) {
    table.SetChanged(false);
  }
  return !table.IsChanged();
}

}  // namespace truvex
