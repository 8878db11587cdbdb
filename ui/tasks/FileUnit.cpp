/*
 * Implements the task table child window: a grid showing a TaskTable through TaskGridModel, a
 * column of side buttons, a file-kind radio group, a double-click-meaning radio group and a
 * three-panel status line. Every edit goes into m_table and then through refresh, which reloads
 * the model, restores the current cell, recomputes column widths, status and buttons, and pushes
 * the changed state to the shell's ChildWindows. The shell's changedStateChanged signal flows back
 * into the table. Load, view and task-settings handlers are installed from outside and chosen by
 * the double-click group. While a "TestForm" child is open, double clicks go to the test picker
 * and row dragging is off. Event filters keep the window at the bottom of the MDI area and handle
 * keys, drags, hints and double clicks in the grid.
 */
#include "ui/tasks/FileUnit.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "tasks/task_file.h"
#include "ui/common/ErrorUnit.h"
#include "ui/common/pictures.h"
#include "ui/shell/FonUnit.h"
#include "ui/tasks/WarnUnit.h"
#include "ui/tasks/task_grid_model.h"
#include "ui/tasks/task_texts.h"

namespace truvex {
namespace {

const char* const kContext = "TFileForm";
QString Tr(const char* source) {
  return QCoreApplication::translate(kContext, source);
}

// Used both as the first size of the window and as the fallback height in keepAtBottom when the
// sub-window is shorter than half of this, i.e. below 125.
constexpr int kInitialHeight = 250;   // five data rows under the two-line headers
constexpr int kTaskColumnWidth = 60;  // at least

}  // namespace

TFileForm::TFileForm(TFonForm& main, QWidget* parent) : QWidget(parent), m_main(main) {
  setObjectName(QStringLiteral("FileForm"));
  setWindowIcon(PictureIcon(QStringLiteral("TABLE")));
  m_caption = QString::fromStdString(DefaultTaskFileName(FileKind::Ordinary));
  createWidgets();
  retranslateUi();
  // aboutToSwitch arrives before the translators change, so relabelDescriptions still knows both
  // the old and the new words.
  connect(&m_main.language(), &LanguageSwitch::aboutToSwitch, this,
          &TFileForm::relabelDescriptions);
  // Only a real difference is copied into the table, so a state the table already has is not set
  // again.
  connect(&m_main.children(), &ChildWindows::changedStateChanged, this, [this](bool changed) {
    // The shell's prompt may clear the state ("Ні"); the table follows it.
    if (m_table.IsChanged() != changed) m_table.SetChanged(changed);
  });
  // Resizes of the MDI area's viewport reach eventFilter, which re-docks this window along the
  // bottom edge.
  m_main.mdiArea()->viewport()->installEventFilter(this);
  // The first refresh also reports the new table's changed state to the shell.
  refresh();
}

TFileForm::~TFileForm() = default;

void TFileForm::createWidgets() {
  // The model is built over m_table. replaceTable assigns into that same member, and refresh then
  // reloads the model.
  m_model = new TaskGridModel(m_table, this);
  m_grid = new QTableView(this);
  m_grid->setObjectName(QStringLiteral("TaskGrid"));
  m_grid->setModel(m_model);
  m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
  m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Cells are never edited in place; marks change only through toggleCurrentTask and the installed
  // handlers.
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
  m_grid->verticalHeader()->setDefaultSectionSize(19);
  m_grid->verticalHeader()->setMinimumSectionSize(19);
  m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_grid->horizontalHeader()->setDefaultAlignment(
      Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
  // Together with word wrap, a 44-pixel minimum leaves room for the two-line column titles.
  m_grid->horizontalHeader()->setMinimumHeight(44);
  m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QFont headerFont = m_grid->horizontalHeader()->font();
  headerFont.setPointSize(8);
  m_grid->horizontalHeader()->setFont(headerFont);
  m_grid->setWordWrap(false);
  // There is no horizontal scrolling because applyColumnWidths fits every visible column into the
  // viewport width.
  m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The grid's filter receives key presses. Its viewport's filter receives mouse events, and mouse
  // tracking makes moves arrive with no button held, which feeds the column hint in panel 0.
  m_grid->installEventFilter(this);
  m_grid->viewport()->installEventFilter(this);
  m_grid->viewport()->setMouseTracking(true);
  connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { updateButtons(); });
  connect(m_grid, &QTableView::customContextMenuRequested, this, [this](const QPoint& point) {
    const QModelIndex cell = m_grid->indexAt(point);
    // The menu only opens on a task cell of a data row while no test runs. Its single item is
    // relabelled from the cell's mark, so it adds an empty cell and removes a marked one.
    if (!cell.isValid() || !m_model->isDataRow(cell.row()) || testRunning() || cell.column() == 0)
      return;
    m_grid->setCurrentIndex(cell);
    QAction* item = m_popup->actions().front();
    item->setText(m_table.Mark(cell.row(), cell.column())
                      ? Tr(QT_TRANSLATE_NOOP("TFileForm", "Вилучити завдання"))
                      : Tr(QT_TRANSLATE_NOOP("TFileForm", "Додати завдання")));
    m_popup->popup(m_grid->viewport()->mapToGlobal(point));
  });
  m_popup = new QMenu(this);
  m_popup->setObjectName(QStringLiteral("TaskPopup"));
  // The popup has exactly one item; retranslateUi and the context-menu handler both reach it as
  // actions().front().
  m_popup->addAction(QString(), this, &TFileForm::toggleCurrentTask)
      ->setObjectName(QStringLiteral("AddDeleteItem"));

  auto makeButton = [this](const char* name) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
  };
  m_addDeleteButton = makeButton("AddDeleteButton");
  connect(m_addDeleteButton, &QToolButton::clicked, this, &TFileForm::toggleCurrentTask);
  m_widthButton = makeButton("ColWidthSpBtn");
  m_widthButton->setCheckable(true);
  m_widthButton->setIcon(PictureIcon(QStringLiteral("TABLE")));
  m_widthButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
  connect(m_widthButton, &QToolButton::toggled, this, [this] { applyColumnWidths(); });
  m_allButton = makeButton("AllBtn");
  m_oneButton = makeButton("OneBtn");
  // Runs the same path as a double click on the current cell.
  connect(m_oneButton, &QToolButton::clicked, this, [this] {
    const QModelIndex cell = m_grid->currentIndex();
    if (cell.isValid()) doubleClickCell(cell.row(), cell.column());
  });
  connect(m_allButton, &QToolButton::clicked, this, [this] {
    // Every task of the row: the description is clicked, then the column comes back.
    const QModelIndex cell = m_grid->currentIndex();
    if (!cell.isValid()) return;
    // Column 0 stands for the whole row. After the handler runs, the original column is reselected
    // only if the row still exists; e.g. from row 3, column 2 it selects (3,0), runs the handler
    // for (3,0), then selects (3,2).
    selectCell(cell.row(), 0);
    doubleClickCell(cell.row(), 0);
    if (cell.row() < m_model->rowCount()) selectCell(cell.row(), cell.column());
  });

