#pragma once
// The equation system window: equations one a row, their solutions as a grid read lazily from
// the solver's bit set (up to 2^30 rows), the verdict for a system without solutions or without
// variables, and adding the system to the task file. Solving runs off the user-interface
// thread; Cancel stops it at once.

#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/solver.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSplitter;
class QStatusBar;
class QToolButton;

namespace truvex {

class BusyWork;
class HistoryDropDown;
class LineList;
class SolutionView;
class TFonForm;
class WaitPanel;

class TSystemaForm : public QWidget {
  Q_OBJECT

 public:
  // The history file of the equation list.
  static constexpr const char* kHistoryFile = "SystemaForm.box";

  explicit TSystemaForm(TFonForm& main, QWidget* parent = nullptr);
  ~TSystemaForm() override;

  // Busy exactly while Cancel is enabled.
  bool IsBusy() const;
  // The idle state (the list and its controls, the main window's item enabled, the wait panel
  // hidden) or the busy state (the opposite).
  void SetIdle(bool idle);

  // The rows of the equation list (formula bytes), empty ones included.
  std::vector<std::string> equations() const;
  // The loader's entry: the rows become the equations, one a row from the first; the outcome
  // is hidden, the count shown and Ok enabled. Nothing is solved.
  void loadEquations(const std::vector<std::string>& lines);
  // The input panel has typed into the current row.
  Q_INVOKABLE void inputPanelEdited();

 signals:
  // The window has become idle after an Ok (tests).
  void idle();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void createControls();
  void createLayout();
  void retranslateUi();

  // Runs the checking pass; a failure is shown, its row made current with the caret placed.
  std::optional<SystemCheck> checkSystem();
  void okClicked();
  void showOutcome(std::shared_ptr<const SolveResult> result);
  void cancelClicked();
  void hideOutcome();
  void showVerdict();
  void showVariableCount(int count);
  void showSolutionCount();
  void rowEdited();
  void recount();
  void addToFile();

  TFonForm& m_main;
  QToolButton* m_addToFileButton;
  QLabel* m_caption;
  LineList* m_list;
  HistoryDropDown* m_history;
  QPushButton* m_enterButton;
  QPushButton* m_insertButton;
  QPushButton* m_deleteButton;
  QToolButton* m_upButton;
  QToolButton* m_downButton;
  QCheckBox* m_autoCheckBox;
  QSplitter* m_splitter1;
  QSplitter* m_splitter2;
  QLabel* m_solutionLabel;
  SolutionView* m_solutionTable;
  QLabel* m_verdict;
  QStatusBar* m_statusBar;
  QLabel* m_panels[3];
  WaitPanel* m_messagePanel;
  BusyWork* m_work;

  std::shared_ptr<const SolveResult> m_result;  // the outcome shown
  int m_variableCount = -1;                     // panel 1's number, -1 while it is empty
};

}  // namespace truvex
