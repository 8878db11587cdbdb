/*
 * Shows one marked task's number, time, points and answer display, taken from the task table
 * through the settings link, and writes them back only on Ok. Time and points edits move the
 * shared choices through followEdit, while the link's guard keeps values set by code from running
 * the handlers. When the global settings window is open, it decides which boxes are enabled and
 * pushes common values in. Ok, Cancel and a vanished task go through closeWindow; a close from the
 * title bar reaches closeEvent with the default CloseBox ending, and closeEvent restores or
 * refreshes the choices according to the ending.
 */
#include "ui/control/DetalToolsUnit.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "ui/common/QZTSpinEdit.h"
#include "ui/common/pictures.h"
#include "ui/control/GlobalToolsUnit.h"
#include "ui/control/control_link.h"
#include "ui/shell/FonUnit.h"
#include "ui/tasks/FileUnit.h"

namespace truvex {
namespace {

const char* const kContext = "TDetalToolsForm";
QString Tr(const char* source) {
  return QCoreApplication::translate(kContext, source);
}

}  // namespace

TDetalToolsForm::TDetalToolsForm(ControlSettingsLink& link, int row, int kind, QWidget* parent)
    : QWidget(parent), m_link(link) {
  setObjectName(QStringLiteral("DetalToolsForm"));
  setWindowIcon(PictureIcon(QStringLiteral("TRUVEX")));
  m_numberLabel = new QLabel(this);
  // showTask later raises the maximum to the number of marks, never below 1.
  m_numberBox = new TQZTSpinEdit(1, 1, this);
  m_numberBox->setObjectName(QStringLiteral("NumberTaskSpinEdit"));
  m_timeLabel = new QLabel(this);
  m_timeBox = new TQZTSpinEdit(0, 999, this);
  m_timeBox->setObjectName(QStringLiteral("TimeSpinEdit"));
  m_minutesLabel = new QLabel(this);
  m_pointsLabel = new QLabel(this);
  m_pointsBox = new TQZTSpinEdit(1, 999, this);
  m_pointsBox->setObjectName(QStringLiteral("BallsSpinEditD"));
  m_answerBox = new QCheckBox(this);
  m_answerBox->setObjectName(QStringLiteral("CorrectAnswerShowCheckBox"));
  // The answer display comes from the file or the global choice; it is shown, not edited.
  m_answerBox->setEnabled(false);
  m_enter = new QPushButton(QStringLiteral("Ok"), this);
  m_enter->setObjectName(QStringLiteral("EnterButton"));
  m_enter->setDefault(true);
  m_cancel = new QPushButton(this);
  m_cancel->setObjectName(QStringLiteral("CancelButton"));

  auto* grid = new QGridLayout;
  grid->addWidget(m_numberLabel, 0, 0);
  grid->addWidget(m_numberBox, 0, 1);
  grid->addWidget(m_timeLabel, 1, 0);
  grid->addWidget(m_timeBox, 1, 1);
  grid->addWidget(m_minutesLabel, 1, 2);
  grid->addWidget(m_pointsLabel, 2, 0);
  grid->addWidget(m_pointsBox, 2, 1);
  grid->addWidget(m_answerBox, 3, 0, 1, 3);
  grid->setColumnStretch(2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_enter);
  buttons->addWidget(m_cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(buttons);

  connect(m_enter, &QPushButton::clicked, this, &TDetalToolsForm::confirm);
  connect(m_cancel, &QPushButton::clicked, this, &TDetalToolsForm::cancel);
  // The window is a plain widget, not a dialog, so Escape is a shortcut; it works only while focus
  // is inside this window.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, &TDetalToolsForm::cancel);
  // These handlers run for user edits only; while showTask or another handler holds the link's
  // guard, they return at once.
  connect(m_timeBox, &QSpinBox::valueChanged, this, &TDetalToolsForm::onTimeChanged);
  connect(m_pointsBox, &QSpinBox::valueChanged, this, &TDetalToolsForm::onPointsChanged);
  retranslateUi();
  // A row or kind without a mark leaves m_row at -1, which followTasks treats as a task that is
  // gone.
  showTask(row, kind);
}

void TDetalToolsForm::retranslateUi() {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("TDetalToolsForm", "Настройки завдання")));
  m_numberLabel->setText(Tr(QT_TRANSLATE_NOOP("TDetalToolsForm", "Номер завдання:")));
  m_timeLabel->setText(Tr(QT_TRANSLATE_NOOP("TDetalToolsForm", "Час на виконання:")));
  m_minutesLabel->setText(Tr(QT_TRANSLATE_NOOP("TDetalToolsForm", "хвилин(и)")));
  m_pointsLabel->setText(Tr(QT_TRANSLATE_NOOP("TDetalToolsForm", "Кількість балів:")));
  m_answerBox->setText(Tr(QT_TRANSLATE_NOOP("TDetalToolsForm", "Показувати правильну відповідь")));
  m_cancel->setText(Tr(QT_TRANSLATE_NOOP("TDetalToolsForm", "Відміна")));
}

void TDetalToolsForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  QWidget::changeEvent(event);
}

void TDetalToolsForm::showTask(int row, int kind) {
  // Setting the boxes must not run their handlers.
  const ControlSettingsLink::Guard guard(m_link);
  const TaskTable& table = m_link.table();
  // An invalid cell leaves everything as it was, including the task shown before.
  if (row < 0 || row >= table.DataRowCount() || !table.Mark(row, kind)) return;
  m_row = row;
  m_kind = kind;
  // The number is kept so followTasks can tell whether the same task still sits in this cell.
  m_number = table.Mark(row, kind)->number;
  const ControlSettings global = m_link.choices();
  const TaskSettings values = TaskWindowValues(table, row, kind, global);
  // The maximum is at least 1, so a table with no marks still gives the box a valid range.
  m_numberBox->setMaximum(std::max(table.CountMarks(), 1));
  m_numberBox->setValue(values.numberOfTask);
  m_timeBox->setValue(values.timeOfTask);
  m_pointsBox->setValue(values.numberOfBalls);
  m_answerBox->setChecked(values.correctAnswerShowD);
  // Whole-test timing leaves no per-task time, and the four-point system leaves no per-task
  // points.
  setTimeBoxEnabled(global.tipTime != TimeMode::WholeTest);
  setPointsBoxEnabled(global.tip != kFourPointSystem);
}

OpenTaskValues TDetalToolsForm::shownValues() const {
  OpenTaskValues shown;
  shown.row = m_row;
  shown.kind = m_kind;
  // The braces fill TaskSettings in declaration order: number, time, points, answer display.
  shown.values = TaskSettings{m_numberBox->value(), m_timeBox->value(), m_pointsBox->value(),
                              m_answerBox->isChecked()};
  return shown;
}

bool TDetalToolsForm::timeBoxEnabled() const {
  return m_timeBox->isEnabled();
}

void TDetalToolsForm::setTimeBoxEnabled(bool enabled) {
  // The time label, box and minutes label are enabled or disabled together.
  for (QWidget* widget : {static_cast<QWidget*>(m_timeLabel), static_cast<QWidget*>(m_timeBox),
                          static_cast<QWidget*>(m_minutesLabel)})
    widget->setEnabled(enabled);
}

void TDetalToolsForm::setPointsBoxEnabled(bool enabled) {
  m_pointsLabel->setEnabled(enabled);
  m_pointsBox->setEnabled(enabled);
}

void TDetalToolsForm::showTime(int minutes) {
  m_timeBox->setValue(minutes);
}

void TDetalToolsForm::showPoints(int points) {
  m_pointsBox->setValue(points);
}

