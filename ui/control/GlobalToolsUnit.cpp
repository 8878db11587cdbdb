/*
 * Builds a five-tab window for a control-task file's settings and moves those settings between the
 * widgets and the table reached through a `ControlSettingsLink`. The constructor builds the pages
 * and loads them. It takes a `GlobalWindowValues` from `OpenGlobalWindow` over the table's
 * `Control()` and the link's task summary, then shows it with `showValues`. `values()` reads every
 * widget back into the same structure, and `controlValues()` turns that into `ControlSettings`
 * through `SettingsOfWindow`. Closing the window calls `commit()` once: it confirms typed spin-box
 * text, then writes through `CommitGlobalWindow` under a link guard. `m_pointsSum` holds the
 * points sum between `showValues`, `showPointsSum`, `retranslateUi` and `values`, because no
 * widget stores it as a number.
 */
#include "ui/control/GlobalToolsUnit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/common/QZTSpinEdit.h"
#include "ui/common/logic_codec.h"
#include "ui/common/password_mask.h"
#include "ui/common/pictures.h"
#include "ui/common/translation.h"
#include "ui/control/control_link.h"

namespace truvex {
namespace {

// The context passed to `translate` must equal the first argument of every `QT_TRANSLATE_NOOP`
// below. The extracted entries are filed under that string, and a lookup under any other context
// finds nothing.
const char* const kContext = "TGlobalToolsForm";
QString Tr(const char* source) {
  return QCoreApplication::translate(kContext, source);
}

// The helpers below create parented widgets, so the page owns and deletes them. Each gets an
// object name that `findChild` lookups and style sheets can match.
QRadioButton* Radio(QWidget* parent, const char* name) {
  auto* radio = new QRadioButton(parent);
  radio->setObjectName(QString::fromLatin1(name));
  return radio;
}

QCheckBox* Check(QWidget* parent, const char* name) {
  auto* box = new QCheckBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

TQZTSpinEdit* Spin(QWidget* parent, const char* name, int minimum, int maximum) {
  auto* box = new TQZTSpinEdit(minimum, maximum, parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// Without a name the label keeps Qt's empty object name. That suits labels that are only reached
// through the member pointers.
QLabel* Label(QWidget* parent, const char* name = nullptr) {
  auto* label = new QLabel(parent);
  if (name) label->setObjectName(QString::fromLatin1(name));
  return label;
}

}  // namespace

TGlobalToolsForm::TGlobalToolsForm(ControlSettingsLink& link, QWidget* parent)
    : QWidget(parent), m_link(link) {
  // The tabs are added with empty titles. `retranslateUi` sets them by index 0 to 4, so this
  // `addTab` order must match the indices used there.
  setObjectName(QStringLiteral("GlobalToolsForm"));
  setWindowIcon(PictureIcon(QStringLiteral("TRUVEX")));
  m_pages = new QTabWidget(this);
  m_pages->setObjectName(QStringLiteral("PageControl"));
  m_pages->addTab(createTimePage(), QString());
  m_pages->addTab(createScoringPage(), QString());
  m_pages->addTab(createOrderPage(), QString());
  m_pages->addTab(createAnswersPage(), QString());
  m_pages->addTab(createPasswordPage(), QString());
  m_apply = Check(this, "ApplyCheckBox");
  // The apply box stays disabled until `setApplyEnabled(true)` is called from outside.
  m_apply->setEnabled(false);
  m_enter = new QPushButton(QStringLiteral("Ok"), this);
  m_enter->setObjectName(QStringLiteral("EnterButton"));
  m_enter->setDefault(true);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(m_apply, 1);
  bottom->addWidget(m_enter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 10, 7);
  layout->addWidget(m_pages, 1);
  layout->addLayout(bottom);

  // The order below matters. `showValues` sets `m_pointsSum` before `retranslateUi` redraws the
  // sum label from it. `connectHandlers` comes last, so the `setChecked` and `setValue` calls made
  // while loading reach no handler.
  const TaskSummary summary = m_link.summary();
  showValues(OpenGlobalWindow(m_link.table().Control(), summary));
  retranslateUi();
  connectHandlers();
}

QWidget* TGlobalToolsForm::createTimePage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TimePage"));
  m_timeModes = new QButtonGroup(page);
  // Each radio's button-group id is its `TimeMode` value, so `checkedId()` in `timeMode()`
  // converts straight back. The same value indexes `m_timeRadios`, which has four slots, so every
  // mode must cast to 0 through 3.
  const std::pair<TimeMode, const char*> radios[] = {{TimeMode::WholeTest, "Item00RButton"},
                                                     {TimeMode::SameLimit, "Item0RButton"},
                                                     {TimeMode::OwnLimits, "Item1RButton"},
                                                     {TimeMode::NoLimit, "Item2RButton"}};
  for (const auto& [mode, name] : radios) {
    QRadioButton* radio = Radio(page, name);
    m_timeRadios[static_cast<int>(mode)] = radio;
    m_timeModes->addButton(radio, static_cast<int>(mode));
  }
  // Both time boxes accept 1 to 999 minutes. The whole-test box may also be empty, which
  // `showValues` and `values()` treat as "no value".
  m_timeAllTest = Spin(page, "TimeAllTestSpinEdit", 1, 999);
  m_anyTaskTime = Spin(page, "AnyTaskTimeSpinEdit", 1, 999);
  m_minutesLabels[0] = Label(page);
  m_minutesLabels[1] = Label(page);
  m_timeShow = Check(page, "TimeShowCheck");

  auto* grid = new QGridLayout(page);
  // Column 3 takes all spare width, which keeps the radios, boxes and minute labels packed to the
  // left.
  grid->setColumnStretch(3, 1);
  grid->addWidget(m_timeRadios[static_cast<int>(TimeMode::WholeTest)], 0, 0);
  grid->addWidget(m_timeAllTest, 0, 1);
  grid->addWidget(m_minutesLabels[0], 0, 2);
  grid->addWidget(m_timeRadios[static_cast<int>(TimeMode::SameLimit)], 1, 0);
  grid->addWidget(m_anyTaskTime, 1, 1);
  grid->addWidget(m_minutesLabels[1], 1, 2);
  // The two modes without a minutes box span all four columns, so their longer texts are not cut
  // to the width of column 0.
  grid->addWidget(m_timeRadios[static_cast<int>(TimeMode::OwnLimits)], 2, 0, 1, 4);
  grid->addWidget(m_timeRadios[static_cast<int>(TimeMode::NoLimit)], 3, 0, 1, 4);
  // Row 4 is an empty 10-pixel spacer between the mode radios and the show-time box. Row 6
  // stretches to push everything to the top.
  grid->setRowMinimumHeight(4, 10);
  grid->addWidget(m_timeShow, 5, 0, 1, 4);
  grid->setRowStretch(6, 1);
  return page;
}

QWidget* TGlobalToolsForm::createScoringPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("ScoringPage"));
  m_systemGroup = new QGroupBox(page);
  m_ballsRadio = Radio(m_systemGroup, "BallsRadioButton");
  m_marksRadio = Radio(m_systemGroup, "MarksRadioButton");
  auto* systems = new QHBoxLayout(m_systemGroup);
  systems->addWidget(m_ballsRadio);
  systems->addWidget(m_marksRadio);
  systems->addStretch();

