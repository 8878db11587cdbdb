#pragma once
// Cut, Copy, Paste and Delete of the tool bar, acting on whichever text edit has the focus
// (a line edit, a grid's cell editor, a rich edit) and enabled only when they apply to it.

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

namespace truvex {

class EditCommands : public QObject {
  Q_OBJECT

 public:
  EditCommands(QAction* cut, QAction* copy, QAction* paste, QAction* remove,
               QObject* parent = nullptr);

  // Re-reads the focused edit's state into the four actions.
  void refresh();

 private:
  void onFocusChanged(QWidget* now);
  void run(void (*command)(QWidget* edit));

  QAction* m_cut;
  QAction* m_copy;
  QAction* m_paste;
  QAction* m_delete;
  QPointer<QWidget> m_edit;
  QList<QMetaObject::Connection> m_editConnections;
};

}  // namespace truvex
