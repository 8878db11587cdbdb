#pragma once
// The table window: a Boolean function typed as its truth table (the variables' names first,
// then the function's value on every assignment) and its perfect forms; adding the table to
// the task file. The forms are built off the user-interface thread while the window is busy.

#include <optional>
#include <string>

#include "engine/perfect_form.h"
#include "ui/workbench/workbench_form.h"

class QLabel;
class QStatusBar;

namespace truvex {

class FormBox;
class TruthTableGrid;

class TD_NFTableForm : public WorkbenchForm {
  Q_OBJECT

 public:
  // The most of a perfect form a box shows; a longer form shows its length and this much.
  static constexpr uint64_t kFormPreviewBytes = 16 * 1024;
  // Tags of the main window's "за таблицею" items.
  enum Section { ConjunctiveSection = 12, DisjunctiveSection = 22 };

  explicit TD_NFTableForm(TFonForm& main, QWidget* parent = nullptr);
  ~TD_NFTableForm() override;

  // Loads a stored truth table ("X|Y|F|" CR LF "0110") in value editing, the results hidden;
  // false, with a message shown and the window unchanged, when the text is no whole table of
  // at most the bound of variables.
  bool loadTable(const std::string& dataText);

  TruthTableGrid* grid() const { return m_grid; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void createControls();
  void createLayout();
  void retranslateUi() override;
  void closeHistories() override {}  // the table window keeps no history

  bool valueEditing() const;
  bool itemChecked(const char* name) const;
  // Value editing after a sound header (the header's error shown otherwise).
  bool switchToValues();
  void switchToHeader();
  void showMode();
  void showCounts();
  void fitTable();
  void fitHeight();
  void fitWidth();

  void edited();
  void hideResults();
  void hideForm(FormKind kind);
  bool reportUnknownValue();

  void insertColumn();
  void deleteColumn();
  void fill(char value);
  void deleteAllValues();
  void okClicked();
  void workCancelled() override;
  void sectionToggled(int tag, bool on);
  void buildNext();
  void showForm(FormKind kind, const PerfectForm& form);
  void addToFile();

  FormBox* formBox(FormKind kind) const;
  QLabel* formLabel(FormKind kind) const;

  QToolButton* m_editButton;
  QToolButton* m_insertButton;
  QToolButton* m_deleteButton;
  QToolButton* m_fill0Button;
  QToolButton* m_fill1Button;
  QToolButton* m_deleteAllButton;
  TruthTableGrid* m_grid;
  QLabel* m_dknfLabel;
  FormBox* m_dknfEdit;
  QLabel* m_ddnfLabel;
  FormBox* m_ddnfEdit;
  QLabel* m_notes[2];  // under a cut form: how much of it is shown
  QStatusBar* m_statusBar;
  QLabel* m_panels[3];

  // Forms still to build in this Ok (or this switched-on item), in order.
  std::vector<FormKind> m_pending;
  std::optional<PerfectForm> m_forms[2];  // shown forms, for the language change
  bool m_closing = false;
};

}  // namespace truvex
