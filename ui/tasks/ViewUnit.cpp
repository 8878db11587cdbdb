/*
 * Lays out a DataViewPlan in one fixed vertical column of widgets: heading labels, up to five task
 * lines, the data name, a formula edit, a truth table or a list, and a second name and formula.
 * The constructor builds the column once. Each showPlan hides everything, shows only the parts the
 * plan fills, resizes the four spacers, then has fitHeight fit the window, or its MDI frame, to
 * the content. ShowDataView opens or reuses the "ViewForm" subwindow. On first opening it sets the
 * width and centres the window, and it always shows the plan PlanDataView makes for the chosen
 * cell.
 */
#include "ui/tasks/ViewUnit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/common/history_list.h"
#include "ui/common/line_list.h"
#include "ui/common/logic_codec.h"
#include "ui/common/pictures.h"
#include "ui/common/truth_table_grid.h"
#include "ui/shell/FonUnit.h"
#include "ui/tasks/task_texts.h"

namespace truvex {
namespace {

// A text of this window in the current language (dictionary context "TViewForm").
QString Tr(const char* source) {
  return QCoreApplication::translate("TViewForm", source);
}

constexpr int kMargin = 8;
// With the layout margin of 8 added, the task lines start 77 px from the window's left edge (8 +
// 69).
constexpr int kTaskIndent = 77 - kMargin;  // the task lines stand under the task text
// The list is always as tall as four rows plus its horizontal scroll bar and frame, however many
// lines it holds.
constexpr int kListRows = 4;
// Used both for the constructor's size and for the frame width ShowDataView sets on first opening.
constexpr int kInitialWidth = 454;

QLabel* MakeLabel(QWidget* parent, const char* name, bool bold = false) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setReadOnly(true);
  edit->setFont(LogicFont(15));
  return edit;
}

// Plan texts are UTF-8, which QString::fromStdString decodes.
QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

TViewForm::TViewForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ViewForm"));
  setWindowIcon(PictureIcon(QStringLiteral("TABLE")));
  m_stLabel1 = MakeLabel(this, "StLabel1", true);
  // The bold captions stay on one line so the wrapped text beside them takes the remaining width.
  m_stLabel1->setWordWrap(false);
  m_tipLabel = MakeLabel(this, "TipLabel");
  for (int k = 0; k < 5; ++k) {
    // Created without a name, then named Tip1Label to Tip5Label.
    m_tipLines[k] = MakeLabel(this, "");
    m_tipLines[k]->setObjectName(QStringLiteral("Tip%1Label").arg(k + 1));
  }
  m_stLabel2 = MakeLabel(this, "StLabel2", true);
  m_stLabel2->setWordWrap(false);
  m_dani2Label = MakeLabel(this, "Dani2Label");
  m_edit1 = MakeEdit(this, "Edit1");
  m_table = new TruthTableGrid(this);
  m_table->setObjectName(QStringLiteral("Table"));
  m_list = new LineList(this);
  m_list->setObjectName(QStringLiteral("List"));
  m_list->setReadOnlyList(true);
  m_list->setFont(LogicFont(15));
  m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_formula2Label = MakeLabel(this, "Formula2Label");
  m_edit2 = MakeEdit(this, "Edit2");

  m_layout = new QVBoxLayout(this);
  m_layout->setContentsMargins(kMargin, kMargin, kMargin, 10);
  m_layout->setSpacing(0);
  auto* taskRow = new QHBoxLayout;
  taskRow->setSpacing(6);
  // Top alignment keeps the caption level with the first line of a heading that wraps.
  taskRow->addWidget(m_stLabel1, 0, Qt::AlignTop);
  taskRow->addWidget(m_tipLabel, 1);
  m_layout->addLayout(taskRow);
  for (QLabel* line : m_tipLines) {
    auto* row = new QHBoxLayout;
    row->addSpacing(kTaskIndent);
    row->addWidget(line, 1);
    m_layout->addLayout(row);
  }
  // Each spacer is kept in m_gaps so showPlan can change its height. In order they stand before
  // the data row, the first body, the second name and the second formula.
  const auto gap = [this](int index) {
    m_gaps[index] = new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_layout->addSpacerItem(m_gaps[index]);
  };
  gap(0);
  auto* dataRow = new QHBoxLayout;
  dataRow->setSpacing(6);
  dataRow->addWidget(m_stLabel2);
  dataRow->addWidget(m_dani2Label, 1);
  m_layout->addLayout(dataRow);
  gap(1);
  m_layout->addWidget(m_edit1);
  // Left alignment keeps the table at the size fitSize gives it instead of stretching it.
  m_layout->addWidget(m_table, 0, Qt::AlignLeft);
  m_layout->addWidget(m_list);
  gap(2);
  m_layout->addWidget(m_formula2Label);
  gap(3);
  m_layout->addWidget(m_edit2);
  // The stretch takes up any extra height below the content.
  m_layout->addStretch(1);

  retranslateUi();
  // Needs the layout and the m_gaps spacers built above. An empty plan shows only the captions.
  showPlan(DataViewPlan{});
  // Later plans fit their height against this width, because wrapped labels depend on it.
  resize(kInitialWidth, 292);
}

void TViewForm::retranslateUi() {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("TViewForm", "Детальний перегляд даних")));
  m_stLabel1->setText(Tr(QT_TRANSLATE_NOOP("TViewForm", "Завдання:")));
  m_stLabel2->setText(Tr(QT_TRANSLATE_NOOP("TViewForm", "Дані :")));
}

