/*
 * Tests the window that builds the perfect normal forms of a function given by a truth table. The
 * DKNFT and DDNFT actions open it and each adds one form. Tests type names into the header, switch
 * to value editing, type or fill values and press OK. The build runs while the form reports busy,
 * so ok waits for it to finish. ErrorCatcher closes and records the modal error windows that come
 * up. The tests cover header errors, unknown values, adding to a task file and loading a stored
 * table back. They also cover the grid's height, the variable limit and the cutting of very long
 * forms.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "tasks/add_protocol.h"
#include "ui/common/form_box.h"
#include "ui/common/task_file_link.h"
#include "ui/common/truth_table_grid.h"
#include "ui/workbench/D_NFTableUnit.h"
#include "workbench_test_support.h"

namespace truvex {
namespace {

using testing::WaitUntil;
using testing::WorkbenchFixture;

// Closes every error window that comes up and keeps its caption ("Помилка N").
class ErrorCatcher {
 public:
  // A 5 ms timer polls for a modal dialog, records its title and rejects it, so a test never hangs
  // on an error window.
  ErrorCatcher() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        m_captions << modal->windowTitle();
        modal->reject();
      }
    });
    m_timer.start();
  }
  QStringList captions() const { return m_captions; }

 private:
  QTimer m_timer;
  QStringList m_captions;
};

class TableFormTest : public ::testing::Test {
 protected:
  TD_NFTableForm* open(bool conjunctive, bool disjunctive) {
    // Each triggered action checks its item, and each checked item adds its form to the window.
    if (conjunctive) m_bench.action("DKNFT")->trigger();
    if (disjunctive) m_bench.action("DDNFT")->trigger();
    QTest::qWait(20);  // the window takes its place and width
    m_form = m_bench.child<TD_NFTableForm>("D_NFTableForm");
    return m_form;
  }
  template <class T>
  T* find(const char* name) const {
    return m_form->findChild<T*>(QString::fromLatin1(name));
  }
  TruthTableGrid* grid() const { return m_form->grid(); }
  QString panel(int i) const {
    return find<QLabel>(qPrintable(QStringLiteral("StatusBar1Panel%1").arg(i)))->text();
  }
  void click(const char* button) {
    QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton);
  }

  // Types the header names into the columns (inserting columns as needed) and leaves the
  // header with Down, as a user does.
  void typeHeader(const QStringList& names) {
    // Clicking Insert while column 0's header is being edited adds a column; this repeats until
    // there is a column for each name.
    while (grid()->sheet().ColumnCount() < names.size()) {
      grid()->editHeader(0);
      click("InsertButton");
    }
    for (int column = 0; column < names.size(); ++column) {
      grid()->editHeader(column);
      QLineEdit* editor = grid()->headerEditor();
      ASSERT_NE(editor, nullptr);
      // The old name is selected and deleted before the new one is typed, and committing then
      // takes the typed name.
      editor->selectAll();
      QTest::keyClick(editor, Qt::Key_Delete);
      QTest::keyClicks(editor, names[column]);
      grid()->commitHeaderEditor();
    }
  }
  void typeValues(const QString& values) {
    // Typing starts at the first value row; characters that are not values are dropped, as
    // "0a11x0" giving "0110" below shows.
    grid()->selectValue(0);
    QTest::keyClicks(grid(), values);
  }
  QString form(const char* name) { return find<FormBox>(name)->shownText(); }
  bool shown(const char* name) { return find<QWidget>(name)->isVisible(); }
  void ok() {
    click("EnterButton");
    // The build runs asynchronously, so OK counts as done only once the form is no longer busy.
    ASSERT_TRUE(WaitUntil([this] { return !m_form->IsBusy(); }));
  }

  WorkbenchFixture m_bench;
  TD_NFTableForm* m_form = nullptr;
};

TEST_F(TableFormTest, TwoVariablesGiveBothPerfectForms) {
  ASSERT_TRUE(open(true, true));
  EXPECT_EQ(m_form->windowTitle(), QStringLiteral("Побудова досконалих форм за таблицею"));
  EXPECT_EQ(panel(0), QStringLiteral("Редагування змінних"));
  EXPECT_EQ(find<QToolButton>("EditButton")->text(), QStringLiteral("Редагувати значення функції"));
  EXPECT_FALSE(find<QPushButton>("EnterButton")->isEnabled());
  // The empty last name becomes F, and lowercase names are uppercased, giving the titles X, Y, F.
  typeHeader({"x", "y", ""});
  EXPECT_EQ(panel(1), QStringLiteral("Кількість змінних: 2"));
  // Two variables give 2^2 = 4 sets.
  EXPECT_EQ(panel(2), QStringLiteral("Кількість наборів: 4"));
  click("EditButton");
  EXPECT_EQ(panel(0), QStringLiteral("Редагування значень функції"));
  EXPECT_EQ(find<QToolButton>("EditButton")->text(), QStringLiteral("Редагувати змінні"));
  EXPECT_EQ(grid()->sheet().Titles(), (std::vector<std::string>{"X", "Y", "F"}));
  EXPECT_FALSE(find<QToolButton>("InsertButton")->isEnabled());
  EXPECT_TRUE(find<QToolButton>("Fill0Button")->isEnabled());
  // Rows come from the row number; only the function's column takes input.
  EXPECT_EQ(grid()->model()->index(2, 0).data().toString(), QStringLiteral("1"));
  EXPECT_EQ(grid()->model()->index(2, 1).data().toString(), QStringLiteral("0"));
  // The values for rows 00, 01, 10 and 11 are 0, 1, 1, 0.
  typeValues(QStringLiteral("0a11x0"));
  EXPECT_EQ(grid()->sheet().Values(), "0110");
  ok();
  // The conjunctive form takes the zero rows (00 gives X∨Y, 11 gives ¬X∨¬Y), and the disjunctive
  // form takes the one rows, 01 and 10.
  EXPECT_EQ(form("DKNFEditTable"), QStringLiteral("F(X,Y)=(X∨Y)∧(¬X∨¬Y)"));
  EXPECT_EQ(form("DDNFEditTable"), QStringLiteral("F(X,Y)=(¬X∧Y)∨(X∧¬Y)"));
  // OK stays disabled after a build until something is edited.
  EXPECT_FALSE(find<QPushButton>("EnterButton")->isEnabled());

  // An edit hides the results; unchecking an item hides its form, checking it builds it again.
  m_bench.action("DDNFT")->trigger();
  EXPECT_FALSE(shown("DDNFEditTable"));
  m_bench.action("DDNFT")->trigger();
  ASSERT_TRUE(WaitUntil([this] { return shown("DDNFEditTable"); }));
  grid()->selectValue(3);
  // Changing a value hides both results and enables OK again.
  QTest::keyClick(grid(), Qt::Key_1);
  EXPECT_FALSE(shown("DKNFEditTable"));
  EXPECT_FALSE(shown("DDNFEditTable"));
  EXPECT_TRUE(find<QPushButton>("EnterButton")->isEnabled());
}

TEST_F(TableFormTest, ConstantFunctionsHaveNoFormOfOneKind) {
  ASSERT_TRUE(open(true, true));
  typeHeader({"A", "F"});
  click("EditButton");
  // All values are 1, so there is no conjunctive form, and the disjunctive form lists both
  // minterms.
  click("Fill1Button");
  ok();
  EXPECT_EQ(form("DKNFEditTable"),
            QStringLiteral("не існує, тому що дана формула є тотожно істинною."));
  EXPECT_EQ(form("DDNFEditTable"), QStringLiteral("F(A)=(¬A)∨(A)"));
  click("DeleteAllButton");
  // Clearing leaves both values unknown, and they show as spaces.
  EXPECT_EQ(grid()->sheet().Values(), "  ");
  click("Fill0Button");
  ok();
  EXPECT_EQ(form("DDNFEditTable"),
            QStringLiteral("не існує, тому що дана формула є тотожно хибною."));
}

TEST_F(TableFormTest, HeaderErrorsKeepVariableEditing) {
  ASSERT_TRUE(open(true, false));
  struct Case {
    QStringList header;
    QString caption;
    int column;
  };
  // An empty variable name is error 13 at its column, and a repeated name, regardless of case, is
  // error 14 at the later column. A function name that repeats a variable is error 14 at the
  // function's column.
  const Case cases[] = {
      {{"", "F"}, "Помилка 13", 0},
      {{"X", "2A", "F"}, "Помилка 12", 1},  // typed "2A": the digit 2 stays, so the name is bad
      {{"X", "x", "F"}, "Помилка 14", 1},
      {{"X", "Y", "x"}, "Помилка 14", 2},
      {{"", "", "F"}, "Помилка 13", 0},
  };
  for (const Case& c : cases) {
    // Between cases the header goes back to a single variable column.
    while (grid()->sheet().VariableColumnCount() > 1) {
      grid()->editHeader(0);
      click("DeleteButton");
    }
    typeHeader(c.header);
    ErrorCatcher errors;
    click("EditButton");
    // The error window comes up after the click returns, so the test waits up to 2000 ms for its
    // caption.
    ASSERT_TRUE(WaitUntil([&] { return !errors.captions().isEmpty(); }, 2000))
        << c.caption.toStdString() << " " << ::testing::PrintToString(grid()->sheet().Titles());
    EXPECT_EQ(errors.captions().front(), c.caption);
    // An error keeps the grid in header mode, with the current cell on the bad name.
    EXPECT_EQ(grid()->mode(), TruthTableGrid::Mode::Header);
    EXPECT_EQ(grid()->currentIndex().row(), 0);
    EXPECT_EQ(grid()->currentIndex().column(), c.column) << c.caption.toStdString();
    EXPECT_EQ(panel(0), QStringLiteral("Редагування змінних"));
  }
}

TEST_F(TableFormTest, TypedHeadersBecomeNames) {
  int caret = 3;
  // Letters are uppercased, the name digits 1 and 0 become "+" and "*" as on the typing panel, and
  // "-" is dropped. Everything dropped lies after the caret, so the caret stays at 3.
  EXPECT_EQ(HeaderNameTyped(QStringLiteral("x1a-0"), &caret), "X+A*");
  EXPECT_EQ(caret, 3);
  caret = 1;
  EXPECT_EQ(HeaderNameTyped(QStringLiteral("%b"), &caret), "B");
  // The dropped "%" was before the caret, so the caret moves back from 1 to 0.
  EXPECT_EQ(caret, 0);
}

TEST_F(TableFormTest, UnknownValuesStopOkAndAddToFile) {
  ASSERT_TRUE(open(true, false));
  TaskTable table;
  // Add requests from the window are routed into the local table.
  TaskFileLink::Install(&m_bench.main(), [&table](const AddRequest& request) {
    return AddToTaskTable(table, request, AddContext{});
  });
  typeHeader({"P", "Q", "G"});
  click("EditButton");
  typeValues(QStringLiteral("01"));
  {
    ErrorCatcher errors;
    // Only rows 0 and 1 have values, so OK reports error 15 and selects row 2, the first row with
    // an unknown value.
    click("EnterButton");
    ASSERT_TRUE(WaitUntil([&] { return !errors.captions().isEmpty(); }));
    EXPECT_EQ(errors.captions().front(), QStringLiteral("Помилка 15"));
    EXPECT_EQ(grid()->currentSheetRow(), 2);
    EXPECT_FALSE(shown("DKNFEditTable"));
    // Adding to the file is refused with a second error window while any value is unknown.
    click("AddToFileButton");
    ASSERT_TRUE(WaitUntil([&] { return errors.captions().size() == 2; }));
    EXPECT_EQ(table.DataRowCount(), 0);
  }
  grid()->selectValue(2);
  // Filling rows 2 and 3 completes the values, so the next add succeeds.
  QTest::keyClicks(grid(), QStringLiteral("11"));
  click("AddToFileButton");
  ASSERT_EQ(table.DataRowCount(), 1);
  // The stored text is each title followed by "|", then CRLF, then the values in row order.
  EXPECT_EQ(table.Row(0).dataText, "P|Q|G|\r\n0111");
  EXPECT_TRUE(table.Mark(0, 4).has_value());
  EXPECT_FALSE(table.Mark(0, 5).has_value());

  // The stored table loads back as it was added.
  ASSERT_TRUE(open(false, true));
  // A loaded table opens in value editing, with OK enabled and Insert disabled.
  ASSERT_TRUE(m_form->loadTable(table.Row(0).dataText));
  EXPECT_EQ(grid()->sheet().Titles(), (std::vector<std::string>{"P", "Q", "G"}));
  EXPECT_EQ(grid()->sheet().Values(), "0111");
  EXPECT_EQ(grid()->mode(), TruthTableGrid::Mode::Values);
  EXPECT_TRUE(find<QPushButton>("EnterButton")->isEnabled());
  EXPECT_FALSE(find<QToolButton>("InsertButton")->isEnabled());
  EXPECT_EQ(panel(1), QStringLiteral("Кількість змінних: 2"));
}

TEST_F(TableFormTest, RenamingKeepsValuesAndACountChangeClearsThem) {
  ASSERT_TRUE(open(true, false));
  typeHeader({"X", "Y", "F"});
  click("EditButton");
  typeValues(QStringLiteral("0110"));
  grid()->selectValue(0);
  // Up from the first value row goes back to the header and disables OK.
  QTest::keyClick(grid(), Qt::Key_Up);  // back to the header
  EXPECT_EQ(grid()->mode(), TruthTableGrid::Mode::Header);
  EXPECT_FALSE(find<QPushButton>("EnterButton")->isEnabled());
  typeHeader({"A", "B", "F"});
  // The count of variables is unchanged, so renaming keeps the values when the header is left
  // downward.
  QTest::keyClick(grid(), Qt::Key_Down);  // leaving the header downward
  EXPECT_EQ(grid()->mode(), TruthTableGrid::Mode::Values);
  EXPECT_EQ(grid()->sheet().Values(), "0110");
  click("EditButton");
  grid()->editHeader(1);
  click("InsertButton");
  typeHeader({"A", "B", "C", "F"});
  click("EditButton");
  // A third variable gives 2^3 = 8 rows, and because the count changed, every value is unknown
  // again.
  EXPECT_EQ(grid()->sheet().RowCount(), 8u);
  EXPECT_EQ(grid()->sheet().Values(), std::string(8, FunctionSheet::kUnknown));
}

TEST_F(TableFormTest, GridShowsEveryRowUpToThreeVariablesElseEight) {
  ASSERT_TRUE(open(true, false));
  // The row height is measured first, so that the viewport can be checked against a whole number
  // of rows.
  const int rowHeight = grid()->rowHeight(0);
  ASSERT_TRUE(m_form->loadTable("A|B|F|\r\n0110"));
  EXPECT_EQ(grid()->model()->rowCount(), 4);
  EXPECT_EQ(grid()->viewport()->height(), 4 * rowHeight) << "every row, no room left unused";
  EXPECT_FALSE(grid()->verticalScrollBar()->isVisible());
  ASSERT_TRUE(m_form->loadTable("A|B|C|D|F|\r\n0110100110010110"));
  EXPECT_EQ(grid()->model()->rowCount(), 16);
  // With four variables the grid shows 8 of the 16 rows and scrolls through the rest.
  EXPECT_EQ(grid()->viewport()->height(), 8 * rowHeight) << "8 rows show, the rest scroll";
  EXPECT_TRUE(grid()->verticalScrollBar()->isVisible());
}

TEST_F(TableFormTest, ColumnsStopAtTheBoundAndBadTextsDoNotLoad) {
  ASSERT_TRUE(open(true, false));
  testing::MessageBoxCatcher messages;
  // Insert is clicked until the variable count reaches the bound; one more click shows a message
  // and adds no column.
  for (int k = 1; k < kMaxTableVariables; ++k) {
    grid()->editHeader(0);
    click("InsertButton");
  }
  EXPECT_EQ(grid()->sheet().VariableColumnCount(), kMaxTableVariables);
  grid()->editHeader(0);
  click("InsertButton");
  ASSERT_TRUE(WaitUntil([&] { return messages.count() == 1; }));
  EXPECT_EQ(messages.text().toStdString(), TooManyTableVariablesText());
  EXPECT_EQ(grid()->sheet().VariableColumnCount(), kMaxTableVariables);

  // Two values are too few for the four rows of two variables, so the text is refused with a
  // message and the window keeps its columns.
  EXPECT_FALSE(m_form->loadTable("A|B|F|\r\n01"));
  ASSERT_TRUE(WaitUntil([&] { return messages.count() == 2; }));
  EXPECT_EQ(grid()->sheet().VariableColumnCount(), kMaxTableVariables) << "the window unchanged";
}

TEST_F(TableFormTest, AWideTableStaysLazyAndItsFormsAreCut) {
  ASSERT_TRUE(open(true, false));
  std::string titles;
  // The names start at V2, and their digits are shown as subscripts in the form.
  for (int k = 0; k < kMaxTableVariables; ++k) titles += "V" + std::to_string(k + 2) + "|";
  const std::string values(size_t{1} << kMaxTableVariables, '1');
  std::string text = titles + "F|\r\n" + values;
  // All values but the last are 1, so only the last row gives a maxterm and the form stays short.
  text[text.size() - 1] = '0';  // one maxterm
  ASSERT_TRUE(m_form->loadTable(text));
  EXPECT_EQ(grid()->model()->rowCount(), 1 << kMaxTableVariables);
  ok();
  EXPECT_TRUE(form("DKNFEditTable").startsWith(QStringLiteral("F(V₂,")));
  click("DeleteAllButton");
  // All zeros make every row a maxterm; the form is then cut, ending with " …", and the DKNFNote
  // label is shown.
  click("Fill0Button");
  ok();
  EXPECT_TRUE(form("DKNFEditTable").endsWith(QStringLiteral(" …")));
  EXPECT_TRUE(shown("DKNFNote"));
  EXPECT_TRUE(find<QLabel>("DKNFNote")->text().contains(QStringLiteral("символів")));
}

}  // namespace
}  // namespace truvex
