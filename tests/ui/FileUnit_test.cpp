/*
 * Drives the task table window TFileForm inside the main window TFonForm. Tests fill the table
 * with addData requests, toggle marks with keys and buttons, and run the file commands Save, Save
 * as, New and Open, plus command-line and recent-file opening. The fixture replaces the file
 * dialog of TaskFileCommands with a hook that records each request and returns m_nextChoice. Any
 * modal question is answered by an AnswerNextModal callback, which must be registered before the
 * action that raises the modal, because that action blocks until the modal closes.
 */
#include "ui/tasks/FileUnit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "modal_helpers.h"
#include "tasks/add_protocol.h"
#include "ui/common/program_folder.h"
#include "ui/shell/FonUnit.h"
#include "ui/shell/recent_files.h"
#include "ui/shell/startup.h"
#include "ui/tasks/task_file_commands.h"
#include "ui/tasks/task_window.h"

namespace truvex {
namespace {

using testing::AnswerNextModal;

// The main window with its task table window, and file dialogs the test answers.
class TaskWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears the stored recent-file list so that entry 0 in each test is the file that test saved.
    QSettings().remove("Files");
    m_main = std::make_unique<TFonForm>();
    m_main->resize(1100, 700);
    m_main->show();
    m_form = CreateTaskTableWindow(*m_main);
    ASSERT_NE(m_form, nullptr);
    m_commands = m_form->findChild<TaskFileCommands*>("TaskFileCommands");
    ASSERT_NE(m_commands, nullptr);
    // Every file dialog is logged in m_dialogs, and its answer is whatever path m_nextChoice holds
    // at that moment.
    m_commands->setFileDialog([this](QWidget*, const FileDialogRequest& request) {
      m_dialogs.append(request);
      return m_nextChoice;
    });
  }
  void TearDown() override {
    // Clearing both changed flags keeps destruction of the main window from raising a save prompt
    // that nothing would answer.
    m_form->table().SetChanged(false);
    m_main->children().SetChanged(false);
    m_main.reset();
  }

  void addFormula(const std::string& formula, std::initializer_list<int> kinds) {
    AddRequest request;
    request.sender = AddSender::FormulaWindow;
    request.data = {formula};
    // Kinds are numbered from 1, but the checked array is indexed from 0.
    for (int kind : kinds) request.checked[static_cast<size_t>(kind - 1)] = true;
    m_form->addData(request);
  }
  void addTable() {
    AddRequest request;
    request.sender = AddSender::TableWindow;
    request.data = {"A|B|F|", "0110"};
    // Index 3 asks for kind 4, the task that a truth table takes here.
    request.checked[3] = true;
    m_form->addData(request);
  }
  void pressOn(int row, int column, Qt::Key key = Qt::Key_Space) {
    // The key acts on the current cell, so the cell is selected first.
    m_form->grid()->setCurrentIndex(m_form->grid()->model()->index(row, column));
    QTest::keyClick(m_form->grid(), key);
  }
  QString panel(int index) {
    return m_form->findChild<QLabel*>(QStringLiteral("FilePanel%1").arg(index))->text();
  }
  QString cell(int row, int column) {
    return m_form->grid()->model()->index(row, column).data().toString();
  }
  QString file(const QString& name) { return ProgramFile(name); }

  std::unique_ptr<TFonForm> m_main;
  TFileForm* m_form = nullptr;
  TaskFileCommands* m_commands = nullptr;
  QString m_nextChoice;
  QList<FileDialogRequest> m_dialogs;
};

