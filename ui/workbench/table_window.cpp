/*
 * Implements the movement rules on P, W and G; each branch changes them together so P = W + G
 * keeps holding, moving G inside the grid while it can and W once G is at an edge.
 */
#include "ui/workbench/table_window.h"

#include <algorithm>

namespace truvex {

void TableWindow::Down() {
  if (!Scrolls()) return;
  if (m_g < kGridRows) {
    ++m_g;
    ++m_p;
  } else if (m_p < m_rows) {
    ++m_p;
    ++m_w;
  }
}

void TableWindow::Up() {
  if (!Scrolls()) return;
  if (m_g > 1) {
    --m_g;
    --m_p;
  } else if (m_p > 1) {
    --m_p;
    --m_w;
  }
}

void TableWindow::PageDown() {
  if (!Scrolls()) return;
  // Positions from M - 7 on lie on the last page (W = M - 8); e.g. M = 16, P = 1 goes to P = 9, W
  // = 8, G = 1.
  if (m_p + kGridRows < m_rows - 7) {
    m_p += kGridRows;
    m_w = m_p - m_g;
  } else {
    m_w = m_rows - kGridRows;
    m_p = std::min(m_rows, m_p + kGridRows);
    m_g = m_p - m_rows + kGridRows;
  }
}

void TableWindow::PageUp() {
  if (!Scrolls()) return;
  if (m_p - kGridRows > kGridRows) {
    m_p -= kGridRows;
    m_w = m_p - m_g;
  } else {
    m_w = 0;
    m_p = std::max<int64_t>(1, m_p - kGridRows);
    m_g = m_p;
  }
}

void TableWindow::End() {
  if (!Scrolls()) return;
  m_p = m_rows;
  m_w = m_rows - kGridRows;
  m_g = kGridRows;
}

void TableWindow::Home() {
  if (!Scrolls()) return;
  m_p = 1;
  m_w = 0;
  m_g = 1;
}

void TableWindow::ScrollTo(int64_t position) {
  if (!Scrolls()) return;
  position = std::clamp<int64_t>(position, 1, m_rows);
  const int64_t change = position - m_p;
  if (change == 1) {
    Down();
  } else if (change == -1) {
    Up();
  } else if (change >= 2) {
    // E.g. M = 64, G = 3: position 30 keeps G and sets W = 27; position 60 falls on the last page,
    // so W = 56 and G = 4.
    if (position < m_rows - 7) {
      m_w = position - m_g;
    } else {
      m_g = position - m_rows + kGridRows;
      m_w = m_rows - kGridRows;
    }
    m_p = position;
  } else if (change <= -2) {
    if (position > kGridRows) {
      m_w = position - m_g;
    } else {
      m_g = position;
      m_w = 0;
    }
    m_p = position;
  }
}

void TableWindow::Click(int64_t row) {
  if (row < 1 || row > VisibleRows()) return;
  m_p += row - m_g;
  m_g = row;
}

}  // namespace truvex
