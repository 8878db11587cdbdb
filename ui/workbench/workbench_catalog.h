#pragma once
// The workbench windows built so far, for the main window's catalogue of child windows.

namespace truvex {

class TFonForm;

// Registers the formula window ("InputForm") and the input panel ("CalcForm").
void RegisterWorkbenchWindows(TFonForm& main);

}  // namespace truvex