TEST_F(TaskWindowTest, StartsEmptyAtTheBottomWithItsStatusLine) {
  EXPECT_TRUE(m_main->children().Exists("FileForm"));
  EXPECT_EQ(m_form->windowTitle(), "Logic.tvf");
  // The grid always ends with one empty row, even when the table holds no data.
  EXPECT_EQ(m_form->grid()->model()->rowCount(), 1);  // the empty last row
  EXPECT_EQ(panel(1), "Кількість даних: 0");
  EXPECT_EQ(panel(2), "Кількість завдань: 0");
  EXPECT_TRUE(m_main->action("FileNew")->isEnabled());
  EXPECT_TRUE(m_main->action("FileOpen")->isEnabled());
  // Save is offered only once something has changed.
  EXPECT_FALSE(m_main->action("FileSave")->isEnabled());
  // Closing only puts it aside.
  m_main->children().Find("FileForm")->close();
  QApplication::processEvents();
  // The sub-window stays registered after close, so the same form comes back later.
  EXPECT_TRUE(m_main->children().Exists("FileForm"));
}

TEST_F(TaskWindowTest, SpaceTogglesTasksTheRowAccepts) {
  addFormula(
      "A\xD2"
      "B",
      {1});
  EXPECT_EQ(cell(0, 0), QStringLiteral("A∧B"));
  EXPECT_EQ(cell(0, 1), QStringLiteral("✔"));
  EXPECT_TRUE(m_main->action("FileSave")->isEnabled());
  // Space on an empty task cell of a row that accepts the kind adds a mark.
  pressOn(0, 2);
  EXPECT_EQ(cell(0, 2), QStringLiteral("✔"));
  EXPECT_EQ(panel(2), "Кількість завдань: 2");
  EXPECT_EQ(m_form->findChild<QToolButton*>("AddDeleteButton")->text(), "Вилучити");
  // Return toggles the mark just as Space does, here removing it.
  pressOn(0, 2, Qt::Key_Return);
  EXPECT_TRUE(cell(0, 2).isEmpty());
  EXPECT_EQ(m_form->findChild<QToolButton*>("AddDeleteButton")->text(), "Додати");

  // A truth table does not take the equivalence task: error 1, nothing marked.
  addTable();
  QString caption;
  // Registered before pressOn, since the error dialog blocks the key press until it is answered.
  AnswerNextModal([&](QWidget* modal) {
    caption = modal->windowTitle();
    modal->findChild<QPushButton*>("OkErrorButton")->click();
  });
  pressOn(1, 6);
  EXPECT_EQ(caption, "Помилка 1");
  EXPECT_TRUE(cell(1, 6).isEmpty());
  // Kind 5 is accepted by the truth-table row, unlike kind 6.
  pressOn(1, 5);
  EXPECT_EQ(cell(1, 5), QStringLiteral("✔"));
}

TEST_F(TaskWindowTest, RemovingTheOnlyTaskAsksBeforeDeletingTheData) {
  addFormula("A", {1});
  addFormula("B", {1});
  QString message;
  // Removing the last task of a row would leave the row with none, so the window asks first.
  // Cancel keeps both rows.
  AnswerNextModal([&](QWidget* modal) {
    message = modal->findChild<QLabel*>("WarnLabel")->text();
    EXPECT_FALSE(modal->findChild<QPushButton*>("ReplaceButton")->isVisibleTo(modal));
    modal->findChild<QPushButton*>("CancelButton")->click();
  });
  pressOn(0, 1);
  EXPECT_TRUE(message.startsWith("Якщо вилучити дане завдання"));
  EXPECT_EQ(m_form->table().DataRowCount(), 2);
  // In this dialog AddButton agrees to the removal: row 0 goes and "B" moves up.
  AnswerNextModal([](QWidget* modal) { modal->findChild<QPushButton*>("AddButton")->click(); });
  pressOn(0, 1);
  ASSERT_EQ(m_form->table().DataRowCount(), 1);
  EXPECT_EQ(cell(0, 0), "B");
  EXPECT_EQ(panel(1), "Кількість даних: 1");
}