  m_globalButton = makeButton("GlobalButton");
  // These two buttons mirror the main window's actions, taking their text and enabled state from
  // them.
  m_globalButton->setDefaultAction(m_main.action(QStringLiteral("GlobalToolsMenu")));
  m_detailButton = makeButton("DetalButton");
  m_detailButton->setDefaultAction(m_main.action(QStringLiteral("DetalToolsMenu")));
  for (QToolButton* button : {m_globalButton, m_detailButton})
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);

  m_kindGroup = new QGroupBox(this);
  m_kindGroup->setObjectName(QStringLiteral("TipRadioGroup"));
  m_kindButtons = new QButtonGroup(this);
  auto* kindLayout = new QHBoxLayout(m_kindGroup);
  kindLayout->setContentsMargins(6, 2, 6, 2);
  for (int i = 0; i < 2; ++i) {
    m_kindItems[i] = new QRadioButton(m_kindGroup);
    m_kindItems[i]->setObjectName(QStringLiteral("TipItem%1").arg(i));
    // Button ids 0 and 1 are what onFileKindClicked receives; 1 means a control file.
    m_kindButtons->addButton(m_kindItems[i], i);
    kindLayout->addWidget(m_kindItems[i]);
  }
  m_kindItems[0]->setChecked(true);
  connect(m_kindButtons, &QButtonGroup::idClicked, this, &TFileForm::onFileKindClicked);

  m_doubleClickGroup = new QGroupBox(this);
  m_doubleClickGroup->setObjectName(QStringLiteral("DblGroupBox"));
  auto* doubleClickLayout = new QHBoxLayout(m_doubleClickGroup);
  doubleClickLayout->setContentsMargins(6, 2, 6, 2);
  // These radio buttons share no QButtonGroup; they are exclusive only because they are siblings
  // in one group box.
  for (int i = 0; i < 3; ++i) {
    m_doubleClickItems[i] = new QRadioButton(m_doubleClickGroup);
    m_doubleClickItems[i]->setObjectName(QStringLiteral("Item%1").arg(i + 1));
    doubleClickLayout->addWidget(m_doubleClickItems[i]);
  }
  m_doubleClickItems[0]->setChecked(true);
  // The task-settings choice is only enabled for control files; showFileKind switches it.
  m_doubleClickItems[2]->setEnabled(false);
  for (QRadioButton* item : m_doubleClickItems)
    connect(item, &QRadioButton::toggled, this, [this] { updateButtons(); });

  auto* status = new QWidget(this);
  status->setObjectName(QStringLiteral("FileStatusBar"));
  auto* statusLayout = new QHBoxLayout(status);
  statusLayout->setContentsMargins(2, 0, 2, 0);
  // Panel 0 stretches and shows the hint for the column under the mouse. Panel 1 shows the data
  // count and panel 2 the task count.
  const int widths[3] = {300, 170, 150};
  for (int i = 0; i < 3; ++i) {
    m_panels[i] = new QLabel(status);
    m_panels[i]->setObjectName(QStringLiteral("FilePanel%1").arg(i));
    m_panels[i]->setFrameShape(QFrame::StyledPanel);
    m_panels[i]->setMinimumWidth(widths[i]);
    statusLayout->addWidget(m_panels[i], i == 0 ? 1 : 0);
  }

  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(2);
  for (QToolButton* button :
       {m_addDeleteButton, m_widthButton, m_oneButton, m_allButton, m_globalButton, m_detailButton})
    buttons->addWidget(button);
  buttons->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(m_grid, 1);
  top->addLayout(buttons);
  auto* groups = new QHBoxLayout;
  groups->addWidget(m_kindGroup);
  groups->addWidget(m_doubleClickGroup, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 0);
  layout->setSpacing(2);
  layout->addLayout(top, 1);
  layout->addLayout(groups);
  layout->addWidget(status);
  resize(900, kInitialHeight);
}

