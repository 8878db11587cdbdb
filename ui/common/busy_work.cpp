/*
 * Builds the wait panel and its spinner. start enables the cancel button and runs the animation at
 * once, but a single-shot timer shows the panel, centred in its parent, only after the delay.
 * setProgress reveals the progress line and bar, and stop hides everything and disarms that timer.
 * The texts are set in retranslateUi and set again on each language change. BusyWork's only
 * out-of-line member blocks until the global thread pool is idle.
 */
#include "ui/common/busy_work.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace truvex {
namespace {

// A text of this window in the current language (dictionary context "WaitPanel").
QString Tr(const char* source) {
  return QCoreApplication::translate("WaitPanel", source);
}

// A ring of dots whose bright dot goes round while the panel is shown.
class Spinner : public QWidget {
 public:
  // The timer moves the bright dot one of ten places every 90 ms, so a full turn takes 900 ms; it
  // ticks only between setRunning(true) and setRunning(false).
  explicit Spinner(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("Animate1"));
    setFixedSize(36, 36);
    m_timer->setInterval(90);
    connect(m_timer, &QTimer::timeout, this, [this] {
      m_step = (m_step + 1) % kDots;
      update();
    });
  }
  void setRunning(bool running) {
    if (running)
      m_timer->start();
    else
      m_timer->stop();
  }
  bool running() const { return m_timer->isActive(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    const QColor color = palette().color(QPalette::Highlight);
    for (int dot = 0; dot < kDots; ++dot) {
      QColor shade = color;
      // age is how many steps ago this dot was the bright one (0..9), so alpha falls from 1.0 to
      // 0.28. Example: m_step 2, dot 5 gives age (2-5+10)%10 = 7 and alpha 1 - 0.8*7/10 = 0.44.
      const int age = (m_step - dot + kDots) % kDots;
      shade.setAlphaF(1.0 - 0.8 * age / kDots);
      painter.setPen(Qt::NoPen);
      painter.setBrush(shade);
      painter.save();
      // Each dot is drawn 12 pixels above the centre and rotated into place by 36 degrees times
      // its index; save and restore keep the rotations from adding up.
      painter.rotate(360.0 * dot / kDots);
      painter.drawEllipse(QPointF(0, -12), 3.2, 3.2);
      painter.restore();
    }
  }

 private:
  static constexpr int kDots = 10;
  QTimer* m_timer;
  int m_step = 0;
};

}  // namespace

WaitPanel::WaitPanel(QWidget* parent) : QFrame(parent), m_showTimer(new QTimer(this)) {
  setObjectName(QStringLiteral("MessagePanel"));
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  m_animation = new Spinner(this);
  m_what = new QLabel(this);
  m_what->setObjectName(QStringLiteral("WhatLabel"));
  m_wait = new QLabel(this);
  m_wait->setObjectName(QStringLiteral("Label6"));
  QFont bold = m_wait->font();
  bold.setBold(true);
  m_wait->setFont(bold);
  m_progressText = new QLabel(this);
  m_progressText->setObjectName(QStringLiteral("ProgressLabel"));
  m_progressText->hide();
  m_progressBar = new QProgressBar(this);
  m_progressBar->setObjectName(QStringLiteral("ProgressBar"));
  m_progressBar->setTextVisible(false);
  m_progressBar->setFixedHeight(8);
  // Wide enough for the longest step, so that the panel keeps its size while counts grow.
  m_progressBar->setMinimumWidth(280);
  m_progressBar->hide();
  m_cancel = new QPushButton(this);
  m_cancel->setObjectName(QStringLiteral("CancelButton"));
  // The button is enabled only between start and stop.
  m_cancel->setEnabled(false);

  auto* texts = new QVBoxLayout;
  texts->addWidget(m_wait);
  texts->addWidget(m_what);
  auto* top = new QHBoxLayout;
  top->addWidget(m_animation);
  top->addSpacing(8);
  top->addLayout(texts, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->addLayout(top);
  layout->addWidget(m_progressText);
  layout->addWidget(m_progressBar);
  layout->addWidget(m_cancel, 0, Qt::AlignHCenter);

  m_showTimer->setSingleShot(true);
  // This is the delayed show; stop() stops this timer, so work that ends before it fires never
  // shows the panel.
  connect(m_showTimer, &QTimer::timeout, this, [this] {
    recentre();
    show();
    raise();
  });
  retranslateUi();
  hide();
}

void WaitPanel::start(const QString& what, int delayMs) {
  m_progressText->hide();
  m_progressBar->hide();
  setWhat(what);
  m_cancel->setEnabled(true);
  static_cast<Spinner*>(m_animation)->setRunning(true);
  // A zero or negative delay shows the panel at once and drops any pending delayed show. With a
  // delay, a panel already shown stays shown, and a hidden one restarts the timer, so repeated
  // starts count the delay from the last of them.
  if (delayMs <= 0) {
    m_showTimer->stop();
    recentre();
    show();
    raise();
  } else if (isHidden()) {
    m_showTimer->start(delayMs);
  }
}

void WaitPanel::setWhat(const QString& what) {
  m_what->setText(what);
  if (isVisible()) recentre();
}

void WaitPanel::setProgress(const QString& text, int percent) {
  m_progressText->setText(text);
  // A 0..0 range makes QProgressBar show a busy indicator instead of a fill; values above 100 are
  // capped at 100.
  if (percent < 0) {
    m_progressBar->setRange(0, 0);
  } else {
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(std::min(percent, 100));
  }
  // The line and bar appear together, and the panel is re-centred only when they first show,
  // because they change the panel's height.
  if (m_progressText->isHidden() || m_progressBar->isHidden()) {
    m_progressText->show();
    m_progressBar->show();
    if (isVisible()) recentre();
  }
}

void WaitPanel::stop() {
  m_progressText->hide();
  m_progressBar->hide();
  m_showTimer->stop();
  m_cancel->setEnabled(false);
  static_cast<Spinner*>(m_animation)->setRunning(false);
  hide();
}

bool WaitPanel::animating() const {
  return static_cast<Spinner*>(m_animation)->running();
}

void WaitPanel::recentre() {
  adjustSize();
  // adjustSize runs first, so the position uses the panel's current size. The vertical offset is
  // clamped at 0, so a panel taller than its parent keeps its top visible, while the horizontal
  // offset is not clamped.
  if (QWidget* area = parentWidget())
    move((area->width() - width()) / 2, std::max(0, (area->height() - height()) / 2));
}

void WaitPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  QFrame::changeEvent(event);
}

void WaitPanel::retranslateUi() {
  // QT_TRANSLATE_NOOP only marks the source text for the dictionary; Tr looks it up at run time in
  // the current language.
  m_wait->setText(Tr(QT_TRANSLATE_NOOP("WaitPanel", "Чекайте... Йдуть обчислення")));
  m_cancel->setText(Tr(QT_TRANSLATE_NOOP("WaitPanel", "Відміна")));
}

void BusyWork::WaitForAll() {
  QThreadPool::globalInstance()->waitForDone();
}

}  // namespace truvex
