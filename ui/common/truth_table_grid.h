#pragma once
// The grid of a function given by its truth table: a header of names, then one row per
// assignment whose variable cells come from the row number and whose last cell holds the
// function's value ('0', '1' or nothing). Only the shown rows are ever drawn, so a table of
// 2^20 rows opens as fast as one of 4. The table window edits the header and the values; the
// detailed view and the test window show a table as it stands.

#include <QAbstractTableModel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>

#include "engine/function_sheet.h"

namespace truvex {

class TruthTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TruthTableModel(QObject* parent = nullptr);

  // The sheet shown; call reload() after changing its shape, valuesChanged() after its values.
  FunctionSheet& sheet() { return m_sheet; }
  const FunctionSheet& sheet() const { return m_sheet; }
  void reload();
  void valuesChanged(uint64_t firstRow, uint64_t lastRow);

  // With the header row on, model row 0 holds the names (editable) and row r + 1 sheet row r;
  // without it the names stand in the grid's column titles and model row r is sheet row r.
  void setHeaderRow(bool on);
  bool headerRow() const { return m_headerRow; }
  // Sheet row of a model row; -1 for the header row.
  int64_t sheetRow(int modelRow) const { return modelRow - (m_headerRow ? 1 : 0); }
  int modelRow(uint64_t sheetRow) const {
    return static_cast<int>(sheetRow) + (m_headerRow ? 1 : 0);
  }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  FunctionSheet m_sheet;
  bool m_headerRow = false;
};

class TruthTableGrid : public QTableView {
  Q_OBJECT

 public:
  // Data rows a grid shows at most before it scrolls.
  static constexpr int kShownRows = 8;

  explicit TruthTableGrid(QWidget* parent = nullptr);

  TruthTableModel& table() const { return *m_model; }
  FunctionSheet& sheet() const { return m_model->sheet(); }

  // Header editing (row 0 editable, the names typed as names) or value editing (only the
  // function's column takes '0' and '1'); neither makes a read-only grid.
  enum class Mode { ReadOnly, Header, Values };
  void setMode(Mode mode);
  Mode mode() const { return m_mode; }

  // Shows a stored data text read-only; false (the grid empty) with `error` set when the text
  // is no whole table within the bound.
  bool showText(std::string_view dataText, std::string* error = nullptr);

  // Each column as wide as its widest text (at least "W") plus a margin; the grid as wide as
  // its columns but at most `maxWidth`, and tall enough for every row up to 3 variables, else
  // for the header and 8 rows.
  void fitSize(int maxWidth);
  // The width the columns want, frame included.
  int columnsWidth() const;

  // Makes the header cell of `column` current and opens its editor (header editing).
  void editHeader(int column);
  // Makes a sheet row's value cell current.
  void selectValue(uint64_t row);
  // The sheet row of the current cell; -1 on the header row or with no current cell.
  int64_t currentSheetRow() const;
  // Writes an open header editor's text into the sheet and closes the editor.
  void commitHeaderEditor();
  // The open header editor, or null.
  QLineEdit* headerEditor() const { return m_editor; }

 signals:
  // A value was set by a key; the view has moved on to the next row.
  void valueTyped();
  // A header name was changed in its editor.
  void headerEdited();
  // Value editing asked for: Down out of the header or a click into the rows.
  void valuesRequested();
  // Header editing asked for: Up in the first value row.
  void headerRequested();
  // Enter in value editing.
  void enterPressed();
  // Ctrl+Insert and Ctrl+Delete in header editing.
  void insertColumnRequested();
  void deleteColumnRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 public slots:
  // A reset drops every open editor without closing it.
  void reset() override;

 private:
 private:
  friend class HeaderNameDelegate;
  // Ctrl+Insert, Ctrl+Delete and Down in header editing; false for every other key.
  bool headerKey(QKeyEvent* event);
  void headerTextTyped(int column, const QString& text);

  TruthTableModel* m_model;
  Mode m_mode = Mode::ReadOnly;
  QPointer<QLineEdit> m_editor;
  int m_maxWidth = 100000;
};

// Header text as typed: Latin letters upper-cased, 0 and 1 become the name digits "*" and "+",
// and every character that cannot stand in a name is dropped. `caret` (an offset into `typed`)
// is moved to the same place in the result.
std::string HeaderNameTyped(const QString& typed, int* caret);

}  // namespace truvex
