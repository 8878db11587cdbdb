#pragma once
// The minimization window's "Як знайдено..." button: enabled while a list shows forms, it
// opens the explanation of the kind shown (the disjunctive one when both are), or brings the
// open explanation to the front with this formula.

#include <QPointer>
#include <QToolButton>
#include <functional>
#include <string>

namespace truvex {

class FormListView;
class TMinimTraceView;

class MinimTraceButton : public QToolButton {
  Q_OBJECT

 public:
  // `formula` gives the formula whose forms the lists show.
  MinimTraceButton(FormListView* conjunctive, FormListView* disjunctive,
                   std::function<std::string()> formula, QWidget* parent);

  // The open explanation, if any.
  TMinimTraceView* view() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslateUi();
  void updateEnabled();
  void open();

  FormListView* m_conjunctive;
  FormListView* m_disjunctive;
  std::function<std::string()> m_formula;
  QPointer<TMinimTraceView> m_view;
};

}  // namespace truvex
