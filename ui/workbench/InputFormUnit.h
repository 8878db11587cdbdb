#pragma once
// The formula window: one formula, its truth table (only the 8 shown rows are ever computed),
// its perfect forms and its class; the history of formulas; adding the formula to the task
// file. Long steps run off the user-interface thread while the window is busy.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/evaluate.h"
#include "engine/perfect_form.h"
#include "ui/workbench/workbench_form.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QStatusBar;

namespace truvex {

class FormBox;
class FormulaEdit;
class TruthTableView;

class TInputForm : public WorkbenchForm {
  Q_OBJECT

 public:
  // The history file of the formula field.
  static constexpr const char* kHistoryFile = "inputForm.box";
  // The most of a perfect form a form box shows; a longer form shows its length and this much.
  static constexpr uint64_t kFormPreviewBytes = 16 * 1024;
  // The longest perfect form that is copied or saved whole (64 MiB of formula text; the
  // clipboard holds twice that as UTF-16). A longer one is refused with its length.
  static constexpr uint64_t kWholeFormBytes = uint64_t{64} << 20;
  // Sections by the tags of their main-window items.
  enum Section { TableSection = 0, ConjunctiveSection = 11, DisjunctiveSection = 21 };

  explicit TInputForm(TFonForm& main, QWidget* parent = nullptr);
  ~TInputForm() override;

  // The idle state (inputs and the main window's build items enabled, Cancel disabled, wait
  // panel hidden, the edit focused) or the busy state (the opposite, the window focused so
  // that Esc reaches it).
  void SetIdle(bool idle) override;

  // The main window switched a section on while a formula is built: computes it (busy) unless
  // it is shown already. Switched off: hides it and fits the height.
  void SectionToggled(int tag, bool on);

  // The formula as code-page-1251 bytes; replacing it hides every result.
  std::string formula() const;
  void setFormula(const std::string& bytes);
  // The loader's entry: puts a formula from the task file, every result hidden and Ok enabled
  // even when the text was already there.
  void loadFormula(const std::string& bytes);

  // Fits the window to what it shows: at least as wide as its controls need, stretched to
  // the right edge of the main window's client area, as tall as the shown sections. Runs
  // after every change of the sections, the texts or the client area.
  void fitLayout();

  // What a whole-form command does with the form it has built.
  enum class WholeFormUse { Copy, Save };
  // Copies or saves (the file chosen in a dialog) the whole perfect form of a shown box,
  // building it again without the preview bound; refused with a message beyond
  // kWholeFormBytes. `path`, when given, replaces the dialog.
  void useWholeForm(FormKind kind, WholeFormUse use, const QString& path = {});

 public slots:
  // The input panel has just edited the formula field: the window reacts as to typing.
  void inputPanelEdited();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Step { Class, Table, Conjunctive, Disjunctive };

  void createControls();
  void createLayout();
  void retranslateUi() override;
  void refreshDynamicTexts();
  // The caption: the names of the shown sections, the one switched on last in front.
  QString caption() const;
  void noteSectionInCaption(int tag, bool on);
  // The caption names the sections whose items are checked, in their menu order.
  void captionFromItems();

  bool itemChecked(const char* name) const;
  bool sectionItemChecked(int tag) const;

  // Runs CheckFormula on the edit (reporting through the error window); false leaves the caret
  // at the fault. On success the window holds the compiled formula.
  bool checkFormula();
  void okClicked();
  void textChanged();
  void hideResults();
  void classBoxToggled(bool checked);
  void workCancelled() override;
  void closeHistories() override;

  void runSteps();
  void finishSteps();
  void startClass();
  void startForm(FormKind kind);
  bool buildTable();
  void showClass(FormulaClassKind kind);
  void showForm(FormKind kind, const PerfectForm& form);
  void hideForm(FormKind kind);
  FormBox* formBox(FormKind kind) const;
  QLabel* formLabel(FormKind kind) const;
  // The row under a form box that says it is shortened and offers the whole form.
  QWidget* shortenedRow(FormKind kind) const;
  void showShortenedNote(FormKind kind, const PerfectForm& form);
  void wholeFormBuilt(WholeFormUse use, const std::string& text, const QString& path);

  void toggleHistory();
  void placeHistory();
  void historyChosen(const std::string& text);
  void showCaretPosition(int column);
  void showVariableCount();

  void addToFile();
  void minimize();

  QToolButton* m_minimButton;
  QCheckBox* m_classCheckBox;
  QLabel* m_label1;
  QLabel* m_fLabel;
  FormulaEdit* m_edit;
  QToolButton* m_listBoxButton;
  HistoryDropDown* m_listBox;
  QLabel* m_classLabel;
  QLabel* m_tableLabel;
  TruthTableView* m_tableView;
  QLabel* m_dknfLabel;
  FormBox* m_dknfEdit;
  QLabel* m_ddnfLabel;
  FormBox* m_ddnfEdit;
  struct ShortenedRow {
    QWidget* row = nullptr;
    QLabel* note = nullptr;
    QToolButton* copy = nullptr;
    QToolButton* save = nullptr;
  };
  ShortenedRow m_shortened[2];  // ДКНФ, ДДНФ
  QStatusBar* m_statusBar;
  QLabel* m_caretPanel;
  QLabel* m_countPanel;

  // The last checked formula: its list and compiled program (shared with running steps).
  VariableList m_variables;
  std::shared_ptr<const CompiledFormula> m_compiled;
  bool m_built = false;  // the edit holds a checked formula whose results may be shown
  std::deque<Step> m_steps;
  std::optional<FormulaClassKind> m_class;
  std::optional<PerfectForm> m_forms[2];  // shown forms, for the language change
  std::vector<int> m_captionTags;         // shown sections by tag, the one switched on last first
  int m_caretColumn = 0;
  bool m_closing = false;
};

}  // namespace truvex