void TDetalToolsForm::followTasks() {
  const TaskTable& table = m_link.table();
  // Both the cell and the number must match; a task renumbered in place counts as gone.
  const bool stillThere = m_row >= 0 && m_row < table.DataRowCount() && table.Mark(m_row, m_kind) &&
                          table.Mark(m_row, m_kind)->number == m_number;
  if (!stillThere) {
    closeWindow(Ending::CloseBox);
    return;
  }
  m_numberBox->setMaximumKeepingValue(std::max(table.CountMarks(), 1));
}

void TDetalToolsForm::onTimeChanged() {
  followEdit(FollowTimeMode);
}

void TDetalToolsForm::onPointsChanged() {
  followEdit(FollowPoints);
}

// The guard is false when showTask or another handler already holds it, so box changes made by
// code end here.
void TDetalToolsForm::followEdit(void (*follow)(ControlSettings&, const TaskSummary&)) {
  const ControlSettingsLink::Guard guard(m_link);
  if (!guard) return;
  ControlSettings choices = m_link.choices();
  // follow works on a copy of the choices, which applyChoices then stores.
  follow(choices, m_link.summary());
  m_link.applyChoices(choices);
}

void TDetalToolsForm::confirm() {
  // Once closing has begun, the boxes no longer stand for stored values.
  if (m_closing) return;
  // Text still typed but not yet taken is committed first, so shownValues reads what the user
  // sees.
  m_numberBox->commitText();
  m_timeBox->commitText();
  m_pointsBox->commitText();
  const ControlSettingsLink::Guard guard(m_link);
  if (!guard) return;
  const OpenTaskValues edited = shownValues();
  TGlobalToolsForm* global = m_link.globalWindow();
  ControlSettings choices = m_link.choices();
  // The choices are passed only when the global window is open, which then shows what became of
  // them.
  ConfirmTaskWindow(m_link.table(), m_row, m_kind, edited.values, timeBoxEnabled(),
                    global ? &choices : nullptr);
  if (global) global->showChoices(choices);
  m_link.tableChanged();
  closeWindow(Ending::Confirmed);
}

void TDetalToolsForm::cancel() {
  closeWindow(Ending::Cancelled);
}

// The ending is stored first because closeEvent, reached by any of the branches below, acts on it.
void TDetalToolsForm::closeWindow(Ending ending) {
  if (m_closing) return;
  m_ending = ending;
  // Unchecking the menu item closes the window; its closing does the rest.
  QAction* item = m_link.main().action(QStringLiteral("DetalToolsMenu"));
  // When the menu item is not checked, the MDI frame is closed if there is one, else the widget
  // itself.
  if (item && item->isChecked())
    item->setChecked(false);
  else if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
    window->close();
  else
    close();
}

void TDetalToolsForm::closeEvent(QCloseEvent* event) {
  // The close is always accepted; m_closing makes a second close event, confirm and closeWindow do
  // nothing.
  event->accept();
  if (m_closing) return;
  m_closing = true;
  // Held so applyChoices and the global window's setters fire no handlers while the choices are
  // reset.
  const ControlSettingsLink::Guard guard(m_link);
  TGlobalToolsForm* global = m_link.globalWindow();
  if (global) global->setApplyEnabled(false);
  switch (m_ending) {
    // confirm has already stored the values and shown the new choices in the global window.
    case Ending::Confirmed:
      break;
    case Ending::Cancelled:
      // The choices follow the stored tasks again.
      if (global) {
        global->followTasks();
        // Focus goes back to the global window, or to the main form when that window is not open.
        global->setFocus();
      } else {
        ControlSettings choices = m_link.choices();
        FollowTasks(choices, m_link.summary());
        m_link.applyChoices(choices);
        m_link.form().setFocus();
      }
      break;
    case Ending::CloseBox:
      if (global) {
        // With the global window open, only its sums are refreshed; its own choices stay as the
        // user left them.
        global->refreshSums();
      } else {
        // Edits of this window moved the stored choices; nothing of it is kept.
        ControlSettings choices = m_link.choices();
        FollowTasks(choices, m_link.summary());
        m_link.applyChoices(choices);
      }
      break;
  }
}

}  // namespace truvex
