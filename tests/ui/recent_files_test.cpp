/*
 * Checks the recent-files list placed in a menu just before its exit item, behind a separator, and
 * stored in the settings slots Files/File0 to File6. Each test clears that settings group first.
 * It then calls load and update and inspects the entries, the menu items and the stored values.
 * Choosing an entry emits openRequested for an existing file and shows a message for a missing
 * one.
 */
#include "ui/shell/recent_files.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include "ui/common/program_folder.h"

namespace truvex {
namespace {

class RecentFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Removes the stored list so values written by earlier tests don't leak into this one.
    QSettings().remove("Files");
    m_menu.addAction("Новий");
    m_exit = m_menu.addAction("Вихід");
  }
  // Reads all seven slots in order; a missing slot reads as an empty string.
  QStringList stored() {
    QSettings settings;
    QStringList values;
    for (int i = 0; i < 7; ++i)
      values << settings.value(QStringLiteral("Files/File%1").arg(i)).toString();
    return values;
  }
  // Only the recent items have object names starting with "File"; the two items added in SetUp
  // have none.
  QStringList captions() {
    QStringList shown;
    for (QAction* item : m_menu.actions()) {
      if (item->objectName().startsWith("File")) shown << item->text();
    }
    return shown;
  }
  QAction* separator() { return m_menu.findChild<QAction*>("RecentSeparator"); }

  QMenu m_menu;
  QAction* m_exit = nullptr;
};

TEST_F(RecentFilesTest, LoadingAnEmptyListCreatesTheValuesAndHidesTheSeparator) {
  RecentFiles recent(&m_menu, m_exit);
  recent.load();
  EXPECT_TRUE(recent.entries().isEmpty());
  EXPECT_FALSE(separator()->isVisible());
  QSettings settings;
  // Loading an empty list still writes all seven keys.
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(settings.contains(QStringLiteral("Files/File%1").arg(i)));
}

TEST_F(RecentFilesTest, TheEighthFileDropsTheOldestAndAReopenedOneMovesToTheTop) {
  RecentFiles recent(&m_menu, m_exit);
  recent.load();
  // Eight files go into seven slots, newest first, so f1, the oldest, drops out.
  for (int i = 1; i <= 8; ++i) recent.update(QStringLiteral("/data/f%1.tvf").arg(i));
  EXPECT_EQ(recent.entries(),
            QStringList({"/data/f8.tvf", "/data/f7.tvf", "/data/f6.tvf", "/data/f5.tvf",
                         "/data/f4.tvf", "/data/f3.tvf", "/data/f2.tvf"}));
  // f5 moves from index 3 to the top and the others shift down, with no duplicate and still seven
  // entries.
  recent.update("/data/f5.tvf");
  const QStringList expected = {"/data/f5.tvf", "/data/f8.tvf", "/data/f7.tvf", "/data/f6.tvf",
                                "/data/f4.tvf", "/data/f3.tvf", "/data/f2.tvf"};
  EXPECT_EQ(recent.entries(), expected);
  EXPECT_EQ(captions(), expected);
  EXPECT_EQ(stored(), expected);
  EXPECT_TRUE(separator()->isVisible());
  // The items stand just before the separator, which stands just before "Вихід".
  const QList<QAction*> items = m_menu.actions();
  // The separator stands right before the exit item, and the oldest entry right before the
  // separator.
  EXPECT_EQ(items.indexOf(separator()) + 1, items.indexOf(m_exit));
  EXPECT_EQ(items.at(items.indexOf(separator()) - 1)->text(), "/data/f2.tvf");
}

TEST_F(RecentFilesTest, TheListComesBackFromTheSettingsUpToTheFirstEmptyValue) {
  {
    QSettings settings;
    settings.setValue("Files/File0", "/a.tvf");
    settings.setValue("Files/File1", "/b.tvt");
    settings.setValue("Files/File2", "");
    settings.setValue("Files/File3", "/after-gap.tvf");
  }
  RecentFiles recent(&m_menu, m_exit);
  recent.load();
  // Reading stops at the empty File2, so File3 is ignored even though it is set.
  EXPECT_EQ(recent.entries(), QStringList({"/a.tvf", "/b.tvt"}));
  EXPECT_EQ(captions(), QStringList({"/a.tvf", "/b.tvt"}));
}

TEST_F(RecentFilesTest, ChoosingAnEntryOpensAnExistingFileAndReportsAMissingOne) {
  const QString existing = ProgramFile("here.tvf");
  QFile file(existing);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  RecentFiles recent(&m_menu, m_exit);
  recent.load();
  // After both updates, File0 is the existing file and File1 the missing one.
  recent.update("/nowhere/gone.tvf");
  recent.update(existing);
  QSignalSpy opened(&recent, &RecentFiles::openRequested);
  m_menu.findChild<QAction*>("File0")->trigger();
  ASSERT_EQ(opened.count(), 1);
  EXPECT_EQ(opened.at(0).at(0).toString(), existing);

  QString message;
  // The zero timer fires inside the message box's own event loop, which the trigger starts. If no
  // box is up, message stays empty and the check below fails.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    message = box->text();
    box->accept();
  });
  m_menu.findChild<QAction*>("File1")->trigger();
  EXPECT_EQ(message, "Файл (gone.tvf) не існує");
  // The missing file emits no openRequested, and the next line shows it is not removed from the
  // list.
  EXPECT_EQ(opened.count(), 1);
  EXPECT_EQ(recent.entries().size(), 2);  // the entry stays
  QFile::remove(existing);
}

}  // namespace
}  // namespace truvex
