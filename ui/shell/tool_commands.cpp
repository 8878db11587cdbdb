/*
 * Holds the fixed table of the lower tool bar's tools: action, button, eye number and window. It
 * also maps an eye-button number back to the window that eye brings forward.
 */
#include "ui/shell/tool_commands.h"

namespace truvex {
namespace {

// The last two rows carry eyes 11 and then 10, so button order differs from eye numbering.
const ToolCommand kToolCommands[] = {
    {"BuiltTruTable", "FTableButton", 1, "InputForm"},
    {"DKNFF", "FDKNFButton", 2, "InputForm"},
    {"DDNFF", "FDDNFButton", 3, "InputForm"},
    {"DKNFT", "TDKNFButton", 4, "D_NFTableForm"},
    {"DDNFT", "TDDNFButton", 5, "D_NFTableForm"},
    {"RavnMenu", "RavnButton", 6, "RavnForm"},
    {"SledMenu", "SledButton", 7, "SledForm"},
    {"SystemaUr", "SystemaButton", 8, "SystemaForm"},
    {"NewKNFDNF", "MinimButton", 9, "MinimForm"},
    {"SystemaF", "PostButton", 11, "PostForm"},
    {"CalcAction", "CalcButton", 10, "CalcForm"},
};

}  // namespace

std::span<const ToolCommand> ToolCommands() {
  return kToolCommands;
}

const char* EyeWindow(int eyeNumber) {
  // A linear search returns the first row with that eye. A number missing from the table, such as
  // 0 or 12, gives null.
  for (const ToolCommand& command : kToolCommands) {
    if (command.eye == eyeNumber) return command.window;
  }
  return nullptr;
}

}  // namespace truvex