void TFileForm::retranslateUi() {
  setWindowTitle(m_caption);
  m_kindGroup->setTitle(Tr(QT_TRANSLATE_NOOP("TFileForm", "Створювати")));
  m_kindItems[0]->setText(Tr(QT_TRANSLATE_NOOP("TFileForm", "звичайний файл набору завдань")));
  m_kindItems[1]->setText(Tr(QT_TRANSLATE_NOOP("TFileForm", "файл контрольних завдань")));
  m_doubleClickGroup->setTitle(Tr(QT_TRANSLATE_NOOP(
      "TFileForm", "Використовувати подвійне натискання лівої кнопки миші для : ")));
  m_doubleClickItems[0]->setText(
      Tr(QT_TRANSLATE_NOOP("TFileForm", "завантаження данних для розв'язування завдань(ня)")));
  m_doubleClickItems[1]->setText(
      Tr(QT_TRANSLATE_NOOP("TFileForm", "детального перегляду даних для завдань(ня)")));
  m_doubleClickItems[2]->setText(Tr(QT_TRANSLATE_NOOP("TFileForm", "настройки завдання")));
  m_allButton->setText(Tr(QT_TRANSLATE_NOOP("TFileForm", "Всі")));
  m_allButton->setToolTip(Tr(QT_TRANSLATE_NOOP("TFileForm", "Всі завдання")));
  m_allButton->setStatusTip(Tr(QT_TRANSLATE_NOOP("TFileForm", "Завантажити всі завдання")));
  m_oneButton->setText(Tr(QT_TRANSLATE_NOOP("TFileForm", "Завантажити")));
  m_oneButton->setToolTip(Tr(QT_TRANSLATE_NOOP("TFileForm", "Завантажити")));
  m_oneButton->setStatusTip(Tr(QT_TRANSLATE_NOOP("TFileForm", "Завантажити поточне завдання")));
  m_widthButton->setToolTip(
      Tr(QT_TRANSLATE_NOOP("TFileForm", "Показувати тільки стовпчики з завданнями")));
  m_widthButton->setStatusTip(m_widthButton->toolTip());
  m_popup->actions().front()->setText(Tr(QT_TRANSLATE_NOOP("TFileForm", "Додати завдання")));
  // Makes the view re-read every column title, 0 through kTaskKinds, in the new language.
  m_model->headerDataChanged(Qt::Horizontal, 0, kTaskKinds);
  applyColumnWidths();  // the titles' longest words differ between the languages
  updateButtons();
  updateStatus();
}

void TFileForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  QWidget::changeEvent(event);
}

void TFileForm::closeEvent(QCloseEvent* event) {
  // The task table lives as long as the main window: closing only puts it aside.
  event->ignore();
  if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget())) window->showMinimized();
}

TFileForm::DoubleClickChoice TFileForm::doubleClickChoice() const {
  if (m_doubleClickItems[1]->isChecked()) return DoubleClickChoice::View;
  if (m_doubleClickItems[2]->isChecked()) return DoubleClickChoice::TaskSettings;
  return DoubleClickChoice::Load;
}

void TFileForm::setLoader(CellHandler handler) {
  m_handlers[0] = std::move(handler);
  updateButtons();
}

void TFileForm::setViewer(CellHandler handler) {
  m_handlers[1] = std::move(handler);
  updateButtons();
}

void TFileForm::setTaskSettingsOpener(CellHandler handler) {
  m_handlers[2] = std::move(handler);
  updateButtons();
}

void TFileForm::setTestPicker(CellHandler handler) {
  m_testPicker = std::move(handler);
}

const TFileForm::CellHandler& TFileForm::chosenHandler() const {
  // The slot is the double-click choice's enum value, so setLoader, setViewer and
  // setTaskSettingsOpener must keep filling slots 0, 1 and 2 in that order.
  return m_handlers[static_cast<int>(doubleClickChoice())];
}

void TFileForm::doubleClickCell(int row, int column) {
  // The sub-window is lowered first, even when the click is then rejected.
  if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget())) window->lower();
  if (!m_model->isDataRow(row) || column < 0 || column > kTaskKinds) return;
  const bool onMark = column > 0 && m_table.Mark(row, column).has_value();
  // Column 0, the description, is accepted; a task column counts only when it holds a mark.
  if (column > 0 && !onMark) return;  // an empty cell
  // During a test, only marked cells reach the picker; description clicks do nothing.
  if (testRunning()) {
    if (m_testPicker && onMark) m_testPicker(row, column);
    return;
  }
  if (doubleClickChoice() == DoubleClickChoice::TaskSettings && !onMark) return;
  // An unset handler converts to false and the click is ignored.
  if (const CellHandler& handler = chosenHandler()) handler(row, column);
}

void TFileForm::setTestLock(bool locked) {
  m_kindGroup->setEnabled(!locked);
  m_doubleClickGroup->setEnabled(!locked);
  // After a test ends, the first cell is selected when data rows exist.
  if (!locked && m_table.DataRowCount() > 0) selectCell(0, 0);
  updateButtons();
}

bool TFileForm::testRunning() const {
  // A test counts as running exactly while a child window named "TestForm" is open.
  return m_main.children().Exists(QStringLiteral("TestForm"));
}

void TFileForm::replaceTable(TaskTable table) {
  m_table = std::move(table);
  showFileKind();
  refresh();
  selectCell(0, 0);
}

void TFileForm::setCaption(const QString& caption) {
  m_caption = caption;
  setWindowTitle(caption);
}

