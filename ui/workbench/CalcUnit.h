#pragma once
// The input panel: 31 buttons that type formula text by mouse into the field of whichever
// window holds the target mark, at that field's caret. The target is found anew at each click.

#include <QString>
#include <QWidget>

class QAbstractButton;
class QLineEdit;

namespace truvex {

class TFonForm;

// The edit a panel button makes on a displayed text with the caret at `caret` (a selection is
// not replaced): insertions put the byte(s) after the first `caret` characters and move the
// caret one place right ("(" inserts "()" with the caret between); Del removes the character
// after the caret, Bs the one before it. `changed` is false when nothing was edited.
struct PanelEdit {
  QString text;
  int caret = 0;
  bool changed = false;
};
PanelEdit EditAtCaret(const QString& text, int caret, int tag);

// The formula byte of an inserting button (tags 1..28 and 31); 0 for Del and Bs.
char PanelByte(int tag);

class TCalcForm : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kButtons = 31;
  static constexpr int kDelTag = 29;
  static constexpr int kBsTag = 30;

  explicit TCalcForm(TFonForm& main, QWidget* parent = nullptr);
  ~TCalcForm() override;

  // The button of a tag (1..31).
  QAbstractButton* button(int tag) const;

  // `SpeedButtonSSSClick`: finds the target field and edits it; false when nothing took it.
  bool ButtonClicked(int tag);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void createButtons();
  void retranslateUi();
  void followMainTag();
  // The target window's field edited by a button, per window; false when none takes it.
  bool EditTargetWindow(QWidget* window, const QString& name, int tag);

  TFonForm& m_main;
  QAbstractButton* m_buttons[kButtons + 1] = {};
  bool m_placed = false;
};

// Applies a button to a one-line field and puts its caret after the edit.
bool EditLineField(QLineEdit* field, int tag);

}  // namespace truvex
