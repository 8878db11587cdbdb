#pragma once
// The formula window of a main window, driven by object name: the fixture of the formula
// window's tests.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <string>
#include <string_view>

#include "engine/evaluate.h"
#include "ui/common/FormulaEdit.h"
#include "ui/common/form_box.h"
#include "ui/workbench/InputFormUnit.h"
#include "workbench_test_support.h"

namespace truvex {

// The formula window of a main window, driven by object name.
class InputFormTest : public ::testing::Test {
 protected:
  TInputForm* open(bool table, bool conjunctive, bool disjunctive) {
    TInputForm* window = m_bench.openFormulaWindow(table, conjunctive, disjunctive);
    EXPECT_NE(window, nullptr);
    return window;
  }
  FormulaEdit* edit() { return find<FormulaEdit>("Edit1"); }
  QPushButton* ok() { return find<QPushButton>("EnterButton"); }
  QTableWidget* table() { return find<QTableWidget>("TruTable"); }
  QScrollBar* scrollBar() { return find<QScrollBar>("TruTableScrollBar"); }
  FormBox* box(const char* name) { return find<FormBox>(name); }
  QLabel* label(const char* name) { return find<QLabel>(name); }
  QPushButton* cancel() { return find<QPushButton>("CancelButton"); }
  template <class T>
  T* find(const char* name) {
    T* found = m_bench.formulaWindow()->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // Types a formula given as bytes, each byte as the keyboard conventions type it.
  void typeFormula(std::string_view bytes) { testing::TypeFormula(edit(), bytes); }
  void enterFormula(std::string_view bytes) {
    edit()->clear();
    typeFormula(bytes);
    ASSERT_EQ(edit()->formulaText(), bytes);
  }
  // Presses Enter in the edit and waits until the window is idle again.
  void pressOk() {
    QTest::keyClick(edit(), Qt::Key_Return);
    ASSERT_TRUE(testing::WaitUntil([&] { return !m_bench.formulaWindow()->IsBusy(); }));
  }
  // The texts of one grid row.
  std::string gridRow(int row) {
    std::string text;
    for (int column = 0; column < table()->columnCount(); ++column)
      text += table()->item(row, column)->text().toStdString();
    return text;
  }
  // What the grid must show for row number r of formula `compiled` with n variables.
  static std::string expectedRow(const CompiledFormula& compiled, uint64_t row, int n) {
    return RowAssignment(static_cast<uint32_t>(row), n) + (compiled.ValueAt(row) ? "1" : "0");
  }

  testing::WorkbenchFixture m_bench;
};

}  // namespace truvex
