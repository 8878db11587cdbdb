#pragma once
// Long engine work off the user-interface thread: the wait panel a busy window shows, and the
// runner that starts a cancellable job on the thread pool and hands its result back on the
// user-interface thread.

#include <QFrame>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <functional>
#include <memory>
#include <optional>

#include "engine/cancel.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace truvex {

// The wait panel ("MessagePanel"): an animation, the step being computed (`WhatLabel`),
// "Чекайте... Йдуть обчислення" (`Label6`) and `CancelButton` "Відміна".
class WaitPanel : public QFrame {
  Q_OBJECT

 public:
  explicit WaitPanel(QWidget* parent);

  // Shows the panel centred in its parent with the animation running; work that ends within
  // `delayMs` never shows it (the busy state itself starts at once).
  void start(const QString& what, int delayMs = 100);
  // The step's text, e.g. "(Будується ДКНФ ...)".
  void setWhat(const QString& what);
  // Hides the panel and stops the animation.
  void stop();
  // Re-centres a shown panel (after the parent was resized).
  void recentre();
  // How far the step has come, on a line and a bar under it (`ProgressLabel`, `ProgressBar`);
  // `percent` < 0 when the step cannot tell, and the bar then only shows that work goes on.
  // start() and stop() hide them again.
  void setProgress(const QString& text, int percent);

  QPushButton* cancelButton() const { return m_cancel; }
  bool animating() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslateUi();

  QWidget* m_animation;
  QLabel* m_what;
  QLabel* m_wait;
  QLabel* m_progressText;
  QProgressBar* m_progressBar;
  QPushButton* m_cancel;
  QTimer* m_showTimer;
};

// Runs one job at a time. A job receives a cancel token and returns its value, or nothing
// when it was cancelled; the token is set by Cancel(). The owner is told on its own thread.
class BusyWork : public QObject {
  Q_OBJECT

 public:
  explicit BusyWork(QObject* parent = nullptr) : QObject(parent) {}
  ~BusyWork() override { Cancel(); }

  // Starts `job` on the thread pool; `done` gets its value unless the job was cancelled (by
  // Cancel(), or by returning nothing). The job must own (or share) everything it reads.
  template <class T>
  void Run(std::function<std::optional<T>(const CancelToken&)> job, std::function<void(T)> done) {
    Cancel();
    auto token = std::make_shared<CancelToken>();
    m_token = token;
    auto* watcher = new QFutureWatcher<std::optional<T>>(this);
    m_watcher = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, token, done] {
      const bool current = m_watcher == watcher;
      watcher->deleteLater();
      if (!current) return;  // cancelled: nothing of it is shown
      m_watcher = nullptr;
      m_token.reset();
      std::optional<T> value = watcher->result();
      if (value && !token->IsCancelled())
        done(std::move(*value));
      else
        emit cancelled();
    });
    watcher->setFuture(QtConcurrent::run([job, token] { return job(*token); }));
  }

  // Whether a job is running and not cancelled.
  bool IsRunning() const { return m_watcher != nullptr; }
  // Sets the running job's token and forgets the job: its result will not be delivered.
  void Cancel() {
    if (m_token) m_token->Cancel();
    m_token.reset();
    m_watcher = nullptr;
  }
  // Waits until every job started here has ended (tests, shutdown).
  static void WaitForAll();

 signals:
  // The job returned nothing (it saw its token set).
  void cancelled();

 private:
  std::shared_ptr<CancelToken> m_token;
  QPointer<QObject> m_watcher;
};

}  // namespace truvex
