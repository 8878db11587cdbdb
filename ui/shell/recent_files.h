#pragma once
// The recently used task files: up to seven full paths, newest first, shown in the File menu
// between the separator "N6" and a separator before "Вихід", and kept in the settings
// (group "Files", values "File0" … "File6").

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;

namespace truvex {

class RecentFiles : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxEntries = 7;

  // The entries and their separator go just before `beforeThis` ("Вихід").
  RecentFiles(QMenu* fileMenu, QAction* beforeThis, QObject* parent = nullptr);

  // Reads the list from the settings (missing values are created empty).
  void load();
  // Puts a file at the top (moving it up when listed, dropping the oldest when full) and
  // writes the list to the settings.
  void update(const QString& path);
  // The listed paths, newest first.
  QStringList entries() const;

 signals:
  // An entry was chosen and its file exists.
  void openRequested(const QString& path);

 private:
  void rebuild();
  void save() const;
  void choose(const QString& path);

  QMenu* m_menu;
  QAction* m_before;
  QAction* m_separator;
  QStringList m_paths;
  QList<QAction*> m_items;
};

}  // namespace truvex