TEST_F(TaskWindowTest, TheAddOrReplaceDialogSettlesAClash) {
  struct Case {
    const char* button;
    std::vector<bool> marks;  // kinds 1, 2, 3 afterwards
  };
  const Case cases[] = {
      {"AddButton", {true, true, false}},
      {"ReplaceButton", {false, true, false}},
      {"CancelButton", {true, false, false}},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty table, so the second add always clashes with the single row
    // "X".
    m_form->replaceTable(TaskTable());
    addFormula("X", {1});
    QString title;
    AnswerNextModal([&](QWidget* modal) {
      title = modal->windowTitle();
      modal->findChild<QPushButton*>(c.button)->click();
    });
    addFormula("X", {2});  // wants ДКНФ, not the truth table: mode 0
    EXPECT_EQ(title, "Попередження") << c.button;
    for (int kind = 1; kind <= 3; ++kind)
      EXPECT_EQ(m_form->table().Mark(0, kind).has_value(), c.marks[kind - 1]) << c.button << kind;
    EXPECT_EQ(m_form->table().DataRowCount(), 1);
  }
}

TEST_F(TaskWindowTest, SaveNewAndOpenRoundTripThroughTheDialogs) {
  addFormula(
      "A\xD4"
      "B",
      {1, 3});
  addTable();
  const QString path = file("round.tvf");
  QFile::remove(path);
  m_nextChoice = path;
  // Save as always asks for a path; the hook answers with path.
  m_main->action("FileSave_as")->trigger();
  ASSERT_EQ(m_dialogs.size(), 1);
  EXPECT_TRUE(m_dialogs[0].save);
  EXPECT_EQ(m_dialogs[0].title, "Зберігання файлу");
  EXPECT_TRUE(m_dialogs[0].filters.startsWith("Файли Truvex (*.tvf)"));
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(m_form->windowTitle(), path);
  // A successful save clears the changed flag, so Save is disabled.
  EXPECT_FALSE(m_main->action("FileSave")->isEnabled());
  EXPECT_EQ(m_main->recentFiles().entries().value(0), path);
  const TaskTable saved = m_form->table();

  // New empties the table and restores the default title.
  m_main->action("FileNew")->trigger();
  EXPECT_EQ(m_form->table().DataRowCount(), 0);
  EXPECT_EQ(m_form->windowTitle(), "Logic.tvf");

  // The hook still returns path, so Open reloads the file just saved.
  m_main->action("FileOpen")->trigger();
  ASSERT_EQ(m_dialogs.size(), 2);
  EXPECT_FALSE(m_dialogs[1].save);
  EXPECT_EQ(m_dialogs[1].title, "Відкриття файлу");
  EXPECT_EQ(m_form->table().Rows(), saved.Rows());
  EXPECT_EQ(m_form->windowTitle(), path);
  EXPECT_EQ(panel(1), "Кількість даних: 2");
  QFile::remove(path);
}

TEST_F(TaskWindowTest, SavingANeverSavedFileAsksBeforeReplacingOne) {
  addFormula("A", {1});
  const QString target = file("Logic.tvf");
  QFile::remove(target);
  // A file never saved goes straight to the program folder under its default name.
  m_main->action("FileSave")->trigger();  // no dialog for a file never saved
  EXPECT_TRUE(m_dialogs.isEmpty());
  EXPECT_TRUE(QFile::exists(target));
  EXPECT_EQ(m_form->windowTitle(), target);
  EXPECT_EQ(m_main->recentFiles().entries().value(0), target);  // the full name, to open later
  // Saving again over the file asks; "No" keeps the changes unsaved.
  pressOn(0, 2);
  QString question;
  AnswerNextModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    question = box->text();
    // No cancels the save, so the table stays unsaved.
    box->button(QMessageBox::No)->click();
  });
  m_main->action("FileSave")->trigger();
  EXPECT_TRUE(question.contains("Файл вже існує"));
  EXPECT_TRUE(m_main->action("FileSave")->isEnabled());
  QFile::remove(target);
}

