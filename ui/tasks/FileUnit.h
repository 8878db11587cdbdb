#pragma once
// The task table window: the task file's data items and their task marks, at the bottom of
// the main window for the program's whole life (closing it only minimises it).

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "tasks/add_protocol.h"
#include "tasks/task_table.h"
#include "ui/shell/language.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class QTableView;
class QToolButton;

namespace truvex {

class TFonForm;
class TaskGridModel;

class TFileForm : public QWidget {
  Q_OBJECT

 public:
  explicit TFileForm(TFonForm& main, QWidget* parent = nullptr);
  ~TFileForm() override;

  // The task table shown; call refresh() after changing it from outside.
  TaskTable& table() { return m_table; }
  const TaskTable& table() const { return m_table; }
  // Replaces the whole table (a file was read or a new one begun) and shows it.
  void replaceTable(TaskTable table);
  // Re-reads the table into the grid, the status line, the column widths, the buttons and
  // the main window's changed state.
  void refresh();

  // The window caption: the task file's full name, or "Logic.tvf"/"Logic.tvt" never saved.
  QString caption() const { return m_caption; }
  void setCaption(const QString& caption);

  // Space or Enter on the current cell: adds or removes its task.
  void toggleCurrentTask();
  // The add protocol for the workbench windows' "Додати у файл".
  AddResult addData(const AddRequest& request);
  // Whether a test runs (the test window is open): editing is frozen.
  bool testRunning() const;

  QTableView* grid() const { return m_grid; }

  // What a double click on a cell does. The windows that serve it install their handlers;
  // `row` is a data row, `column` 0 the description (every task of the row) or 1..10 a task.
  using CellHandler = std::function<void(int row, int column)>;
  // The double-click choice: `Item1`, `Item2`, `Item3`.
  enum class DoubleClickChoice { Load = 0, View = 1, TaskSettings = 2 };
  DoubleClickChoice doubleClickChoice() const;
  // `Item1`: loads the cell's data into the workbench windows for solving.
  void setLoader(CellHandler handler);
  // `Item2`: shows the cell in the detailed view.
  void setViewer(CellHandler handler);
  // `Item3` (control-task files only): opens the task settings of the cell's task.
  void setTaskSettingsOpener(CellHandler handler);
  // While a test runs a double click goes here instead: the examinee picks the next task.
  void setTestPicker(CellHandler handler);
  // A running test locks the file kind, the double-click choice and the buttons that load or
  // set up tasks; unlocking enables them again and goes to the first data item.
  void setTestLock(bool locked);
  // The double click on (row, column), as the grid, "Завантажити" and "Всі" run it: the
  // window goes behind the others and the cell goes to the test or to the chosen handler.
  void doubleClickCell(int row, int column);

  // The values of the open global settings window, which new marks take; empty while it is
  // closed (new marks then take the stored settings).
  using GlobalValuesSource = std::function<std::optional<ControlSettings>()>;
  void setGlobalValuesSource(GlobalValuesSource source) { m_globalValues = std::move(source); }

 signals:
  // Tasks were added, removed or moved by the user or a workbench window's add.
  void tasksEdited();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createWidgets();
  void retranslateUi();
  void applyColumnWidths();
  void updateButtons();
  void updateStatus();
  void onFileKindClicked(int kind);
  void closeSettingsWindows();
  void showFileKind();
  void relabelDescriptions(UiLanguage from, UiLanguage to);
  void keepAtBottom();
  void selectCell(int row, int column);
  bool dragRowTo(int targetRow);
  const CellHandler& chosenHandler() const;

  TFonForm& m_main;
  TaskTable m_table;
  QString m_caption;
  TaskGridModel* m_model = nullptr;
  QTableView* m_grid = nullptr;
  QGroupBox* m_kindGroup = nullptr;
  QButtonGroup* m_kindButtons = nullptr;
  QRadioButton* m_kindItems[2] = {};
  QGroupBox* m_doubleClickGroup = nullptr;
  QRadioButton* m_doubleClickItems[3] = {};
  QToolButton* m_allButton = nullptr;
  QToolButton* m_oneButton = nullptr;
  QToolButton* m_globalButton = nullptr;
  QToolButton* m_detailButton = nullptr;
  QToolButton* m_addDeleteButton = nullptr;
  QToolButton* m_widthButton = nullptr;
  QLabel* m_panels[3] = {};
  QMenu* m_popup = nullptr;
  int m_dragRow = -1;
  // The handlers of Item1, Item2, Item3, and of a running test.
  CellHandler m_handlers[3];
  CellHandler m_testPicker;
  GlobalValuesSource m_globalValues;
};

}  // namespace truvex