void TFileForm::refresh() {
  const QModelIndex current = m_grid->currentIndex();
  m_model->reload();
  // The row is clamped to the new data count; e.g. a current row 5 after the table shrinks to 3
  // data rows selects row 3.
  if (current.isValid())
    selectCell(std::min(current.row(), m_table.DataRowCount()), current.column());
  applyColumnWidths();
  updateStatus();
  updateButtons();
  // Every refresh pushes the table's changed state to the shell, which drives its prompt and
  // title.
  m_main.children().SetChanged(m_table.IsChanged());
}

void TFileForm::selectCell(int row, int column) {
  m_grid->setCurrentIndex(m_model->index(row, column));
}

void TFileForm::updateStatus() {
  const Translate translate = TasksTranslate();
  m_panels[1]->setText(QString::fromStdString(DataCountText(m_table.DataRowCount(), translate)));
  m_panels[2]->setText(QString::fromStdString(TaskCountText(m_table.CountMarks(), translate)));
}

void TFileForm::updateButtons() {
  const QModelIndex cell = m_grid->currentIndex();
  // Without a current cell, row -1 and column 0 are passed.
  const CellActions actions = CellActionsOf(m_table, cell.isValid() ? cell.row() : -1,
                                            cell.isValid() ? cell.column() : 0, testRunning());
  const bool removes = actions.addDeleteRemoves;
  m_addDeleteButton->setText(removes ? Tr(QT_TRANSLATE_NOOP("TFileForm", "Вилучити"))
                                     : Tr(QT_TRANSLATE_NOOP("TFileForm", "Додати")));
  m_addDeleteButton->setToolTip(removes ? Tr(QT_TRANSLATE_NOOP("TFileForm", "Вилучити завдання"))
                                        : Tr(QT_TRANSLATE_NOOP("TFileForm", "Додати завдання")));
  m_addDeleteButton->setStatusTip(m_addDeleteButton->toolTip());
  m_addDeleteButton->setIcon(
      PictureIcon(removes ? QStringLiteral("Delete") : QStringLiteral("ADD")));
  m_addDeleteButton->setEnabled(actions.addDeleteEnabled);
  // The settings windows and the loader come later; their items wait for them.
  m_main.action(QStringLiteral("GlobalToolsMenu"))
      ->setEnabled(actions.globalSettingsEnabled &&
                   m_main.hasWindow(QStringLiteral("GlobalToolsForm")));
  m_main.action(QStringLiteral("DetalToolsMenu"))
      ->setEnabled(actions.taskSettingsEnabled &&
                   m_main.hasWindow(QStringLiteral("DetalToolsForm")));
  // One and All also need a handler for the current double-click choice.
  const bool handled = bool(chosenHandler());
  m_oneButton->setEnabled(actions.loadOneEnabled && handled);
  m_allButton->setEnabled(actions.loadAllEnabled && handled);
}

void TFileForm::applyColumnWidths() {
  const int client = m_grid->viewport()->width();
  // Wide enough for the longest word of any title, in the current language.
  const QFontMetrics metrics(m_grid->horizontalHeader()->font());
  // A task column is at least 60 pixels, widened to the longest title word plus 12 pixels of
  // margin.
  int columnWidth = kTaskColumnWidth;
  for (int kind = 1; kind <= kTaskKinds; ++kind) {
    for (const QString& word : TaskGridModel::ColumnTitle(kind).split(QLatin1Char(' ')))
      columnWidth = std::max(columnWidth, metrics.horizontalAdvance(word) + 12);
  }
  // The description column is offered the rest of the viewport, but at least 160 pixels.
  const int column0 = std::max(160, client - kTaskKinds * columnWidth);
  const auto widths =
      TaskColumnWidths(client, column0, 1, m_widthButton->isChecked(), UsedTaskColumns(m_table));
  int used = 0;
  for (int kind = 1; kind <= kTaskKinds; ++kind) {
    const int width = widths[static_cast<size_t>(kind - 1)];
    // A zero width from TaskColumnWidths hides that task column.
    m_grid->setColumnHidden(kind, width == 0);
    if (width > 0) m_grid->setColumnWidth(kind, width);
    used += width;
  }
  // Column 0 takes what the task columns leave, at least 120 pixels; e.g. task widths adding up to
  // 700 on a 900-pixel viewport leave it 200, and at 850 it still gets 120.
  m_grid->setColumnWidth(0, std::max(120, client - used));
}

