#pragma once
// The read-only box that shows a normal form: formula text in the logic display, or a
// sentence in bold. Long forms break between their clauses; copying leaves the breaks out.

#include <QTextEdit>
#include <string_view>

#include "engine/perfect_form.h"

namespace truvex {

class FormBox : public QTextEdit {
  Q_OBJECT

 public:
  explicit FormBox(QWidget* parent = nullptr);

  // Shows formula bytes; a `shortened` text ends in " …" (the rest is left out).
  void setFormula(std::string_view bytes, bool shortened = false);
  // Shows a sentence (a form that does not exist) in bold.
  void setSentence(const QString& sentence);
  // Shows a perfect form (a cut one ending in " …"), or the sentence of its non-existence,
  // read after the label "ДКНФ"/"ДДНФ" in front of the box.
  void showPerfectForm(FormKind kind, const PerfectForm& form);
  // The shown text without the break marks (what Copy gives).
  QString shownText() const;
  // The caret's column in the shown text, counted from 1.
  int caretColumn() const;
  // The pixel height that shows every line, or the first `maxLines` whole lines.
  int heightForLines(int maxLines);

 protected:
  QMimeData* createMimeDataFromSelection() const override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace truvex
