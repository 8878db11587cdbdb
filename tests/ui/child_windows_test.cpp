/*
 * Exercises ChildWindows, which keeps the MDI subwindows of an area by component name. The tests
 * cover exact-name lookups, the target mark that the active workbench window holds and hands on
 * when it closes, the main tag, the cascade that closes the input panel with the last workbench
 * window, and the changed-flag signal. Each test opens plain forms under names the class
 * recognises, and a form can refuse to close through its busy flag.
 */
#include "ui/shell/child_windows.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>

namespace truvex {
namespace {

// A form that may refuse to close, as a busy workbench window does.
class Form : public QWidget {
 public:
  bool busy = false;

 protected:
  // Ignoring the event leaves the subwindow open, which the refusal test relies on.
  void closeEvent(QCloseEvent* event) override {
    if (busy)
      event->ignore();
    else
      event->accept();
  }
};

class ChildWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_area.resize(800, 600);
    m_area.show();
  }
  // Returns the inner form rather than the subwindow, so a test can set busy on it.
  Form* open(const QString& name) {
    auto* form = new Form;
    m_children.Adopt(form, name)->show();
    return form;
  }
  // Looks the subwindow up by name and reads its mark: 1 for the target, 0 otherwise, as the tests
  // expect.
  int mark(const QString& name) { return ChildWindows::TargetMark(m_children.Find(name)); }

  QMdiArea m_area;
  // Declared after the area, so it is built after it and destroyed before it.
  ChildWindows m_children{&m_area};
};

TEST_F(ChildWindowsTest, LooksUpWindowsByExactComponentName) {
  open("InputForm");
  EXPECT_TRUE(m_children.Exists("InputForm"));
  EXPECT_FALSE(m_children.Exists("inputform"));
  EXPECT_FALSE(m_children.Exists("RavnForm"));
  EXPECT_EQ(m_children.Find("InputForm")->widget()->objectName(), "InputForm");
  EXPECT_FALSE(m_children.AnyOtherWorkbenchOpen("InputForm"));
  open("CalcForm");  // the input panel is not a workbench window
  EXPECT_FALSE(m_children.AnyOtherWorkbenchOpen("InputForm"));
  open("SledForm");
  EXPECT_TRUE(m_children.AnyOtherWorkbenchOpen("InputForm"));
}

TEST_F(ChildWindowsTest, TheActiveWorkbenchWindowHoldsTheOnlyTargetMark) {
  open("InputForm");
  open("RavnForm");
  open("PostForm");
  m_area.setActiveSubWindow(m_children.Find("RavnForm"));
  EXPECT_EQ(mark("RavnForm"), 1);
  EXPECT_EQ(mark("InputForm"), 0);
  EXPECT_EQ(mark("PostForm"), 0);
  EXPECT_EQ(m_children.MainTag(), 0);
  m_area.setActiveSubWindow(m_children.Find("InputForm"));
  EXPECT_EQ(mark("InputForm"), 1);
  EXPECT_EQ(mark("RavnForm"), 0);
  // A window that takes no formulas makes the main tag 1 and leaves the marks alone.
  open("FileForm");
  m_area.setActiveSubWindow(m_children.Find("FileForm"));
  EXPECT_EQ(m_children.MainTag(), 1);
  EXPECT_EQ(mark("InputForm"), 1);
}

TEST_F(ChildWindowsTest, ClosingTheTargetPassesTheMarkToTheFirstOpenWindowInListOrder) {
  open("PostForm");
  open("SledForm");
  open("RavnForm");
  open("CalcForm");
  m_area.setActiveSubWindow(m_children.Find("PostForm"));
  // Spies on windowClosing, whose first argument carries the closing window's name.
  QSignalSpy closing(&m_children, &ChildWindows::windowClosing);
  m_children.Find("PostForm")->close();
  EXPECT_EQ(closing.count(), 1);
  EXPECT_EQ(closing.at(0).at(0).toString(), "PostForm");
  EXPECT_FALSE(m_children.Exists("PostForm"));
  EXPECT_EQ(mark("RavnForm"), 1);  // RavnForm precedes SledForm in the list
  EXPECT_EQ(mark("SledForm"), 0);
  EXPECT_TRUE(m_children.Exists("CalcForm"));
}

TEST_F(ChildWindowsTest, ClosingTheLastWorkbenchWindowClosesTheInputPanel) {
  open("InputForm");
  open("CalcForm");
  m_children.Find("InputForm")->close();
  EXPECT_FALSE(m_children.Exists("InputForm"));
  EXPECT_FALSE(m_children.Exists("CalcForm"));
}

TEST_F(ChildWindowsTest, AWindowThatRefusesToCloseKeepsEverything) {
  Form* busy = open("InputForm");
  open("CalcForm");
  busy->busy = true;
  QSignalSpy closing(&m_children, &ChildWindows::windowClosing);
  m_children.Find("InputForm")->close();
  EXPECT_EQ(closing.count(), 0);
  EXPECT_TRUE(m_children.Exists("InputForm"));
  EXPECT_TRUE(m_children.Exists("CalcForm"));
  // Cleared so the form no longer refuses to close after the test.
  busy->busy = false;
}

TEST_F(ChildWindowsTest, ChangedStateSignalsOnlyRealChanges) {
  QSignalSpy changed(&m_children, &ChildWindows::changedStateChanged);
  m_children.SetChanged(true);
  // The repeated true changes nothing and emits nothing, so only the two transitions count.
  m_children.SetChanged(true);
  m_children.SetChanged(false);
  EXPECT_EQ(changed.count(), 2);
  EXPECT_FALSE(m_children.IsChanged());
}

}  // namespace
}  // namespace truvex
