#pragma once
// The minimization window: one formula, all its minimal conjunctive and disjunctive normal
// forms in two read-only lists, the history of formulas, and adding the formula with the
// minimization tasks to the task file. Which kinds it builds is chosen by the main window's
// "Мінімізація" items; the minimization runs off the user-interface thread with its progress
// in the wait panel.

#include <QWidget>
#include <deque>
#include <memory>
#include <string>

#include "engine/minimize.h"

class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace truvex {

class BusyWork;
class FormListView;
class FormulaEdit;
class HistoryDropDown;
class TFonForm;
class WaitPanel;

class TMinimForm : public QWidget {
  Q_OBJECT

 public:
  // The history file of the formula field.
  static constexpr const char* kHistoryFile = "MinimForm.box";

  explicit TMinimForm(TFonForm& main, QWidget* parent = nullptr);
  ~TMinimForm() override;

  // Busy exactly while Cancel is enabled.
  bool IsBusy() const;
  // The idle state (inputs and the main window's minimization items enabled, Cancel disabled,
  // wait panel hidden, the edit focused) or the busy state (the opposite).
  void SetIdle(bool idle);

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

 signals:
  // The window has become idle after a whole Ok (tests, the main window).
  void idle();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  struct Progress;
  struct KindView {
    QLabel* label;
    FormListView* table;
    QLabel* note;  // "too many forms" in the table's place
  };

  void createControls();
  void createLayout();
  void retranslateUi();
  KindView& view(MinimizeKind kind);
  void showCaption(MinimizeKind kind);
  void ensureRoomForPanel();
  bool itemChecked(const char* name) const;
  void setMainItemsEnabled(bool enabled);

  // CheckFormula on the edit; false leaves the caret at the fault.
  bool checkFormula();
  void okClicked();
  void compute(std::deque<MinimizeKind> kinds);
  void runNext();
  void showResult(MinimizeKind kind, MinimizeResult result);
  void showTooLarge(MinimizeKind kind);
  void hideKind(MinimizeKind kind);
  void cancelClicked();
  void showProgress();
  QString stepText(MinimizeKind kind) const;
  void kindItemToggled(int tag, bool checked);
  void textChanged();
  void hideResults();
  void fitTables();

  void toggleHistory();
  void closeHistory();
  void placeHistory();
  void historyChosen(const std::string& text);

  void addToFile();

  TFonForm& m_main;
  QToolButton* m_addToFileButton;
  QLabel* m_fLabel;
  FormulaEdit* m_edit;
  QToolButton* m_minButton;
  HistoryDropDown* m_listBox;
  QPushButton* m_enterButton;
  KindView m_conjunctive;
  KindView m_disjunctive;
  WaitPanel* m_messagePanel;
  BusyWork* m_work;
  QTimer* m_progressTimer;

  std::deque<MinimizeKind> m_pending;  // kinds still to build in this run
  MinimizeKind m_running = MinimizeKind::Dnf;
  std::shared_ptr<Progress> m_progress;  // written by the running job, read by the timer
  bool m_built = false;                  // the edit holds a checked formula
  bool m_closing = false;
};

}  // namespace truvex