void TFileForm::toggleCurrentTask() {
  const QModelIndex cell = m_grid->currentIndex();
  // Only a task cell of a data row can be toggled.
  if (!cell.isValid() || !m_model->isDataRow(cell.row()) || cell.column() == 0) return;
  ToggleContext context;
  context.testRunning = testRunning();
  context.ask = GuiWarnHook(this);
  context.translate = TasksTranslate();
  // The pointer into globalValues is valid only during this call, because the optional is local.
  const std::optional<ControlSettings> globalValues =
      m_globalValues ? m_globalValues() : std::nullopt;
  if (globalValues) context.openGlobalWindow = &*globalValues;
  const ToggleResult result = m_table.ToggleTask(cell.row(), cell.column(), context);
  // A refused toggle shows formula error 1 and skips refresh and the tasksEdited signal.
  if (result == ToggleResult::NotAccepted) {
    ShowFormulaError(1);
    return;
  }
  refresh();
  // A deleted row moves the selection to the same row number, clamped to the new data count.
  if (result == ToggleResult::RowDeleted)
    selectCell(std::min(cell.row(), m_table.DataRowCount()), cell.column());
  if (result != ToggleResult::Ignored) emit tasksEdited();
}

AddResult TFileForm::addData(const AddRequest& request) {
  AddContext context;
  context.translate = TasksTranslate();
  context.ask = GuiWarnHook(this);
  context.caption = m_caption.toStdString();
  const std::optional<ControlSettings> globalValues =
      m_globalValues ? m_globalValues() : std::nullopt;
  if (globalValues) context.openGlobalWindow = &*globalValues;
  const AddResult result = AddToTaskTable(m_table, request, context);
  refresh();
  // The added row's description cell is selected. tasksEdited is emitted whatever the result.
  if (result.row >= 0) selectCell(result.row, 0);
  emit tasksEdited();
  return result;
}

