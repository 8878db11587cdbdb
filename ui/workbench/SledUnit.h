#pragma once
// The consequence window: premises in a line list and a conclusion F; whether F follows from
// the premises (F holds on every assignment on which they all hold). The premises and the
// conclusion can be added to the task file with the consequence task. The walk runs off the
// user-interface thread while the window is busy.

#include <optional>
#include <string>
#include <vector>

#include "ui/workbench/line_list_form.h"

class QLabel;
class QStatusBar;

namespace truvex {

class FormulaEdit;

class TSledForm : public LineListForm {
  Q_OBJECT

 public:
  // The history files of the premises and of the conclusion.
  static constexpr const char* kPremiseHistoryFile = "SledForm.boi";
  static constexpr const char* kConclusionHistoryFile = "SledForm.boF";

  explicit TSledForm(TFonForm& main, QWidget* parent = nullptr);
  ~TSledForm() override;

  // The premise rows (empty rows included) and the conclusion, as code-page-1251 bytes.
  std::vector<std::string> premises() const;
  std::string conclusion() const;
  // The loader's entry (and the tests'): the premises become the rows, one a row from the
  // first, and the conclusion the conclusion; the verdict is hidden and Ok enabled. Nothing
  // is decided; a running walk is cancelled.
  void loadConsequence(const std::vector<std::string>& premises, const std::string& conclusion);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void createControls();
  void createLayout();
  void retranslateUi() override;

  // Checks every non-empty premise, then whether there is one (error 19), then the conclusion
  // (error 16 when empty); a failure focuses its row or field with the caret at the fault.
  bool checkInputs();
  void addToHistories();
  void okClicked();
  void showVerdict(bool follows);
  void hideVerdict();
  void rowEdited() override;
  void recount() override;
  void addToFile();

  void toggleConclusionHistory();
  void placeConclusionHistory();
  void closeHistories() override;

  QLabel* m_premisesLabel;
  QLabel* m_conclusionLabel;
  QLabel* m_fLabel;
  FormulaEdit* m_edit;
  QToolButton* m_fButton;
  HistoryDropDown* m_conclusionHistory;
  QLabel* m_verdict;
  QStatusBar* m_statusBar;
  QLabel* m_countPanel;

  std::optional<bool> m_follows;  // the shown verdict
};

}  // namespace truvex
