#pragma once
// The task result window: the verdict on an answer, or a time-out, shown modally until the
// examinee presses "Так".

#include <QDialog>

#include "control/verdict_report.h"

class QLabel;
class QPushButton;

namespace truvex {

class TAnswerForm : public QDialog {
  Q_OBJECT

 public:
  // `text` is UTF-8 with its lines joined by CR LF.
  explicit TAnswerForm(const std::string& text, QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslateUi();

  QLabel* m_label;
  QPushButton* m_okButton;
};

// Plays the window's sound, then shows it modally; does nothing for a window not to be shown.
void ShowVerdictWindow(const VerdictWindow& window, QWidget* parent);

}  // namespace truvex
