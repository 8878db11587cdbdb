#pragma once
// The error window: a numbered input error shown as one sentence whose subject is the
// offending symbol, and the GUI's reporter for formula checks.

#include <QDialog>
#include <QString>
#include <optional>

#include "engine/errors.h"

class QLabel;
class QPushButton;
class QTimer;

namespace truvex {

class TErrorForm : public QDialog {
  Q_OBJECT

 public:
  // The caption "Помилка N", the symbol (in the logic display) and the translated sentence.
  TErrorForm(int number, std::optional<char> symbol, const QString& sentence,
             QWidget* parent = nullptr);

 private:
  QLabel* m_picture;
  QLabel* m_symbolLabel;
  QLabel* m_sentenceLabel;
  QPushButton* m_okButton;
  QTimer* m_blink;
  bool m_blinkOn = true;
};

// The translated sentence of an error; `detail` is the column header (12, 14) or the row's
// assignment (15) and is never translated.
QString ErrorSentenceText(const FormulaError& error, const QString& detail = {});

// Shows the error window modally with the warning sound; returns when it is closed.
void ShowFormulaError(const FormulaError& error, const QString& detail = {});
void ShowFormulaError(int number, std::optional<char> symbol = std::nullopt,
                      const QString& detail = {});

// A reporter for `CheckContext` that shows the error window.
ErrorReporter GuiErrorReporter();

}  // namespace truvex
