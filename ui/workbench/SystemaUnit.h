#pragma once
// The equation system window: equations one a row, their solutions as a grid read lazily from
// the solver's bit set (up to 2^30 rows), the verdict for a system without solutions or without
// variables, and adding the system to the task file. Solving runs off the user-interface
// thread; Cancel stops it at once.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/solver.h"
#include "ui/workbench/line_list_form.h"

class QLabel;
class QSplitter;
class QStatusBar;

namespace truvex {

class SolutionView;

class TSystemaForm : public LineListForm {
  Q_OBJECT

 public:
  // The history file of the equation list.
  static constexpr const char* kHistoryFile = "SystemaForm.box";

  explicit TSystemaForm(TFonForm& main, QWidget* parent = nullptr);
  ~TSystemaForm() override;

  // The rows of the equation list (formula bytes), empty ones included.
  std::vector<std::string> equations() const;
  // The loader's entry: the rows become the equations, one a row from the first; the outcome
  // is hidden, the count shown and Ok enabled. Nothing is solved.
  void loadEquations(const std::vector<std::string>& lines);

 private:
  void createControls();
  void createLayout();
  void retranslateUi() override;

  // Runs the checking pass; a failure is shown, its row made current with the caret placed.
  std::optional<SystemCheck> checkSystem();
  void okClicked();
  void showOutcome(std::shared_ptr<const SolveResult> result);
  void hideOutcome();
  void showVerdict();
  void showVariableCount(int count);
  void showSolutionCount();
  void rowEdited() override;
  void recount() override;
  void addToFile();

  QLabel* m_caption;
  QSplitter* m_splitter1;
  QSplitter* m_splitter2;
  QLabel* m_solutionLabel;
  SolutionView* m_solutionTable;
  QLabel* m_verdict;
  QStatusBar* m_statusBar;
  QLabel* m_panels[3];

  std::shared_ptr<const SolveResult> m_result;  // the outcome shown
  int m_variableCount = -1;                     // panel 1's number, -1 while it is empty
};

}  // namespace truvex
