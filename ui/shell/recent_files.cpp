#include "ui/shell/recent_files.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>

namespace truvex {
namespace {

QString ValueName(int index) {
  return QStringLiteral("File%1").arg(index);
}

}  // namespace

RecentFiles::RecentFiles(QMenu* fileMenu, QAction* beforeThis, QObject* parent)
    : QObject(parent), m_menu(fileMenu), m_before(beforeThis) {
  m_separator = new QAction(m_menu);
  m_separator->setSeparator(true);
  m_separator->setObjectName(QStringLiteral("RecentSeparator"));
  m_menu->insertAction(m_before, m_separator);
  m_separator->setVisible(false);
}

void RecentFiles::load() {
  QSettings settings;
  settings.beginGroup(QStringLiteral("Files"));
  for (int i = 0; i < kMaxEntries; ++i) {
    if (!settings.contains(ValueName(i))) settings.setValue(ValueName(i), QString());
  }
  m_paths.clear();
  for (int i = 0; i < kMaxEntries; ++i) {
    const QString path = settings.value(ValueName(i)).toString();
    if (path.isEmpty()) break;
    m_paths << path;
  }
  rebuild();
}

void RecentFiles::update(const QString& path) {
  m_paths.removeAll(path);
  m_paths.prepend(path);
  while (m_paths.size() > kMaxEntries) m_paths.removeLast();
  rebuild();
  save();
}

QStringList RecentFiles::entries() const {
  return m_paths;
}

void RecentFiles::rebuild() {
  // An entry may be the one being chosen right now: it goes once its signal has returned.
  for (QAction* item : std::as_const(m_items)) {
    m_menu->removeAction(item);
    item->setObjectName(QString());  // no longer one of the entries "File0" … "File6"
    item->deleteLater();
  }
  m_items.clear();
  for (int i = 0; i < m_paths.size(); ++i) {
    const QString path = m_paths[i];
    auto* item = new QAction(path, m_menu);
    item->setObjectName(ValueName(i));
    connect(item, &QAction::triggered, this, [this, path] { choose(path); });
    m_menu->insertAction(m_separator, item);
    m_items << item;
  }
  m_separator->setVisible(!m_paths.isEmpty());
}

void RecentFiles::save() const {
  QSettings settings;
  settings.beginGroup(QStringLiteral("Files"));
  for (int i = 0; i < kMaxEntries; ++i)
    settings.setValue(ValueName(i), i < m_paths.size() ? m_paths[i] : QString());
}

void RecentFiles::choose(const QString& path) {
  if (QFileInfo::exists(path)) {
    emit openRequested(path);
    return;
  }
  // The entry stays: the file may be on a medium that is not mounted now.
  const QString name = path.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
  // Centred on the main window: the menu itself is a closed pop-up by now.
  QWidget* owner = m_menu->parentWidget() ? m_menu->parentWidget()->window() : nullptr;
  QMessageBox::critical(owner, QStringLiteral("Truvex"),
                        QCoreApplication::translate("RecentFiles", "Файл (") + name +
                            QStringLiteral(") ") +
                            QCoreApplication::translate("RecentFiles", "не існує"));
}

}  // namespace truvex
