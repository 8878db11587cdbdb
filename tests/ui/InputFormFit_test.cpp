// The formula window as a user meets it first: its layout after every change, shortened
// forms, row numbers, Esc, the caption order and the input panel's edits.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "engine/check.h"
#include "ui/common/FormulaEdit.h"
#include "ui/common/form_box.h"
#include "ui/common/logic_codec.h"
#include "ui/workbench/CalcUnit.h"
#include "workbench_test_support.h"

namespace truvex {
namespace {

using testing::LongClassWalkFormula;
using testing::MessageBoxCatcher;
using testing::NameChain;
using testing::WaitUntil;
using testing::WorkbenchFixture;

// Owns a WorkbenchFixture and reaches the formula window's widgets by object name. Every helper
// goes through window(), so a test opens the window before it uses any of them.
class InputFormFitTest : public ::testing::Test {
 protected:
  // The three flags switch the table and the two perfect forms on. A missing window is recorded as
  // a failure.
  TInputForm* open(bool table, bool conjunctive, bool disjunctive) {
    TInputForm* window = m_bench.openFormulaWindow(table, conjunctive, disjunctive);
    EXPECT_NE(window, nullptr);
    return window;
  }
  TInputForm* window() { return m_bench.formulaWindow(); }
  QMdiSubWindow* frame() { return qobject_cast<QMdiSubWindow*>(window()->parentWidget()); }
  template <class T>
  T* find(const char* name) {
    // The name is printed on a miss so the failing lookup can be identified, and the returned
    // pointer can then be null.
    T* found = window()->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  FormulaEdit* edit() { return find<FormulaEdit>("Edit1"); }
  QPushButton* ok() { return find<QPushButton>("EnterButton"); }
  QTableWidget* table() { return find<QTableWidget>("TruTable"); }

  // Puts a formula into the field and builds it, waiting until the window is idle.
  void build(const std::string& formula) {
    edit()->setFormulaText(formula);
    QTest::keyClick(edit(), Qt::Key_Return);
    // An ASSERT in a void helper returns only from the helper, so the calling test goes on after a
    // timeout.
    ASSERT_TRUE(WaitUntil([&] { return !window()->IsBusy(); }));
  }

  // Every shown section lies inside the window, each below the one before it, above the
  // status bar, and the window is as tall as its layout wants.
  void expectSectionsFit(const char* what) {
    // Hidden sections are left out, so the order check compares only neighbours that take up
    // space.
    std::vector<QWidget*> sections;
    for (const char* name : {"Edit1", "classFLabel", "TruTable", "DKNFEdit", "DDNFEdit"}) {
      QWidget* section = find<QWidget>(name);
      if (section->isVisible()) sections.push_back(section);
    }
    // Tops are mapped into window coordinates, so sections with different parents are compared on
    // one scale.
    auto top = [this](QWidget* section) { return section->mapTo(window(), QPoint(0, 0)).y(); };
    for (size_t k = 0; k + 1 < sections.size(); ++k) {
      EXPECT_LE(top(sections[k]) + sections[k]->height(), top(sections[k + 1]))
          << what << ": " << sections[k]->objectName().toStdString() << " overlaps "
          << sections[k + 1]->objectName().toStdString();
    }
    const int statusTop = find<QStatusBar>("CountVarStatusBar")->geometry().top();
    // Only the last visible section is checked against the status bar, because the loop has
    // already placed every earlier one above it.
    EXPECT_LE(top(sections.back()) + sections.back()->height(), statusTop) << what;
    EXPECT_GE(edit()->height(), edit()->sizeHint().height()) << what << ": the field is squashed";
    EXPECT_GE(window()->height(), window()->layout()->sizeHint().height()) << what;
  }

  WorkbenchFixture m_bench;
};

TEST_F(InputFormFitTest, TheLayoutFitsAfterEveryChange) {
  open(true, true, false);
  build(
      "A\xD2"
      "B\xD3"
      "C\xD4"
      "D");
  expectSectionsFit("table and ДКНФ");
  // Ticking the class box after a build starts work of its own, so the test waits for the window
  // to be idle before measuring.
  find<QCheckBox>("ClassCheckBox")->setChecked(true);  // the class after a build
  ASSERT_TRUE(WaitUntil([&] { return !window()->IsBusy(); }));
  EXPECT_TRUE(find<QLabel>("classFLabel")->isVisible());
  expectSectionsFit("class ticked after the build");
  m_bench.action("DDNFF")->trigger();
  ASSERT_TRUE(WaitUntil([&] { return find<QWidget>("DDNFEdit")->isVisible(); }));
  expectSectionsFit("ДДНФ switched on");
  find<QCheckBox>("ClassCheckBox")->setChecked(false);
  expectSectionsFit("class cleared");

  // A formula without variables with the class box on: its value in a box, the field whole.
  MessageBoxCatcher boxes;
  find<QCheckBox>("ClassCheckBox")->setChecked(true);
  build(
      "1\xD4"
      "0");
  // A formula with no variables reports its value in a message box, and the test waits for exactly
  // one such box.
  ASSERT_TRUE(WaitUntil([&] { return boxes.count() == 1; }));
  EXPECT_TRUE(find<QLabel>("classFLabel")->isVisible());
  expectSectionsFit("no variables, class on");
}

TEST_F(InputFormFitTest, TheWindowFollowsTheClientAreaAndNeverCutsItsControlsOff) {
  open(true, false, false);
  build(
      "A\xD2"
      "B");
  QWidget* area = frame()->mdiArea()->viewport();
  const auto rightEdge = [&](QWidget* control) {
    return control->mapTo(area, QPoint(control->width(), 0)).x();
  };
  // The widths go wide, then narrower, then wider again, so both shrinking and growing are
  // checked.
  for (const int mainWidth : {1100, 760, 1300}) {
    m_bench.main().resize(mainWidth, 700);
    QTest::qWait(20);
    // The frame's right edge sits 4 pixels inside the viewport, and geometry().right() is left
    // plus width minus 1. With a 1000-pixel viewport the expected right is 995.
    EXPECT_EQ(frame()->geometry().right(), area->width() - 4 - 1) << mainWidth;
    for (QWidget* control : {static_cast<QWidget*>(ok()), find<QWidget>("ClassCheckBox")})
      EXPECT_LE(rightEdge(control), frame()->geometry().right()) << mainWidth;
    EXPECT_GE(frame()->width(), frame()->minimumWidth());
  }
  // Narrower than the window's controls need: the window keeps its least width.
  m_bench.main().resize(420, 700);
  QTest::qWait(20);
  // At 420 pixels the OK button still starts to the right of the formula field's right edge, so
  // the two do not overlap.
  EXPECT_GE(ok()->mapTo(window(), QPoint(0, 0)).x(),
            edit()->mapTo(window(), QPoint(edit()->width(), 0)).x());
  EXPECT_LE(rightEdge(ok()), frame()->geometry().right());
}

TEST_F(InputFormFitTest, AShortenedFormSaysSoAndCopiesOrSavesWhole) {
  open(false, false, true);
  // A disjunction of 10 names: its ДДНФ of 1023 clauses is longer than the preview.
  const std::string formula = NameChain(10, '\xD3');
  build(formula);
  CheckContext context;
  const CheckResult checked = CheckFormula(formula, context);
  // The whole form is built straight from the engine so that the window's note, copy and save can
  // be compared against it.
  const CompiledFormula compiled(checked.upperText, checked.variables);
  const std::optional<PerfectForm> whole =
      BuildPerfectForm(FormKind::Disjunctive, compiled, checked.variables);
  // The form must not be truncated, so the copy and save checks below compare against the complete
  // text.
  ASSERT_TRUE(whole && !whole->truncated);
  ASSERT_GT(whole->text.size(), TInputForm::kFormPreviewBytes);

  auto* note = find<QLabel>("DDNFShortenedNote");
  ASSERT_TRUE(note->isVisible());
  // The note formats the length with the current locale, so the expected number is formatted the
  // same way.
  EXPECT_TRUE(note->text().contains(QLocale().toString(qulonglong{whole->text.size()})))
      << note->text().toStdString();
  // The box ends in " …" after the preview, and the note gives the preview's length.
  const QString shown = find<FormBox>("DDNFEdit")->shownText();
  ASSERT_TRUE(shown.endsWith(QStringLiteral(" …")));
  // Subtracting 2 drops the space and the ellipsis, which leaves the length of the preview itself.
  const qulonglong previewLength = static_cast<qulonglong>(shown.size() - 2);
  EXPECT_LE(previewLength, TInputForm::kFormPreviewBytes);
  EXPECT_TRUE(note->text().contains(QLocale().toString(previewLength)))
      << note->text().toStdString();

  QApplication::clipboard()->clear();
  QTest::mouseClick(find<QToolButton>("DDNFShortenedCopy"), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return !window()->IsBusy(); }));
  EXPECT_EQ(QApplication::clipboard()->text(), ToDisplay(whole->text));
  EXPECT_EQ(m_bench.main().findChild<QLabel*>("HintPanel0")->text(),
            QStringLiteral("Форму скопійовано: %1 символів.")
                .arg(QLocale().toString(qulonglong{whole->text.size()})));
  EXPECT_FALSE(ok()->isEnabled());  // the form stays built