TEST_F(TaskWindowTest, AFileThatCannotBeReadLeavesTheTableAsItWas) {
  addFormula("A", {1});
  const QString broken = file("broken.tvf");
  QFile out(broken);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  // The third line cannot be read as a number, so reading the file fails.
  out.write("1\r\nA\r\nnot a number\r\n");
  out.close();
  m_form->table().SetChanged(false);
  // The flag is cleared and the view refreshed so that Open raises no save prompt before the
  // dialog.
  m_form->refresh();
  QString message;
  AnswerNextModal([&](QWidget* modal) {
    message = qobject_cast<QMessageBox*>(modal)->text();
    qobject_cast<QMessageBox*>(modal)->accept();
  });
  m_nextChoice = broken;
  // The dialog hook supplies broken as the chosen file, and the failed read leaves the title and
  // rows as they were.
  EXPECT_FALSE(m_commands->open(QString()));
  EXPECT_EQ(message, "Неправильний формат файла або пароль");
  EXPECT_EQ(m_form->table().DataRowCount(), 1);
  EXPECT_EQ(m_form->windowTitle(), "Logic.tvf");
  QFile::remove(broken);
}

TEST_F(TaskWindowTest, ClosingWithChangesOffersToSave) {
  addFormula("A", {1});
  // Cancel on the save prompt refuses the close.
  AnswerNextModal([](QWidget* modal) { modal->findChild<QPushButton*>("CancelButton")->click(); });
  EXPECT_FALSE(m_main->close());
  EXPECT_TRUE(m_main->action("FileSave")->isEnabled());
  QString message;
  AnswerNextModal([&](QWidget* modal) {
    message = modal->findChild<QLabel*>("WarnLabel")->text();
    modal->findChild<QPushButton*>("ReplaceButton")->click();  // "Ні"
  });
  // Choosing ReplaceButton here lets the window close without saving.
  EXPECT_TRUE(m_main->close());
  EXPECT_TRUE(message.startsWith("Файл Logic.tvf не записаний на диск!"));
}

TEST_F(TaskWindowTest, AFileParameterOpensIntoTheTable) {
  addFormula(
      "A\xD3"
      "B",
      {1});
  const QString path = file("start.tvf");
  m_nextChoice = path;
  ASSERT_TRUE(m_commands->saveAs());
  m_main->action("FileNew")->trigger();
  // The path is passed as a command-line parameter.
  OpenCommandLineFile(*m_main, {path});
  EXPECT_EQ(m_form->table().DataRowCount(), 1);
  EXPECT_EQ(cell(0, 0), QStringLiteral("A∨B"));
  EXPECT_EQ(m_dialogs.size(), 1);  // only the Save as: the parameter opens without a dialog
  QFile::remove(path);
}

TEST_F(TaskWindowTest, AFileParameterThatCannotBeReadKeepsTheUnsavedEdits) {
  const QString huge = file("huge.tvf");
  QFile out(huge);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("1\r\nA\r\n1\r\n@\r\n");
  ASSERT_TRUE(out.resize(qint64{6} << 30));  // six gigabytes that take no disk
  out.close();
  const QString malformed = file("malformed.tvt");
  out.setFileName(malformed);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("1\r\nA\r\n7\r\n@\r\n");  // a task the data does not take
  out.close();
  addFormula("B", {1, 2});
  for (const QString& path : {huge, malformed}) {
    QString message;
    // Unsaved "B" makes the open ask to save first. The inner callback is registered before the
    // outer one clicks, so it catches the message box that follows the prompt.
    AnswerNextModal([&](QWidget* prompt) {
      // The save prompt: "Ні", then the format message.
      AnswerNextModal([&](QWidget* modal) {
        message = qobject_cast<QMessageBox*>(modal)->text();
        qobject_cast<QMessageBox*>(modal)->accept();
      });
      prompt->findChild<QPushButton*>("ReplaceButton")->click();
    });
    OpenCommandLineFile(*m_main, {path});
    EXPECT_EQ(message, "Неправильний формат файла або пароль") << path.toStdString();
    ASSERT_EQ(m_form->table().DataRowCount(), 1) << path.toStdString();
    EXPECT_EQ(m_form->table().Row(0).description, "B");
    // Both rejected files leave the unsaved edit in place, still marked as changed.
    EXPECT_TRUE(m_form->table().IsChanged()) << path.toStdString();
    EXPECT_TRUE(m_main->action("FileSave")->isEnabled());
    EXPECT_EQ(m_form->windowTitle(), "Logic.tvf");
  }
  QFile::remove(huge);
  QFile::remove(malformed);
}

