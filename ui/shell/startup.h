#pragma once
// The start-up steps of the program: command line, batch mode, single copy, the file named
// on the command line.

#include <QStringList>
#include <memory>

class QLockFile;
class QWidget;

namespace truvex {

class TFonForm;

// Organisation and application name (the settings live under them), the Ukrainian locale.
void SetApplicationIdentity();

// Whether "/WEB" (any letter case) is one of the parameters.
bool HasBatchSwitch(const QStringList& parameters);

// Answers the request file named last on the command line without any window; reports a
// missing parameter or file on standard error and, when a display exists, in an error box.
// Returns the batch status (0 on success).
int RunBatchFromCommandLine(const QStringList& parameters);

// Holds the lock of the running copy; null when another copy of the program holds it.
std::unique_ptr<QLockFile> ClaimSingleCopy();

// Opens the task file given as the only parameter through the main window's Open; a missing
// file is reported ("Файл \"…\" не існує") and the program goes on with an empty table.
void OpenCommandLineFile(TFonForm& main, const QStringList& parameters);

// An error message box with one OK button.
void ShowErrorBox(QWidget* parent, const QString& text);

}  // namespace truvex
