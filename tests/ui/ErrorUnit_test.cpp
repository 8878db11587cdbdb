/*
 * Checks the modal error window TErrorForm and the texts behind it: a caption built from the error
 * number, the operator symbol in the logic display, and the sentence. It also checks how
 * ErrorSentenceText joins a detail to the sentence for some error numbers, and that the engine's
 * sentences all appear in EngineErrorSentences. One test sends a formula check through
 * GuiErrorReporter and answers the blocking dialog from a zero-delay timer.
 */
#include "ui/common/ErrorUnit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "engine/check.h"
#include "ui/common/engine_texts.h"

namespace truvex {
namespace {

QString LabelText(QWidget* form, const char* name) {
  // A missing label yields "<missing>" instead of a null dereference, so a renamed widget fails
  // the comparison rather than crashing the run.
  auto* label = form->findChild<QLabel*>(name);
  return label ? label->text() : QStringLiteral("<missing>");
}

// Filled in by the timer callback while the modal dialog is up, and read after CheckFormula
// returns.
struct ShownError {
  QString caption, symbol, sentence;
};

TEST(ErrorWindow, ShowsCaptionSymbolInLogicDisplayAndSentence) {
  TErrorForm form(7, '\xD2', QStringLiteral("  не може бути в цієї позиції !"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Помилка 7"));
  EXPECT_EQ(LabelText(&form, "OperCharLabel"), QStringLiteral("∧"));
  EXPECT_EQ(LabelText(&form, "ErrorStringLabel"),
            QStringLiteral("  не може бути в цієї позиції !"));
  EXPECT_TRUE(form.isModal());
  // The form may grow, but never below this minimum size.
  EXPECT_GE(form.width(), 428);
  EXPECT_GE(form.height(), 153);
}

TEST(ErrorWindow, SentencesOfNumbersWithDetailsKeepTheDetailUntranslated) {
  EXPECT_EQ(ErrorSentenceText({12, {}}, "1A"), QStringLiteral("Неправильне ім'я змінної  1A"));
  EXPECT_EQ(ErrorSentenceText({14, {}}, "X"), QStringLiteral("Змінна з ім'ям  X  вже існує"));
  EXPECT_EQ(ErrorSentenceText({15, {}}, "010"),
            QStringLiteral(" В наборі   010\r не відоме значення функції"));
  // Error 5 speaks of a name after a constant when it has no symbol.
  EXPECT_EQ(ErrorSentenceText({5, {}}),
            QStringLiteral("Ім'я змінної не може стояти після константи !"));
  // With a symbol given, error 5 uses a different sentence, one that begins after the symbol.
  EXPECT_EQ(ErrorSentenceText({5, '0'}),
            QStringLiteral("  не може стояти після імені змінної або константи !"));
}

TEST(ErrorWindow, TheDictionaryListsEverySentenceTheEngineGives) {
  const auto& listed = EngineErrorSentences();
  // These numbers take no detail; each plain sentence from ErrorSentence must match one dictionary
  // entry exactly.
  for (const int number : {1, 3, 4, 6, 7, 8, 9, 10, 13, 16, 17, 18, 19, 20}) {
    const std::string sentence = ErrorSentence(number);
    const bool found = std::any_of(listed.begin(), listed.end(),
                                   [&](const char* text) { return sentence == text; });
    EXPECT_TRUE(found) << "error " << number << ": " << sentence;
  }
}

TEST(ErrorWindow, TheGuiReporterShowsTheCheckFailureModally) {
  CheckContext context;
  context.reporter = GuiErrorReporter();
  // Held by shared_ptr and captured by value, so the callback and the test share one object.
  auto shown = std::make_shared<ShownError>();
  // The timer fires inside the event loop of the modal dialog that CheckFormula opens. It reads
  // the labels and clicks Ok so CheckFormula can return; a failed ASSERT only leaves the lambda.
  QTimer::singleShot(0, [shown] {
    auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    shown->caption = form->windowTitle();
    shown->symbol = LabelText(form, "OperCharLabel");
    shown->sentence = LabelText(form, "ErrorStringLabel");
    form->findChild<QPushButton*>("OkErrorButton")->click();
  });
  const CheckResult result = CheckFormula(
      "A\xD2\xD2"
      "B",
      context);
  EXPECT_FALSE(result.passed);
  EXPECT_EQ(shown->caption, QStringLiteral("Помилка 7"));
  EXPECT_EQ(shown->symbol, QStringLiteral("∧"));
  EXPECT_EQ(shown->sentence, QStringLiteral("  не може бути в цієї позиції !"));
  // Position 2 is the second of the two repeated operator bytes, counted from zero.
  EXPECT_EQ(context.errorCaretPos, 2);
}

TEST(ErrorWindow, NoSymbolLeavesOnlyTheSentence) {
  TErrorForm form(4, std::nullopt, QStringLiteral("Навчиться розташовувати дужки !"));
  EXPECT_TRUE(LabelText(&form, "OperCharLabel").isEmpty());
  // isVisibleTo checks the label's own visibility within the form, which holds even if the form
  // itself is not shown.
  EXPECT_FALSE(form.findChild<QLabel*>("OperCharLabel")->isVisibleTo(&form));
}

}  // namespace
}  // namespace truvex