TEST_F(TaskWindowTest, DataOfMegabytesShowsItsBeginningInTheCellAndTheHint) {
  addFormula("B", {1});
  // A formula of 1 MiB (1,048,576 characters), to test how long data is shown.
  addFormula(std::string(1 << 20, 'A'), {1});
  AddRequest request;
  request.sender = AddSender::TableWindow;
  request.data = {"A|F|", std::string(1 << 20, '1')};
  request.checked[3] = true;
  m_form->addData(request);
  const QAbstractItemModel* model = m_form->grid()->model();
  const QString shown = model->data(model->index(1, 0)).toString();
  // The cell shows the first 1000 characters followed by an ellipsis.
  EXPECT_EQ(shown, QString(1000, 'A') + QChar(0x2026));
  // The hint of the truth-table row starts with its header line, then a newline, then its values,
  // and is capped at 4001 characters.
  const QString hint = model->data(model->index(2, 0), Qt::ToolTipRole).toString();
  EXPECT_TRUE(hint.startsWith(QStringLiteral("A|F|\n111"))) << hint.left(20).toStdString();
  EXPECT_LE(hint.size(), 4001);
  // Short data shows whole.
  EXPECT_EQ(cell(0, 0), QStringLiteral("B"));
}

TEST_F(TaskWindowTest, SwitchingToAControlFileNumbersTheMarksAndBackAsks) {
  addFormula("A", {1, 2});
  addTable();
  // Switching to a control file numbers the marks row by row in kind order, and the title takes
  // the .tvt extension.
  m_form->findChild<QRadioButton*>("TipItem1")->click();
  EXPECT_EQ(m_form->table().Kind(), FileKind::Control);
  EXPECT_EQ(m_form->windowTitle(), "Logic.tvt");
  EXPECT_EQ(cell(0, 1), QStringLiteral("✔-(1)"));
  EXPECT_EQ(cell(0, 2), QStringLiteral("✔-(2)"));
  EXPECT_EQ(cell(1, 4), QStringLiteral("✔-(3)"));
  // A control file starts with Item3 as the double-click choice.
  EXPECT_TRUE(m_form->findChild<QRadioButton*>("Item3")->isChecked());

  AnswerNextModal(
      [](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click(); });
  m_form->findChild<QRadioButton*>("TipItem0")->click();
  EXPECT_EQ(m_form->table().Kind(), FileKind::Control);
  EXPECT_TRUE(m_form->findChild<QRadioButton*>("TipItem1")->isChecked());
  AnswerNextModal(
      [](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); });
  m_form->findChild<QRadioButton*>("TipItem0")->click();
  EXPECT_EQ(m_form->table().Kind(), FileKind::Ordinary);
  EXPECT_EQ(cell(0, 1), QStringLiteral("✔"));
  EXPECT_EQ(m_form->windowTitle(), "Logic.tvf");
  // The ordinary file goes back to Item1 as its double-click choice.
  EXPECT_TRUE(m_form->findChild<QRadioButton*>("Item1")->isChecked());
}