  m_multiGroup = new QGroupBox(page);
  m_multiGroup->setObjectName(QStringLiteral("MultiPointGroup"));
  m_samePointsRadio = Radio(m_multiGroup, "Radio0Button");
  m_commonPoints = Spin(m_multiGroup, "BallsSpinEditG", 1, 999);
  m_pointsUnitLabel = Label(m_multiGroup);
  m_ownPointsRadio = Radio(m_multiGroup, "Radio1Button");
  // The button group is parented to the group box and kept in no member. The two radios are read
  // and set one by one through their own pointers.
  auto* pointsChoice = new QButtonGroup(m_multiGroup);
  pointsChoice->addButton(m_samePointsRadio);
  pointsChoice->addButton(m_ownPointsRadio);
  m_ballsToMarks = Check(m_multiGroup, "BallsToMarksCheckBox");
  // Index 0, 1 and 2 stand for marks five, four and three throughout this page. The percent ranges
  // step down by one at both ends: five 3 to 100, four 2 to 99, three 1 to 98.
  const char* percentNames[3] = {"FiveSpinEdit", "FourSpinEdit", "ThreeSpinEdit"};
  const int percentMinimum[3] = {3, 2, 1};
  const int percentMaximum[3] = {100, 99, 98};
  auto* multi = new QGridLayout(m_multiGroup);
  multi->setColumnStretch(3, 1);
  multi->addWidget(m_samePointsRadio, 0, 0);
  multi->addWidget(m_commonPoints, 0, 1);
  multi->addWidget(m_pointsUnitLabel, 0, 2);
  multi->addWidget(m_ownPointsRadio, 1, 0, 1, 4);
  multi->addWidget(m_ballsToMarks, 2, 0, 1, 4);
  // Percent boxes fill rows 3 to 5 in column 1. Each label spans columns 2 and 3, past the
  // stretching column.
  for (int i = 0; i < 3; ++i) {
    m_percentBoxes[i] = Spin(m_multiGroup, percentNames[i], percentMinimum[i], percentMaximum[i]);
    m_percentLabels[i] = Label(m_multiGroup);
    multi->addWidget(m_percentBoxes[i], 3 + i, 1);
    multi->addWidget(m_percentLabels[i], 3 + i, 2, 1, 2);
  }

