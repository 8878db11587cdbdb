#pragma once
// Creates the task table window at start-up and connects it with the main window.

namespace truvex {

class TFonForm;
class TFileForm;

// Opens the task table window at the bottom of the main window's client area and installs
// its file commands (New, Open, Save, Save as, the close query).
TFileForm* CreateTaskTableWindow(TFonForm& main);

}  // namespace truvex
