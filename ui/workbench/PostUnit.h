#pragma once
// The Post classes window: a system of Boolean functions, one formula a row, each tested for
// the five Post classes (T0, T1, S, M, L) in a class table kept beside the list, and the verdict
// on the system's completeness. The tests run off the user-interface thread, one function at a
// time; Cancel stops them and keeps the rows already tested.

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/post.h"
#include "ui/workbench/line_list_form.h"

class QCheckBox;
class QLabel;
class QStatusBar;
class QTableWidget;

namespace truvex {

struct RowEvent;

class TPostForm : public LineListForm {
  Q_OBJECT

 public:
  // The history file of the function list.
  static constexpr const char* kHistoryFile = "PostForm.box";

  explicit TPostForm(TFonForm& main, QWidget* parent = nullptr);
  ~TPostForm() override;

  // The rows of the function list (formula bytes), empty ones included.
  std::vector<std::string> functions() const;
  // Replaces the rows; the class table and the verdict are cleared and Ok is enabled.
  void setFunctions(const std::vector<std::string>& rows);

 private:
  void createControls();
  void createLayout();
  void retranslateUi() override;

  void okClicked();
  void runNext();
  void showMembership(int row, const std::string& function, const PostMembership& membership);
  void finish();
  void workCancelled() override;
  void showVerdict(bool complete);
  void hideVerdict();
  void companionChanged(const RowEvent& event);
  void rowEdited() override;
  void recount() override;
  PostClassSelection selectedClasses() const;

  QLabel* m_caption;
  QTableWidget* m_classTable;
  std::array<QCheckBox*, kPostClassCount> m_classBoxes{};
  QLabel* m_verdict;
  QStatusBar* m_statusBar;
  QLabel* m_countPanel;

  // The run of one Ok: the rows still to test, the classes chosen, and every result so far.
  std::deque<std::pair<int, std::string>> m_pending;
  PostClassSelection m_selected = kAllPostClasses;
  std::vector<PostMembership> m_tested;
  int m_total = 0;
  std::optional<bool> m_complete;  // the verdict shown, for the language change
};

}  // namespace truvex
