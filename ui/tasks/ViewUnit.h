#pragma once
// The detailed view: one cell of the task table as a reader sees it, the task or tasks set on
// the data and the data themselves (formulas, a truth table, a list). What it shows is planned
// by `PlanDataView`; the window only lays the plan out.

#include <QWidget>

#include "tasks/data_view.h"

class QLabel;
class QLineEdit;
class QSpacerItem;
class QVBoxLayout;

namespace truvex {

class LineList;
class TFonForm;
class TruthTableGrid;

class TViewForm : public QWidget {
  Q_OBJECT

 public:
  explicit TViewForm(QWidget* parent = nullptr);

  // Shows a plan, hiding first everything the previous one showed; the texts of the plan are
  // already in the interface language.
  void showPlan(const DataViewPlan& plan);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslateUi();
  void fitHeight();

  QVBoxLayout* m_layout;
  QLabel* m_stLabel1;
  QLabel* m_tipLabel;
  QLabel* m_tipLines[5];
  QLabel* m_stLabel2;
  QLabel* m_dani2Label;
  QLineEdit* m_edit1;
  TruthTableGrid* m_table;
  LineList* m_list;
  QLabel* m_formula2Label;
  QLineEdit* m_edit2;
  QSpacerItem* m_gaps[4];
};

// Opens the detailed view (or takes the open one) and shows the cell (row, column) of `table`.
void ShowDataView(TFonForm& main, const TaskTable& table, int row, int column);

}  // namespace truvex
