/*
 * Tests the formula typing panel on two levels. PanelByte and EditAtCaret map a button tag to a
 * byte and apply it at a caret without any window. The TCalcForm tests open the panel through the
 * workbench's formula window and then check its labels, its placement and typing at the edit's
 * caret. They also check that it refuses while the active window takes no formulas or the edit is
 * disabled, that it types into the focused field of other windows, and that closing it releases
 * its action and eye button.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/FormulaEdit.h"
#include "ui/common/logic_codec.h"
#include "ui/workbench/CalcUnit.h"
#include "workbench_test_support.h"

namespace truvex {
namespace {

using testing::WorkbenchFixture;

TEST(PanelEditTest, EveryButtonTypesItsByte) {
  const std::string bytes =
      "\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8"  // 1..8 operators
      "ABCXYZ"                            // 9..14 letters
      "*+23456789"                        // 15..24 name digits
      "01()";                             // 25..28 constants and parentheses
  // Tags 1 to 28 map to consecutive bytes of the string, tag 31 gives '=', and the Del and Bs tags
  // type no byte at all.
  for (int tag = 1; tag <= 28; ++tag)
    EXPECT_EQ(PanelByte(tag), bytes[static_cast<size_t>(tag - 1)]) << tag;
  EXPECT_EQ(PanelByte(31), '=');
  EXPECT_EQ(PanelByte(TCalcForm::kDelTag), 0);
  EXPECT_EQ(PanelByte(TCalcForm::kBsTag), 0);
}

TEST(PanelEditTest, EditsAtTheCaret) {
  struct Case {
    const char* text;  // formula bytes
    int caret;
    int tag;
    const char* result;
    int resultCaret;
  };
  // Bs removes the byte before the caret and moves the caret back: "A", op, "B" with the caret at
  // 2 becomes "AB" with the caret at 1. Del removes the byte after the caret and leaves the caret
  // where it is.
  const Case cases[] = {
      {"A\xD2"
       "B",
       1, 1,
       "A\xD1\xD2"
       "B",
       2},                    // negation after A
      {"", 0, 27, "()", 1},   // "(" leaves the caret inside
      {"A", 1, 16, "A+", 2},  // the name digit 1
      {"A", 0, 26, "1A", 1},  // the constant 1
      {"A\xD2"
       "B",
       0, TCalcForm::kBsTag,
       "A\xD2"
       "B",
       0},  // Bs at the start: nothing
      {"A\xD2"
       "B",
       3, TCalcForm::kDelTag,
       "A\xD2"
       "B",
       3},  // Del at the end: nothing
      {"A\xD2"
       "B",
       2, TCalcForm::kBsTag, "AB", 1},
      {"A\xD2"
       "B",
       1, TCalcForm::kDelTag, "AB", 1},
      {"X", 9, 31, "X=", 2},  // a caret beyond the end stays at the end
  };
  for (const Case& test : cases) {
    // ToDisplay and FromDisplay convert between formula bytes and the shown text, so the cases are
    // written in formula bytes.
    const PanelEdit edit = EditAtCaret(ToDisplay(test.text), test.caret, test.tag);
    EXPECT_EQ(FromDisplay(edit.text), test.result) << test.tag;
    EXPECT_EQ(edit.caret, test.resultCaret) << test.tag;
    // changed must be true exactly when the text differs, so Bs at the start and Del at the end
    // report no change.
    EXPECT_EQ(edit.changed, std::string_view(test.text) != test.result) << test.tag;
  }
}

class CalcFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Opening the formula window also brings up the panel, which is then found by its object name.
    m_bench.openFormulaWindow(true, false, false);
    m_panel = m_bench.child<TCalcForm>("CalcForm");
    ASSERT_NE(m_panel, nullptr);
    m_edit = m_bench.formulaWindow()->findChild<FormulaEdit*>("Edit1");
  }
  // Clicks go through the real button, so the button's connection to the panel is tested too.
  void click(int tag) { QTest::mouseClick(m_panel->button(tag), Qt::LeftButton); }

  WorkbenchFixture m_bench;
  TCalcForm* m_panel = nullptr;
  FormulaEdit* m_edit = nullptr;
};

TEST_F(CalcFormTest, OpensWithTheFormulaWindowPressingItsButtonAtTheTopLeft) {
  EXPECT_TRUE(m_bench.action("CalcAction")->isChecked());
  EXPECT_TRUE(m_bench.main().eyeButton("EyeSpBtn10")->isEnabled());
  EXPECT_EQ(m_panel->windowTitle(), QStringLiteral("Панель набору"));
  EXPECT_EQ(m_panel->button(1)->text(), QStringLiteral("¬"));
  EXPECT_EQ(m_panel->button(1)->toolTip(), QStringLiteral("Заперечення (Alt+1)"));
  EXPECT_EQ(m_panel->button(TCalcForm::kDelTag)->objectName(), "DelButton");
  EXPECT_EQ(m_panel->button(TCalcForm::kBsTag)->objectName(), "BsButton");
  EXPECT_EQ(m_panel->button(31)->objectName(), "RavnoButton");
  // The panel's frame sits at the top-left corner of the workspace.
  EXPECT_EQ(m_panel->parentWidget()->pos(), QPoint(0, 0));
  // The formula window stands right of the panel.
  EXPECT_GE(m_bench.formulaWindow()->parentWidget()->x(), m_panel->parentWidget()->width());
}

TEST_F(CalcFormTest, ButtonsTypeIntoTheFormulaWindowAtItsCaret) {
  m_edit->setFormulaText(
      "A\xD2"
      "B");
  m_edit->setCursorPosition(1);
  click(1);
  EXPECT_EQ(m_edit->formulaText(),
            "A\xD1\xD2"
            "B");
  EXPECT_EQ(m_edit->cursorPosition(), 2);
  // The status bar counts from 1, so caret position 2 shows as 3.
  EXPECT_EQ(m_bench.formulaWindow()->findChild<QLabel*>("CountVarStatusBar0")->text(),
            QStringLiteral("Позиція в рядку: 3"));

  m_edit->clear();
  click(27);
  EXPECT_EQ(m_edit->formulaText(), "()");
  EXPECT_EQ(m_edit->cursorPosition(), 1);
  click(9);
  click(16);  // the digit 1 of a name
  click(26);  // the constant 1 does not belong here, but the panel types what it is told
  // "(" left the caret inside the brackets, so A, the name digit and the constant all go before
  // ")".
  EXPECT_EQ(m_edit->formulaText(), "(A+1)");
  click(TCalcForm::kBsTag);
  EXPECT_EQ(m_edit->formulaText(), "(A+)");
  // Bs removes the "1" before the caret, which moves back to 3.
  EXPECT_EQ(m_edit->cursorPosition(), 3);
  // Del removes the ")" after the caret.
  click(TCalcForm::kDelTag);
  EXPECT_EQ(m_edit->formulaText(), "(A+");
  click(TCalcForm::kDelTag);  // at the end: nothing
  EXPECT_EQ(m_edit->formulaText(), "(A+");
  m_edit->setCursorPosition(0);
  click(TCalcForm::kBsTag);  // at the start: nothing
  EXPECT_EQ(m_edit->formulaText(), "(A+");
}

TEST_F(CalcFormTest, DoesNothingWhileAWindowThatTakesNoFormulasIsActive) {
  m_edit->setFormulaText("A");
  // A main tag of 1 marks the active window as one that takes no formulas, so ButtonClicked
  // returns false and types nothing; tag 0 restores typing.
  m_bench.main().children().SetMainTag(1);
  EXPECT_FALSE(m_panel->ButtonClicked(9));
  EXPECT_EQ(m_edit->formulaText(), "A");
  m_bench.main().children().SetMainTag(0);
  m_edit->setCursorPosition(1);
  EXPECT_TRUE(m_panel->ButtonClicked(2));
  EXPECT_EQ(m_edit->formulaText(), "A\xD2");
}

TEST_F(CalcFormTest, ABusyFormulaWindowTakesNothing) {
  m_edit->setFormulaText("A");
  m_edit->setEnabled(false);  // as in the busy state
  EXPECT_FALSE(m_panel->ButtonClicked(9));
  EXPECT_EQ(m_edit->formulaText(), "A");
}

TEST_F(CalcFormTest, OtherWorkbenchWindowsTakeTheirActiveField) {
  // Stand-ins with the fields of the equivalence and equation windows.
  m_bench.main().registerWindow("RavnForm", [](TFonForm&) {
    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    for (const char* name : {"F1Edit", "F2Edit"}) {
      auto* edit = new QLineEdit(form);
      edit->setObjectName(name);
      layout->addWidget(edit);
    }
    return form;
  });
  m_bench.main().registerWindow("SystemaForm", [](TFonForm&) {
    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    auto* grid = new QTableWidget(3, 1, form);
    grid->setObjectName("UrTable");
    layout->addWidget(grid);
    return form;
  });
  // Only the active subwindow's focused field receives the byte; tag 12 is "X" in the letters of
  // the byte table above.
  QMdiSubWindow* ravn = m_bench.main().openWindow("RavnForm");
  m_bench.main().mdiArea()->setActiveSubWindow(ravn);
  auto* second = ravn->widget()->findChild<QLineEdit*>("F2Edit");
  second->setFocus();
  EXPECT_TRUE(m_panel->ButtonClicked(12));
  EXPECT_EQ(second->text(), "X");
  EXPECT_TRUE(ravn->widget()->findChild<QLineEdit*>("F1Edit")->text().isEmpty());
  EXPECT_TRUE(m_edit->text().isEmpty());  // the formula window lost the mark

  QMdiSubWindow* system = m_bench.main().openWindow("SystemaForm");
  m_bench.main().mdiArea()->setActiveSubWindow(system);
  auto* grid = system->widget()->findChild<QTableWidget*>("UrTable");
  // In a grid the byte goes into the current cell: "A", then "(" followed by its ")", gives "A()".
  grid->setCurrentCell(1, 0);
  EXPECT_TRUE(m_panel->ButtonClicked(9));
  EXPECT_TRUE(m_panel->ButtonClicked(27));
  ASSERT_NE(grid->item(1, 0), nullptr);
  EXPECT_EQ(grid->item(1, 0)->text(), "A()");
  // The equivalence window's field keeps its "X" because the grid window is active now.
  EXPECT_EQ(second->text(), "X");
}

TEST_F(CalcFormTest, ClosingThePanelReleasesItsButton) {
  // The frame is removed after the event loop runs, so the test waits until the panel can no
  // longer be found.
  m_panel->parentWidget()->close();
  testing::WaitUntil([&] { return m_bench.child<TCalcForm>("CalcForm") == nullptr; });
  EXPECT_FALSE(m_bench.action("CalcAction")->isChecked());
  EXPECT_FALSE(m_bench.main().eyeButton("EyeSpBtn10")->isEnabled());
}

}  // namespace
}  // namespace truvex
