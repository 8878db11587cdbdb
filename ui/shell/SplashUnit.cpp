/*
 * Shows a fixed-size, frameless splash picture that stays above other windows and is centred on
 * the primary screen. It keeps the caller in a local event loop until a timer runs out or the
 * splash is clicked.
 */
#include "ui/shell/SplashUnit.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "ui/common/pictures.h"

namespace truvex {

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("SplashForm"));
  setFixedSize(246, 343);
  // Without a primary screen, the splash stays where Qt places it.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

void TSplashForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, SplashPicture());
}

void TSplashForm::mousePressEvent(QMouseEvent*) {
  emit clicked();
}

void ShowSplash(int milliseconds) {
  TSplashForm splash;
  QEventLoop wait;
  // Whichever comes first, timer or click, quits the loop. Both the loop and the splash are
  // destroyed when ShowSplash returns.
  QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
  QObject::connect(&splash, &TSplashForm::clicked, &wait, &QEventLoop::quit);
  splash.show();
  wait.exec();
  splash.close();
}

}  // namespace truvex
