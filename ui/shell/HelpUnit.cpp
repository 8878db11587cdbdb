/*
 * Provides a separate top-level window that browses the help pages stored in the program's
 * resources, with one folder per interface language. ShowHelp keeps a single such window as a
 * child of the main window and finds it again by object name. Each time, it reloads that window's
 * contents page in the requested language.
 */
#include "ui/shell/HelpUnit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include "ui/common/pictures.h"

// The help pages live in the library's resource file; naming it keeps the linker from
// dropping it from the static library.
static void InitHelpResources() {
  Q_INIT_RESOURCE(truvex);
}

namespace truvex {

QString HelpFolder(UiLanguage language) {
  // Every language other than Russian falls back to the Ukrainian folder.
  return language == UiLanguage::Russian ? QStringLiteral(":/help/ru")
                                         : QStringLiteral(":/help/uk");
}

// Qt::Window makes the form a top-level window of its own, while its parent still owns it and
// deletes it.
THelpForm::THelpForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  InitHelpResources();
  setObjectName(QStringLiteral("HelpForm"));
  setWindowIcon(PictureIcon(QStringLiteral("HELP")));
  m_browser = new QTextBrowser(this);
  m_browser->setObjectName(QStringLiteral("HelpBrowser"));
  // Links to outside pages open in the system browser, while links within the help stay in this
  // view.
  m_browser->setOpenExternalLinks(true);
  m_browser->document()->setDocumentMargin(14);
  auto* bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("HelpToolBar"));
  QAction* back = bar->addAction(QString(QChar(0x2190)), m_browser, &QTextBrowser::backward);
  back->setObjectName(QStringLiteral("HelpBack"));
  QAction* home = bar->addAction(QString(QChar(0x2302)), m_browser, &QTextBrowser::home);
  home->setObjectName(QStringLiteral("HelpHome"));
  // Back is enabled only while the browser has a page to go back to.
  connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(m_browser);
  resize(720, 560);
  setWindowTitle(QCoreApplication::translate("THelpForm", "Допомога Truvex"));
}

void THelpForm::showContents(UiLanguage language) {
  // History is cleared first so that Back never returns to pages in the previous language. For
  // Ukrainian, the URL comes out as qrc:/help/uk/index.html.
  m_browser->clearHistory();
  m_browser->setSource(
      QUrl(QStringLiteral("qrc") + HelpFolder(language) + QStringLiteral("/index.html")));
}

void THelpForm::changeEvent(QEvent* event) {
  // The title is translated again here because the constructor set it only once.
  if (event->type() == QEvent::LanguageChange)
    setWindowTitle(QCoreApplication::translate("THelpForm", "Допомога Truvex"));
  QWidget::changeEvent(event);
}

void ShowHelp(QWidget* mainWindow, UiLanguage language) {
  // The lookup by object name reuses the one help window; a new one is created only on first use.
  auto* help = mainWindow->findChild<THelpForm*>(QStringLiteral("HelpForm"));
  if (!help) help = new THelpForm(mainWindow);
  help->showContents(language);
  help->show();
  help->raise();
  help->activateWindow();
}

}  // namespace truvex