  m_fourGroup = new QGroupBox(page);
  m_fourGroup->setObjectName(QStringLiteral("FourPointGroup"));
  m_allFiveRadio = Radio(m_fourGroup, "AllFive1RadioButton");
  m_someFiveRadio = Radio(m_fourGroup, "SomeFive1RadioButton");
  auto* fiveChoice = new QButtonGroup(m_fourGroup);
  fiveChoice->addButton(m_allFiveRadio);
  fiveChoice->addButton(m_someFiveRadio);
  const char* countNames[3] = {"Five1SpinEdit", "Four1SpinEdit", "Three1SpinEdit"};
  // The maximum of 1 for the five-count box is only a starting value. `showValues` replaces it
  // with `five1Maximum` from the loaded values.
  const int countMaximum[3] = {1, 998, 997};
  auto* four = new QGridLayout(m_fourGroup);
  four->setColumnStretch(4, 1);
  for (int i = 0; i < 3; ++i) {
    m_countBoxes[i] = Spin(m_fourGroup, countNames[i], 1, countMaximum[i]);
    m_countLabels[i] = Label(m_fourGroup);
    m_countUnitLabels[i] = Label(m_fourGroup);
  }
  // Row 0 holds the mark-five label and the all-tasks radio. Row 1 holds the some-tasks radio with
  // the five-count box. Rows 2 and 3 hold the four and three counts, and their boxes line up in
  // column 2 under the five box.
  four->addWidget(m_countLabels[0], 0, 0);
  four->addWidget(m_allFiveRadio, 0, 1, 1, 3);
  four->addWidget(m_someFiveRadio, 1, 1);
  four->addWidget(m_countBoxes[0], 1, 2);
  four->addWidget(m_countUnitLabels[0], 1, 3);
  for (int i = 1; i < 3; ++i) {
    four->addWidget(m_countLabels[i], 1 + i, 0);
    four->addWidget(m_countBoxes[i], 1 + i, 2);
    four->addWidget(m_countUnitLabels[i], 1 + i, 3);
  }

  m_pointsSumLabel = Label(page, "BallsAllTestLabel");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(m_systemGroup);
  auto* groups = new QHBoxLayout;
  groups->addWidget(m_multiGroup, 1);
  groups->addWidget(m_fourGroup, 1);
  layout->addLayout(groups);
  layout->addWidget(m_pointsSumLabel);
  layout->addStretch();
  return page;
}

QWidget* TGlobalToolsForm::createOrderPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("OrderPage"));
  m_orderGroup = new QGroupBox(page);
  m_orderGroup->setObjectName(QStringLiteral("OrderRadioGroup"));
  auto* orders = new QVBoxLayout(m_orderGroup);
  // The radio index is the order code. `showValues` checks `m_orderRadios[values.order]`, and
  // `values()` writes back the index of the checked one.
  for (int i = 0; i < 3; ++i) {
    m_orderRadios[i] = new QRadioButton(m_orderGroup);
    m_orderRadios[i]->setObjectName(QStringLiteral("OrderItem%1").arg(i));
    orders->addWidget(m_orderRadios[i]);
  }
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(m_orderGroup);
  layout->addStretch();
  return page;
}

