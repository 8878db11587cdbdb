#pragma once
// What every workbench window shares: the main window it serves, Ok and "Додати у файл", the
// busy state (the wait panel, the job runner, Cancel) and the window events that behave alike
// in every window: a resize re-centres the wait panel, a click on the window or its losing
// the focus closes the history drop-downs, closing is refused while busy and saves the
// histories, a language change re-applies the texts.

#include <QList>
#include <QStringList>
#include <QWidget>

class QPushButton;
class QToolButton;

namespace truvex {

class BusyWork;
class HistoryDropDown;
class TFonForm;
class WaitPanel;

class WorkbenchForm : public QWidget {
  Q_OBJECT

 public:
  ~WorkbenchForm() override;

  // Busy exactly while Cancel is enabled.
  bool IsBusy() const;
  // The idle state: the busy inputs and the main window's items enabled, Cancel disabled, the
  // wait panel hidden and the idle focus set; or the busy state: the opposite, with the
  // drop-downs closed.
  virtual void SetIdle(bool idle);

 signals:
  // The window has become idle after its work ended or was cancelled (tests, the main window).
  void idle();

 protected:
  // The window gets its component name and the icon of `picture`.
  WorkbenchForm(TFonForm& main, const QString& componentName, const QString& picture,
                QWidget* parent);

  // Every text of the window in the current language; the derived constructor calls it once,
  // the base on each language change.
  virtual void retranslateUi() = 0;
  // Closes every history drop-down of the window.
  virtual void closeHistories() = 0;
  // Cancel was pressed, or a job saw its token set: the job is stopped, workCancelled() drops
  // what was still to come, and the window becomes idle with Ok enabled.
  virtual void cancelClicked();
  // What a window drops when its work is cancelled (steps still to run, say).
  virtual void workCancelled() {}

  // Creates `AddToFileButton` and `EnterButton` ("Ok"); the derived window calls them where
  // they belong in its focus order.
  void createAddToFileButton();
  void createEnterButton();
  // Adds to what the busy state disables besides Cancel: the window's inputs and the main
  // window's items (by component name).
  void addBusyInputs(const QList<QWidget*>& inputs, const QStringList& items = {});
  // The widget focused when the window becomes idle.
  void setIdleFocus(QWidget* widget) { m_idleFocus = widget; }
  // A history saved when the window closes.
  void addHistory(HistoryDropDown* history);

  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

  TFonForm& m_main;
  QToolButton* m_addToFileButton = nullptr;
  QPushButton* m_enterButton = nullptr;
  WaitPanel* m_messagePanel;
  BusyWork* m_work;

 private:
  QList<QWidget*> m_busyInputs;
  QStringList m_busyItems;
  QWidget* m_idleFocus = nullptr;
  QList<HistoryDropDown*> m_histories;
};

}  // namespace truvex
