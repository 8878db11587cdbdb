/*
 * Implements the busy and idle handling that every workbench window shares. The constructor names
 * the window, sets its icon, and routes both the wait panel's Cancel button and BusyWork's
 * cancelled signal into cancelClicked. Derived windows register inputs, main-window actions and
 * histories through the add helpers, and SetIdle switches them all together. The busy flag is not
 * stored but read back from Cancel's enabled state.
 */
#include "ui/workbench/workbench_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QPushButton>
#include <QToolButton>

#include "ui/common/busy_work.h"
#include "ui/common/history_list.h"
#include "ui/common/pictures.h"
#include "ui/shell/FonUnit.h"

namespace truvex {

WorkbenchForm::WorkbenchForm(TFonForm& main, const QString& componentName, const QString& picture,
                             QWidget* parent)
    : QWidget(parent),
      m_main(main),
      m_messagePanel(new WaitPanel(this)),
      m_work(new BusyWork(this)) {
  setObjectName(componentName);
  setWindowIcon(PictureIcon(picture));
  connect(m_messagePanel->cancelButton(), &QPushButton::clicked, this, [this] { cancelClicked(); });
  // A job that saw its token set without a Cancel click stops the window as Cancel does.
  connect(m_work, &BusyWork::cancelled, this, [this] { cancelClicked(); });
}

WorkbenchForm::~WorkbenchForm() {
  // Any job still running is cancelled when the window is destroyed.
  m_work->Cancel();
}

void WorkbenchForm::createAddToFileButton() {
  m_addToFileButton = new QToolButton(this);
  m_addToFileButton->setObjectName(QStringLiteral("AddToFileButton"));
  m_addToFileButton->setIcon(PictureIcon(QStringLiteral("ADD")));
  m_addToFileButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  m_addToFileButton->setAutoRaise(true);
}

void WorkbenchForm::createEnterButton() {
  m_enterButton = new QPushButton(QStringLiteral("Ok"), this);
  m_enterButton->setObjectName(QStringLiteral("EnterButton"));
}

void WorkbenchForm::addBusyInputs(const QList<QWidget*>& inputs, const QStringList& items) {
  m_busyInputs += inputs;
  m_busyItems += items;
}

void WorkbenchForm::addHistory(HistoryDropDown* history) {
  m_histories.append(history);
}

// --- Busy and idle

bool WorkbenchForm::IsBusy() const {
  return m_messagePanel->cancelButton()->isEnabled();
}

void WorkbenchForm::SetIdle(bool idleState) {
  for (QWidget* input : m_busyInputs) input->setEnabled(idleState);
  for (const QString& name : m_busyItems) {
    // A name with no matching action in the main window is skipped.
    if (QAction* item = m_main.action(name)) item->setEnabled(idleState);
  }
  if (idleState) {
    m_messagePanel->stop();
    if (m_idleFocus) m_idleFocus->setFocus();
  } else {
    // Drop-downs are closed before the wait panel starts, so none stays open over a busy window.
    closeHistories();
    m_messagePanel->start(QString());
  }
}

void WorkbenchForm::cancelClicked() {
  // A second Cancel, or a cancelled signal arriving once the window is already idle, does nothing.
  if (!IsBusy()) return;
  // The job is stopped first, so workCancelled drops pending steps while nothing is running. Ok is
  // then enabled here, whether or not it is among the busy inputs.
  m_work->Cancel();
  workCancelled();
  SetIdle(true);
  m_enterButton->setEnabled(true);
  emit idle();
}

// --- Events

void WorkbenchForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The base resize runs first, so the panel is centred on the new size.
  m_messagePanel->recentre();
}

void WorkbenchForm::mousePressEvent(QMouseEvent* event) {
  closeHistories();
  QWidget::mousePressEvent(event);
}

void WorkbenchForm::closeEvent(QCloseEvent* event) {
  // A busy window refuses to close, and the histories are saved only when a close is accepted.
  if (IsBusy()) {
    event->ignore();
    return;
  }
  for (HistoryDropDown* history : m_histories) history->Save();
  event->accept();
}

void WorkbenchForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  // Only losing activation closes the drop-downs; gaining it leaves them alone.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) closeHistories();
  QWidget::changeEvent(event);
}

}  // namespace truvex
