#pragma once
// The workbench windows built so far, for the main window's catalogue of child windows.

namespace truvex {

class TFonForm;

// Registers the formula window ("InputForm"), the minimization, equation system and Post
// classes windows ("MinimForm", "SystemaForm", "PostForm"), the input panel ("CalcForm") and
// the table window ("D_NFTableForm").
void RegisterWorkbenchWindows(TFonForm& main);

}  // namespace truvex
