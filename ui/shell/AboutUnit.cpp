#include "ui/shell/AboutUnit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/common/pictures.h"

namespace truvex {
namespace {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QCoreApplication::translate("TAboutBox", "Про програму"));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("ProgramIcon"));
    // Scaled to fit within 123 by 171 pixels, keeping proportions. For example, a 246 by 300
    // picture gets the smaller factor 0.5 and becomes 123 by 150.
    picture->setPixmap(
        SplashPicture().scaled(123, 171, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* name = new QLabel(QStringLiteral("<b style='font-size:16pt'>Truvex</b>"), this);
    name->setObjectName(QStringLiteral("ProductName"));
    auto* comment = new QLabel(
        QCoreApplication::translate(
            "TAboutBox",
            "Середовище для вивчення та контролю знань з логіки висловлювань: таблиці "
            "істинності, досконалі та мінімальні нормальні форми, рівносильність, логічне "
            "слідування, системи булевих рівнянь, класи Поста."),
        this);
    comment->setObjectName(QStringLiteral("Comments"));
    comment->setWordWrap(true);
    auto* copyright =
        new QLabel(QCoreApplication::translate("TAboutBox", "© Розробники Truvex, 2026"), this);
    copyright->setObjectName(QStringLiteral("Copyright"));
    auto* version = new QLabel(
        QCoreApplication::translate("TAboutBox", "Версія %1").arg(QStringLiteral("0.1")), this);
    version->setObjectName(QStringLiteral("Version"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("OKButton"));
    // OK accepts the dialog, which ends exec in ShowAbout.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(version);
    texts->addSpacing(8);
    texts->addWidget(comment);
    texts->addStretch();
    texts->addWidget(copyright);
    auto* body = new QHBoxLayout;
    body->addWidget(picture, 0, Qt::AlignTop);
    body->addSpacing(12);
    // Stretch factor 1 gives the text column all the extra width, so the picture keeps its size.
    body->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    setMinimumWidth(480);
  }
};

}  // namespace

void ShowAbout(QWidget* parent) {
  // The box lives on the stack and is destroyed when ShowAbout returns.
  TAboutBox box(parent);
  box.exec();
}

}  // namespace truvex

#include "AboutUnit.moc"
