#pragma once
// The splash shown at start-up.

#include <QWidget>

namespace truvex {

class TSplashForm : public QWidget {
  Q_OBJECT

 public:
  explicit TSplashForm(QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

// Shows the splash centred on the screen for `milliseconds` while events go on being handled;
// a click on it ends the wait at once.
void ShowSplash(int milliseconds);

}  // namespace truvex