TEST_F(TaskWindowTest, AProtectedControlFileOpensWithItsPasswordOnly) {
  addFormula("A", {1, 2});
  m_form->findChild<QRadioButton*>("TipItem1")->click();
  m_form->table().Control().password = "p\xE0ss";  // "pаss" with a Cyrillic letter
  const QString path = file("sealed.tvt");
  m_nextChoice = path;
  ASSERT_TRUE(m_commands->saveAs());
  QFile sealed(path);
  ASSERT_TRUE(sealed.open(QIODevice::ReadOnly));
  EXPECT_FALSE(sealed.readAll().contains("%GT"));  // nothing readable on disk
  sealed.close();
  m_main->action("FileNew")->trigger();

  const auto typePassword = [](const QString& password) {
    // Each call answers only the next password prompt, checking that the input is masked with '&'.
    AnswerNextModal([password](QWidget* modal) {
      auto* edit = modal->findChild<QLineEdit*>("PasswordEdit");
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
      EXPECT_EQ(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter), '&');
      edit->setText(password);
      modal->findChild<QPushButton*>("OkButton")->click();
    });
  };
  typePassword(QStringLiteral("wrong"));
  QString message;
  AnswerNextModal(
      [&](QWidget* modal) {
        message = qobject_cast<QMessageBox*>(modal)->text();
        qobject_cast<QMessageBox*>(modal)->accept();
      },
      400);
  // A wrong password gives the same message as a malformed file, and nothing is loaded.
  EXPECT_FALSE(m_commands->open(path));
  EXPECT_EQ(message, "Неправильний формат файла або пароль");
  EXPECT_EQ(m_form->table().DataRowCount(), 0);

  // The prompt says what to type; closing it gives up quietly (a message box here would be
  // left unanswered and fail the run), and the table stays as it was.
  QString label;
  AnswerNextModal([&label](QWidget* modal) {
    label = modal->findChild<QLabel*>("PasswordLabel")->text();
    modal->close();
  });
  EXPECT_FALSE(m_commands->open(path));
  EXPECT_EQ(label, "Введіть пароль, з яким файл був записаний:");
  EXPECT_EQ(m_form->table().DataRowCount(), 0);

  // The right password restores the row and the control kind.
  typePassword(QStringLiteral("pаss"));
  EXPECT_TRUE(m_commands->open(path));
  ASSERT_EQ(m_form->table().DataRowCount(), 1);
  EXPECT_EQ(m_form->table().Kind(), FileKind::Control);
  EXPECT_EQ(cell(0, 1), QStringLiteral("✔+(1)"));
  EXPECT_TRUE(m_form->findChild<QRadioButton*>("TipItem1")->isChecked());
  QFile::remove(path);
}

TEST_F(TaskWindowTest, TheWidthButtonShowsOnlyColumnsWithTasks) {
  QTableView* grid = m_form->grid();
  auto* onlyUsed = m_form->findChild<QToolButton*>("ColWidthSpBtn");
  // With no task at all, every task column 1..10 is hidden.
  QTest::mouseClick(onlyUsed, Qt::LeftButton);  // no task at all: every task column hidden
  for (int kind = 1; kind <= 10; ++kind) EXPECT_TRUE(grid->isColumnHidden(kind)) << kind;
  // The mode stays on, so adding marks in kinds 1 and 3 reveals just those columns.
  addFormula("A", {1, 3});
  for (int kind = 1; kind <= 10; ++kind)
    EXPECT_EQ(grid->isColumnHidden(kind), kind != 1 && kind != 3) << kind;
  EXPECT_EQ(grid->columnWidth(1), grid->columnWidth(3));
  // A second click switches the mode off and shows every column again.
  QTest::mouseClick(onlyUsed, Qt::LeftButton);
  for (int kind = 1; kind <= 10; ++kind) EXPECT_FALSE(grid->isColumnHidden(kind)) << kind;
}

TEST_F(TaskWindowTest, FileCommandsWaitForTheSettingsWindowsToClose) {
  // An open window named GlobalToolsForm is what makes file commands refuse.
  m_main->registerWindow("GlobalToolsForm", [](TFonForm&) { return new QWidget; });
  m_main->openWindow("GlobalToolsForm");
  addFormula("A", {1});
  QString message;
  AnswerNextModal([&](QWidget* modal) {
    message = qobject_cast<QMessageBox*>(modal)->text();
    qobject_cast<QMessageBox*>(modal)->accept();
  });
  m_main->action("FileNew")->trigger();
  EXPECT_EQ(message,
            "Для того, щоб почати роботу з новим файлом,\r\nтреба закрити вікно \"Загальні "
            "настройки контролю\"!");
  EXPECT_EQ(m_form->table().DataRowCount(), 1);  // nothing changed
  // The refused command leaves the main window's open button released.
  EXPECT_FALSE(m_main->findChild<QToolButton*>("OpenButton")->isDown());
}