void TFileForm::onFileKindClicked(int kind) {
  const FileKind wanted = kind == 1 ? FileKind::Control : FileKind::Ordinary;
  if (wanted == m_table.Kind()) return;
  // confirm is handed to SwitchFileKind; when it answers yes, the settings windows close before
  // their settings change.
  const auto confirm = [this] {
    const QString question = QString::fromStdString(ToOrdinaryQuestion(TasksTranslate()));
    const bool yes = QMessageBox::warning(this, QStringLiteral("Truvex"), question,
                                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    // The settings windows go before the settings they show.
    if (yes) closeSettingsWindows();
    return yes;
  };
  // Leaving control mode with no data rows closes the settings windows without asking.
  if (wanted == FileKind::Ordinary && m_table.DataRowCount() == 0) closeSettingsWindows();
  m_table.SwitchFileKind(wanted, KindSwitchOrigin::User, confirm);
  // The radio buttons are reset from the table's actual kind, so a refused switch puts the
  // previous choice back.
  showFileKind();
  setCaption(QString::fromStdString(CaptionForKind(m_caption.toStdString(), m_table.Kind())));
  refresh();
}

void TFileForm::closeSettingsWindows() {
  // Through their menu items, as the user would close them.
  for (const char* item : {"DetalToolsMenu", "GlobalToolsMenu"}) {
    // Unchecking a checked menu item closes its window; items already unchecked are left alone.
    if (QAction* action = m_main.action(QString::fromLatin1(item)); action && action->isChecked())
      action->setChecked(false);
  }
}

void TFileForm::showFileKind() {
  const bool control = m_table.Kind() == FileKind::Control;
  m_kindItems[control ? 1 : 0]->setChecked(true);
  m_doubleClickItems[2]->setEnabled(control);
  // Control files force the task-settings meaning. Leaving control mode while it was chosen falls
  // back to loading.
  if (control)
    m_doubleClickItems[2]->setChecked(true);
  else if (m_doubleClickItems[2]->isChecked())
    m_doubleClickItems[0]->setChecked(true);
}

void TFileForm::relabelDescriptions(UiLanguage from, UiLanguage to) {
  if (from == to) return;
  const Translate fromWords = TasksTranslateFor(from);
  const Translate toWords = TasksTranslateFor(to);
  const bool wasChanged = m_table.IsChanged();
  for (int row = 0; row < m_table.DataRowCount(); ++row) {
    m_table.SetDescription(
        row, RetranslateDescription(m_table.Row(row).description, fromWords, toWords));
  }
  // Only the model is reloaded, not refresh, so the shell's changed state stays as it was.
  m_table.SetChanged(wasChanged);  // a language is no edit of the file
  m_model->reload();
}

bool TFileForm::dragRowTo(int targetRow) {
  // A drag needs a start row from a left press and a different target data row.
  if (m_dragRow < 0 || !m_model->isDataRow(targetRow) || targetRow == m_dragRow) return false;
  // One step at a time, as the mouse passes the rows.
  while (m_dragRow != targetRow) {
    // Rows move one neighbour at a time; e.g. dragging row 2 to 5 does 2→3, 3→4 and 4→5, leaving
    // m_dragRow at 5. A step MoveRow refuses ends the drag with false.
    const int next = m_dragRow + (targetRow > m_dragRow ? 1 : -1);
    if (!m_table.MoveRow(m_dragRow, next, testRunning())) return false;
    m_dragRow = next;
  }
  refresh();
  selectCell(m_dragRow, m_grid->currentIndex().column());
  emit tasksEdited();
  return true;
}

void TFileForm::keepAtBottom() {
  auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
  QMdiArea* area = m_main.mdiArea();
  // Minimized and maximized windows are left where they are.
  if (!window || window->isMinimized() || window->isMaximized()) return;
  const QRect client = area->viewport()->rect();
  // A window made before the main window had its size takes its initial height.
  const int height = window->height() < kInitialHeight / 2 ? kInitialHeight : window->height();
  // The window spans the full width at the bottom of the viewport; y is clamped at 0 when the
  // viewport is shorter than the window.
  window->setGeometry(0, std::max(0, client.height() - height), client.width(), height);
}

bool TFileForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_main.mdiArea()->viewport() && event->type() == QEvent::Resize) {
    keepAtBottom();
  } else if (watched == m_grid && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Space, Return and Enter toggle the current task and are consumed, so the grid never sees
    // them.
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
      toggleCurrentTask();
      return true;
    }
  } else if (watched == m_grid->viewport()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int row = m_grid->rowAt(mouse->position().toPoint().y());
        // Only a left press on a data row arms a drag; any other press disarms it.
        m_dragRow = (mouse->button() == Qt::LeftButton && m_model->isDataRow(row)) ? row : -1;
        break;
      }
      case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint point = mouse->position().toPoint();
        const int column = m_grid->columnAt(point.x());
        m_panels[0]->setText(column >= 0 ? TaskGridModel::ColumnHint(column) : QString());
        // Dragging only moves rows while the left button is held, a drag is armed and no test
        // runs.
        if ((mouse->buttons() & Qt::LeftButton) && m_dragRow >= 0 && !testRunning()) {
          const int row = m_grid->rowAt(point.y());
          if (row != m_dragRow && m_model->isDataRow(row)) {
            m_grid->viewport()->setCursor(Qt::DragMoveCursor);
            dragRowTo(row);
            return true;
          }
        }
        break;
      }
      case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex cell = m_grid->indexAt(mouse->position().toPoint());
        // Other buttons, or a click outside any cell, pass on to the grid.
        if (mouse->button() != Qt::LeftButton || !cell.isValid()) break;
        m_grid->setCurrentIndex(cell);
        doubleClickCell(cell.row(), cell.column());
        return true;
      }
      case QEvent::MouseButtonRelease:
        // Releasing the button ends any drag and restores the cursor.
        m_dragRow = -1;
        m_grid->viewport()->unsetCursor();
        break;
      case QEvent::Leave:
        m_panels[0]->clear();
        break;
      case QEvent::Resize:
        // A viewport resize changes the client width the column layout is computed from.
        applyColumnWidths();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace truvex
