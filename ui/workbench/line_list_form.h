#pragma once
// A workbench window built round a line list (functions, equations, premises): the list with
// its history drop-down, Ok, the row commands Insert, Delete, Up and Down, and the auto-removal
// box, wired by the line list rules. The busy state disables the list and its commands.

#include "ui/workbench/workbench_form.h"

class QCheckBox;
class QVBoxLayout;

namespace truvex {

class LineList;

class LineListForm : public WorkbenchForm {
  Q_OBJECT

 public:
  // The input panel has typed into the current row.
  Q_INVOKABLE void inputPanelEdited();

 protected:
  LineListForm(TFonForm& main, const QString& componentName, const QString& picture,
               QWidget* parent);

  // Creates, in focus order, the list `listName` with its drop-down button `buttonName`, the
  // history `historyName` kept in `historyFile`, Ok, Insert, Delete, Up, Down and the
  // auto-removal box, and wires them. The busy state disables the list, its commands and the
  // main window's `item`, and gives the list the focus when idle.
  void createLineList(const char* listName, const char* buttonName, const char* historyFile,
                      const char* historyName, const char* item);
  // Ok over Insert and Delete, with Up and Down side by side under them.
  QVBoxLayout* createRowCommandsLayout();
  // The row commands' texts: `insertHint` and `deleteHint` name what a row holds ("Вставити
  // рівняння"), `upHint` and `downHint` the moves; all already translated.
  void retranslateRowCommands(const QString& insertHint, const QString& deleteHint,
                              const QString& upHint, const QString& downHint);

  void closeHistories() override;
  // A row's text changed by the user (typing, the input panel, a history pick, a Delete).
  virtual void rowEdited() = 0;
  // Rows changed in number or content: the window recounts.
  virtual void recount() = 0;

  LineList* m_list = nullptr;
  HistoryDropDown* m_history = nullptr;
  QPushButton* m_insertButton = nullptr;
  QPushButton* m_deleteButton = nullptr;
  QToolButton* m_upButton = nullptr;
  QToolButton* m_downButton = nullptr;
  QCheckBox* m_autoCheckBox = nullptr;
};

}  // namespace truvex
