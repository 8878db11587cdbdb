#pragma once
// History lists of formulas: the texts a window's user entered, newest first, kept in a file
// of the program folder (code page 1251, one text a line, CR LF), and the drop-down that
// shows them under a formula field.

#include <QListWidget>
#include <QString>
#include <string>
#include <vector>

namespace truvex {

inline constexpr int kHistoryLimit = 256;

// --- The list as data (texts are code-page-1251 bytes)

// Puts `text` on top: its first equal entry (exact comparison) leaves its old place and the
// oldest entry drops when more than kHistoryLimit remain.
void AddToHistory(std::vector<std::string>& items, const std::string& text);
// The grid variant: every non-empty text, last first, so that texts[0] ends on top; then the
// list is cut to kHistoryLimit.
void AddAllToHistory(std::vector<std::string>& items, const std::vector<std::string>& texts);

// The most of a history file that is read, in bytes: 256 entries of formulas far longer than
// anyone types. Lines beyond it are ignored (and dropped when the list is saved again), so a
// damaged or planted file of any size opens the window at once.
inline constexpr qint64 kHistoryFileLimit = qint64{16} << 20;

// Reads a history file of the program folder; a missing or unreadable file, a folder, a
// device and a pipe give an empty list. Only the whole lines within kHistoryFileLimit count.
// Blank lines, repeats and entries beyond kHistoryLimit are dropped.
std::vector<std::string> LoadHistory(const QString& fileName);
// Writes the list to the program folder, replacing the file only when the whole list was
// written. False when it could not be written.
bool SaveHistory(const std::vector<std::string>& items, const QString& fileName);

// --- Drop-down height

// How many entries an open drop-down shows: `room` is the number of entry heights there is
// room for, `reserve` how many of them stay free (2 in the formula window, 3 in the others).
// More than 3 entries: min(count, room - reserve) when that is more than 3, else 3; 2 or 3
// entries: all; 0 or 1 entry: one entry high.
int DropDownRows(int count, int room, int reserve);
// Entry heights that fit between `listTop` + 4 and `bottom` (the formula window's rule).
int RowsBetween(int listTop, int bottom, int entryHeight);
// The smallest m with (m - 1) * entryHeight + listTop + 4 >= clientHeight (the rule of the
// other workbench windows).
int RowsReaching(int listTop, int clientHeight, int entryHeight);

// --- The drop-down widget

// The history list of one formula field: its entries in the logic display, each entry a
// formula; stays hidden until opened.
class HistoryDropDown : public QListWidget {
  Q_OBJECT

 public:
  // `fileName` is the history file in the program folder ("inputForm.box", …); loads it.
  HistoryDropDown(const QString& fileName, QWidget* parent = nullptr);

  // The entries, newest first.
  const std::vector<std::string>& entries() const { return m_entries; }
  // `AddToHistoryList`: puts a text on top and saves the file.
  void AddToHistoryList(const std::string& text);
  // The grid variant of `AddToHistoryList`.
  void AddAllToHistoryList(const std::vector<std::string>& texts);
  // Writes the list to its file (on close).
  bool Save() const;
  QString fileName() const { return m_fileName; }

  // The height of one entry (20 pixels as the formula fields' lists have).
  int entryHeight() const { return m_entryHeight; }
  // The pixel height of `rows` entries: their height plus 4.
  int heightForRows(int rows) const { return rows * m_entryHeight + 4; }

 signals:
  // An entry was chosen (clicked, or Enter on it); the drop-down has closed by then.
  void chosen(const std::string& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void refill();
  void choose(QListWidgetItem* item);

  QString m_fileName;
  std::vector<std::string> m_entries;
  int m_entryHeight = 20;
};

}  // namespace truvex