QWidget* TGlobalToolsForm::createAnswersPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("AnswersPage"));
  m_correctnessShow = Check(page, "CorrectnessShowCheckBox");
  m_errorGroup = new QGroupBox(page);
  m_errorGroup->setObjectName(QStringLiteral("ErrorRadioGroup"));
  auto* errors = new QVBoxLayout(m_errorGroup);
  // As with the order radios, the index 0 to 2 is the value exchanged as `correctAnswerShowG`.
  for (int i = 0; i < 3; ++i) {
    m_errorRadios[i] = new QRadioButton(m_errorGroup);
    m_errorRadios[i]->setObjectName(QStringLiteral("ErrorItem%1").arg(i));
    errors->addWidget(m_errorRadios[i]);
  }
  // It shows what the tasks say; the tasks' own answer boxes are not editable either.
  m_errorGroup->setEnabled(false);
  m_processSave = Check(page, "ProcessSaveCheckBox");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(m_correctnessShow);
  layout->addWidget(m_errorGroup);
  layout->addWidget(m_processSave);
  layout->addStretch();
  return page;
}

QWidget* TGlobalToolsForm::createPasswordPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("PasswordPage"));
  m_passwordLabel = Label(page);
  m_password = new QLineEdit(page);
  m_password->setObjectName(QStringLiteral("PasswordEdit"));
  m_passwordMask = Check(page, "PasswordCheckBox");
  // The box starts ticked and the edit starts masked, so the two agree before any handler is
  // connected.
  m_passwordMask->setChecked(true);
  SetAmpersandMask(m_password, true);
  auto* layout = new QVBoxLayout(page);
  // The edit is as wide as its page less 21 pixels.
  layout->setContentsMargins(10, 10, 11, 10);
  layout->addWidget(m_passwordLabel);
  layout->addWidget(m_password);
  layout->addWidget(m_passwordMask);
  layout->addStretch();
  return page;
}

