/*
 * A modal warning dialog that offers Add, Replace and Cancel, with captions, enablement and
 * visibility taken from a WarnRequest. Each button stores its WarnButton through finishWith before
 * the dialog closes, and ShowWarnDialog beeps, runs exec and returns answer(). GuiWarnHook wraps
 * that call as a WarnHook that keeps its parent through a QPointer. While the dialog waits, a
 * timer switches the window icon between two pictures every 777 ms.
 */
#include "ui/tasks/WarnUnit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/common/pictures.h"

namespace truvex {
namespace {

// Decodes UTF-8 and turns each CRLF into LF, so "a\r\nb" becomes "a\nb" and the label shows a
// single line break.
QString Shown(const std::string& utf8) {
  return QString::fromStdString(utf8).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

}  // namespace

TWarnForm::TWarnForm(const WarnRequest& request, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("WarnForm"));
  setWindowTitle(QCoreApplication::translate("TWarnForm", "Попередження"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);

  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::StyledPanel);
  auto* picture = new QLabel(frame);
  picture->setPixmap(Picture(QStringLiteral("WARNING"), 32));
  m_label = new QLabel(Shown(request.message), frame);
  m_label->setObjectName(QStringLiteral("WarnLabel"));
  m_label->setWordWrap(true);
  // Plain text keeps the message from being read as rich text.
  m_label->setTextFormat(Qt::PlainText);
  m_label->setMinimumSize(285, 69);
  QFont labelFont = m_label->font();
  labelFont.setPixelSize(13);
  m_label->setFont(labelFont);
  auto* frameLayout = new QHBoxLayout(frame);
  frameLayout->addWidget(picture, 0, Qt::AlignTop);
  frameLayout->addWidget(m_label, 1);

  m_addButton = new QPushButton(QString::fromStdString(request.addCaption), this);
  m_addButton->setObjectName(QStringLiteral("AddButton"));
  // Add always shows but may be disabled; Replace may be hidden entirely.
  m_addButton->setEnabled(request.addEnabled);
  m_replaceButton = new QPushButton(QString::fromStdString(request.replaceCaption), this);
  m_replaceButton->setObjectName(QStringLiteral("ReplaceButton"));
  m_replaceButton->setVisible(request.replaceVisible);
  // "Cancel" is Qt's standard button text: Qt's catalogue gives it in the interface language.
  m_cancelButton = new QPushButton(
      QCoreApplication::translate("QPlatformTheme", request.cancelCaption.c_str()), this);
  m_cancelButton->setObjectName(QStringLiteral("CancelButton"));
  // Cancel is both the default and focused, so Enter chooses Cancel.
  m_cancelButton->setDefault(true);
  m_cancelButton->setFocus();
  connect(m_addButton, &QPushButton::clicked, this, [this] { finishWith(WarnButton::Add); });
  connect(m_replaceButton, &QPushButton::clicked, this,
          [this] { finishWith(WarnButton::Replace); });
  connect(m_cancelButton, &QPushButton::clicked, this, [this] { finishWith(WarnButton::Cancel); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_addButton);
  buttons->addWidget(m_replaceButton);
  buttons->addWidget(m_cancelButton);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame, 1);
  layout->addLayout(buttons);
  setMinimumSize(322, 213);
  adjustSize();

  // The window icon alternates while the dialog waits for an answer.
  setWindowIcon(PictureIcon(QStringLiteral("WARNING")));
  m_iconTimer = new QTimer(this);
  m_iconTimer->setInterval(777);
  connect(m_iconTimer, &QTimer::timeout, this, [this] {
    m_firstIcon = !m_firstIcon;
    setWindowIcon(
        PictureIcon(m_firstIcon ? QStringLiteral("WARNING") : QStringLiteral("WARNING2")));
  });
  m_iconTimer->start();
}

// The answer is stored before the dialog closes so answer() can read it after exec returns. Cancel
// rejects and the other two buttons accept.
void TWarnForm::finishWith(WarnButton button) {
  m_answer = button;
  if (button == WarnButton::Cancel)
    reject();
  else
    accept();
}

WarnButton ShowWarnDialog(const WarnRequest& request, QWidget* parent) {
  TWarnForm dialog(request, parent);
  // The beep comes before exec, which blocks until the dialog closes.
  QApplication::beep();
  dialog.exec();
  return dialog.answer();
}

WarnHook GuiWarnHook(QWidget* parent) {
  // The QPointer turns null if the parent is destroyed before the hook runs, and the dialog is
  // then shown without a parent.
  QPointer<QWidget> guarded(parent);
  return [guarded](const WarnRequest& request) { return ShowWarnDialog(request, guarded); };
}

}  // namespace truvex
