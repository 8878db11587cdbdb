#pragma once
// How a workbench window hands its data to the task file: the check marks of the main
// window's build items, and the add protocol run through the task table window.

#include <QWidget>
#include <array>

#include "tasks/add_protocol.h"

namespace truvex {

class TFonForm;

class TaskFileLink;

// The task table window's link; without a task table window, says so in a message box over
// `sender` and gives null.
TaskFileLink* TaskWindowLink(TFonForm& main, QWidget* sender);

// Runs the add protocol with the check marks of every item that chooses a task; refuses as
// TaskWindowLink does.
AddResult AddToTaskFile(TFonForm& main, QWidget* sender, AddRequest request);

}  // namespace truvex
