#pragma once
// The test window: shows the tasks of a running test one at a time with the controls for the
// answer, keeps the clock, hands each answer to its judge and the verdict to the task result
// window, and steps on to the next task and finally to the results. The test itself (order,
// times, positions, judging) is the session's; this window only lays it out.

#include <QWidget>
#include <functional>
#include <memory>

#include "control/session.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;
class QTimer;

namespace truvex {

class BusyWork;
class FormulaEdit;
class LineList;
class TFileForm;
class TruthTableGrid;
class WaitPanel;

class TTestForm : public QWidget {
  Q_OBJECT

 public:
  struct Options {
    Clock clock;          // empty: the system clock
    RandomSource random;  // empty: seeded from the clock
    // The clock's tick; tests that tick by hand make it long.
    int tickMilliseconds = 1000;
    // Shows the results of the finished session modally (none: the test ends without them).
    std::function<void(const TestSession&)> showResults;
  };

  // Starts a session over the task table's tasks; the table must outlive the window.
  TTestForm(TFileForm& tasks, Options options, QWidget* parent = nullptr);
  ~TTestForm() override;

  TestSession& session() { return *m_session; }
  // Shows the first task of the order, or, in the examinee's-choice order, waits for a choice.
  void begin();
  // A double-click on task cell (row, kind) of the task table while the test runs.
  void chooseTask(int row, int kind);
  // Whether the window may close: only once the test has ended.
  bool ended() const { return m_ended; }
  // Whether an answer is being judged (the wait panel is up).
  bool judging() const;

 public slots:
  // One second of the clock (the window's timer calls it while the clock runs).
  void tick();
  // A button of the input panel: edits the answer field the task offers; false when none.
  Q_INVOKABLE bool inputPanelClicked(int tag);

 signals:
  // The test is over (after the results, if they were due); the window may now be closed.
  void testEnded();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createWidgets();
  void retranslateUi();
  void resetControls();
  void present();
  void showChoice();
  void fitSolutionColumns();
  void updatePanels();
  void answer(int button);
  void finishAnswer(const Verdict& verdict);
  void step();
  void exitTest();
  void end(bool showResults);
  void setJudging(bool on);
  // The wait panel's Cancel: the answer is left unjudged and the task goes on.
  void cancelJudging();
  // Types 0 or 1 into a value grid, as the key would.
  bool typeKey(QWidget* grid, Qt::Key key);
  bool truthTableKey(QKeyEvent* event);
  bool solutionTableKey(QKeyEvent* event);

  TFileForm& m_tasks;
  Options m_options;
  std::unique_ptr<TestSession> m_session;
  bool m_ended = false;

  QLabel* m_choiceLabel = nullptr;
  QLabel* m_tipLabel = nullptr;
  FormulaEdit* m_editT1 = nullptr;
  FormulaEdit* m_editT2 = nullptr;
  TruthTableGrid* m_truthTable = nullptr;  // TableT1 of the truth-table tasks
  LineList* m_lines = nullptr;             // TableT1 of premises, equations, minimal forms
  QTableWidget* m_solutions = nullptr;     // TableT2
  QPushButton* m_okButton = nullptr;
  QPushButton* m_noFormButton = nullptr;
  QPushButton* m_noSolutionsButton = nullptr;
  QPushButton* m_yesButton = nullptr;
  QPushButton* m_noButton = nullptr;
  QPushButton* m_exitButton = nullptr;
  QStatusBar* m_statusBar = nullptr;
  QLabel* m_taskPanel = nullptr;
  QLabel* m_totalPanel = nullptr;
  QBoxLayout* m_content = nullptr;
  QTimer* m_timer = nullptr;
  BusyWork* m_busy = nullptr;
  WaitPanel* m_wait = nullptr;
};

}  // namespace truvex
