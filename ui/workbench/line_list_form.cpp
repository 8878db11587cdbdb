/*
 * Base of workbench windows whose input is a list of text rows. createLineList builds the list,
 * its history drop-down, Ok and the row command widgets, and wires them. A subclass then places
 * them with createRowCommandsLayout and names them with retranslateRowCommands; both read the
 * buttons created there, so they must come later. Edits and changes in the list reach the subclass
 * through the abstract rowEdited and recount. The busy state set up here disables the list and its
 * commands while work reads the rows.
 */
#include "ui/workbench/line_list_form.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/FormulaEdit.h"
#include "ui/common/history_list.h"
#include "ui/common/line_list.h"

namespace truvex {
namespace {

// A text of the row commands in the current language (dictionary context "LineListForm").
QString Tr(const char* source) {
  // Source strings are marked with QT_TRANSLATE_NOOP under the same context, so the extracted
  // texts and the looked-up texts match.
  return QCoreApplication::translate("LineListForm", source);
}

}  // namespace

LineListForm::LineListForm(TFonForm& main, const QString& componentName, const QString& picture,
                           QWidget* parent)
    : WorkbenchForm(main, componentName, picture, parent) {}

void LineListForm::createLineList(const char* listName, const char* buttonName,
                                  const char* historyFile, const char* historyName,
                                  const char* item) {
  // The widgets are created in focus order, since Qt's default tab chain follows creation order.
  m_list = new LineList(this);
  m_list->setObjectName(QString::fromLatin1(listName));
  m_list->historyButton()->setObjectName(QString::fromLatin1(buttonName));
  m_history = new HistoryDropDown(QString::fromLatin1(historyFile), this);
  m_history->setObjectName(QString::fromLatin1(historyName));
  m_list->setHistory(m_history);
  addHistory(m_history);

  // Ok must exist before the editor is given it as its Ok button.
  createEnterButton();
  m_list->editor()->setOkButton(m_enterButton);
  m_insertButton = new QPushButton(this);
  m_insertButton->setObjectName(QStringLiteral("InsertButton"));
  m_deleteButton = new QPushButton(this);
  m_deleteButton->setObjectName(QStringLiteral("DeleteButton"));
  m_upButton = new QToolButton(this);
  m_upButton->setObjectName(QStringLiteral("UpButton"));
  m_upButton->setArrowType(Qt::UpArrow);
  m_downButton = new QToolButton(this);
  m_downButton->setObjectName(QStringLiteral("DownButton"));
  m_downButton->setArrowType(Qt::DownArrow);
  m_autoCheckBox = new QCheckBox(this);
  m_autoCheckBox->setObjectName(QStringLiteral("AutoCheckBox"));

  ConnectLineListButtons(m_list, m_upButton, m_downButton, m_insertButton, m_deleteButton,
                         m_autoCheckBox);
  // rowEdited and recount are pure virtual, so every concrete subclass supplies both.
  connect(m_list, &LineList::edited, this, [this] { rowEdited(); });
  connect(m_list, &LineList::linesChanged, this, [this] { recount(); });
  // Rows must not move while the work reads them, so the row commands rest too.
  addBusyInputs({m_list, m_autoCheckBox, m_upButton, m_downButton, m_insertButton, m_deleteButton},
                {QString::fromLatin1(item)});
  setIdleFocus(m_list);
}

QVBoxLayout* LineListForm::createRowCommandsLayout() {
  auto* moves = new QHBoxLayout;
  moves->addWidget(m_upButton);
  moves->addWidget(m_downButton);
  auto* commands = new QVBoxLayout;
  commands->addWidget(m_enterButton);
  commands->addSpacing(8);
  commands->addWidget(m_insertButton);
  commands->addWidget(m_deleteButton);
  commands->addLayout(moves);
  return commands;
}

void LineListForm::retranslateRowCommands(const QString& insertHint, const QString& deleteHint,
                                          const QString& upHint, const QString& downHint) {
  // Insert and Delete show the same word as text and tooltip; the status tip carries the caller's
  // longer hint.
  m_insertButton->setText(Tr(QT_TRANSLATE_NOOP("LineListForm", "Вставити")));
  m_insertButton->setToolTip(Tr(QT_TRANSLATE_NOOP("LineListForm", "Вставити")));
  m_insertButton->setStatusTip(insertHint);
  m_deleteButton->setText(Tr(QT_TRANSLATE_NOOP("LineListForm", "Вилучити")));
  m_deleteButton->setToolTip(Tr(QT_TRANSLATE_NOOP("LineListForm", "Вилучити")));
  m_deleteButton->setStatusTip(deleteHint);
  m_upButton->setToolTip(upHint);
  m_downButton->setToolTip(downHint);
  m_autoCheckBox->setText(
      Tr(QT_TRANSLATE_NOOP("LineListForm", "Автоматично вилучати порожні рядки")));
}

void LineListForm::inputPanelEdited() {
  // Makes the same calls an edit followed by a change of lines would, rowEdited first.
  rowEdited();
  recount();
}

void LineListForm::closeHistories() {
  // Only the list's own history drop-down is closed.
  m_list->closeHistory();
}

}  // namespace truvex
