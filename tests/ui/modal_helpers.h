#pragma once
// Answering modal windows in GUI tests: the answer runs once the window's own event loop
// has started.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace truvex::testing {

// Calls `answer` with the next modal window as soon as it is up (polling briefly).
inline void AnswerNextModal(std::function<void(QWidget* modal)> answer, int attempts = 200) {
  QTimer::singleShot(5, [answer = std::move(answer), attempts]() mutable {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      answer(modal);
    } else if (attempts > 0) {
      AnswerNextModal(std::move(answer), attempts - 1);
    }
  });
}

}  // namespace truvex::testing
