#pragma once
// The personal-data window: the examinee's surname, first name and patronymic before a test.

#include <QDialog>
#include <optional>

#include "control/results.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace truvex {

class TTestableInfoForm : public QDialog {
  Q_OBJECT

 public:
  explicit TTestableInfoForm(QWidget* parent = nullptr);

  // The three texts as typed (UTF-8, without surrounding blanks).
  Examinee examinee() const;

  // OK is refused while the surname is empty: the window stays, at the surname.
  void accept() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslateUi();

  QLabel* m_labels[3] = {};
  QLineEdit* m_edits[3] = {};
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
};

// Asks for the examinee's personal data; empty when the window was cancelled (the test
// does not start then).
std::optional<Examinee> AskPersonalData(QWidget* parent);

}  // namespace truvex
