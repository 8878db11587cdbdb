#pragma once
// The consequence window: premises in a line list and a conclusion F; whether F follows from
// the premises (F holds on every assignment on which they all hold). The premises and the
// conclusion can be added to the task file with the consequence task. The walk runs off the
// user-interface thread while the window is busy.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/evaluate.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QToolButton;

namespace truvex {

class BusyWork;
class FormulaEdit;
class HistoryDropDown;
class LineList;
class TFonForm;
class WaitPanel;

class TSledForm : public QWidget {
  Q_OBJECT

 public:
  // The history files of the premises and of the conclusion.
  static constexpr const char* kPremiseHistoryFile = "SledForm.boi";
  static constexpr const char* kConclusionHistoryFile = "SledForm.boF";

  explicit TSledForm(TFonForm& main, QWidget* parent = nullptr);
  ~TSledForm() override;

  // Busy exactly while Cancel is enabled.
  bool IsBusy() const;
  // The idle state (inputs and the main window's item enabled, Cancel disabled, wait panel
  // hidden) or the busy state (the opposite).
  void SetIdle(bool idle);

  // The premise rows (empty rows included) and the conclusion, as code-page-1251 bytes.
  std::vector<std::string> premises() const;
  std::string conclusion() const;
  // The loader's entry (and the tests'): the premises become the rows, one a row from the
  // first, and the conclusion the conclusion; the verdict is hidden and Ok enabled. Nothing
  // is decided; a running walk is cancelled.
  void loadConsequence(const std::vector<std::string>& premises, const std::string& conclusion);

 public slots:
  // The input panel has typed into a premise or the conclusion.
  void inputPanelEdited();

 signals:
  // The window has become idle after a decision or a cancel (tests).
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

  // Checks every non-empty premise, then the conclusion (errors 16 and, when `needPremise`,
  // 19); a failure focuses its row or field with the caret at the fault.
  bool checkInputs(bool needPremise);
  void addToHistories();
  void okClicked();
  void cancelClicked();
  void showVerdict(bool follows);
  void hideVerdict();
  void inputsChanged();
  void countPremises();
  void addToFile();

  void toggleConclusionHistory();
  void placeConclusionHistory();
  void closeHistories();

  TFonForm& m_main;

  QToolButton* m_addToFileButton;
  QPushButton* m_insertButton;
  QPushButton* m_deleteButton;
  QToolButton* m_upButton;
  QToolButton* m_downButton;
  QCheckBox* m_autoCheckBox;
  QLabel* m_premisesLabel;
  LineList* m_list;
  QLabel* m_conclusionLabel;
  QLabel* m_fLabel;
  FormulaEdit* m_edit;
  QToolButton* m_fButton;
  QPushButton* m_enterButton;
  QLabel* m_verdict;
  QStatusBar* m_statusBar;
  QLabel* m_countPanel;
  HistoryDropDown* m_premiseHistory;
  HistoryDropDown* m_conclusionHistory;
  WaitPanel* m_messagePanel;
  BusyWork* m_work;

  std::optional<bool> m_follows;        // the shown verdict
  QPointer<QWidget> m_focusBeforeBusy;  // focused again when the window is idle
};

}  // namespace truvex
