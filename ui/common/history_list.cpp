/*
 * Keeps a most-recent-first list of formula texts, at most kHistoryLimit long, in the file
 * ProgramFile names. LoadHistory reads the file once, when the drop-down is built, and drops empty
 * lines and repeats. Each addition updates the list, refills the widget and rewrites the whole
 * file. DropDownRows picks how many rows to show, and RowsBetween and RowsReaching turn pixel
 * spans into row counts. Clicking or pressing Enter on a row hides the list and emits chosen with
 * that row's bytes.
 */
#include "ui/common/history_list.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSaveFile>
#include <algorithm>
#include <new>
#include <unordered_set>

#include "ui/common/logic_codec.h"
#include "ui/common/program_folder.h"

namespace truvex {

void AddToHistory(std::vector<std::string>& items, const std::string& text) {
  // A repeat is moved to the front instead of being added twice. One insertion into a list within
  // the limit overshoots by at most one, so a single pop_back trims it.
  const auto same = std::find(items.begin(), items.end(), text);
  if (same != items.end()) items.erase(same);
  items.insert(items.begin(), text);
  if (items.size() > static_cast<size_t>(kHistoryLimit)) items.pop_back();
}

void AddAllToHistory(std::vector<std::string>& items, const std::vector<std::string>& texts) {
  // Walking backwards and inserting each text at the front leaves the texts on top in their given
  // order. Empty texts are skipped, and the limit is applied once at the end. Example: items {C}
  // with texts {A,B,C} becomes {C}, then {B,C}, then {A,B,C}.
  for (auto text = texts.rbegin(); text != texts.rend(); ++text) {
    if (text->empty()) continue;
    const auto same = std::find(items.begin(), items.end(), *text);
    if (same != items.end()) items.erase(same);
    items.insert(items.begin(), *text);
  }
  if (items.size() > static_cast<size_t>(kHistoryLimit)) items.resize(kHistoryLimit);
}

namespace {

// The bytes of a history file up to the last line end within kHistoryFileLimit.
QByteArray ReadHistoryBytes(QFile& file) {
  // Reading one byte past the limit shows whether the file is longer. The content is then cut
  // after the last '\n' within the limit, so no half line is kept; with no '\n' at all,
  // lastIndexOf gives -1 and the content becomes empty.
  QByteArray content = file.read(kHistoryFileLimit + 1);
  if (content.size() > kHistoryFileLimit) {
    content.truncate(content.lastIndexOf('\n', kHistoryFileLimit - 1) + 1);
    qWarning("history file %s is larger than %lld bytes: the rest of it is ignored",
             qPrintable(file.fileName()), static_cast<long long>(kHistoryFileLimit));
  }
  return content;
}

}  // namespace

std::vector<std::string> LoadHistory(const QString& fileName) {
  std::vector<std::string> items;
  const QString path = ProgramFile(fileName);
  // A pipe would hold the window up, a device never ends.
  if (!QFileInfo(path).isFile()) return items;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return items;
  try {
    const QByteArray content = ReadHistoryBytes(file);
    std::unordered_set<std::string> seen;
    // Lines may end in "\r\n" or "\n". Empty lines and repeats are skipped, the first occurrence
    // keeps its place, and reading stops at kHistoryLimit entries.
    for (QByteArray line : content.split('\n')) {
      if (line.endsWith('\r')) line.chop(1);
      if (line.isEmpty()) continue;
      std::string text = line.toStdString();
      if (!seen.insert(text).second) continue;
      items.push_back(std::move(text));
      if (items.size() == static_cast<size_t>(kHistoryLimit)) break;
    }
  } catch (const std::bad_alloc&) {
    // A history is a convenience: without memory for it the window starts with none.
    qWarning("no memory to read history file %s", qPrintable(path));
    items.clear();
  }
  return items;
}

bool SaveHistory(const std::vector<std::string>& items, const QString& fileName) {
  // QSaveFile replaces the target only on commit, so a failed or cancelled write leaves the
  // previous history file as it was; the "\r\n" endings written here are what LoadHistory strips.
  QSaveFile file(ProgramFile(fileName));
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray content;
  for (const std::string& item : items) {
    content.append(item.data(), static_cast<qsizetype>(item.size()));
    content.append("\r\n");
  }
  if (file.write(content) != content.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

int DropDownRows(int count, int room, int reserve) {
  // More than three entries show as many as fit in room minus reserve, but 3 when no more than
  // three fit. Two or three entries show all of them, and zero or one show one row. Example: count
  // 10, room 8, reserve 2 gives min(10, 6) = 6; with room 5 it gives 3.
  if (count > 3) return room - reserve > 3 ? std::min(count, room - reserve) : 3;
  if (count >= 2) return count;
  return 1;
}

int RowsBetween(int listTop, int bottom, int entryHeight) {
  if (entryHeight <= 0) return 0;
  // Counts the whole rows between listTop and bottom less 4 pixels, never negative; a non-positive
  // row height gives 0. Example: listTop 100, bottom 300, height 20 gives 196/20 = 9.
  return std::max(0, (bottom - listTop - 4) / entryHeight);
}

int RowsReaching(int listTop, int clientHeight, int entryHeight) {
  if (entryHeight <= 0) return 1;
  const int span = clientHeight - listTop - 4;
  if (span <= 0) return 1;
  // Rounds up so a partly reached row counts, then adds one, and never returns less than 1.
  // Example: listTop 100, clientHeight 300, height 20 gives span 196, then (196+19)/20 = 10, plus
  // 1 = 11.
  return (span + entryHeight - 1) / entryHeight + 1;
}

HistoryDropDown::HistoryDropDown(const QString& fileName, QWidget* parent)
    : QListWidget(parent), m_fileName(fileName), m_entries(LoadHistory(fileName)) {
  setFont(LogicFont(15));
  setUniformItemSizes(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::Box);
  hide();
  refill();
  connect(this, &QListWidget::itemClicked, this, &HistoryDropDown::choose);
}

void HistoryDropDown::AddToHistoryList(const std::string& text) {
  // The widget is refilled from m_entries after every change, so rows match entries index for
  // index, which choose relies on; the result of Save is not checked here.
  AddToHistory(m_entries, text);
  refill();
  Save();
}

void HistoryDropDown::AddAllToHistoryList(const std::vector<std::string>& texts) {
  AddAllToHistory(m_entries, texts);
  refill();
  Save();
}

bool HistoryDropDown::Save() const {
  return SaveHistory(m_entries, m_fileName);
}

void HistoryDropDown::refill() {
  clear();
  for (const std::string& entry : m_entries) {
    auto* item = new QListWidgetItem(ToDisplay(entry), this);
    // The height comes from m_entryHeight; a width of 0 leaves the width to the view.
    item->setSizeHint(QSize(0, m_entryHeight));
  }
}

void HistoryDropDown::choose(QListWidgetItem* item) {
  const int index = row(item);
  // The row index is checked against m_entries. The text is copied before hide and emit, so a
  // handler that changes the list does not affect the value it receives.
  if (index < 0 || index >= static_cast<int>(m_entries.size())) return;
  const std::string text = m_entries[static_cast<size_t>(index)];
  hide();
  emit chosen(text);
}

void HistoryDropDown::keyPressEvent(QKeyEvent* event) {
  // Enter chooses only when a current row exists; Escape hides the list without emitting anything.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
    choose(currentItem());
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QListWidget::keyPressEvent(event);
}

}  // namespace truvex
