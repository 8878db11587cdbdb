#pragma once
// The results window that ends a test: the tally, the mark, the chart, the protocol, and a
// password guard that keeps it open until the file's password is typed in.

#include <QDialog>
#include <vector>

#include "control/clock.h"
#include "control/results.h"
#include "control/session.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace truvex {

// What the results are made of: the tasks and settings the test ran with, its positions and
// the moments it started and ended.
struct TestOutcome {
  Examinee examinee;
  TaskTable tasks;
  ControlSettings settings;
  std::vector<Position> positions;
  WallTime start;
  WallTime end;
};

class TTestResultsForm : public QDialog {
  Q_OBJECT

 public:
  TTestResultsForm(const TestOutcome& outcome, QWidget* parent = nullptr);

  const Tally& tally() const { return m_tally; }
  // The moment "Так" is pressed names the protocol file; tests pass a fixed one.
  void setClock(Clock clock) { m_clock = std::move(clock); }

  // "Так": writes the protocol when the settings ask for one, then asks to close.
  void pressYes();
  // Every way of closing ends here; refused until the typed password matches.
  void done(int result) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool mayClose() const;
  void showTexts();

  ControlSettings m_settings;
  Examinee m_examinee;
  Tally m_tally;
  ResultTexts m_texts;
  Clock m_clock = SystemClock();
  QLabel* m_testable = nullptr;
  QLabel* m_time = nullptr;
  QLabel* m_correct = nullptr;
  QLabel* m_wrong = nullptr;
  QLabel* m_mark = nullptr;
  QLabel* m_passwordLabel = nullptr;
  QLineEdit* m_password = nullptr;
  QPushButton* m_yes = nullptr;
};

// Shows the results modally and returns once they may close (the test then ends); `clock`
// names the protocol files.
void ShowTestResults(QWidget* parent, const TestOutcome& outcome, Clock clock = SystemClock());
// The results of a session, as it stands now by the session's clock.
void ShowTestResults(QWidget* parent, const TestSession& session, const Examinee& examinee);

}  // namespace truvex
