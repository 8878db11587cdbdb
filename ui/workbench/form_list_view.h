#pragma once
// A read-only list of formulas (the minimal forms of one kind): one form a row in the logic
// display. The texts are made only for the rows drawn, so eighty thousand forms cost no more
// to show than eight. A cell's editor can be opened to select and copy, never to change.
// The list may be lazy: it holds the forms fetched so far, and scrolling to its end asks for
// more (moreWanted), which its owner fetches and appends.

#include <QAbstractTableModel>
#include <QTableView>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace truvex {

class FormListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The most of one form a cell shows; a longer form (one of half a million terms, say)
  // shows this much, an ellipsis, and its length in the tool tip.
  static constexpr size_t kPreviewBytes = 16 * 1024;

  explicit FormListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // Replaces the forms (code-page-1251 bytes); an empty list shows nothing. Nothing more
  // is to come.
  void setForms(std::vector<std::string> forms);
  // Adds the next forms at the end; `more` tells whether further forms can be fetched.
  void appendForms(std::vector<std::string> forms, bool more);
  // While paused (after a fetch was cancelled) the view does not ask for more by itself; a
  // scroll by the user resumes.
  void setPaused(bool paused) { m_paused = paused; }
  // Every form is in the list: nothing more is to come.
  bool complete() const { return !m_more; }
  const std::vector<std::string>& forms() const { return m_forms; }
  // The byte length of the longest form.
  size_t longestForm() const { return m_longest; }
  // The text a cell shows: the whole form, or its first kPreviewBytes and an ellipsis.
  QString shownText(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // More forms can be fetched: the list shows some, more are to come, and it is not paused.
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 signals:
  // The view has reached the end of the forms shown and more can be fetched.
  void moreWanted();

 private:
  std::vector<std::string> m_forms;
  size_t m_longest = 0;
  bool m_more = false;
  bool m_paused = false;
};

class FormListView : public QTableView {
  Q_OBJECT

 public:
  // How many forms the view shows without scrolling.
  static constexpr int kVisibleRows = 3;
  static constexpr int kRowHeight = 22;

  explicit FormListView(QWidget* parent = nullptr);

  // Shows the forms, one a row; the column fits the longest one, the height three rows.
  void setForms(std::vector<std::string> forms);
  // Adds forms at the end of a lazy list (see FormListModel::appendForms).
  void appendForms(std::vector<std::string> forms, bool more);
  // Drops the forms.
  void clearForms();
  bool hasForms() const { return m_model->rowCount() > 0; }
  FormListModel* formModel() const { return m_model; }
  // The height that shows min(count, 3) rows and a horizontal scroll bar when one is needed.
  int fittingHeight() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitColumn();
  void widenFor(std::span<const std::string> forms);
  // A scroll by the user: a paused list asks again, if it is at its end.
  void userScrolled();

  FormListModel* m_model;
  int m_textWidth = 0;  // the longest form's width in the logic display
};

}  // namespace truvex
