#pragma once
// A Karnaugh map of a function of 2 to 6 variables: Gray-code order on both axes, the axes
// named by their variables as textbooks do, 4 × 4 at most in one map and two or four maps
// side by side for 5 and 6 variables. The target cells (1s for a DNF, 0s for a CNF) are
// filled in, and the groups of one form are drawn as outlines that differ by line pattern as
// well as by colour. A click or the arrow keys choose a group.

#include <QColor>
#include <QWidget>
#include <vector>

#include "engine/minimize_trace.h"

namespace truvex {

class KarnaughMap : public QWidget {
  Q_OBJECT

 public:
  explicit KarnaughMap(QWidget* parent = nullptr);

  // Whether a function of n variables has a map.
  static bool Supports(int variableCount) { return variableCount >= 2 && variableCount <= 6; }

  // The function: its variables, its kind and its target rows (increasing). Clears the groups.
  void setFunction(const VariableList& variables, MinimizeKind kind,
                   const std::vector<uint32_t>& targetRows);
  // The groups of one form, in the order of its terms; none is chosen.
  void setGroups(const std::vector<TracePattern>& groups);
  // Chooses a group (-1: none) without telling anyone.
  void setChosenGroup(int group);
  int chosenGroup() const { return m_chosen; }
  int groupCount() const { return static_cast<int>(m_groups.size()); }

  // Where the cell of a row is drawn, in widget coordinates (empty without a function).
  QRect cellRect(uint32_t row) const;
  // The row of the cell at a point, or -1.
  int rowAt(QPoint point) const;

  // The outline colour and line pattern of group k, the same in the map and in the term list.
  static QColor GroupColour(int group);
  static Qt::PenStyle GroupPattern(int group);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  // The user chose a group by a click or a key (-1: none).
  void groupChosen(int group);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Layout {
    int outerBits = 0;  // variables choosing the map (0, 1 or 2)
    int rowBits = 0;
    int columnBits = 0;
  };
  Layout layout() const;
  // Top-left corner of map m (its cells, without the axis names).
  QPoint mapOrigin(int map) const;
  uint32_t rowOf(int map, int gridRow, int gridColumn) const;
  QString axisName(int firstVariable, int bits) const;
  void drawGroup(QPainter& painter, int group, int map) const;
  void choose(int group);

  VariableList m_variables;
  MinimizeKind m_kind = MinimizeKind::Dnf;
  std::vector<char> m_target;  // per row
  std::vector<TracePattern> m_groups;
  int m_chosen = -1;
};

}  // namespace truvex
