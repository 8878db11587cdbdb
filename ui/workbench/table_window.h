#pragma once
// Where the formula window's 8-row grid stands in a truth table of M = 2^n rows: P, the
// selected row's number plus one (1..M, the scroll bar's position); W, the row number shown in
// the first data row; G, the grid's current data row (1..8); always P = W + G.

#include <cstdint>

namespace truvex {

class TableWindow {
 public:
  static constexpr int64_t kGridRows = 8;

  // A fresh window on a table of `rowCount` rows: P = 1, W = 0, G = 1.
  explicit TableWindow(int64_t rowCount = 1) : m_rows(rowCount) {}

  int64_t P() const { return m_p; }
  int64_t W() const { return m_w; }
  int64_t G() const { return m_g; }
  int64_t M() const { return m_rows; }
  // Data rows the grid shows: min(M, 8).
  int64_t VisibleRows() const { return m_rows < kGridRows ? m_rows : kGridRows; }
  // Whether the movement rules apply (more than 8 rows, i.e. more than 3 variables).
  bool Scrolls() const { return m_rows > kGridRows; }

  // The movement rules; each does nothing on a table that does not scroll.
  void Down();
  void Up();
  void PageDown();
  void PageUp();
  void End();   // Ctrl+End
  void Home();  // Ctrl+Home
  // The scroll bar was dragged or clicked to `position` (1..M).
  void ScrollTo(int64_t position);
  // A click on data row `row` (1..8): P moves by the difference from the previous row.
  void Click(int64_t row);

 private:
  int64_t m_rows;
  int64_t m_p = 1;
  int64_t m_w = 0;
  int64_t m_g = 1;
};

}  // namespace truvex
