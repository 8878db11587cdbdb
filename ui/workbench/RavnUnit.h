#pragma once
// The equivalence window: two formulas, whether they are equivalent, and on request every
// assignment on which they differ (a lazy grid over a bit set, filled while it is shown). The
// pair can be added to the task file with the equivalence task. Walks run off the
// user-interface thread while the window is busy.

#include <memory>
#include <optional>
#include <string>

#include "engine/differing_rows.h"
#include "engine/evaluate.h"
#include "engine/notation.h"
#include "ui/workbench/workbench_form.h"

class QLabel;
class QTimer;

namespace truvex {

class DifferenceView;
class FormulaEdit;

class TRavnForm : public WorkbenchForm {
  Q_OBJECT

 public:
  // The history files of the two formula fields.
  static constexpr const char* kFirstHistoryFile = "RavnForm.bo1";
  static constexpr const char* kSecondHistoryFile = "RavnForm.bo2";

  explicit TRavnForm(TFonForm& main, QWidget* parent = nullptr);
  ~TRavnForm() override;

  // The idle state (inputs and the main window's item enabled, Cancel disabled, wait panel
  // hidden, F1 focused) or the busy state (the opposite, details disabled).
  void SetIdle(bool idle) override;

  // The formulas as code-page-1251 bytes; replacing one hides every result.
  std::string firstFormula() const;
  std::string secondFormula() const;
  void setFormulas(const std::string& first, const std::string& second);
  // The loader's entry: the pair replaces the formulas and every result is hidden, Ok enabled,
  // even when the texts were there already. Nothing is decided; running work is cancelled.
  void loadFormulas(const std::string& first, const std::string& second);

  // The differing rows of the last details (null before any).
  std::shared_ptr<const DifferingRows> differingRows() const { return m_differing; }

 public slots:
  // The input panel has typed into one of the fields.
  void inputPanelEdited();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createControls();
  void createLayout();
  void retranslateUi() override;

  // Checks both formulas (F2 only when F1 passes); a failure focuses its field with the caret
  // at the fault. On success the union of the variables and both compiled formulas are kept.
  bool checkFormulas();
  bool checkOne(FormulaEdit* edit);
  void addToHistories();
  void okClicked();
  void detailsClicked();
  void workCancelled() override;
  void showVerdict(bool equivalent);
  void placeVerdict();
  void fitTable();
  void inputsChanged();
  void hideDetails();
  void addToFile();

  void toggleHistory(HistoryDropDown* list, QToolButton* button, FormulaEdit* edit);
  void placeHistory(HistoryDropDown* list, FormulaEdit* edit);
  void closeHistories() override;

  QPushButton* m_detailButton;
  QLabel* m_f1Label;
  QLabel* m_f2Label;
  FormulaEdit* m_f1Edit;
  FormulaEdit* m_f2Edit;
  QToolButton* m_f1Button;
  QToolButton* m_f2Button;
  QWidget* m_verdictRow;
  QLabel* m_verdict;
  QLabel* m_labelEffect1;
  DifferenceView* m_table;
  HistoryDropDown* m_f1List;
  HistoryDropDown* m_f2List;
  QTimer* m_refresh;

  // The last checked pair: the union of its variables and both formulas compiled over it.
  VariableList m_variables;
  std::shared_ptr<const CompiledFormula> m_combined;
  std::shared_ptr<const CompiledFormula> m_first;
  std::shared_ptr<const CompiledFormula> m_second;
  std::shared_ptr<DifferingRows> m_differing;
  std::optional<bool> m_equivalent;  // the shown verdict
};

}  // namespace truvex