TEST_F(TaskWindowTest, ThePopUpItemAndTheAddDeleteButtonToggleTheCell) {
  addFormula("A", {1});
  QTableView* grid = m_form->grid();
  grid->setCurrentIndex(grid->model()->index(0, 2));
  auto* addDelete = m_form->findChild<QToolButton*>("AddDeleteButton");
  EXPECT_EQ(addDelete->text(), "Додати");
  // The button adds a mark to the current cell and then offers removal.
  QTest::mouseClick(addDelete, Qt::LeftButton);
  EXPECT_EQ(cell(0, 2), QStringLiteral("✔"));
  EXPECT_EQ(addDelete->text(), "Вилучити");
  EXPECT_EQ(addDelete->toolTip(), "Вилучити завдання");
  auto* item = m_form->findChild<QAction*>("AddDeleteItem");
  ASSERT_NE(item, nullptr);
  item->trigger();
  EXPECT_TRUE(cell(0, 2).isEmpty());
  // The description column takes no task, so the button is disabled.
  grid->setCurrentIndex(grid->model()->index(0, 0));  // the description takes no task
  EXPECT_FALSE(addDelete->isEnabled());
  // The buttons' long hints reach the main window's hint line.
  QStatusTipEvent tip(m_form->findChild<QToolButton*>("ColWidthSpBtn")->statusTip());
  QApplication::sendEvent(m_form->findChild<QToolButton*>("ColWidthSpBtn"), &tip);
  EXPECT_EQ(m_main->findChild<QLabel*>("HintPanel0")->text(),
            "Показувати тільки стовпчики з завданнями");
}

TEST_F(TaskWindowTest, ARecentFileEntryOpensWithoutADialog) {
  addFormula(
      "A\xD5"
      "B",
      {1});
  const QString path = file("recent.tvf");
  m_nextChoice = path;
  ASSERT_TRUE(m_commands->saveAs());
  m_main->action("FileNew")->trigger();
  // File0 is the first recent-file entry, the path just saved.
  QAction* entry = m_main->findChild<QMenu*>("FileMenu")->findChild<QAction*>("File0");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), path);
  entry->trigger();
  EXPECT_EQ(cell(0, 0), QStringLiteral("A↔B"));
  EXPECT_EQ(m_dialogs.size(), 1);
  // After opening from the recent list, the open mode goes back to asking with a dialog.
  EXPECT_EQ(m_main->openMode(), TFonForm::OpenWithDialog);
  QFile::remove(path);
}

TEST_F(TaskWindowTest, TheLoadButtonsWaitForTheLoaderAndHandItTheCell) {
  addFormula("A", {1, 3});
  auto* one = m_form->findChild<QToolButton*>("OneBtn");
  auto* all = m_form->findChild<QToolButton*>("AllBtn");
  m_form->grid()->setCurrentIndex(m_form->grid()->model()->index(0, 3));
  // Both load buttons stay disabled until a loader is set.
  EXPECT_FALSE(one->isEnabled());
  EXPECT_FALSE(all->isEnabled());
  QList<std::pair<int, int>> loads;
  m_form->setLoader([&](int row, int column) { loads.append({row, column}); });
  EXPECT_TRUE(one->isEnabled());
  EXPECT_TRUE(all->isEnabled());
  QTest::mouseClick(one, Qt::LeftButton);
  // All loads the row through its description cell, then puts the current column back to 3.
  QTest::mouseClick(all, Qt::LeftButton);  // the description, then the column comes back
  EXPECT_EQ(loads, (QList<std::pair<int, int>>{{0, 3}, {0, 0}}));
  EXPECT_EQ(m_form->grid()->currentIndex().column(), 3);
  m_form->grid()->setCurrentIndex(m_form->grid()->model()->index(0, 2));  // no task there
  // Column 2 holds no mark, so loading one task is not offered.
  EXPECT_FALSE(one->isEnabled());
}

