#pragma once
// The line list: a one-column list of formula rows (premises, functions, equations) with an
// always-open formula editor in the current row, the history drop-down button inside that row,
// and the Up, Down, Insert and Delete rules of `line_rules.h`. A read-only variant shows
// lines only (the detailed view, the test window).

#include <QPointer>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

#include "ui/common/line_rules.h"

class QAbstractButton;
class QToolButton;

namespace truvex {

class FormulaEdit;
class HistoryDropDown;

class LineList : public QTableWidget {
  Q_OBJECT

 public:
  // Called for every row change after the list has made it, so that companion rows beside
  // the list (the Post window's class table) are inserted, removed and cleared in step.
  using CompanionHook = std::function<void(const RowEvent& event)>;

  explicit LineList(QWidget* parent = nullptr);

  // The read-only variant: no editor, no drop-down button, no operations.
  void setReadOnlyList(bool readOnly);
  bool isReadOnlyList() const { return m_readOnly; }

  // Every row as formula bytes, in order (the open editor's text included).
  std::vector<std::string> lines() const;
  // The non-empty rows in order.
  std::vector<std::string> nonEmptyLines() const;
  // Replaces the rows (at least one row remains); the first row becomes current. The
  // companion hook is not called: its owner refills its rows itself.
  void setLines(const std::vector<std::string>& lines);
  // The current row's text, and replacing it (as a history pick does).
  std::string currentLineText() const;
  void setCurrentLineText(const std::string& bytes);

  // Makes `row` current, focuses its editor and puts the caret at `caret` (zero-based).
  void focusLine(int row, int caret);
  // The editor of the current row (null in the read-only variant).
  FormulaEdit* editor() const { return m_editor; }

  bool autoRemove() const { return m_autoRemove; }
  // Switches auto-removal; switching it on removes the empty rows.
  void setAutoRemove(bool on);

  void setCompanionHook(CompanionHook hook) { m_companion = std::move(hook); }

  // The drop-down button inside the current row (hint set by the window).
  QToolButton* historyButton() const { return m_historyButton; }
  // The history the button opens; the drop-down is a child of the window, shown over it.
  void setHistory(HistoryDropDown* history);
  HistoryDropDown* history() const { return m_history; }
  // Opens the drop-down 2 pixels below the button (closing it when open).
  void toggleHistory();
  void closeHistory();

 public slots:
  void moveUp();
  void moveDown();
  void insertLine();
  void deleteLine();

 signals:
  // The user changed a row's text: typing, the input panel, a history pick, Delete of a
  // non-empty row. The window enables Ok and hides its verdict.
  void edited();
  // Rows changed in number or content; the window recounts.
  void linesChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  LineListState state() const;
  void apply(const LineOutcome& outcome, int current);
  void run(const std::function<LineOutcome(LineListState&)>& rule);
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void placeOverlays();
  void placeHistory();
  void editorTextChanged(const QString& text);
  QTableWidgetItem* itemAt(int row);

  FormulaEdit* m_editor = nullptr;
  QToolButton* m_historyButton = nullptr;
  QPointer<HistoryDropDown> m_history;
  CompanionHook m_companion;
  bool m_readOnly = false;
  bool m_autoRemove = true;
  bool m_operating = false;  // an operation is running: another one does nothing
  bool m_loadingEditor = false;
};

// Wires a window's buttons to a line list: Up, Down, Insert, Delete and the auto-removal box
// (any of them may be null).
void ConnectLineListButtons(LineList* list, QAbstractButton* up, QAbstractButton* down,
                            QAbstractButton* insert, QAbstractButton* remove,
                            QAbstractButton* autoRemove);

}  // namespace truvex
