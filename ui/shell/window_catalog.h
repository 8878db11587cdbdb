#pragma once
// The child windows the program has: each is registered with the main window, whose menu
// items and tool buttons for a window are enabled once it is registered.

namespace truvex {

class TFonForm;

// Registers every child window built so far and installs the task-file commands.
void RegisterKnownWindows(TFonForm& main);

}  // namespace truvex
