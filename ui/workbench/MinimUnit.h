#pragma once
// The minimization window: one formula, all its minimal conjunctive and disjunctive normal
// forms in two read-only lists, the history of formulas, and adding the formula with the
// minimization tasks to the task file. Which kinds it builds is chosen by the main window's
// "Мінімізація" items; the minimization runs off the user-interface thread with its progress
// in the wait panel. Each list tells first how many forms there are and how many literals each
// has, shows the first forms, and fetches more as it is scrolled to its end.

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/minimal_form_stream.h"
#include "engine/minimize.h"
#include "ui/workbench/workbench_form.h"

class QLabel;
class QTimer;

namespace truvex {

class FormListView;
class FormulaEdit;
class MinimTraceButton;

class TMinimForm : public WorkbenchForm {
  Q_OBJECT

 public:
  // The history file of the formula field.
  static constexpr const char* kHistoryFile = "MinimForm.box";

  explicit TMinimForm(TFonForm& main, QWidget* parent = nullptr);
  ~TMinimForm() override;

  // The idle state (inputs and the main window's minimization items enabled, Cancel disabled,
  // wait panel hidden, the height fitted, the edit focused) or the busy state (the opposite,
  // the window high enough for the wait panel, the progress shown).
  void SetIdle(bool idle) override;

  // The formula as code-page-1251 bytes.
  std::string formula() const;
  // The loader's entry: the formula replaces the edit's text as typing would (the forms are
  // hidden, Ok is enabled); nothing is computed.
  void loadFormula(const std::string& formula);
  // The formula window's entry: the formula replaces the edit's text and both kinds are built
  // at once, whatever the items say. The formula must have passed CheckFormula.
  Q_INVOKABLE void minimizeFormula(const QByteArray& formula, QObject* sender);
  // The input panel has typed into the edit (its text change has hidden the forms already).
  Q_INVOKABLE void inputPanelEdited();

  // Fits the height to what is shown (formula row, the shown lists and their labels).
  void fitHeight();

  // The forms a list fetches at a time: a first page that fills the list soon (at ten
  // variables each form is a walk of its own), then larger pages as it is scrolled.
  static constexpr size_t kFirstForms = 20;
  static constexpr size_t kFormsPerFetch = 200;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Progress;
  struct KindView {
    QLabel* label;
    FormListView* table;
    QLabel* note;                               // "too many forms" in the table's place
    std::shared_ptr<MinimalFormStream> stream;  // the forms of the formula, once opened
  };
  // One piece of work: open a kind's stream (its summary), or fetch its next forms.
  struct Step {
    MinimizeKind kind;
    bool fetch;
  };

  void createControls();
  void createLayout();
  void retranslateUi() override;
  KindView& view(MinimizeKind kind);
  void showCaption(MinimizeKind kind);
  void ensureRoomForPanel();
  bool itemChecked(const char* name) const;

  // CheckFormula on the edit; false leaves the caret at the fault.
  bool checkFormula();
  void okClicked();
  void compute(const std::deque<MinimizeKind>& kinds);
  void runNext();
  void open(MinimizeKind kind);
  void fetch(MinimizeKind kind);
  // The list has been scrolled to its end: its next forms are fetched, when the window is idle.
  void moreWanted(MinimizeKind kind);
  void showSummary(MinimizeKind kind, std::shared_ptr<MinimalFormStream> stream);
  void showForms(MinimizeKind kind, MinimalFormsPiece piece, size_t asked);
  void showNote(MinimizeKind kind);
  void hideKind(MinimizeKind kind);
  void workCancelled() override;
  void showProgress();
  QString stepText(const Step& step);
  MinimizeProgressCallback progressRecorder();
  void kindItemToggled(int tag, bool checked);
  void textChanged();
  void hideResults();
  void fitTables();

  void toggleHistory();
  void closeHistories() override;
  void placeHistory();
  void historyChosen(const std::string& text);

  void addToFile();

  QLabel* m_fLabel;
  FormulaEdit* m_edit;
  QToolButton* m_minButton;
  MinimTraceButton* m_traceButton;  // opens the explanation of the forms shown
  HistoryDropDown* m_listBox;
  KindView m_conjunctive;
  KindView m_disjunctive;
  QTimer* m_progressTimer;

  std::deque<Step> m_pending;  // steps still to run in this run
  Step m_running{MinimizeKind::Dnf, false};
  QWidget* m_returnFocus = nullptr;      // the list a fetch started from takes the focus back
  std::shared_ptr<Progress> m_progress;  // written by the running job, read by the timer
  bool m_built = false;                  // the edit holds a checked formula
  bool m_closing = false;
};

}  // namespace truvex
