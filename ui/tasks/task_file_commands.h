#pragma once
// New, Open, Save and Save as of the task file, with their dialogs and messages, and the
// save prompt when the main window closes.

#include <QObject>
#include <QString>
#include <functional>

namespace truvex {

class TFileForm;
class TFonForm;

// What a file dialog is asked for.
struct FileDialogRequest {
  bool save = false;
  QString title;
  QString folder;
  QString fileName;
  QString filters;  // Qt filter list, ";;"-separated
};

class TaskFileCommands : public QObject {
  Q_OBJECT

 public:
  // Shows a file dialog; an empty result means it was cancelled.
  using FileDialog = std::function<QString(QWidget* parent, const FileDialogRequest& request)>;

  TaskFileCommands(TFonForm& main, TFileForm& form, QObject* parent = nullptr);

  // Installs New, Open, Save, Save as and the close query on the main window.
  void install();
  // Replaces the dialogs (the tests answer them).
  void setFileDialog(FileDialog dialog) { m_dialog = std::move(dialog); }

  void newFile();
  // Opens `path`, or asks for a file when it is empty. `forTest` offers control-task files
  // only and reads the marks for running a test. Returns whether a file was read.
  bool open(const QString& path, bool forTest = false);
  // Saves to the caption's file; asks before replacing an existing file unless `ask` is off.
  // Returns whether the file is on disk.
  bool save(bool askBeforeReplacing = true);
  bool saveAs();
  // The close query: offers to save unsaved changes; false keeps the program open.
  bool closeQuery();

  // The folder the dialogs start in: the program folder, then the last file's folder.
  QString dialogFolder() const { return m_folder; }

 private:
  bool settingsWindowsClosed(int command);
  bool runSavePrompt();
  void showMessage(const std::string& utf8, bool error = true);

  TFonForm& m_main;
  TFileForm& m_form;
  FileDialog m_dialog;
  QString m_folder;
};

}  // namespace truvex
