#pragma once
// The About box.

class QWidget;

namespace truvex {

// Shows the About box modally.
void ShowAbout(QWidget* parent);

}  // namespace truvex