  QTemporaryDir folder;
  const QString path = folder.filePath("form.txt");
  window()->useWholeForm(FormKind::Disjunctive, TInputForm::WholeFormUse::Save, path);
  ASSERT_TRUE(WaitUntil([&] { return !window()->IsBusy(); }));
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // The saved file holds the display text followed by a single newline.
  EXPECT_EQ(QString::fromUtf8(saved.readAll()), ToDisplay(whole->text) + QLatin1Char('\n'));
  EXPECT_TRUE(m_bench.main().findChild<QLabel*>("HintPanel0")->text().contains(path));
  // A file that cannot be written is reported, not passed over.
  MessageBoxCatcher boxes;
  window()->useWholeForm(FormKind::Disjunctive, TInputForm::WholeFormUse::Save,
                         folder.filePath("no/such/folder/form.txt"));
  ASSERT_TRUE(WaitUntil([&] { return boxes.count() == 1; }));
  // A path under missing folders makes the write fail, and the failure is reported in one message
  // box.
  EXPECT_TRUE(boxes.text().startsWith(QStringLiteral("Не вдалося записати файл")));
}

TEST_F(InputFormFitTest, AFormBeyondTheWholeFormBoundIsRefusedClearly) {
  open(false, false, true);
  // 21 names: the ДДНФ has about 2 million clauses, well over the bound.
  build(NameChain(21, '\xD3'));
  auto* note = find<QLabel>("DDNFShortenedNote");
  ASSERT_TRUE(note->isVisible());
  EXPECT_TRUE(note->text().contains(QStringLiteral("не можна скопіювати")))
      << note->text().toStdString();
  // Beyond the bound the copy and save buttons are hidden. Calling useWholeForm directly still
  // ends in a box and leaves the window idle.
  EXPECT_FALSE(find<QToolButton>("DDNFShortenedCopy")->isVisible());
  EXPECT_FALSE(find<QToolButton>("DDNFShortenedSave")->isVisible());
  // A known clipboard text shows that the refused copy wrote nothing.
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  MessageBoxCatcher boxes;
  window()->useWholeForm(FormKind::Disjunctive, TInputForm::WholeFormUse::Copy);
  ASSERT_TRUE(WaitUntil([&] { return boxes.count() == 1; }));
  EXPECT_FALSE(window()->IsBusy());
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(InputFormFitTest, EveryTableRowShowsItsNumber) {
  open(true, false, false);
  build(NameChain(4, '\xD4'));
  // Joins the vertical header texts of the grid rows with spaces.
  const auto numbers = [this] {
    QStringList shown;
    for (int row = 0; row < table()->rowCount(); ++row)
      shown << table()->verticalHeaderItem(row)->text();
    return shown.join(' ');
  };
  EXPECT_TRUE(table()->verticalHeader()->isVisible());
  // Four names give 16 rows. The grid shows 8 of them, numbered from 0.
  EXPECT_EQ(numbers(), "0 1 2 3 4 5 6 7");
  table()->setFocus();
  QTest::keyClick(table(), Qt::Key_End, Qt::ControlModifier);
  // Ctrl+End moves to the last eight rows, 8 to 15.
  EXPECT_EQ(numbers(), "8 9 10 11 12 13 14 15");

  build(NameChain(30, '\xD8'));
  const int width = table()->verticalHeader()->width();
  table()->setFocus();
  QTest::keyClick(table(), Qt::Key_End, Qt::ControlModifier);
  // Thirty names give 2^30 rows. The last one, 2^30 − 1 = 1073741823, sits in grid row 7.
  EXPECT_EQ(table()->verticalHeaderItem(7)->text(), QStringLiteral("1073741823"));
  // The width measured before the jump must still hold, so the header is already wide enough for
  // the largest number.
  EXPECT_EQ(table()->verticalHeader()->width(), width);  // the column does not jump
}

TEST_F(InputFormFitTest, EscCancelsALongComputationAsCancelDoes) {
  open(true, false, false);
  find<QCheckBox>("ClassCheckBox")->setChecked(true);
  edit()->setFormulaText(LongClassWalkFormula());
  QTest::keyClick(edit(), Qt::Key_Return);
  // The long class walk is still running right after Return, and that is what makes Esc meaningful
  // here.
  ASSERT_TRUE(window()->IsBusy());
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(focus == window() || window()->isAncestorOf(focus));
  // Esc is sent to whichever widget inside the window has focus, so it must work from any focused
  // control.
  QTest::keyClick(focus, Qt::Key_Escape);
  EXPECT_FALSE(window()->IsBusy());
  EXPECT_TRUE(ok()->isEnabled());
  EXPECT_TRUE(edit()->isEnabled());
  // Waits for the abandoned background work to end, so a late result would already be showing at
  // the check below.
  BusyWork::WaitForAll();
  QTest::qWait(20);
  EXPECT_FALSE(find<QLabel>("classFLabel")->isVisible());
}

TEST_F(InputFormFitTest, ASectionSwitchedOnGoesInFrontOfTheCaption) {
  open(true, false, false);
  struct Step {
    const char* item;
    const char* caption;
  };
  // Switching a section on puts it first while the others keep their order, as the fourth step
  // shows after the third.
  const Step steps[] = {
      {"DKNFF", "ДКНФ, Таблиця істинності"},       {"DDNFF", "ДДНФ, ДКНФ, Таблиця істинності"},
      {"DKNFF", "Таблиця істинності, ДДНФ"},  // off: the rest in menu order
      {"DKNFF", "ДКНФ, Таблиця істинності, ДДНФ"}, {"BuiltTruTable", "ДКНФ, ДДНФ"},
  };
  EXPECT_EQ(window()->windowTitle(), QStringLiteral("Таблиця істинності"));
  for (const Step& step : steps) {
    m_bench.action(step.item)->trigger();
    EXPECT_EQ(window()->windowTitle(), QString::fromUtf8(step.caption)) << step.item;
  }
}

// Collects the warnings Qt logs while it lives.
class WarningCatcher {
 public:
  // Keeps the previous handler so that the destructor can restore it. The slot is static, so only
  // one catcher should live at a time.
  WarningCatcher() { s_previous = qInstallMessageHandler(&WarningCatcher::handle); }
  ~WarningCatcher() { qInstallMessageHandler(s_previous); }
  static QStringList& messages() {
    // A function-local static outlives each catcher, so the test reads the messages after the
    // catcher's scope has ended.
    static QStringList caught;
    return caught;
  }

 private:
  static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Every message type except debug is collected.
    if (type != QtDebugMsg) messages() << message;
  }
  static inline QtMessageHandler s_previous = nullptr;
};

TEST_F(InputFormFitTest, AnInputPanelEditReachesTheWindowLikeTyping) {
  open(true, false, false);
  build(
      "A\xD2"
      "B");
  ASSERT_TRUE(table()->isVisible());
  auto* panel = m_bench.child<TCalcForm>("CalcForm");
  ASSERT_NE(panel, nullptr);
  // The list persists from test to test, so it is cleared before the catcher is made.
  WarningCatcher::messages().clear();
  {
    WarningCatcher warnings;
    edit()->setCursorPosition(1);
    QTest::mouseClick(panel->button(1), Qt::LeftButton);  // "¬" at the caret
  }
  EXPECT_TRUE(WarningCatcher::messages().isEmpty())
      << WarningCatcher::messages().join('\n').toStdString();
  EXPECT_EQ(edit()->formulaText(),
            "A\xD1\xD2"
            "B");
  // A panel edit hides the built table, just as typing does.
  EXPECT_FALSE(table()->isVisible());
  EXPECT_TRUE(ok()->isEnabled());
  // The caret at index 1 moves past the one inserted character to index 2, which the panel shows
  // 1-based as 3.
  EXPECT_EQ(find<QLabel>("CountVarStatusBar0")->text(), QStringLiteral("Позиція в рядку: 3"));
}

}  // namespace
}  // namespace truvex
