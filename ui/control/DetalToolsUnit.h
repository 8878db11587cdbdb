#pragma once
// The task settings window: number, time, points and answer display of the task in the
// current cell of the task table.

#include <QWidget>

#include "tasks/control_rules.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace truvex {

class ControlSettingsLink;
class TQZTSpinEdit;

class TDetalToolsForm : public QWidget {
  Q_OBJECT

 public:
  // Shows the task at (row, kind), which must hold a numbered mark.
  TDetalToolsForm(ControlSettingsLink& link, int row, int kind, QWidget* parent = nullptr);

  // Shows another task (the double-click choice on another cell); nothing is stored.
  void showTask(int row, int kind);
  // The task shown, with the values its boxes hold now.
  OpenTaskValues shownValues() const;
  int row() const { return m_row; }
  int kind() const { return m_kind; }
  // Whether the window is on its way out (its values no longer count).
  bool closing() const { return m_closing; }

  // --- Used by the global settings window
  bool timeBoxEnabled() const;
  void setTimeBoxEnabled(bool enabled);
  void setPointsBoxEnabled(bool enabled);
  // Shows a time or points value pushed to every task.
  void showTime(int minutes);
  void showPoints(int points);
  // The tasks changed: the number box's maximum follows the number of tasks; a task that is
  // gone, or moved to another number, closes the window without storing anything.
  void followTasks();

  // Ok: stores the task's values and closes. Cancel: stores nothing and closes.
  void confirm();
  void cancel();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  enum class Ending { CloseBox, Confirmed, Cancelled };
  void retranslateUi();
  void onTimeChanged();
  void onPointsChanged();
  // An edit of this window moves the choices that follow the tasks.
  void followEdit(void (*follow)(ControlSettings&, const TaskSummary&));
  void closeWindow(Ending ending);

  ControlSettingsLink& m_link;
  int m_row = -1;
  int m_kind = 0;
  int m_number = 0;
  bool m_closing = false;
  Ending m_ending = Ending::CloseBox;

  QLabel* m_numberLabel = nullptr;
  TQZTSpinEdit* m_numberBox = nullptr;
  QLabel* m_timeLabel = nullptr;
  TQZTSpinEdit* m_timeBox = nullptr;
  QLabel* m_minutesLabel = nullptr;
  QLabel* m_pointsLabel = nullptr;
  TQZTSpinEdit* m_pointsBox = nullptr;
  QCheckBox* m_answerBox = nullptr;
  QPushButton* m_enter = nullptr;
  QPushButton* m_cancel = nullptr;
};

}  // namespace truvex
