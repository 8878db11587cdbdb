#pragma once
// The tools of the main window's lower tool bar row.

#include <span>

namespace truvex {

// One tool: its action (the paired menu item), its button, its eye button's number and the
// component name of the window the tool opens and the eye brings forward.
struct ToolCommand {
  const char* action;
  const char* button;
  int eye;
  const char* window;
};

// The eleven tools in button order.
std::span<const ToolCommand> ToolCommands();

// The window an eye button brings forward ("EyeSpBtn1" … "EyeSpBtn11"), or null.
const char* EyeWindow(int eyeNumber);

}  // namespace truvex
