#pragma once
// How a workbench window hands its data to the task file: the check marks of the main
// window's build items, and the add protocol run through the task table window.

#include <QWidget>
#include <array>

#include "tasks/add_protocol.h"

namespace truvex {

class TFonForm;

// The check marks of the items that choose the tasks, index k-1 for task kind k.
std::array<bool, kTaskKinds> CheckedTaskItems(const TFonForm& main);

// Runs the add protocol with the items' check marks; without a task table window, says so
// in a message box over `sender` and refuses.
AddResult AddToTaskFile(TFonForm& main, QWidget* sender, AddRequest request);

}  // namespace truvex
