#pragma once
// Helpers shared by the formula window's source files.

#include <QCoreApplication>
#include <QString>
#include <cstddef>

#include "engine/perfect_form.h"

namespace truvex::input_form {

// A text of the formula window in the current language (dictionary context "TInputForm").
inline QString Tr(const char* source) {
  return QCoreApplication::translate("TInputForm", source);
}

// The most lines a form box shows before it scrolls.
inline constexpr int kFormBoxMaxLines = 4;

// The slot of a kind in the window's per-form arrays.
inline size_t FormIndex(FormKind kind) {
  return kind == FormKind::Conjunctive ? 0 : 1;
}

}  // namespace truvex::input_form