TEST_F(TaskWindowTest, ADoubleClickGoesWhereTheChoiceSays) {
  addFormula("A", {1, 3});
  using Call = std::tuple<char, int, int>;
  QList<Call> calls;
  m_form->setLoader([&](int row, int column) { calls.append({'L', row, column}); });
  m_form->setViewer([&](int row, int column) { calls.append({'V', row, column}); });
  m_form->setTaskSettingsOpener([&](int row, int column) { calls.append({'S', row, column}); });
  m_form->setTestPicker([&](int row, int column) { calls.append({'T', row, column}); });
  QTableView* grid = m_form->grid();
  const auto doubleClick = [&](int row, int column) {
    const QPoint centre = grid->visualRect(grid->model()->index(row, column)).center();
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
  };
  struct Case {
    const char* item;
    int row, column;
    QList<Call> expected;
  };
  const Case cases[] = {
      {"Item1", 0, 0, {{'L', 0, 0}}},   // the description: every task
      {"Item1", 0, 3, {{'L', 0, 3}}},  // a mark: that task
      {"Item1", 0, 2, {}},              // an empty cell
      {"Item1", 1, 0, {}},              // the empty last row
      {"Item2", 0, 1, {{'V', 0, 1}}},
      {"Item2", 0, 0, {{'V', 0, 0}}},
  };
  for (const Case& c : cases) {
    calls.clear();
    m_form->findChild<QRadioButton*>(c.item)->setChecked(true);
    doubleClick(c.row, c.column);
    EXPECT_EQ(calls, c.expected) << c.item << " " << c.row << "," << c.column;
  }

  // The task settings serve marks of a control-task file only.
  m_form->findChild<QRadioButton*>("TipItem1")->click();
  // Switching to a control file sets the choice to task settings.
  ASSERT_EQ(m_form->doubleClickChoice(), TFileForm::DoubleClickChoice::TaskSettings);
  calls.clear();
  doubleClick(0, 0);
  doubleClick(0, 1);
  // The description cell is ignored, and only the mark opens the task settings.
  EXPECT_EQ(calls, (QList<Call>{{'S', 0, 1}}));

  // While a test runs the examinee picks a task; nothing else happens.
  QMdiSubWindow* test = m_main->children().Adopt(new QWidget, QStringLiteral("TestForm"));
  calls.clear();
  doubleClick(0, 0);
  doubleClick(0, 3);
  EXPECT_EQ(calls, (QList<Call>{{'T', 0, 3}}));
  // Deleting the sub-window ends the running state before TearDown.
  delete test;
}

TEST_F(TaskWindowTest, RowsMoveByDragging) {
  addFormula("A", {1});
  addFormula("B", {1});
  addFormula("C", {1});
  QTableView* grid = m_form->grid();
  const auto centre = [&](int row) {
    return grid->visualRect(grid->model()->index(row, 0)).center();
  };
  QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centre(0));
  // The move event carries the held left button, which the drag needs to count as one.
  QMouseEvent move(QEvent::MouseMove, centre(2), grid->viewport()->mapToGlobal(centre(2)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &move);
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre(2));
  // Dropping row 0 on row 2 moves "A" to the end and shifts the others up.
  EXPECT_EQ(cell(0, 0), "B");
  EXPECT_EQ(cell(1, 0), "C");
  EXPECT_EQ(cell(2, 0), "A");
  EXPECT_TRUE(m_main->action("FileSave")->isEnabled());
}

}  // namespace
}  // namespace truvex
