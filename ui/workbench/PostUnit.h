#pragma once
// The Post classes window: a system of Boolean functions, one formula a row, each tested for
// the five Post classes (T0, T1, S, M, L) in a class table kept beside the list, and the verdict
// on the system's completeness. The tests run off the user-interface thread, one function at a
// time; Cancel stops them and keeps the rows already tested.

#include <QWidget>
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/post.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;
class QToolButton;

namespace truvex {

class BusyWork;
class HistoryDropDown;
class LineList;
class TFonForm;
class WaitPanel;
struct RowEvent;

class TPostForm : public QWidget {
  Q_OBJECT

 public:
  // The history file of the function list.
  static constexpr const char* kHistoryFile = "PostForm.box";

  explicit TPostForm(TFonForm& main, QWidget* parent = nullptr);
  ~TPostForm() override;

  // Busy exactly while Cancel is enabled.
  bool IsBusy() const;
  // The idle state (the list and its controls, the main window's item enabled, the wait
  // panel hidden) or the busy state (the opposite).
  void SetIdle(bool idle);

  // The rows of the function list (formula bytes), empty ones included.
  std::vector<std::string> functions() const;
  // Replaces the rows; the class table and the verdict are cleared and Ok is enabled.
  void setFunctions(const std::vector<std::string>& rows);
  // The input panel has typed into the current row.
  Q_INVOKABLE void inputPanelEdited();

 signals:
  // The window has become idle after an Ok (tests).
  void idle();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void createControls();
  void createLayout();
  void retranslateUi();

  void okClicked();
  void runNext();
  void showMembership(int row, const std::string& function, const PostMembership& membership);
  void finish();
  void cancelClicked();
  void showVerdict(bool complete);
  void hideVerdict();
  void companionChanged(const RowEvent& event);
  void rowEdited();
  void recount();
  PostClassSelection selectedClasses() const;

  TFonForm& m_main;
  QToolButton* m_addToFileButton;
  QLabel* m_caption;
  LineList* m_list;
  QTableWidget* m_classTable;
  HistoryDropDown* m_history;
  QPushButton* m_enterButton;
  QPushButton* m_insertButton;
  QPushButton* m_deleteButton;
  QToolButton* m_upButton;
  QToolButton* m_downButton;
  QCheckBox* m_autoCheckBox;
  std::array<QCheckBox*, kPostClassCount> m_classBoxes{};
  QLabel* m_verdict;
  QStatusBar* m_statusBar;
  QLabel* m_countPanel;
  WaitPanel* m_messagePanel;
  BusyWork* m_work;

  // The run of one Ok: the rows still to test, the classes chosen, and every result so far.
  std::deque<std::pair<int, std::string>> m_pending;
  PostClassSelection m_selected = kAllPostClasses;
  std::vector<PostMembership> m_tested;
  int m_total = 0;
  std::optional<bool> m_complete;  // the verdict shown, for the language change
};

}  // namespace truvex