void TViewForm::showPlan(const DataViewPlan& plan) {
  // Hiding everything first keeps no widget from a previous plan on screen.
  for (QWidget* shown :
       std::initializer_list<QWidget*>{m_edit1, m_table, m_list, m_formula2Label, m_edit2})
    shown->hide();
  for (QLabel* line : m_tipLines) line->hide();

  m_tipLabel->setText(FromUtf8(plan.heading));
  // Only the first five task lines are shown; any further ones are dropped.
  for (size_t k = 0; k < plan.taskLines.size() && k < 5; ++k) {
    m_tipLines[k]->setText(FromUtf8(plan.taskLines[k]));
    m_tipLines[k]->show();
  }
  m_dani2Label->setText(FromUtf8(plan.dataName));
  m_gaps[0]->changeSize(0, plan.gapBeforeData, QSizePolicy::Minimum, QSizePolicy::Fixed);
  m_gaps[1]->changeSize(0, plan.gapBeforeFirst, QSizePolicy::Minimum, QSizePolicy::Fixed);
  // Without a second name both trailing gaps collapse to 0, so no empty space is left below the
  // body.
  m_gaps[2]->changeSize(0, plan.secondName.empty() ? 0 : plan.gapBeforeSecondName,
                        QSizePolicy::Minimum, QSizePolicy::Fixed);
  m_gaps[3]->changeSize(0, plan.secondName.empty() ? 0 : plan.gapBeforeSecond, QSizePolicy::Minimum,
                        QSizePolicy::Fixed);

  switch (plan.body) {
    case DataViewPlan::Body::Nothing:
      break;
    case DataViewPlan::Body::Formula:
      m_edit1->setText(ToDisplay(plan.firstFormula.value_or(std::string())));
      // The cursor goes to 0 so a long formula shows from its start.
      m_edit1->setCursorPosition(0);
      m_edit1->show();
      break;
    case DataViewPlan::Body::TruthTable: {
      std::string error;
      // On failure the table stays hidden and the error is appended to the data name, as "name:
      // error".
      if (m_table->showText(plan.tableText, &error)) {
        // The table fits the inner width but never less than 120 px. At a width of 454 it gets 454
        // − 16 = 438.
        m_table->fitSize(std::max(120, width() - 2 * kMargin));
        m_table->show();
      } else {
        m_dani2Label->setText(m_dani2Label->text() + QStringLiteral(": ") +
                              QString::fromStdString(error));
      }
      break;
    }
    case DataViewPlan::Body::List: {
      m_list->setLines(plan.listLines);
      m_list->setCurrentCell(-1, -1);  // nothing is chosen in a view
      // The wide column makes long lines scroll sideways instead of being cut off.
      m_list->setColumnWidth(0, 1024);
      // For example, with 20 px rows the height is 80 plus the scroll bar's height plus both frame
      // borders.
      m_list->setFixedHeight(kListRows * m_list->verticalHeader()->defaultSectionSize() +
                             m_list->horizontalScrollBar()->sizeHint().height() +
                             2 * m_list->frameWidth());
      m_list->show();
      break;
    }
  }
  if (!plan.secondName.empty()) {
    m_formula2Label->setText(FromUtf8(plan.secondName));
    m_formula2Label->show();
    // The second name can show without a second formula.
    if (plan.secondFormula) {
      m_edit2->setText(ToDisplay(*plan.secondFormula));
      m_edit2->setCursorPosition(0);
      m_edit2->show();
    }
  }
  fitHeight();
}

void TViewForm::fitHeight() {
  // Invalidating and then activating makes the size hints reflect the widgets just shown or hidden
  // and the changed spacers.
  m_layout->invalidate();
  m_layout->activate();
  // Wrapped labels make the height depend on the width.
  const int wanted = m_layout->hasHeightForWidth() ? m_layout->totalHeightForWidth(width())
                                                   : m_layout->totalSizeHint().height();
  // Inside an MDI subwindow the frame is resized, keeping its own extra height for the title bar
  // and borders, so the view itself gets exactly `wanted`.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->resize(frame->width(), wanted + frame->height() - height());
  else
    resize(width(), wanted);
}

void TViewForm::changeEvent(QEvent* event) {
  // Only the captions are redone here. The texts from the plan stay as they were shown.
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  QWidget::changeEvent(event);
}

void ShowDataView(TFonForm& main, const TaskTable& table, int row, int column) {
  // Checked before openWindow so the first opening can be told apart from reusing an open view.
  const bool existed = main.children().Exists(QStringLiteral("ViewForm"));
  QMdiSubWindow* window = main.openWindow(QStringLiteral("ViewForm"));
  auto* view = window ? qobject_cast<TViewForm*>(window->widget()) : nullptr;
  if (!view) return;
  // The frame's own border width is added, so the view inside is kInitialWidth wide.
  if (!existed) window->resize(kInitialWidth + window->width() - view->width(), window->height());
  // The plan is shown before centring, so centring uses the height fitHeight just set.
  view->showPlan(PlanDataView(table, row, column, TasksTranslate()));
  if (!existed) {
    // Centred in the client area the first time.
    const QRect client = main.mdiArea()->viewport()->rect();
    // Clamped at 0: a window larger than the client area starts at its top-left corner. With a
    // client 800 wide and a window 470 wide, x is 165.
    window->move(std::max(0, (client.width() - window->width()) / 2),
                 std::max(0, (client.height() - window->height()) / 2));
  }
  main.mdiArea()->setActiveSubWindow(window);
}

}  // namespace truvex
