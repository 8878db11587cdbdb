#pragma once
// Verdict labels: bold italic underlined, blue for the positive verdict and red for the
// negative one.

#include <QFont>
#include <QString>

class QLabel;

namespace truvex {

// The verdict font: `family` (the default font when empty) at `pixelSize`, bold, italic,
// underlined.
QFont VerdictFont(const QString& family, int pixelSize);

// Blue for a positive verdict, red for a negative one.
void SetVerdictColour(QLabel* label, bool positive);

}  // namespace truvex
