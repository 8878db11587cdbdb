#pragma once
// What the minimization window's source files share.

#include <QCoreApplication>
#include <QString>
#include <atomic>
#include <cstdint>

#include "ui/workbench/MinimUnit.h"

namespace truvex {

namespace minim_form {

// A text of the minimization window in the current language (dictionary context "TMinimForm").
inline QString Tr(const char* source) {
  return QCoreApplication::translate("TMinimForm", source);
}

// How often the wait panel shows how far the work has come.
inline constexpr int kProgressIntervalMs = 100;

}  // namespace minim_form

// Where the running minimization stands; written by the worker, read by the progress timer.
struct TMinimForm::Progress {
  std::atomic<int> phase{-1};
  std::atomic<uint64_t> done{0};
  std::atomic<uint64_t> total{0};
};

}  // namespace truvex
