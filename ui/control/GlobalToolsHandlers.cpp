// The handlers of the global settings window: the time, points and scoring choices, the
// mark thresholds, the apply box and the password mask. Every handler holds the link's
// guard, so values it sets fire no other handler.
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "ui/common/QZTSpinEdit.h"
#include "ui/common/password_mask.h"
#include "ui/common/translation.h"
#include "ui/control/DetalToolsUnit.h"
#include "ui/control/GlobalToolsUnit.h"
#include "ui/control/control_link.h"
#include "ui/shell/FonUnit.h"

namespace truvex {

// The two points radios share one handler told apart by a flag, all five scoring buttons share
// onScoringClicked, and each threshold lambda carries its box and whether it is a four-point
// count.
void TGlobalToolsForm::connectHandlers() {
  connect(m_timeModes, &QButtonGroup::idClicked, this, &TGlobalToolsForm::onTimeModeClicked);
  connect(m_anyTaskTime, &QSpinBox::valueChanged, this, &TGlobalToolsForm::onAnyTaskTimeChanged);
  connect(m_samePointsRadio, &QRadioButton::clicked, this, [this] { onPointsChoiceClicked(true); });
  connect(m_ownPointsRadio, &QRadioButton::clicked, this, [this] { onPointsChoiceClicked(false); });
  connect(m_commonPoints, &QSpinBox::valueChanged, this, &TGlobalToolsForm::onCommonPointsChanged);
  for (QAbstractButton* button :
       {static_cast<QAbstractButton*>(m_ballsRadio), static_cast<QAbstractButton*>(m_marksRadio),
        static_cast<QAbstractButton*>(m_ballsToMarks),
        static_cast<QAbstractButton*>(m_allFiveRadio),
        static_cast<QAbstractButton*>(m_someFiveRadio)})
    connect(button, &QAbstractButton::clicked, this, &TGlobalToolsForm::onScoringClicked);
  // onThresholdChanged indexes the box arrays by the enum's value, so this order must agree with
  // the enum's: index 0 is the "5" box, then "4", then "3".
  const ThresholdBox boxes[3] = {ThresholdBox::Five, ThresholdBox::Four, ThresholdBox::Three};
  for (int i = 0; i < 3; ++i) {
    const ThresholdBox box = boxes[i];
    connect(m_percentBoxes[i], &QSpinBox::valueChanged, this,
            [this, box](int value) { onThresholdChanged(false, box, value); });
    connect(m_countBoxes[i], &QSpinBox::valueChanged, this,
            [this, box](int value) { onThresholdChanged(true, box, value); });
  }
  connect(m_apply, &QCheckBox::clicked, this, &TGlobalToolsForm::onApplyToggled);
  // toggled, not clicked, so the mask also follows setChecked calls made in code.
  connect(m_passwordMask, &QCheckBox::toggled, this, &TGlobalToolsForm::onPasswordMaskToggled);
  connect(m_enter, &QPushButton::clicked, this, [this] {
    // Unchecking the menu item closes the window, which commits it.
    if (QAction* item = m_link.main().action(QStringLiteral("GlobalToolsMenu"));
        item && item->isChecked())
      item->setChecked(false);
    else
      close();
  });
}

// Only Yes counts: No, Cancel and closing the message box all give false.
bool TGlobalToolsForm::askAreYouSure() {
  const QString question = TranslateEngineText(kAreYouSureQuestion);
  const auto answer = QMessageBox::question(
      this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  return answer == QMessageBox::Yes;
}

void TGlobalToolsForm::setTaskWindowTimeBoxEnabled(bool enabled) {
  if (TDetalToolsForm* task = m_link.taskWindow()) task->setTimeBoxEnabled(enabled);
}

// The clicked id is cast straight to TimeMode, so the group's button ids must equal the enum's
// values.
void TGlobalToolsForm::onTimeModeClicked(int clicked) {
  const ControlSettingsLink::Guard guard(m_link);
  if (!guard) return;
  const TimeMode mode = static_cast<TimeMode>(clicked);
  const TaskSummary summary = m_link.summary();
  TDetalToolsForm* task = m_link.taskWindow();
  setTaskWindowTimeBoxEnabled(mode != TimeMode::WholeTest);
  if (mode == TimeMode::SameLimit) {
    // When every task already has the same positive time, for example 5 minutes, the box shows 5
    // and nothing is asked.
    if (summary.time.state == CommonValue<int>::State::Same && summary.time.value > 0) {
      m_anyTaskTime->setValue(summary.time.value);
    } else if (SameLimitNeedsQuestion(summary)) {
      if (askAreYouSure()) {
        // Yes writes the box's time into every task; No sets the radios back to the mode the tasks
        // show, OwnLimits as the fallback.
        if (SetAllTaskTimes(m_link.table(), m_anyTaskTime->value())) m_link.tableChanged();
        if (task) task->showTime(m_anyTaskTime->value());
      } else {
        setTimeMode(TimeModeShownByTasks(summary, TimeMode::OwnLimits));
      }
    }
  } else if (mode == TimeMode::NoLimit && NoLimitNeedsQuestion(summary)) {
    if (askAreYouSure()) {
      if (SetAllTaskTimes(m_link.table(), 0)) m_link.tableChanged();
      if (task) task->showTime(0);
    } else {
      setTimeMode(TimeModeShownByTasks(summary, TimeMode::OwnLimits));
    }
  }
  // The sum is left alone while an open task window has its time box disabled.
  if (!task || task->timeBoxEnabled()) showTimeSum(m_link.summary());
  updateTimeEnabling();
  m_pages->setFocus();
}

void TGlobalToolsForm::onAnyTaskTimeChanged(int minutes) {
  const ControlSettingsLink::Guard guard(m_link);
  // The common time is written into the tasks only while the same-limit mode is chosen.
  if (!guard || timeMode() != TimeMode::SameLimit) return;
  // The summary is taken before writing so the task window follows only when all tasks shared one
  // positive time.
  const TaskSummary before = m_link.summary();
  if (SetAllTaskTimes(m_link.table(), minutes)) m_link.tableChanged();
  TDetalToolsForm* task = m_link.taskWindow();
  if (task && before.time.state == CommonValue<int>::State::Same && before.time.value > 0)
    task->showTime(minutes);
  showTimeSum(m_link.summary());
}

void TGlobalToolsForm::onPointsChoiceClicked(bool same) {
  const ControlSettingsLink::Guard guard(m_link);
  if (!guard) return;
  // Choosing own points changes no task; only the sum and the enabling below are updated.
  if (same) {
    const TaskSummary summary = m_link.summary();
    if (summary.points.state == CommonValue<int>::State::Same) {
      m_commonPoints->setValue(summary.points.value);
    } else if (SamePointsNeedsQuestion(summary)) {
      if (askAreYouSure()) {
        if (SetAllTaskPoints(m_link.table(), m_commonPoints->value())) m_link.tableChanged();
        if (TDetalToolsForm* task = m_link.taskWindow()) task->showPoints(m_commonPoints->value());
      } else {
        // setChecked does not emit clicked, so this re-check does not come back into this handler.
        m_ownPointsRadio->setChecked(true);
      }
    }
  }
  showPointsSum(m_link.summary().pointsSum);
  updateScoringEnabling();
  m_pages->setFocus();
}

void TGlobalToolsForm::onCommonPointsChanged(int points) {
  const ControlSettingsLink::Guard guard(m_link);
  // The common points reach the tasks only while the same-points radio is checked.
  if (!guard || !m_samePointsRadio->isChecked()) return;
  if (SetAllTaskPoints(m_link.table(), points)) m_link.tableChanged();
  if (TDetalToolsForm* task = m_link.taskWindow()) task->showPoints(points);
  showPointsSum(m_link.summary().pointsSum);
}

void TGlobalToolsForm::onScoringClicked() {
  const ControlSettingsLink::Guard guard(m_link);
  if (!guard) return;
  updateScoringEnabling();
}

void TGlobalToolsForm::onThresholdChanged(bool fourPoint, ThresholdBox box, int value) {
  const ControlSettingsLink::Guard guard(m_link);
  if (!guard) return;
  ThresholdBoxes& cache = fourPoint ? m_fourPoint : m_multiPoint;
  TQZTSpinEdit* const* boxes = fourPoint ? m_countBoxes : m_percentBoxes;
  // An emptied box changes nothing until it holds a number again.
  if (boxes[static_cast<int>(box)]->isEmpty()) return;
  SetThreshold(cache, box, value);
  // All three boxes are rewritten from the cache, which SetThreshold has updated; the held guard
  // stops these setValue calls from coming back here.
  for (int i = 0; i < 3; ++i) boxes[i]->setValue(cache.value[static_cast<size_t>(i)]);
}

void TGlobalToolsForm::onApplyToggled() {
  const ControlSettingsLink::Guard guard(m_link);
  if (!guard) return;
  followTasks();
}

// No guard is taken, since only the password field's display changes.
void TGlobalToolsForm::onPasswordMaskToggled(bool masked) {
  SetAmpersandMask(m_password, masked);
  m_password->setFocus();
}

void TGlobalToolsForm::followTasks() {
  // Starts from the choices the window shows and lets FollowTasks bring them in line with the
  // tasks.
  ControlSettings choices = controlValues();
  FollowTasks(choices, m_link.summary());
  showChoices(choices);
}

void TGlobalToolsForm::showChoices(const ControlSettings& choices) {
  setTimeMode(choices.tipTime);
  // The per-task time box is written only in same-limit mode; other modes keep its last value.
  if (choices.tipTime == TimeMode::SameLimit) m_anyTaskTime->setValue(choices.anyTaskTime);
  // kOwnPoints stands for own points per task; any other value is the common points value.
  if (choices.balls == kOwnPoints) {
    m_ownPointsRadio->setChecked(true);
  } else {
    m_samePointsRadio->setChecked(true);
    m_commonPoints->setValue(choices.balls);
  }
  // A value outside 0 to 2 leaves the error radios as they are.
  if (choices.correctAnswerShowG >= 0 && choices.correctAnswerShowG < 3)
    m_errorRadios[choices.correctAnswerShowG]->setChecked(true);
  refreshSums();
}

void TGlobalToolsForm::refreshSums() {
  const TaskSummary summary = m_link.summary();
  if (timeMode() != TimeMode::WholeTest) showTimeSum(summary);
  showPointsSum(summary.pointsSum);
  // The four-point count of "5" cannot exceed the number of tasks.
  const int tasks = std::max(summary.taskCount, 1);
  m_countBoxes[0]->setMaximumKeepingValue(tasks);
  // With every task needing a "5", the count equals the number of tasks, for example 12 for 12
  // tasks.
  if (m_allFiveRadio->isChecked()) m_countBoxes[0]->setValue(tasks);
  // The caches are read back after the "5" box has changed, so the next threshold edit starts from
  // what is shown.
  storeThresholdCaches();
  updateTimeEnabling();
  updateScoringEnabling();
}

void TGlobalToolsForm::showTimeSum(const TaskSummary& summary) {
  // When some task has no time, the box is left empty rather than showing a partial sum.
  if (summary.someWithoutTime)
    m_timeAllTest->setEmpty();
  else
    m_timeAllTest->setValue(summary.timeSum);
}

void TGlobalToolsForm::storeThresholdCaches() {
  m_multiPoint = ThresholdBoxes::MultiPoint(m_percentBoxes[0]->value(), m_percentBoxes[1]->value(),
                                            m_percentBoxes[2]->value());
  // The four-point cache also gets the "5" box's maximum, the number of tasks.
  m_fourPoint = ThresholdBoxes::FourPoint(m_countBoxes[0]->value(), m_countBoxes[1]->value(),
                                          m_countBoxes[2]->value(), m_countBoxes[0]->maximum());
}

// The per-task time box works only in same-limit mode and the whole-test box only in whole-test
// mode; each minutes label follows its box.
void TGlobalToolsForm::updateTimeEnabling() {
  const TimeMode mode = timeMode();
  m_anyTaskTime->setEnabled(mode == TimeMode::SameLimit);
  m_minutesLabels[1]->setEnabled(mode == TimeMode::SameLimit);
  m_timeAllTest->setEnabled(mode == TimeMode::WholeTest);
  m_minutesLabels[0]->setEnabled(mode == TimeMode::WholeTest);
}

void TGlobalToolsForm::updateScoringEnabling() {
  // The balls radio means multi-point scoring; the four-point count boxes are the alternative.
  const bool multi = m_ballsRadio->isChecked();
  if (TDetalToolsForm* task = m_link.taskWindow()) task->setPointsBoxEnabled(multi);
  for (QWidget* widget :
       {static_cast<QWidget*>(m_samePointsRadio), static_cast<QWidget*>(m_pointsUnitLabel),
        static_cast<QWidget*>(m_ownPointsRadio), static_cast<QWidget*>(m_ballsToMarks)})
    widget->setEnabled(multi);
  m_commonPoints->setEnabled(multi && m_samePointsRadio->isChecked());
  // Percent thresholds need multi-point scoring with conversion of balls to marks.
  const bool percents = multi && m_ballsToMarks->isChecked();
  for (int i = 0; i < 3; ++i) {
    m_percentBoxes[i]->setEnabled(percents);
    m_percentLabels[i]->setEnabled(percents);
    m_countBoxes[i]->setEnabled(!multi);
    m_countLabels[i]->setEnabled(!multi);
    m_countUnitLabels[i]->setEnabled(!multi);
  }
  m_allFiveRadio->setEnabled(!multi);
  m_someFiveRadio->setEnabled(!multi);
  // The "5" count is typed only when some five is chosen; with all five it follows the task count.
  m_countBoxes[0]->setEnabled(!multi && m_someFiveRadio->isChecked());
  m_countUnitLabels[0]->setEnabled(!multi && m_someFiveRadio->isChecked());
}

}  // namespace truvex
