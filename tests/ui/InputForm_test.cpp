/*
 * Exercises the formula window through the InputFormTest fixture: typing conventions, the table,
 * the forms and the class, language changes, paging through large tables, cancelling busy work,
 * the history list and its file, and handing a formula on to minimization. Each test opens the
 * window with section flags, enters a formula, presses OK or Return and reads widgets by object
 * name. Results arrive as busy work, so tests wait until the window is idle, or call
 * BusyWork::WaitForAll, before checking that nothing late appears. Modal boxes are caught with
 * MessageBoxCatcher or closed by a polling timer so they cannot block a test.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>

#include "engine/evaluate.h"
#include "input_form_fixture.h"
#include "ui/common/FormulaEdit.h"
#include "ui/common/form_box.h"
#include "ui/common/history_list.h"
#include "ui/common/logic_codec.h"
#include "ui/workbench/InputFormUnit.h"
#include "workbench_test_support.h"

namespace truvex {
namespace {

using testing::MessageBoxCatcher;
using testing::WaitUntil;

TEST_F(InputFormTest, TypingFollowsTheFormulaFieldConventions) {
  open(true, false, false);
  QTest::keyClicks(edit(), "x1 0 ");  // name digits, spaces dropped, upper case
  QTest::keyClick(edit(), Qt::Key_4, Qt::AltModifier);
  QTest::keyClick(edit(), Qt::Key_1, Qt::AltModifier);
  QTest::keyClick(edit(), Qt::Key_1, Qt::ControlModifier);
  QTest::keyClick(edit(), Qt::Key_8, Qt::AltModifier);
  QTest::keyClick(edit(), Qt::Key_0, Qt::ControlModifier);
  // formulaText() holds the stored bytes and text() the shown characters, so the two checks cover
  // both forms of the same input.
  EXPECT_EQ(edit()->formulaText(),
            "X+*\xD4\xD1"
            "1\xD8"
            "0");
  EXPECT_EQ(edit()->text(), QStringLiteral("X₁₀→¬1⊕0"));
  // The shown text has 8 characters, and the caret after the last one is reported 1-based as 9.
  EXPECT_EQ(label("CountVarStatusBar0")->text(), QStringLiteral("Позиція в рядку: 9"));
}

TEST_F(InputFormTest, OkOnAConjunctionWithEveryOptionShowsTableFormsAndClass) {
  TInputForm* window = open(true, true, true);
  find<QCheckBox>("ClassCheckBox")->setChecked(true);
  enterFormula(
      "A\xD2"
      "B");
  pressOk();
  EXPECT_FALSE(ok()->isEnabled());
  EXPECT_TRUE(table()->isVisible());
  // Two variables give 4 rows, which fit in the grid, so no scroll bar is needed.
  EXPECT_FALSE(scrollBar()->isVisible());
  ASSERT_EQ(table()->rowCount(), 4);
  ASSERT_EQ(table()->columnCount(), 3);
  EXPECT_EQ(table()->horizontalHeaderItem(0)->text(), "A");
  EXPECT_EQ(table()->horizontalHeaderItem(2)->text(), "F");
  // Each row reads as the values of A, B and F.
  EXPECT_EQ(gridRow(0), "000");
  EXPECT_EQ(gridRow(1), "010");
  EXPECT_EQ(gridRow(2), "100");
  EXPECT_EQ(gridRow(3), "111");
  EXPECT_EQ(box("DKNFEdit")->shownText(), ToDisplay("F(A,B)=(A\xD3"
                                                    "B)\xD2(A\xD3\xD1"
                                                    "B)\xD2(\xD1"
                                                    "A\xD3"
                                                    "B)"));
  EXPECT_EQ(box("DDNFEdit")->shownText(), ToDisplay("F(A,B)=(A\xD2"
                                                    "B)"));
  EXPECT_TRUE(box("DKNFEdit")->isVisible() && label("DKNFLabel")->isVisible());
  EXPECT_EQ(label("classFLabel")->text(), QStringLiteral("Формула F є виконуваною"));
  EXPECT_EQ(label("CountVarStatusBar1")->text(), QStringLiteral("Кількість змінних: 2"));
  // Each section switched on goes in front of the caption.
  EXPECT_EQ(window->windowTitle(), QStringLiteral("ДДНФ, ДКНФ, Таблиця істинності"));
  // The boxes sit under the table and the window is as tall as what it shows.
  EXPECT_GT(box("DKNFEdit")->y(), table()->parentWidget()->y());
  // The window is within 2 pixels of its size hint.
  EXPECT_LE(window->height(), window->sizeHint().height() + 2);

  // A second Ok changes nothing: the button is disabled.
  QTest::keyClick(edit(), Qt::Key_Return);
  EXPECT_FALSE(window->IsBusy());
  // One typed character hides every result.
  QTest::keyClicks(edit(), "c");
  EXPECT_TRUE(ok()->isEnabled());
  for (QWidget* result : std::initializer_list<QWidget*>{table(), box("DKNFEdit"), box("DDNFEdit"),
                                                         label("classFLabel"), label("tablelabel")})
    EXPECT_FALSE(result->isVisible()) << result->objectName().toStdString();
  // The variable count panel is emptied along with the results.
  EXPECT_TRUE(label("CountVarStatusBar1")->text().isEmpty());
}

TEST_F(InputFormTest, FormsThatDoNotExistSaySoInASentence) {
  open(false, true, true);
  enterFormula(
      "A\xD3\xD1"
      "A");
  pressOk();
  // The missing form is shown as a sentence in place of a formula.
  EXPECT_EQ(box("DKNFEdit")->shownText(),
            QStringLiteral("не існує, тому що дана формула є тотожно істинною."));
  EXPECT_EQ(box("DDNFEdit")->shownText(), ToDisplay("F(A)=(\xD1"
                                                    "A)\xD3(A)"));
}

TEST_F(InputFormTest, FormBoxesBreakBetweenClausesButCopyAndCountWithoutTheBreaks) {
  open(false, false, true);
  enterFormula(
      "A\xD3"
      "B");
  pressOk();
  FormBox* form = box("DDNFEdit");
  const QString shown = ToDisplay(
      "F(A,B)=(\xD1"
      "A\xD2"
      "B)\xD3(A\xD2\xD1"
      "B)\xD3(A\xD2"
      "B)");
  EXPECT_GT(form->toPlainText().size(), shown.size());  // break marks between the clauses
  form->setFocus();
  form->selectAll();
  form->copy();
  EXPECT_EQ(QApplication::clipboard()->text(), shown);
  // End goes before the last character; the caret panel counts shown characters only.
  QTest::keyClick(form, Qt::Key_End);
  EXPECT_EQ(label("CountVarStatusBar0")->text(),
            QStringLiteral("Позиція в рядку: %1").arg(shown.size()));
  QTest::keyClick(form, Qt::Key_Home);
  EXPECT_EQ(label("CountVarStatusBar0")->text(), QStringLiteral("Позиція в рядку: 1"));
  // Pasting the copy into the formula field gives the form's bytes back.
  edit()->clear();
  edit()->paste();
  // The pasted display text is turned back into the same bytes the form was built from.
  EXPECT_EQ(edit()->formulaText(), FromDisplay(shown));
}

// Marks every text it translates, so that a test sees which texts were translated again.
class MarkingTranslator : public QTranslator {
 public:
  // Prefixes every source text with "~", so a text that was translated again is easy to see.
  QString translate(const char*, const char* source, const char*, int) const override {
    return QStringLiteral("~") + QString::fromUtf8(source);
  }
  // Overridden because a QTranslator with nothing loaded reports itself as empty.
  bool isEmpty() const override { return false; }
};

TEST_F(InputFormTest, ALanguageChangeTranslatesShownResultsAndKeepsTheNumbers) {
  open(true, true, false);
  find<QCheckBox>("ClassCheckBox")->setChecked(true);
  enterFormula(
      "A\xD3\xD1"
      "A");
  pressOk();
  MarkingTranslator translator;
  QCoreApplication::installTranslator(&translator);
  // Installing a translator posts a LanguageChange event, and processEvents delivers it before the
  // checks run.
  QCoreApplication::processEvents();
  EXPECT_EQ(label("classFLabel")->text(), QStringLiteral("~Формула F є тотожно істинною"));
  EXPECT_EQ(box("DKNFEdit")->shownText(),
            QStringLiteral("~не існує, тому що дана формула є тотожно істинною."));
  EXPECT_EQ(label("CountVarStatusBar1")->text(), QStringLiteral("~Кількість змінних: 1"));
  // The formula has four characters, so the caret after them is at 5. The number survives and only
  // the prefix is added.
  EXPECT_EQ(label("CountVarStatusBar0")->text(), QStringLiteral("~Позиція в рядку: 5"));
  EXPECT_EQ(label("tablelabel")->text(), QStringLiteral("~Таблиця істинності"));
  QCoreApplication::removeTranslator(&translator);
  QCoreApplication::processEvents();
  EXPECT_EQ(label("classFLabel")->text(), QStringLiteral("Формула F є тотожно істинною"));
  EXPECT_TRUE(table()->isVisible());  // results stay shown
}

TEST_F(InputFormTest, TheRussianDictionaryReachesTheWindowsTexts) {
  // The built dictionary is looked for one folder above the test binary.
  const QString built = QCoreApplication::applicationDirPath() + "/../Qorvel.mld";
  ASSERT_TRUE(QFile::exists(built)) << "build the dictionary first (target truvex_dictionary)";
  // Any old copy is removed first, because QFile::copy does not overwrite an existing file.
  QFile::remove(ProgramFile("Qorvel.mld"));
  ASSERT_TRUE(QFile::copy(built, ProgramFile("Qorvel.mld")));
  open(true, false, false);
  m_bench.main().switchLanguage(UiLanguage::Russian);
  EXPECT_EQ(label("Label1")->text(), QStringLiteral("Введите формулу:"));
  EXPECT_EQ(cancel()->text(), QStringLiteral("Отмена"));
  m_bench.main().switchLanguage(UiLanguage::Ukrainian);
  EXPECT_EQ(label("Label1")->text(), QStringLiteral("Введіть формулу:"));
  // Removed so that later tests start without the dictionary.
  QFile::remove(ProgramFile("Qorvel.mld"));
}

TEST_F(InputFormTest, FourVariableTableMovesByPageAndCtrlEnd) {
  open(true, false, false);
  const std::string formula =
      "A\xD4"
      "B\xD5"
      "C\xD8"
      "D";
  enterFormula(formula);
  pressOk();
  const CompiledFormula compiled(formula, ExtractVariables(formula).variables);
  // Four variables give 16 rows. The scroll bar's range 1..16 is one step per row, counted from 1.
  ASSERT_EQ(table()->rowCount(), 8);
  EXPECT_TRUE(scrollBar()->isVisible());
  EXPECT_EQ(scrollBar()->minimum(), 1);
  EXPECT_EQ(scrollBar()->maximum(), 16);
  EXPECT_EQ(scrollBar()->value(), 1);
  table()->setFocus();
  // PageDown moves by one grid of 8: the value goes from 1 to 9, and data row 8 comes to the top.
  QTest::keyClick(table(), Qt::Key_PageDown);
  EXPECT_EQ(scrollBar()->value(), 9);                  // P
  EXPECT_EQ(gridRow(0), expectedRow(compiled, 8, 4));  // W = 8
  EXPECT_EQ(table()->currentRow(), 0);                 // G = 1
  QTest::keyClick(table(), Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(scrollBar()->value(), 16);
  // At the value 16 the grid shows data rows 8 to 15.
  for (int row = 0; row < 8; ++row) EXPECT_EQ(gridRow(row), expectedRow(compiled, 8 + row, 4));
  EXPECT_EQ(table()->currentRow(), 7);
  QTest::keyClick(table(), Qt::Key_Up);
  // Up from the last grid row moves the value by one only.
  EXPECT_EQ(scrollBar()->value(), 15);
  QTest::keyClick(table(), Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(scrollBar()->value(), 1);
  EXPECT_EQ(gridRow(0), expectedRow(compiled, 0, 4));
  // Dragging the scroll bar far down keeps the grid row and shows the rows around it.
  scrollBar()->setValue(6);
  // The value 6 is data row 5. It lands on the current grid row 0, with the rows after it shown.
  EXPECT_EQ(gridRow(0), expectedRow(compiled, 5, 4));
  // A click on a data row moves P by the difference of rows.
  table()->setCurrentCell(3, 0);
  // Moving the current cell from row 0 to row 3 adds 3 to the value: 6 + 3 = 9.
  EXPECT_EQ(scrollBar()->value(), 9);
}

TEST_F(InputFormTest, ThirtyVariableTableGoesAnywhereInstantly) {
  open(true, false, false);
  const std::string formula = testing::NameChain(30, '\xD8');
  enterFormula(formula);
  pressOk();
  // The range is counted from 1, so its maximum equals the row count, 2^30.
  EXPECT_EQ(scrollBar()->maximum(), 1 << 30);
  table()->setFocus();
  QTest::keyClick(table(), Qt::Key_End, Qt::ControlModifier);
  const CompiledFormula compiled(formula, ExtractVariables(formula).variables);
  // Ctrl+End puts the last data row, 2^30 − 1, in grid row 7.
  EXPECT_EQ(gridRow(7), expectedRow(compiled, (uint64_t{1} << 30) - 1, 30));
  scrollBar()->setValue(123456789);
  // The value 123456789 is data row 123456788, and it lands on the current grid row.
  EXPECT_EQ(gridRow(table()->currentRow()), expectedRow(compiled, 123456788, 30));
}

TEST_F(InputFormTest, AFormulaWithoutVariablesGivesItsValueOrItsConjunctiveForm) {
  open(true, true, false);
  MessageBoxCatcher boxes;
  enterFormula(
      "1\xD4"
      "0");
  pressOk();
  ASSERT_TRUE(WaitUntil([&] { return boxes.count() == 1; }));
  // The value of a formula without variables is reported in a message box, and the test waits for
  // exactly one.
  EXPECT_EQ(boxes.text(), QStringLiteral("Формула не містить змінних і приймає значення  0"));
  EXPECT_FALSE(table()->isVisible());
  EXPECT_FALSE(box("DKNFEdit")->isVisible());  // nothing after the box, as after Cancel

  m_bench.action("BuiltTruTable")->trigger();  // the table option off
  enterFormula(
      "1\xD4"
      "0");
  pressOk();
  // With the table off and only the conjunctive form on, no second box comes. The value goes into
  // the form box instead.
  EXPECT_EQ(boxes.count(), 1);
  EXPECT_EQ(box("DKNFEdit")->shownText(), "0");
}

TEST_F(InputFormTest, CancelDuringALongClassWalkStopsAtOnceAndShowsNothing) {
  TInputForm* window = open(false, true, false);
  find<QCheckBox>("ClassCheckBox")->setChecked(true);
  const std::string formula = testing::LongClassWalkFormula();
  enterFormula(formula);
  QTest::keyClick(edit(), Qt::Key_Return);
  ASSERT_TRUE(window->IsBusy());
  EXPECT_FALSE(edit()->isEnabled());
  // While the window is busy, the field, the history button and the section menu items are
  // disabled.
  EXPECT_FALSE(find<QToolButton>("ListBoxButton")->isEnabled());
  EXPECT_FALSE(m_bench.action("DKNFF")->isEnabled());
  // A busy window refuses to close.
  auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  ASSERT_NE(frame, nullptr);
  // close() returns false and the window stays open.
  EXPECT_FALSE(frame->close());
  EXPECT_EQ(m_bench.formulaWindow(), window);
  ASSERT_TRUE(WaitUntil([&] { return find<QWidget>("MessagePanel")->isVisible(); }));
  EXPECT_EQ(label("WhatLabel")->text(), QStringLiteral("(Визначається клас формули ...)"));

  QTest::mouseClick(cancel(), Qt::LeftButton);
  EXPECT_FALSE(window->IsBusy());
  EXPECT_TRUE(edit()->isEnabled());
  EXPECT_TRUE(ok()->isEnabled());
  EXPECT_TRUE(m_bench.action("DKNFF")->isEnabled());
  EXPECT_FALSE(find<QWidget>("MessagePanel")->isVisible());
  BusyWork::WaitForAll();
  QTest::qWait(20);
  EXPECT_FALSE(label("classFLabel")->isVisible());
  EXPECT_FALSE(box("DKNFEdit")->isVisible());

  // Ok again, then a new text arrives (as from the loader): the old work shows nothing.
  QTest::mouseClick(ok(), Qt::LeftButton);
  ASSERT_TRUE(window->IsBusy());
  // A new formula arriving while the window is busy cancels the running work at once.
  window->setFormula("A");
  EXPECT_FALSE(window->IsBusy());
  // Waiting for all work lets any late result arrive before the check.
  BusyWork::WaitForAll();
  QTest::qWait(20);
  EXPECT_FALSE(label("classFLabel")->isVisible());
  EXPECT_TRUE(ok()->isEnabled());
}

TEST_F(InputFormTest, AHugePerfectFormShowsItsLengthAndABoundedPreview) {
  open(false, false, true);
  std::string formula;
  for (int k = 0; k < 20; ++k) {
    // Joins 20 one-letter names with a single operator byte.
    if (k) formula += '\xD3';
    formula += static_cast<char>('A' + k);
  }
  enterFormula(formula);
  pressOk();
  const QString text = box("DDNFEdit")->shownText();
  // The 200 extra characters allow for the header and the trailing " …" on top of the preview.
  EXPECT_LT(text.size(), static_cast<qsizetype>(TInputForm::kFormPreviewBytes) + 200);
  EXPECT_TRUE(text.startsWith(ToDisplay("F(A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T)=(")));
  EXPECT_TRUE(text.endsWith(QStringLiteral(" …"))) << text.right(40).toStdString();
}

TEST_F(InputFormTest, ASectionSwitchedOnLaterIsComputedAtOnceAndOffHidesIt) {
  TInputForm* window = open(true, false, false);
  enterFormula(
      "A\xD3"
      "B");
  pressOk();
  const int heightWithTable = window->height();
  m_bench.action("DDNFF")->trigger();
  ASSERT_TRUE(WaitUntil([&] { return !window->IsBusy(); }));
  EXPECT_EQ(box("DDNFEdit")->shownText(), ToDisplay("F(A,B)=(\xD1"
                                                    "A\xD2"
                                                    "B)\xD3(A\xD2\xD1"
                                                    "B)\xD3(A\xD2"
                                                    "B)"));
  EXPECT_GT(window->height(), heightWithTable);
  m_bench.action("BuiltTruTable")->trigger();
  EXPECT_FALSE(table()->isVisible());
  EXPECT_TRUE(box("DDNFEdit")->isVisible());
  // With the table off, only the form box is left, so the window ends up shorter than it was with
  // the table alone.
  EXPECT_LT(window->height(), heightWithTable);
  m_bench.action("DDNFF")->trigger();  // the last option off closes the window
  ASSERT_TRUE(WaitUntil([&] { return m_bench.formulaWindow() == nullptr; }));
}

TEST_F(InputFormTest, HistoryKeepsEachFormulaOnceNewestFirstAndSurvivesTheWindow) {
  open(true, false, false);
  // "A" is entered twice, so the history has to keep one copy of it and move it to the front.
  for (const char* formula : {"A",
                              "B\xD2"
                              "C",
                              "A"}) {
    enterFormula(formula);
    pressOk();
  }
  auto* list = find<HistoryDropDown>("ListBox1");
  ASSERT_EQ(list->entries(), (std::vector<std::string>{"A",
                                                       "B\xD2"
                                                       "C"}));
  QFile file(ProgramFile("inputForm.box"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The history file lists the same entries in the same order, each ending in CR LF.
  EXPECT_EQ(file.readAll(), QByteArray("A\r\nB\xD2"
                                       "C\r\n"));
  file.close();

  // The drop-down opens under the edit; choosing an entry puts it into the edit.
  QTest::mouseClick(find<QToolButton>("ListBoxButton"), Qt::LeftButton);
  ASSERT_TRUE(list->isVisible());
  // Two entries give a list exactly two rows tall.
  EXPECT_EQ(list->height(), list->heightForRows(2));
  EXPECT_GE(list->y(), edit()->geometry().bottom());
  const QRect second = list->visualItemRect(list->item(1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(edit()->formulaText(),
            "B\xD2"
            "C");

  // Closing and opening again reads the file back.
  m_bench.action("BuiltTruTable")->trigger();
  ASSERT_TRUE(WaitUntil([&] { return m_bench.formulaWindow() == nullptr; }));
  EXPECT_EQ(m_bench.main().children().Find("CalcForm"), nullptr);  // the panel goes with it
  open(true, false, false);
  EXPECT_EQ(find<HistoryDropDown>("ListBox1")->entries(), (std::vector<std::string>{"A",
                                                                                    "B\xD2"
                                                                                    "C"}));
}

TEST_F(InputFormTest, TheDropDownFitsAboveTheStatusBarGrowingTheWindowWhenItMust) {
  TInputForm* window = open(true, false, false);
  auto* list = find<HistoryDropDown>("ListBox1");
  // Twelve one-letter entries, A to L, are more than either window height can show.
  for (char name = 'A'; name <= 'L'; ++name) list->AddToHistoryList(std::string(1, name));
  auto* button = find<QToolButton>("ListBoxButton");
  auto* status = find<QStatusBar>("CountVarStatusBar");
  // A short window: at least 3 entries show, and the window grows to hold them.
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(list->isVisible());
  // Even in a short window at least three rows show, and the window grows to hold them.
  EXPECT_GE(list->height(), list->heightForRows(3));
  QTest::qWait(10);
  EXPECT_LE(list->geometry().bottom(), status->geometry().top());
  // A tall window: as many as fit, two entry heights short of the status bar.
  auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  frame->resize(frame->width(), 520);
  QTest::qWait(10);
  const int top = list->geometry().top();
  const int room = RowsBetween(top, status->geometry().top(), list->entryHeight());
  // The expected row count comes from the same helpers: 12 entries, the rows that fit down to the
  // status bar, and 2 rows kept clear.
  EXPECT_EQ(list->height(), list->heightForRows(DropDownRows(12, room, 2)));
  EXPECT_GT(list->height(), list->heightForRows(3));
  QTest::mouseClick(button, Qt::LeftButton);  // the button closes it again
  EXPECT_FALSE(list->isVisible());
}

TEST_F(InputFormTest, AFailedCheckPutsTheCaretAtTheFaultAndShowsNothing) {
  open(true, false, false);
  QTimer closer;  // the error window is a dialog: close it when it shows
  int errors = 0;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ++errors;
      modal->close();
    }
  });
  closer.start(5);
  enterFormula(
      "A\xD2\xD2"
      "B");
  pressOk();
  // The timer counts the error dialogs it closes, and exactly one is expected.
  ASSERT_TRUE(WaitUntil([&] { return errors == 1; }));
  EXPECT_FALSE(table()->isVisible());
  EXPECT_FALSE(ok()->isEnabled());
  // The caret goes to index 2, the second of the two repeated bytes.
  EXPECT_EQ(edit()->cursorPosition(), 2);
  // A formula that fails its check is not added to the history.
  EXPECT_TRUE(find<HistoryDropDown>("ListBox1")->entries().empty());
}

// A minimization window as far as the formula window sees it.
class StandInMinimForm : public QWidget {
  Q_OBJECT

 public:
  // Q_INVOKABLE so that the window can call it by name through the meta-object. It records the
  // formula and the sender's object name, which is empty when there is no sender.
  Q_INVOKABLE void minimizeFormula(const QByteArray& formula, QObject* sender) {
    m_formula = formula;
    m_sender = sender ? sender->objectName() : QString();
  }
  QByteArray m_formula;
  QString m_sender;
};

TEST_F(InputFormTest, AltMHandsACheckedFormulaToMinimization) {
  open(true, false, false);
  EXPECT_TRUE(find<QToolButton>("MinimButton")->isEnabled());  // the window is registered
  StandInMinimForm* minim = nullptr;
  m_bench.main().registerWindow("MinimForm", [&minim](TFonForm&) {
    minim = new StandInMinimForm;
    return minim;
  });
  enterFormula(
      "A\xD2"
      "B");
  pressOk();
  EXPECT_TRUE(find<QToolButton>("MinimButton")->isEnabled());
  // The option is checked and the panel closed first, so the test can see Alt+M undo both.
  m_bench.action("NewKNF")->setChecked(true);
  m_bench.main().children().Find("CalcForm")->close();
  QTest::keyClick(edit(), Qt::Key_M, Qt::AltModifier);
  ASSERT_NE(minim, nullptr);
  EXPECT_EQ(minim->m_formula, QByteArray("A\xD2"
                                         "B"));
  EXPECT_EQ(minim->m_sender, "MinimButton");
  EXPECT_FALSE(m_bench.action("NewKNF")->isChecked());
  EXPECT_NE(m_bench.main().children().Find("CalcForm"), nullptr);  // the panel opened again
}

}  // namespace
}  // namespace truvex

namespace truvex {
namespace {

// Saves a picture of the main window when TRUVEX_SCREENSHOTS names a folder.
void Screenshot(QWidget* window, const char* name) {
  const QString folder = qEnvironmentVariable("TRUVEX_SCREENSHOTS");
  // With the variable unset or empty, no picture is saved.
  if (folder.isEmpty()) return;
  // mkpath creates the folder together with any missing parents.
  QDir().mkpath(folder);
  window->grab().save(folder + "/" + name + ".png");
}

TEST_F(InputFormTest, ThreeAndTwelveVariableFormulasShowTheirTablesWhole) {
  TInputForm* window = open(true, true, true);
  find<QCheckBox>("ClassCheckBox")->setChecked(true);
  struct Case {
    const char* formula;
    int rows;
    const char* picture;
  };
  const Case cases[] = {
      {"(A\xD4"
       "B)\xD2(B\xD4"
       "C)\xD4(A\xD4"
       "C)",
       8, "formula_window_3"},
      {"X+\xD2"
       "X2\xD3"
       "X3\xD5"
       "X4\xD8\xD1"
       "X5\xD4"
       "X6\xD6"
       "X7\xD7"
       "X8\xD2"
       "X9\xD3"
       "X+*\xD4"
       "X++\xD8"
       "X+2",
       8, "formula_window_12"},
  };
  for (const Case& test : cases) {
    enterFormula(test.formula);
    pressOk();
    // Both cases show 8 rows: three variables have exactly 8, and twelve have more rows than the
    // grid's 8.
    EXPECT_EQ(table()->rowCount(), test.rows);
    // The expected width is both frame sides, the row header and every column, which leaves no
    // room for sideways scrolling.
    int columns = 2 * table()->frameWidth() + table()->verticalHeader()->width();
    for (int column = 0; column < table()->columnCount(); ++column)
      columns += table()->columnWidth(column);
    EXPECT_EQ(table()->width(), columns) << test.picture;  // no sideways scrolling
    // Every section lies inside the window, above the status bar.
    const int statusTop = find<QStatusBar>("CountVarStatusBar")->geometry().top();
    EXPECT_LE(box("DDNFEdit")->geometry().bottom(), statusTop) << test.picture;
    EXPECT_LE(window->height(), window->sizeHint().height() + 2);
    Screenshot(&m_bench.main(), test.picture);
  }
}

}  // namespace
}  // namespace truvex

#include "InputForm_test.moc"
