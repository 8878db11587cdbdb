#pragma once
// The password mask of the program: every typed character of a password edit shows as "&".

class QLineEdit;

namespace truvex {

// Shows every character of `edit` as "&" (masked) or as typed (not masked).
void SetAmpersandMask(QLineEdit* edit, bool masked = true);

}  // namespace truvex
