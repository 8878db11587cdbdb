/*
 * Binds the main window's file commands to the task table held by the file form. install hands the
 * main window lambdas for New, Open, Save, Save as and the close query. New, Open and Save first
 * make sure the settings windows are closed, and New and Open offer the save prompt when there are
 * unsaved edits; that prompt saves through save(false). Open reads into a copy of the table and
 * hands it to the form only when the read succeeded. The form's caption names the target file, and
 * m_folder follows the last file read or written so the next dialog starts there.
 */
#include "ui/tasks/task_file_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>
#include <QToolButton>

#include "tasks/add_protocol.h"
#include "tasks/task_file.h"
#include "ui/common/program_folder.h"
#include "ui/shell/FonUnit.h"
#include "ui/shell/recent_files.h"
#include "ui/tasks/FileUnit.h"
#include "ui/tasks/PasswordUnit.h"
#include "ui/tasks/WarnUnit.h"
#include "ui/tasks/task_texts.h"

namespace truvex {
namespace {

// The context under which this file's own texts are looked up; it has to match the context in
// every QT_TRANSLATE_NOOP marker below, or the lookup finds no translation.
const char* const kContext = "TaskFileCommands";
QString Tr(const char* source) {
  return QCoreApplication::translate(kContext, source);
}

// Filters as the dialogs list them.
QString OpenFilters(bool forTest) {
  // A test Open offers only control-task files plus all files; a plain Open lists both Truvex
  // kinds first.
  if (forTest)
    return Tr(QT_TRANSLATE_NOOP("TaskFileCommands", "Файли контрольних завдань Truvex (*.tvt)")) +
           QStringLiteral(";;") + Tr(QT_TRANSLATE_NOOP("TaskFileCommands", "Всі файли (*)"));
  return Tr(QT_TRANSLATE_NOOP("TaskFileCommands", "Всі файли Truvex (*.tvf *.tvt)")) +
         QStringLiteral(";;") + Tr(QT_TRANSLATE_NOOP("TaskFileCommands", "Файли Truvex (*.tvf)")) +
         QStringLiteral(";;") +
         Tr(QT_TRANSLATE_NOOP("TaskFileCommands", "Файли контрольних завдань Truvex (*.tvt)")) +
         QStringLiteral(";;") + Tr(QT_TRANSLATE_NOOP("TaskFileCommands", "Всі файли (*)"));
}

QString SaveFilters(FileKind kind) {
  return (kind == FileKind::Control
              ? Tr(QT_TRANSLATE_NOOP("TaskFileCommands",
                                     "Файли контрольних завдань Truvex (*.tvt)"))
              : Tr(QT_TRANSLATE_NOOP("TaskFileCommands", "Файли Truvex (*.tvf)"))) +
         QStringLiteral(";;") + Tr(QT_TRANSLATE_NOOP("TaskFileCommands", "Всі файли (*)"));
}

// The default m_dialog; it answers with an empty string when the dialog is cancelled or returns no
// file.
QString StandardDialog(QWidget* parent, const FileDialogRequest& request) {
  QFileDialog dialog(parent, request.title, request.folder, request.filters);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  // Wide enough to show the size, type and date columns whole in either language.
  dialog.resize(860, 540);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // Example: the control-file save filters contain "*.tvt" and not "*.tvf", so a typed "work"
  // becomes "work.tvt"; with the ordinary filters, or with open filters listing both, it becomes
  // "work.tvf".
  QString chosen = dialog.selectedFiles().constFirst();
  // The dialog's default extension.
  if (request.save && QFileInfo(chosen).suffix().isEmpty())
    chosen += request.filters.contains(QLatin1String("*.tvt")) &&
                      !request.filters.contains(QLatin1String("*.tvf"))
                  ? QStringLiteral(".tvt")
                  : QStringLiteral(".tvf");
  return chosen;
}

// These are the captions New gives a table that has no file yet; save resolves them against the
// program folder and always asks before replacing an existing file there.
bool IsNeverSaved(const QString& caption) {
  return caption == QLatin1String("Logic.tvf") || caption == QLatin1String("Logic.tvt");
}

}  // namespace

// Dialogs start in the program folder until a file has been read or written.
TaskFileCommands::TaskFileCommands(TFonForm& main, TFileForm& form, QObject* parent)
    : QObject(parent),
      m_main(main),
      m_form(form),
      m_dialog(StandardDialog),
      m_folder(ProgramFolder()) {}

// The Open command's int argument is dropped, so these opens are never test opens; Save runs with
// the replace question on.
void TaskFileCommands::install() {
  TFonForm::FileCommands commands;
  commands.newFile = [this] { newFile(); };
  commands.open = [this](const QString& path, int) { open(path); };
  commands.save = [this] { save(); };
  commands.saveAs = [this] { saveAs(); };
  commands.closeQuery = [this] { return closeQuery(); };
  m_main.setFileCommands(commands);
}

// utf8 is a source text of the "Tasks" context and is translated only here; error selects a
// critical box, otherwise an information box.
void TaskFileCommands::showMessage(const std::string& utf8, bool error) {
  const QString text = QCoreApplication::translate(kTasksContext, utf8.c_str());
  if (error)
    QMessageBox::critical(&m_main, QStringLiteral("Truvex"), text);
  else
    QMessageBox::information(&m_main, QStringLiteral("Truvex"), text);
}

// An empty message means no open settings window blocks this command; otherwise the message is
// shown and the command stops.
bool TaskFileCommands::settingsWindowsClosed(int command) {
  const std::string message = SettingsGuardMessage(
      static_cast<FileCommand>(command),
      m_main.children().Exists(QStringLiteral("GlobalToolsForm")),
      m_main.children().Exists(QStringLiteral("DetalToolsForm")), TasksTranslate());
  if (message.empty()) return true;
  QMessageBox::information(&m_main, QStringLiteral("Truvex"), QString::fromStdString(message));
  return false;
}

// The prompt saves through save(false), so a save started from it asks about replacing only for a
// never-saved caption. Callers stop their command when this returns false.
bool TaskFileCommands::runSavePrompt() {
  return RunSavePrompt(
      m_form.table(), m_form.caption().toStdString(), GuiWarnHook(&m_main),
      [this] { return save(false); }, TasksTranslate());
}

void TaskFileCommands::newFile() {
  if (!settingsWindowsClosed(static_cast<int>(FileCommand::New))) return;
  if (m_form.table().IsChanged() && !runSavePrompt()) return;
  TaskTable fresh = m_form.table();
  fresh.Clear();
  fresh.SetChanged(false);
  // The file kind, and with it the extension, stays.
  m_form.setCaption(QStringLiteral("Logic.") + m_form.caption().right(3));
  m_form.replaceTable(std::move(fresh));
}

bool TaskFileCommands::open(const QString& path, bool forTest) {
  // The Open button stays down while an Open is in progress.
  QToolButton* openButton = m_main.findChild<QToolButton*>(QStringLiteral("OpenButton"));
  if (openButton) openButton->setDown(true);
  // Lets the button up again on every return path below.
  const auto release = qScopeGuard([openButton] {
    if (openButton) openButton->setDown(false);
  });
  if (!settingsWindowsClosed(static_cast<int>(FileCommand::Open))) return false;
  // Recorded before the prompt so the changed state can be set back when the Open goes no further.
  const bool wasChanged = m_form.table().IsChanged();
  if (wasChanged && !runSavePrompt()) return false;
  QString chosen = path;
  if (chosen.isEmpty()) {
    FileDialogRequest request;
    request.title = Tr(QT_TRANSLATE_NOOP("TaskFileCommands", "Відкриття файлу"));
    request.folder = m_folder;
    // A plain Open proposes "Logic.tvf"; a test Open proposes no name.
    request.fileName = forTest ? QString() : QStringLiteral("Logic.tvf");
    request.filters = OpenFilters(forTest);
    chosen = m_dialog(&m_main, request);
  }
  if (chosen.isEmpty()) {
    // Cancelled: the table is as it was, the changed state too.
    if (wasChanged) {
      m_form.table().SetChanged(true);
      m_form.refresh();
    }
    return false;
  }
  ReadOptions options;
  options.purpose = forTest ? ReadPurpose::Test : ReadPurpose::Edit;
  // The reader calls this when it needs a password; closing the prompt comes back as a cancelled
  // result.
  options.password = [this] { return AskPassword(&m_main); };
  options.translate = TasksTranslate();
  // The file is read into a copy, so the table on screen is replaced only by a complete read.
  TaskTable loaded = m_form.table();
  // The path is passed to the std::string-based reader in the local file-name encoding.
  const FileResult result = OpenTaskFile(QFile::encodeName(chosen).toStdString(), options, loaded);
  if (!result) {
    // The table on screen is untouched: nothing read half-way replaces it. A closed password
    // prompt is the user's own choice and needs no message.
    if (!result.cancelled) showMessage(result.message);
    if (wasChanged) {
      m_form.table().SetChanged(true);
      m_form.refresh();
    }
    return false;
  }
  // Caption and start folder are set to the absolute path, so later saves go back to this file.
  const QString full = QFileInfo(chosen).absoluteFilePath();
  m_folder = QFileInfo(full).absolutePath();
  m_form.setCaption(full);
  m_form.replaceTable(std::move(loaded));
  m_main.recentFiles().update(full);
  return true;
}

bool TaskFileCommands::save(bool askBeforeReplacing) {
  TaskTable& table = m_form.table();
  // An empty table is refused with an information box, not an error.
  if (table.DataRowCount() == 0) {
    showMessage(std::string(kNoDataMessage), false);
    return false;
  }
  if (!settingsWindowsClosed(static_cast<int>(FileCommand::Save))) return false;
  const QString caption = m_form.caption();
  // Example: caption "Logic.tvf" targets that name in the program folder; any other caption is
  // already a full path.
  const QString target = IsNeverSaved(caption) ? ProgramFile(caption) : caption;
  // The question is asked only for a file that exists, and only when the caption was never saved
  // or the caller wants it.
  if ((IsNeverSaved(caption) || askBeforeReplacing) && QFileInfo::exists(target)) {
    const QString question =
        QString::fromStdString(OverwriteQuestion(target.toStdString(), TasksTranslate()));
    if (QMessageBox::question(&m_main, QStringLiteral("Truvex"), question,
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
      return false;
  }
  const FileResult result = SaveTaskFile(QFile::encodeName(target).toStdString(), table);
  // Refreshed whether or not the write succeeded.
  m_form.refresh();
  if (!result) {
    // The changed state stays set: the edits are not in any file.
    showMessage(result.message);
    return false;
  }
  const QString full = QFileInfo(target).absoluteFilePath();
  m_form.setCaption(full);
  m_folder = QFileInfo(full).absolutePath();
  // Only ordinary files enter the recent-files list; control-task files never do.
  if (table.Kind() == FileKind::Ordinary) m_main.recentFiles().update(full);
  m_main.showHint(Tr(QT_TRANSLATE_NOOP("TaskFileCommands", "Файл записано: %1"))
                      .arg(QDir::toNativeSeparators(full)));
  return true;
}

bool TaskFileCommands::saveAs() {
  const TaskTable& table = m_form.table();
  if (table.DataRowCount() == 0) {
    showMessage(std::string(kNoDataMessage), false);
    return false;
  }
  // For a control table the check comes before the dialog; save(false) below checks again for
  // every kind.
  if (table.Kind() == FileKind::Control &&
      !settingsWindowsClosed(static_cast<int>(FileCommand::Save)))
    return false;
  FileDialogRequest request;
  request.save = true;
  request.title = Tr(QT_TRANSLATE_NOOP("TaskFileCommands", "Зберігання файлу"));
  request.folder = m_folder;
  // Proposes the current file's name without its folder.
  request.fileName = QFileInfo(m_form.caption()).fileName();
  request.filters = SaveFilters(table.Kind());
  const QString chosen = m_dialog(&m_main, request);
  if (chosen.isEmpty()) return false;
  const QString previous = m_form.caption();
  // save writes to the caption's file, so the caption is set first and put back if the save fails.
  m_form.setCaption(QFileInfo(chosen).absoluteFilePath());
  // The dialog has asked about replacing already.
  if (save(false)) return true;
  m_form.setCaption(previous);
  return false;
}

// An unchanged or empty table lets the program close without asking.
bool TaskFileCommands::closeQuery() {
  if (!m_form.table().IsChanged() || m_form.table().DataRowCount() == 0) return true;
  return runSavePrompt();
}

}  // namespace truvex
