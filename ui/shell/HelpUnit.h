#pragma once
// The help window: the program's own help pages in the current language.

#include <QWidget>

#include "ui/shell/language.h"

class QTextBrowser;

namespace truvex {

class THelpForm : public QWidget {
  Q_OBJECT

 public:
  explicit THelpForm(QWidget* parent = nullptr);

  // Shows the contents page of the language's help.
  void showContents(UiLanguage language);
  QTextBrowser* browser() const { return m_browser; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QTextBrowser* m_browser;
};

// The help folder of a language inside the resources (":/help/uk", ":/help/ru").
QString HelpFolder(UiLanguage language);

// Opens (or brings forward) the help window on its contents page.
void ShowHelp(QWidget* mainWindow, UiLanguage language);

}  // namespace truvex