// Called once from the constructor and again on every `LanguageChange`. Every visible text is set
// here, so a language switch refreshes all of them without rebuilding the pages.
void TGlobalToolsForm::retranslateUi() {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Загальні настройки контролю")));
  m_pages->setTabText(0, Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Час")));
  m_pages->setTabText(1, Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Система оцінювання")));
  m_pages->setTabText(2, Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Порядок виконання завдань")));
  m_pages->setTabText(3, Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Обробка відповідей")));
  m_pages->setTabText(4, Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Пароль")));
  m_timeRadios[static_cast<int>(TimeMode::WholeTest)]->setText(
      Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "На весь контроль відвести")));
  m_timeRadios[static_cast<int>(TimeMode::SameLimit)]->setText(
      Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "На кожне завдання відвести по")));
  m_timeRadios[static_cast<int>(TimeMode::OwnLimits)]->setText(
      Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Кожне завдання має власний відведений час")));
  m_timeRadios[static_cast<int>(TimeMode::NoLimit)]->setText(
      Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Довільний час виконання завдань")));
  for (QLabel* label : m_minutesLabels)
    label->setText(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "хв.")));
  m_timeShow->setText(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm",
                                           "Показувати час, що залишився для виконання завдання")));
  m_systemGroup->setTitle(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Система оцінювання")));
  m_ballsRadio->setText(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Багатобальна")));
  m_marksRadio->setText(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Чотирьохбальна")));
  m_multiGroup->setTitle(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Багатобальна")));
  m_samePointsRadio->setText(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Всі завдання оцінювати в")));
  m_pointsUnitLabel->setText(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "бал.")));
  m_ownPointsRadio->setText(
      Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Кожне завдання має власну кількість балів")));
  m_ballsToMarks->setText(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Переводити бали в оцінки:")));
  m_percentLabels[0]->setText(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "% балів - оцінка  ' 5 '")));
  m_percentLabels[1]->setText(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "% балів - оцінка  ' 4 '")));
  m_percentLabels[2]->setText(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "% балів - оцінка  ' 3 '")));
  m_fourGroup->setTitle(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Чотирьохбальна")));
  m_allFiveRadio->setText(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "всі завдання")));
  m_countLabels[0]->setText(
      Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "оцінка  ' 5 ', якщо виконано")));
  m_countLabels[1]->setText(
      Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "оцінка  ' 4 ', якщо виконано")));
  m_countLabels[2]->setText(
      Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "оцінка  ' 3 ', якщо виконано")));
  for (QLabel* label : m_countUnitLabels)
    label->setText(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "завдань(ня)")));
  // The sum label is built text rather than a fixed string. It is rebuilt from the stored
  // `m_pointsSum` in the new language.
  showPointsSum(m_pointsSum);
  m_orderGroup->setTitle(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Порядок виконання завдань")));
  m_orderRadios[0]->setText(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "жорстко заданий")));
  m_orderRadios[1]->setText(
      Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "випадковий (перемішування завдань)")));
  m_orderRadios[2]->setText(Tr(QT_TRANSLATE_NOOP(
      "TGlobalToolsForm", "довільний (за вибором особи, що проходить контроль)")));
  m_correctnessShow->setText(
      Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "повідомлювати про правильність відповіді")));
  m_errorGroup->setTitle(
      Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "У випадку неправильної відповіді")));
  m_errorRadios[0]->setText(
      Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "показувати правильну відповідь")));
  m_errorRadios[1]->setText(
      Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "не показувати правильну відповідь")));
  m_errorRadios[2]->setText(Tr(
      QT_TRANSLATE_NOOP("TGlobalToolsForm", "показувати правильну відповідь для окремих завдань")));
  m_processSave->setText(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Створювати протокол контролю")));
  m_passwordLabel->setText(Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Пароль:")));
  // In Qt button text a single `&` marks a shortcut letter, so `&&` is needed to show one literal
  // ampersand.
  m_passwordMask->setText(
      Tr(QT_TRANSLATE_NOOP("TGlobalToolsForm", "Для набору використовувати символ  &&")));
  m_apply->setText(Tr(
      QT_TRANSLATE_NOOP("TGlobalToolsForm", "Враховувати параметри вікна 'Настройки завдання'")));
}

void TGlobalToolsForm::changeEvent(QEvent* event) {
  // The text is refreshed before the base class handles the event.
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  QWidget::changeEvent(event);
}

void TGlobalToolsForm::showPointsSum(int pointsSum) {
  // The sum is stored so that `retranslateUi` can rebuild the label and `values()` can return it.
  // `PointsSumText` gets a callback that translates its word through the engine translator.
  m_pointsSum = pointsSum;
  // The label keeps its number behind the label word of the new language.
  m_pointsSumLabel->setText(QString::fromStdString(PointsSumText(
      pointsSum, [](std::string_view text) { return TranslateEngineText(text).toStdString(); })));
}

void TGlobalToolsForm::showValues(const GlobalWindowValues& values) {
  setTimeMode(values.timeMode);
  // An absent whole-test time leaves the box empty rather than showing a number. `values()` then
  // leaves `timeAllTest` unset, so the empty state survives a round trip.
  if (values.timeAllTest)
    m_timeAllTest->setValue(*values.timeAllTest);
  else
    m_timeAllTest->setEmpty();
  m_anyTaskTime->setValue(values.anyTaskTime);
  m_timeShow->setChecked(values.timeShow);
  (values.tip == kFourPointSystem ? m_marksRadio : m_ballsRadio)->setChecked(true);
  (values.samePoints ? m_samePointsRadio : m_ownPointsRadio)->setChecked(true);
  m_commonPoints->setValue(values.commonPoints);
  showPointsSum(values.pointsSum);
  m_ballsToMarks->setChecked(values.ballsToMarks);
  m_percentBoxes[0]->setValue(values.five);
  m_percentBoxes[1]->setValue(values.four);
  m_percentBoxes[2]->setValue(values.three);
  (values.fiveForAllTasks ? m_allFiveRadio : m_someFiveRadio)->setChecked(true);
  // The maximum is set before the value. The value is therefore given against the loaded limit,
  // not the limit of 1 set when the box was built.
  m_countBoxes[0]->setMaximum(values.five1Maximum);
  m_countBoxes[0]->setValue(values.five1);
  m_countBoxes[1]->setValue(values.four1);
  m_countBoxes[2]->setValue(values.three1);
  // An order code outside 0 to 2 checks no radio. If none was checked before, `values()` then
  // leaves `order` at its default in `GlobalWindowValues`.
  if (values.order >= 0 && values.order < 3) m_orderRadios[values.order]->setChecked(true);
  m_correctnessShow->setChecked(values.correctnessShow);
  if (values.correctAnswerShowG >= 0 && values.correctAnswerShowG < 3)
    m_errorRadios[values.correctAnswerShowG]->setChecked(true);
  m_processSave->setChecked(values.processSave);
  m_password->setText(FromCp1251(values.password));
  // These steps run after every widget is filled, because the caches and the enabled states are
  // worked out from the whole loaded state.
  storeThresholdCaches();
  updateTimeEnabling();
  updateScoringEnabling();
}

GlobalWindowValues TGlobalToolsForm::values() const {
  GlobalWindowValues values;
  values.timeMode = timeMode();
  // The fields are read back in the same meaning that `showValues` wrote them. A field whose
  // radios are all off keeps the default of `GlobalWindowValues`.
  if (!m_timeAllTest->isEmpty()) values.timeAllTest = m_timeAllTest->value();
  values.anyTaskTime = m_anyTaskTime->value();
  values.timeShow = m_timeShow->isChecked();
  values.tip = m_marksRadio->isChecked() ? kFourPointSystem : kMultiPointSystem;
  values.samePoints = m_samePointsRadio->isChecked();
  values.commonPoints = m_commonPoints->value();
  values.pointsSum = m_pointsSum;
  values.ballsToMarks = m_ballsToMarks->isChecked();
  values.five = m_percentBoxes[0]->value();
  values.four = m_percentBoxes[1]->value();
  values.three = m_percentBoxes[2]->value();
  values.fiveForAllTasks = m_allFiveRadio->isChecked();
  values.five1 = m_countBoxes[0]->value();
  values.four1 = m_countBoxes[1]->value();
  values.three1 = m_countBoxes[2]->value();
  // The five-count maximum is read back, so it survives a round trip through the window.
  values.five1Maximum = m_countBoxes[0]->maximum();
  for (int i = 0; i < 3; ++i)
    if (m_orderRadios[i]->isChecked()) values.order = i;
  values.correctnessShow = m_correctnessShow->isChecked();
  for (int i = 0; i < 3; ++i)
    if (m_errorRadios[i]->isChecked()) values.correctAnswerShowG = i;
  values.processSave = m_processSave->isChecked();
  // The password is exchanged as CP1251 bytes, the inverse of `FromCp1251` in `showValues`.
  values.password = ToCp1251(m_password->text());
  return values;
}

ControlSettings TGlobalToolsForm::controlValues() const {
  // The window values are combined with the table's current `Control()`. Settings that the window
  // does not show therefore come from the table.
  return SettingsOfWindow(values(), m_link.table().Control());
}

bool TGlobalToolsForm::applyTicked() const {
  return m_apply->isChecked();
}

void TGlobalToolsForm::setApplyEnabled(bool enabled) {
  m_apply->setEnabled(enabled);
}

TimeMode TGlobalToolsForm::timeMode() const {
  const int checked = m_timeModes->checkedId();
  // `checkedId()` is -1 when no time radio is checked, and that case reads as `SameLimit`. For
  // example, a loaded mode outside 0 to 3 that checked nothing would be returned as `SameLimit`.
  return checked < 0 ? TimeMode::SameLimit : static_cast<TimeMode>(checked);
}

void TGlobalToolsForm::setTimeMode(TimeMode mode) {
  const int index = static_cast<int>(mode);
  // The range check matches the four slots of `m_timeRadios`. Any other value leaves the current
  // check unchanged.
  if (index >= 0 && index < 4) m_timeRadios[index]->setChecked(true);
}

void TGlobalToolsForm::closeEvent(QCloseEvent* event) {
  // Ok, the close box and the menu item all commit the window.
  commit();
  event->accept();
}

void TGlobalToolsForm::commit() {
  // The flag makes `commit` run at most once per window, so a second close request does not write
  // the table again.
  if (m_committed) return;
  m_committed = true;
  // Text typed into a spin box but not yet confirmed is committed first, so `values()` reads what
  // the user sees. Disabled and empty boxes are skipped.
  for (TQZTSpinEdit* box : findChildren<TQZTSpinEdit*>()) {
    if (box->isEnabled() && !box->isEmpty()) box->commitText();
  }
  // The guard lives until the end of the method and so covers the table write. `tableChanged` is
  // signalled only when `CommitGlobalWindow` returns true.
  const ControlSettingsLink::Guard guard(m_link);
  if (CommitGlobalWindow(m_link.table(), values())) m_link.tableChanged();
}

}  // namespace truvex
