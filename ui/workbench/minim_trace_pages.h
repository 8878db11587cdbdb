#pragma once
// The steps of a minimization's explanation as pages of rich text: the target rows, each
// merging pass, the prime chart, the essentials, Petrick's method and the minimal forms, with
// formulas in the logic display, patterns with "-" for a free variable, and the essential and
// chosen primes highlighted from the palette (and marked, so that print and colour-blind
// readers lose nothing).

#include <QPalette>
#include <QString>
#include <QVector>

#include "engine/minimize_trace.h"

namespace truvex {

struct TracePage {
  QString title;  // the step's name in the step list
  QString html;   // the page
};

// The pages of a finished trace in the current language; `formula` is the minimized text.
QVector<TracePage> TracePages(const MinimizeTrace& trace, const std::string& formula,
                              const QPalette& palette);

// Sums or products written out in full while they take at most this many characters; longer
// ones are cut there and their size is said.
inline constexpr int kTraceShownCharacters = 600;

// "P3" for the prime of index 2: the primes are numbered from 1 on every page.
QString PrimeName(uint32_t prime);

// The term of a prime in the logic display.
QString PrimeTermText(const MinimizeTrace& trace, uint32_t prime);

// The rows a pattern covers, among the target rows, as "2, 3, 10".
QString CoveredRowsText(const MinimizeTrace& trace, const TracePattern& pattern);

}  // namespace truvex
