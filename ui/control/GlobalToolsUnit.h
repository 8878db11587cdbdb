#pragma once
// The global settings window of a control-task file: time limits, scoring, order, answer
// handling and the password. Every rule it follows lives in tasks/control_rules.h.

#include <QWidget>

#include "tasks/control_rules.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace truvex {

class ControlSettingsLink;
class TQZTSpinEdit;

class TGlobalToolsForm : public QWidget {
  Q_OBJECT

 public:
  TGlobalToolsForm(ControlSettingsLink& link, QWidget* parent = nullptr);

  // What the controls hold now.
  GlobalWindowValues values() const;
  // The settings the controls stand for (new marks take them while the window is open).
  ControlSettings controlValues() const;
  // Shows choices that followed the tasks (time mode, points, answer display), then the sums.
  void showChoices(const ControlSettings& choices);
  // The tasks changed (added, removed, confirmed): the choices follow them, and the sums and
  // the maxima of the count boxes are shown anew.
  void followTasks();
  // Shows the sums over the tasks and the task-count maximum again.
  void refreshSums();
  // Whether "Враховувати параметри вікна 'Настройки завдання'" is ticked.
  bool applyTicked() const;
  // The apply box is usable only while the task settings window is open.
  void setApplyEnabled(bool enabled);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QWidget* createTimePage();
  QWidget* createScoringPage();
  QWidget* createOrderPage();
  QWidget* createAnswersPage();
  QWidget* createPasswordPage();
  void connectHandlers();
  void retranslateUi();
  void showValues(const GlobalWindowValues& values);
  void commit();

  void onTimeModeClicked(int mode);
  void onAnyTaskTimeChanged(int minutes);
  void onPointsChoiceClicked(bool same);
  void onCommonPointsChanged(int points);
  void onScoringClicked();
  void onThresholdChanged(bool fourPoint, ThresholdBox box, int value);
  void onApplyToggled();
  void onPasswordMaskToggled(bool masked);

  TimeMode timeMode() const;
  void setTimeMode(TimeMode mode);
  bool askAreYouSure();
  void updateTimeEnabling();
  void updateScoringEnabling();
  void showTimeSum(const TaskSummary& summary);
  void showPointsSum(int pointsSum);
  void storeThresholdCaches();
  void setTaskWindowTimeBoxEnabled(bool enabled);

  ControlSettingsLink& m_link;
  bool m_committed = false;
  int m_pointsSum = 0;
  ThresholdBoxes m_multiPoint;
  ThresholdBoxes m_fourPoint;

  QTabWidget* m_pages = nullptr;
  QButtonGroup* m_timeModes = nullptr;
  QRadioButton* m_timeRadios[4] = {};  // by TimeMode
  TQZTSpinEdit* m_timeAllTest = nullptr;
  TQZTSpinEdit* m_anyTaskTime = nullptr;
  QLabel* m_minutesLabels[2] = {};
  QCheckBox* m_timeShow = nullptr;

  QGroupBox* m_systemGroup = nullptr;
  QRadioButton* m_ballsRadio = nullptr;
  QRadioButton* m_marksRadio = nullptr;
  QGroupBox* m_multiGroup = nullptr;
  QRadioButton* m_samePointsRadio = nullptr;
  TQZTSpinEdit* m_commonPoints = nullptr;
  QLabel* m_pointsUnitLabel = nullptr;
  QRadioButton* m_ownPointsRadio = nullptr;
  QCheckBox* m_ballsToMarks = nullptr;
  TQZTSpinEdit* m_percentBoxes[3] = {};
  QLabel* m_percentLabels[3] = {};
  QGroupBox* m_fourGroup = nullptr;
  QRadioButton* m_allFiveRadio = nullptr;
  QRadioButton* m_someFiveRadio = nullptr;
  TQZTSpinEdit* m_countBoxes[3] = {};
  QLabel* m_countLabels[3] = {};
  QLabel* m_countUnitLabels[3] = {};
  QLabel* m_pointsSumLabel = nullptr;

  QGroupBox* m_orderGroup = nullptr;
  QRadioButton* m_orderRadios[3] = {};
  QCheckBox* m_correctnessShow = nullptr;
  QGroupBox* m_errorGroup = nullptr;
  QRadioButton* m_errorRadios[3] = {};
  QCheckBox* m_processSave = nullptr;
  QLabel* m_passwordLabel = nullptr;
  QLineEdit* m_password = nullptr;
  QCheckBox* m_passwordMask = nullptr;

  QCheckBox* m_apply = nullptr;
  QPushButton* m_enter = nullptr;
};

}  // namespace truvex
