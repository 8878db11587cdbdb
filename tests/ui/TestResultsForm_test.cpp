/*
 * Checks the results window and the personal-data dialog on their own, without running a test.
 * Finished builds a TestOutcome by hand: a control-kind table with one single-formula task per
 * points value, one position per result, a fixed examinee, and a start/end span. TTestResultsForm
 * is built from that outcome, and its labels, painted chart, password gate and protocol file are
 * read back. AskPersonalData is driven by AnswerNextModal, which is queued before the call so the
 * callback can fill in and close the modal dialog that the call opens.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "control/protocol.h"
#include "modal_helpers.h"
#include "tasks/data_kind.h"
#include "ui/common/program_folder.h"
#include "ui/control/TestResultsUnit.h"
#include "ui/control/TestableInfoUnit.h"

namespace truvex {
namespace {

using namespace std::chrono_literals;
using testing::AnswerNextModal;

// A finished test over one-formula tasks worth `points`, with the positions' results.
TestOutcome Finished(const ControlSettings& settings, const std::vector<int>& points,
                     const std::vector<uint8_t>& results, std::chrono::seconds elapsed = 754s) {
  TestOutcome outcome;
  outcome.examinee = {"Шевченко", "Тарас", "Григорович"};
  // The table is switched to the control kind before any row is appended.
  outcome.tasks.SwitchFileKind(FileKind::Control, KindSwitchOrigin::FileRead);
  for (int value : points) {
    const int row = outcome.tasks.AppendRow(DescribeData(DataFamily::Formula, {"A"}));
    outcome.tasks.SetTaskMark(row, 1);
    // The third field is the task's points; points {3, 3, 4}, for example, give a maximum of 10.
    outcome.tasks.SetSettings(row, 1, TaskSettings{0, 5, value, true});
  }
  outcome.settings = settings;
  for (size_t i = 0; i < results.size(); ++i)
    outcome.positions.push_back({static_cast<int>(i) + 1, results[i], 0});
  // Any fixed start works here, since the window shows only end − start; the default 754 s reads
  // as 0 h 12 min 34 s.
  outcome.start = WallTime{} + 24h * 20000;
  outcome.end = outcome.start + elapsed;
  return outcome;
}

QString LabelText(QWidget& form, const char* name) {
  auto* label = form.findChild<QLabel*>(QString::fromLatin1(name));
  // A missing label yields "(missing)", so the comparison fails instead of dereferencing null.
  return label ? label->text() : QStringLiteral("(missing)");
}

// Builds four-point settings with the given thresholds for the marks 5, 4 and 3.
ControlSettings FourPoint(int five, int four, int three) {
  ControlSettings settings;
  settings.tip = kFourPointSystem;
  settings.five = five;
  settings.four = four;
  settings.three = three;
  return settings;
}

TEST(TestResultsFormTest, LabelsInBothScoringSystems) {
  struct Case {
    ControlSettings settings;
    std::vector<int> points;
    std::vector<uint8_t> results;
    const char* correct;
    const char* mark;
  };
  ControlSettings noMarks;
  noMarks.ballsToMarks = false;
  const Case cases[] = {
      {FourPoint(kAllTasks, 4, 3),
       {3, 3, 3, 3, 3},
       {1, 1, 1, 1, 0},
       "Загальна кількість завдань:  5\nКількість правильних відповідей:  4 (80 %)",
       "Оцінка:  4"},
      {FourPoint(kAllTasks, 4, 3),
       {3, 3, 3, 3, 3},
       {1, 1, 1, 1, 1},
       "Загальна кількість завдань:  5\nКількість правильних відповідей:  5 (100 %)",
       "Оцінка:  5"},
      {ControlSettings{},
       {3, 3, 4},
       {1, 1, 0},
       "Загальна кількість завдань:  3\nКількість правильних відповідей:  2 (67 %)",
       "Максимальна кількість балів:  10\nНабрано балів:  6 (60%)\nОцінка:  4"},
      // A task never reached (254) or left half-done (255) counts as wrong.
      {noMarks,
       {1, 1, 1, 1, 1, 1, 1, 1},
       {1, 254, 255, 0, 0, 0, 1, 0},
       "Загальна кількість завдань:  8\nКількість правильних відповідей:  2 (25 %)",
       "Максимальна кількість балів:  8\nНабрано балів:  2 (25%)"},
  };
  for (const Case& c : cases) {
    TTestResultsForm form(Finished(c.settings, c.points, c.results));
    EXPECT_EQ(form.windowTitle(), "Результати контролю");
    EXPECT_EQ(form.size(), QSize(339, 325));
    EXPECT_EQ(LabelText(form, "TestableLabel"), "Шевченко Тарас Григорович");
    // 754 s = 12 × 60 + 34, shown as 0 h 12 min 34 s.
    EXPECT_EQ(LabelText(form, "TimeLabel"), "Час проходження контролю:  0 г  12 хв  34 с");
    EXPECT_EQ(LabelText(form, "CorrectLabel"), QString::fromUtf8(c.correct));
    // The wrong count is the task count minus the tally's right count; the first case gives 5 − 4
    // = 1.
    EXPECT_EQ(LabelText(form, "WrongLabel"),
              QStringLiteral("Кількість неправильних відповідей:  %1")
                  .arg(static_cast<int>(c.points.size()) - form.tally().right));
    EXPECT_EQ(LabelText(form, "MarkLabel"), QString::fromUtf8(c.mark));
  }
}

TEST(TestResultsFormTest, TheChartStandsInFallingOrder) {
  // 60 % of the points: below the 5 threshold, at the 4 one.
  TTestResultsForm marked(Finished(ControlSettings{}, {3, 3, 4}, {1, 1, 0}));
  // grab renders the form into a pixmap, so single pixels can be sampled.
  const QImage image = marked.grab().toImage();
  // Chart slots are 60 pixels apart and each is sampled 50 pixels in, at height 186; slot 3, for
  // example, is read at x 230. Slot 2 holds the examinee's bar.
  const auto colourAt = [&](int slot) { return image.pixelColor(60 * slot + 50, 186); };
  EXPECT_EQ(colourAt(0), QColor(0x80, 0, 0));  // Max
  EXPECT_EQ(colourAt(1), QColor(0xFF, 0, 0));  // 5, above the examinee
  EXPECT_EQ(colourAt(3), QColor(0, 0x80, 0));  // 4
  EXPECT_EQ(colourAt(4), QColor(0, 0, 0xFF));  // 3
  // The examinee's hatched bar: purple lines on white, from y 94 down.
  bool purple = false;
  // Slot 2 is scanned across at height 150 for any purple pixel, because the hatching leaves white
  // gaps between its lines.
  for (int x = 141; x < 199; ++x)
    purple = purple || image.pixelColor(x, 150) == QColor(0x80, 0, 0x80);
  EXPECT_TRUE(purple);
  // Just above the bar's top edge at 94 the window background shows.
  EXPECT_EQ(image.pixelColor(170, 93), marked.palette().color(QPalette::Window));
  // These two probes bracket the top edge of the 5 bar, which stands higher than the examinee's.
  EXPECT_EQ(image.pixelColor(110, 61), marked.palette().color(QPalette::Window));  // 5 at 80 %
  EXPECT_EQ(image.pixelColor(110, 64), QColor(0xFF, 0, 0));

  // Without marks only "Max" and "Ви" stand.
  ControlSettings noMarks;
  noMarks.ballsToMarks = false;
  TTestResultsForm plain(Finished(noMarks, {3, 3, 4}, {1, 1, 0}));
  const QImage bare = plain.grab().toImage();
  EXPECT_EQ(bare.pixelColor(50, 186), QColor(0x80, 0, 0));
  // With only two bars, slots 2 to 4 show the background at the sampling height.
  for (int slot = 2; slot <= 4; ++slot)
    EXPECT_EQ(bare.pixelColor(60 * slot + 50, 186), plain.palette().color(QPalette::Window))
        << slot;
}

TEST(TestResultsFormTest, APasswordKeepsTheWindowUntilItIsTyped) {
  ControlSettings guarded;
  guarded.password = "Ab\xB3";  // "Abі", case and code page count
  TTestResultsForm form(Finished(guarded, {3}, {1}));
  form.show();
  auto* password = form.findChild<QLineEdit*>("PasswEdit");
  ASSERT_NE(password, nullptr);
  EXPECT_TRUE(password->isVisible());
  EXPECT_TRUE(form.findChild<QLabel*>("PasswordLabel")->isVisible());
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
  // Typed characters are masked with '&'.
  EXPECT_EQ(password->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter), '&');
  auto* yes = form.findChild<QPushButton*>("BitBtn1");
  EXPECT_EQ(yes->text(), "Так");
  // Yes holds the focus, or no widget does when the window is not active.
  EXPECT_TRUE(yes->hasFocus() || QApplication::focusWidget() == nullptr);
  // An empty text, a wrong case, and a different last letter are each refused by Yes, by close()
  // and by Escape alike.
  for (const QString& typed : {QString(), QStringLiteral("abі"), QStringLiteral("Abi")}) {
    password->setText(typed);
    yes->click();
    EXPECT_TRUE(form.isVisible()) << typed.toStdString();
    form.close();
    EXPECT_TRUE(form.isVisible()) << typed.toStdString();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible()) << typed.toStdString();
  }
  // Only the exact text releases the window.
  password->setText(QStringLiteral("Abі"));
  yes->click();
  EXPECT_FALSE(form.isVisible());

  // Without a password there is nothing to type, and "Так" ends it at once.
  TTestResultsForm open(Finished(ControlSettings{}, {3}, {0}));
  open.show();
  EXPECT_FALSE(open.findChild<QLineEdit*>("PasswEdit")->isVisible());
  EXPECT_FALSE(open.findChild<QLabel*>("PasswordLabel")->isVisible());
  open.findChild<QPushButton*>("BitBtn1")->click();
  EXPECT_FALSE(open.isVisible());
}

TEST(TestResultsFormTest, EveryYesWritesTheProtocolWhenAskedFor) {
  ControlSettings settings = FourPoint(2, 2, 1);  // 1 right of 2: the mark 3
  settings.processSave = true;
  settings.password = "x";
  // 3723 s = 1 h 2 min 3 s, the time written to both protocol files.
  TTestResultsForm form(Finished(settings, {3, 3}, {1, 0}, 3723s));
  WallTime moment = WallTime{} + 24h * 20000;
  // With the clock fixed, the test knows the moment whose local time names the protocol file.
  form.setClock([&moment] { return moment; });
  form.show();
  const auto protocolAt = [&] {
    return QDir(ProgramFolder())
        .filePath(QString::fromStdString(ProtocolFileName(ToLocalDateTime(moment))));
  };
  const QString first = protocolAt();
  // Any old file is removed first, so the file read later must have been written by this click.
  QFile::remove(first);
  form.findChild<QPushButton*>("BitBtn1")->click();  // wrong (empty) password: stays open
  EXPECT_TRUE(form.isVisible());
  // Moving one second on makes the second Yes write a file under a different name, which the
  // ASSERT_NE below confirms.
  moment += 1s;
  const QString second = protocolAt();
  QFile::remove(second);
  form.findChild<QLineEdit*>("PasswEdit")->setText("x");
  form.findChild<QPushButton*>("BitBtn1")->click();
  EXPECT_FALSE(form.isVisible());

  ASSERT_NE(first, second);
  for (const QString& path : {first, second}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    // Both files must hold these exact bytes, each line ending in CR LF.
    EXPECT_EQ(file.readAll(),
              QByteArray("\xD8\xE5\xE2\xF7\xE5\xED\xEA\xEE \xD2\xE0\xF0\xE0\xF1 "
                         "\xC3\xF0\xE8\xE3\xEE\xF0\xEE\xE2\xE8\xF7\r\n"
                         "\xD7\xE0\xF1 \xEF\xF0\xEE\xF5\xEE\xE4\xE6\xE5\xED\xED\xFF "
                         "\xEA\xEE\xED\xF2\xF0\xEE\xEB\xFE:  1 \xE3  2 \xF5\xE2  3 \xF1\r\n"
                         "\xC7\xE0\xE3\xE0\xEB\xFC\xED\xE0 \xEA\xB3\xEB\xFC\xEA\xB3\xF1\xF2\xFC "
                         "\xE7\xE0\xE2\xE4\xE0\xED\xFC:  2\r\n"
                         "\xCA\xB3\xEB\xFC\xEA\xB3\xF1\xF2\xFC \xEF\xF0\xE0\xE2\xE8\xEB\xFC\xED"
                         "\xE8\xF5 \xE2\xB3\xE4\xEF\xEE\xE2\xB3\xE4\xE5\xE9:  1 (50 %)\r\n"
                         "\xCA\xB3\xEB\xFC\xEA\xB3\xF1\xF2\xFC \xED\xE5\xEF\xF0\xE0\xE2\xE8\xEB"
                         "\xFC\xED\xE8\xF5 \xE2\xB3\xE4\xEF\xEE\xE2\xB3\xE4\xE5\xE9:  1\r\n"
                         "\xCE\xF6\xB3\xED\xEA\xE0:  3\r\n"));
    file.close();
    // Removed so the program folder is left as it was found.
    QFile::remove(path);
  }
}

TEST(TestableInfoFormTest, TheSurnameIsRequiredAndCancelEndsTheStart) {
  AnswerNextModal([](QWidget* modal) {
    EXPECT_EQ(modal->windowTitle(), "Особисті дані");
    auto* surname = modal->findChild<QLineEdit*>("SurnameEdit");
    EXPECT_TRUE(surname->hasFocus() || QApplication::focusWidget() == nullptr);
    // The surname field must be exactly 305 pixels wide.
    EXPECT_EQ(surname->width(), 305);
    modal->findChild<QLineEdit*>("NameEdit")->setText(QStringLiteral("Леся"));
    modal->findChild<QPushButton*>("OkButton")->click();  // no surname: refused
    EXPECT_TRUE(modal->isVisible());
    // The spaces around the surname are trimmed from the result.
    surname->setText(QStringLiteral("  Українка "));
    modal->findChild<QPushButton*>("OkButton")->click();
  });
  const std::optional<Examinee> given = AskPersonalData(nullptr);
  ASSERT_TRUE(given.has_value());
  EXPECT_EQ(given->surname, "Українка");
  EXPECT_EQ(given->name, "Леся");
  // An untouched patronymic comes back as an empty string.
  EXPECT_EQ(given->patronymic, "");

  AnswerNextModal([](QWidget* modal) {
    modal->findChild<QLineEdit*>("SurnameEdit")->setText(QStringLiteral("Франко"));
    modal->findChild<QPushButton*>("CancelButton")->click();
  });
  // Cancel gives no value, even though a surname was typed.
  EXPECT_FALSE(AskPersonalData(nullptr).has_value());
}

}  // namespace
}  // namespace truvex
