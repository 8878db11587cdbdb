/*
 * Builds the HTML pages of a step-by-step minimization explanation from a MinimizeTrace. The pages
 * cover the merging passes, the cover chart of prime implicants, the essential ones, Petrick's
 * method when the trace has sums, and the minimal forms. TracePages chooses the sequence: one page
 * for a constant function, a summary with the forms for a summarised trace, or the full steps.
 * Every page builder shares one Style whose colours come from the palette passed in. Small helpers
 * produce table cells, prime names and row lists, and all visible text passes through Tr under the
 * "TMinimTraceView" context.
 */
#include "ui/workbench/minim_trace_pages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <bit>

#include "ui/common/logic_codec.h"

namespace truvex {
namespace {

// Strings passed here are also marked with QT_TRANSLATE_NOOP, so extraction and lookup use the
// same context.
QString Tr(const char* source) {
  return QCoreApplication::translate("TMinimTraceView", source);
}

// Formats by the default locale, so digit grouping follows the user's language.
QString Number(uint64_t value) {
  return QLocale().toString(static_cast<qulonglong>(value));
}

// A colour between the page's background and the highlight, so that it reads in light and
// dark themes alike.
QString Mix(const QPalette& palette, double share) {
  const QColor base = palette.color(QPalette::Base);
  const QColor mark = palette.color(QPalette::Highlight);
  // Each channel moves share of the way from base toward highlight and is truncated. A base
  // channel of 255 and a highlight channel of 0 at share 0.45 give 255 - 114.75 = 140.25, so 140.
  // name() gives the "#rrggbb" form used in the HTML.
  const auto channel = [share](int a, int b) { return static_cast<int>(a + (b - a) * share); };
  return QColor(channel(base.red(), mark.red()), channel(base.green(), mark.green()),
                channel(base.blue(), mark.blue()))
      .name();
}

struct Style {
  QString essential;  // background of an essential prime
  QString chosen;     // background of a prime of a minimal form
  QString rule;       // table lines
};

Style StyleOf(const QPalette& palette) {
  // The essential background sits further toward the highlight (0.45) than the chosen one (0.2),
  // so essential rows stand out more.
  return {Mix(palette, 0.45), Mix(palette, 0.2), palette.color(QPalette::Mid).name()};
}

QString Logic(const std::string& bytes) {
  // Escaping after ToDisplay keeps characters such as < or & in the display text as text rather
  // than markup.
  return QStringLiteral("<span style=\"font-size:large\">%1</span>")
      .arg(ToDisplay(bytes).toHtmlEscaped());
}

QString KindName(const MinimizeTrace& trace) {
  return trace.kind == MinimizeKind::Dnf ? Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "ДНФ"))
                                         : Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "КНФ"));
}

QString TableStart(const Style& style) {
  return QStringLiteral(
             "<table cellspacing=\"0\" cellpadding=\"4\" border=\"1\" "
             "style=\"border-color:%1; border-style:solid; margin-top:6px\">")
      .arg(style.rule);
}

QString Cell(const QString& text, const QString& background = {}, bool bold = false,
             const char* align = "center") {
  // text goes in as HTML unchanged, so callers escape plain text first. The bgcolor attribute is
  // left out when background is empty, so the cell keeps the table's own background.
  QString cell = QStringLiteral("<td align=\"%1\"").arg(QLatin1String(align));
  if (!background.isEmpty()) cell += QStringLiteral(" bgcolor=\"%1\"").arg(background);
  cell += QLatin1Char('>');
  cell += bold ? QStringLiteral("<b>%1</b>").arg(text) : text;
  return cell + QStringLiteral("</td>");
}

QString HeaderCell(const QString& text) {
  return QStringLiteral("<th>%1</th>").arg(text);
}

QString PatternText(const MinimizeTrace& trace, const TracePattern& pattern) {
  return QStringLiteral("<tt><b>%1</b></tt>")
      .arg(QString::fromLatin1(TracePatternText(pattern, trace.variables.count)));
}

// The variables as column heads of patterns: "A B C D".
QString VariableHeads(const MinimizeTrace& trace) {
  QStringList names;
  for (int i = 0; i < trace.variables.count; ++i)
    names << ToDisplay(trace.variables[i]).toHtmlEscaped();
  return names.join(QLatin1Char(' '));
}

// A long list cut at kTraceShownCharacters, with how many items it holds.
QString Shortened(const QStringList& items, const QString& separator) {
  QString text;
  // The first item is always kept, whatever its length. Each later item is kept only while the
  // text plus separator plus item stays within kTraceShownCharacters. With a limit of 4, items
  // "1", "2", "3" and ", " keep "1, 2" (4 characters) and stop at "3" (7). The count note appended
  // below may take the text past the limit.
  int shown = 0;
  for (const QString& item : items) {
    if (shown > 0 && text.size() + separator.size() + item.size() > kTraceShownCharacters) break;
    if (shown > 0) text += separator;
    text += item;
    ++shown;
  }
  if (shown < items.size())
    text += separator + QStringLiteral("… ") +
            Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "(показано %1 з %2)"))
                .arg(Number(static_cast<uint64_t>(shown)), Number(items.size()));
  return text;
}

// IsEssential asks whether the prime is listed among the essentials. IsChosen asks whether it
// appears in any of the least products, which is what the chosen colour marks.
bool IsEssential(const MinimizeTrace& trace, uint32_t prime) {
  return std::any_of(trace.essentials.begin(), trace.essentials.end(),
                     [prime](const TraceEssential& e) { return e.prime == prime; });
}

bool IsChosen(const MinimizeTrace& trace, uint32_t prime) {
  return std::any_of(trace.leastProducts.begin(), trace.leastProducts.end(),
                     [prime](const TraceProduct& product) {
                       return std::find(product.begin(), product.end(), prime) != product.end();
                     });
}

QString Legend(const Style& style) {
  // The two swatches use the same colours as the chart rows, the essential one first.
  return QStringLiteral(
             "<p><span style=\"background-color:%1\">&nbsp;★ %2&nbsp;</span> &nbsp; "
             "<span style=\"background-color:%3\">&nbsp;<b>%4</b>&nbsp;</span></p>")
      .arg(style.essential, Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "суттєва імпліканта")),
           style.chosen,
           Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "імпліканта, що входить у мінімальну форму")));
}

// --- The pages -------------------------------------------------------------------------------

QString IntroText(const MinimizeTrace& trace) {
  return trace.kind == MinimizeKind::Dnf
             ? Tr(QT_TRANSLATE_NOOP("TMinimTraceView",
                                    "Для мінімальної ДНФ беремо набори, на яких F = 1, і "
                                    "групуємо їх за кількістю одиниць."))
             : Tr(QT_TRANSLATE_NOOP("TMinimTraceView",
                                    "Для мінімальної КНФ беремо набори, на яких F = 0, і "
                                    "групуємо їх за кількістю одиниць."));
}

// Pass 0 lists the target rows; every later pass the patterns merged from the one before.
TracePage PassPage(const MinimizeTrace& trace, const std::string& formula, size_t index,
                   const Style& style) {
  const TracePass& pass = trace.passes[index];
  // Pass 0 holds one entry per target row, so its table ends with the row number instead of the
  // pair and the covered rows.
  const bool rows = index == 0;
  const QString title =
      rows ? Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Набори"))
           : Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Склеювання: крок %1")).arg(Number(index));
  QString html = QStringLiteral("<h3>%1</h3>").arg(title);
  if (rows) html += QStringLiteral("<p>F = %1</p><p>%2</p>").arg(Logic(formula), IntroText(trace));
  html += QStringLiteral("<p>%1</p>")
              .arg(Tr(QT_TRANSLATE_NOOP(
                  "TMinimTraceView",
                  "Два шаблони сусідніх груп склеюються, коли вони відрізняються в одній "
                  "позиції; там ставиться «-». Шаблон, що не склеївся ні з яким, є простою "
                  "імплікантою (✓).")));
  html += TableStart(style) + QStringLiteral("<tr>") +
          HeaderCell(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Одиниць"))) +
          HeaderCell(QStringLiteral("№")) + HeaderCell(VariableHeads(trace));
  if (rows)
    html += HeaderCell(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Номер набору")));
  else
    html += HeaderCell(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "З пари"))) +
            HeaderCell(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Покриває набори")));
  html += HeaderCell(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Проста"))) + QStringLiteral("</tr>");
  // Entries are shown grouped by number of ones. stable_sort keeps the pass's own order within a
  // group. The № column keeps each entry's index plus one, the same numbering as the pair column,
  // not its place after sorting.
  std::vector<size_t> order(pass.entries.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return std::popcount(pass.entries[a].pattern.value) <
           std::popcount(pass.entries[b].pattern.value);
  });
  // group starts at -1, which no popcount equals, so the first row always shows its count.
  int group = -1;
  for (size_t k : order) {
    const TraceMergeEntry& entry = pass.entries[k];
    // A prime pattern gets the chosen colour on its pattern cell and its check cell.
    const QString background = entry.prime ? style.chosen : QString();
    const int ones = std::popcount(entry.pattern.value);
    // The number of ones once per group, as the groups are written in a textbook.
    html += QStringLiteral("<tr>") + Cell(ones != group ? Number(ones) : QString(), {}, true) +
            Cell(Number(k + 1)) + Cell(PatternText(trace, entry.pattern), background);
    group = ones;
    if (rows)
      html += Cell(Number(entry.pattern.value));
    else
      html += Cell(QStringLiteral("%1, %2").arg(entry.left + 1).arg(entry.right + 1)) +
              Cell(CoveredRowsText(trace, entry.pattern), {}, false, "left");
    html += Cell(entry.prime ? QStringLiteral("✓") : QString(), background, true) +
            QStringLiteral("</tr>");
  }
  html += QStringLiteral("</table><p>%1</p>")
              .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView",
                                        "Шаблонів: %1, з них простих імплікант: %2."))
                       .arg(Number(pass.patternCount), Number(pass.primeCount)));
  // The closing sentence goes only under the last pass.
  if (index + 1 == trace.passes.size())
    html += QStringLiteral("<p>%1</p>")
                .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView",
                                          "Жодна пара більше не склеюється: склеювання "
                                          "закінчено.")));
  return {title, html};
}

TracePage ChartPage(const MinimizeTrace& trace, const Style& style) {
  QString html =
      QStringLiteral("<h3>%1</h3><p>%2</p>")
          .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Таблиця покриття")),
               Tr(QT_TRANSLATE_NOOP("TMinimTraceView",
                                    "Рядок — проста імпліканта, стовпчик — набір; «×» — "
                                    "імпліканта покриває набір, «⊗» — покриває його лише вона.")));
  html += TableStart(style) + QStringLiteral("<tr>") + HeaderCell(QString()) +
          HeaderCell(VariableHeads(trace)) +
          HeaderCell(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Терм")));
  // One column per target row, in the trace's order.
  for (uint32_t row : trace.targetRows) html += HeaderCell(Number(row));
  html += QStringLiteral("</tr>");
  for (uint32_t p = 0; p < trace.primes.size(); ++p) {
    // Essential takes precedence over chosen for the row background; any other prime gets none.
    const bool essential = IsEssential(trace, p);
    const QString background = essential            ? style.essential
                               : IsChosen(trace, p) ? style.chosen
                                                    : QString();
    html += QStringLiteral("<tr>") +
            Cell((essential ? QStringLiteral("★ ") : QString()) + PrimeName(p), background, true) +
            Cell(PatternText(trace, trace.primes[p]), background) +
            Cell(PrimeTermText(trace, p), background, false, "left");
    for (uint32_t row : trace.targetRows) {
      QString mark;
      // For a marked cell, the builder counts every prime covering that row: exactly one gives ⊗,
      // more give ×. If only P2 covers row 5, P2's cell under 5 shows ⊗ and no other row has a
      // mark there.
      if (trace.primes[p].Covers(row)) {
        const auto covering =
            std::count_if(trace.primes.begin(), trace.primes.end(),
                          [row](const TracePattern& other) { return other.Covers(row); });
        mark = covering == 1 ? QStringLiteral("⊗") : QStringLiteral("×");
      }
      html += Cell(mark, background);
    }
    html += QStringLiteral("</tr>");
  }
  html += QStringLiteral("</table>") + Legend(style);
  return {Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Таблиця покриття")), html};
}

QString RowList(const std::vector<uint32_t>& rows) {
  QStringList items;
  for (uint32_t row : rows) items << Number(row);
  return Shortened(items, QStringLiteral(", "));
}

TracePage EssentialsPage(const MinimizeTrace& trace, const Style& style) {
  QString html = QStringLiteral("<h3>%1</h3>")
                     .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Суттєві імпліканти")));
  // With no essentials the table is skipped, but the page still reports which rows and primes are
  // left.
  if (trace.essentials.empty()) {
    html += QStringLiteral("<p>%1</p>")
                .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView",
                                          "Кожен набір покривають щонайменше дві прості "
                                          "імпліканти: суттєвих імплікант немає.")));
  } else {
    html += QStringLiteral("<p>%1</p>")
                .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView",
                                          "Імпліканта суттєва, коли якийсь набір покриває лише "
                                          "вона; вона входить у кожну мінімальну форму.")));
    html += TableStart(style) + QStringLiteral("<tr>") + HeaderCell(QString()) +
            HeaderCell(VariableHeads(trace)) +
            HeaderCell(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Терм"))) +
            HeaderCell(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Лише вона покриває"))) +
            HeaderCell(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Покриває"))) +
            QStringLiteral("</tr>");
    // Each essential shows the rows only it covers beside all the rows it covers, both cut by
    // Shortened.
    for (const TraceEssential& essential : trace.essentials)
      html += QStringLiteral("<tr>") +
              Cell(QStringLiteral("★ ") + PrimeName(essential.prime), style.essential, true) +
              Cell(PatternText(trace, trace.primes[essential.prime]), style.essential) +
              Cell(PrimeTermText(trace, essential.prime), style.essential, false, "left") +
              Cell(RowList(essential.soleRows)) +
              Cell(CoveredRowsText(trace, trace.primes[essential.prime]), {}, false, "left") +
              QStringLiteral("</tr>");
    html += QStringLiteral("</table>");
  }
  // An empty rowsLeft means the essentials cover every target row.
  if (trace.rowsLeft.empty()) {
    html += QStringLiteral("<p><b>%1</b></p>")
                .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView",
                                          "Суттєві імпліканти покривають усі набори: "
                                          "мінімальна форма одна, і вона складається з них.")));
  } else {
    QStringList primes;
    for (uint32_t p : trace.primesLeft) primes << PrimeName(p);
    html += QStringLiteral("<p>%1: %2</p><p>%3: %4</p>")
                .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Залишилися непокритими набори")),
                     RowList(trace.rowsLeft),
                     Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Залишилися імпліканти")),
                     Shortened(primes, QStringLiteral(", ")));
  }
  return {Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Суттєві імпліканти")), html};
}

QString ProductText(const TraceProduct& product) {
  // Names joined by a middle dot: primes 0 and 2 give P1·P3.
  QStringList names;
  for (uint32_t p : product) names << PrimeName(p);
  return names.join(QStringLiteral("·"));
}

TracePage PetrickPage(const MinimizeTrace& trace, const Style& style) {
  QString html =
      QStringLiteral("<h3>%1</h3><p>%2</p>")
          .arg(
              Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Метод Петрика")),
              Tr(QT_TRANSLATE_NOOP("TMinimTraceView",
                                   "Кожен непокритий набір дає суму імплікант, що його покривають; "
                                   "добуток сум розкриваємо, відкидаючи повтори та поглинуті "
                                   "добутки (X + X·Y = X).")));
  // Each sum is bracketed and the sums are joined with no separator, so they read as a product:
  // (P1 + P2)(P2 + P3).
  QStringList sums;
  for (const TraceSum& sum : trace.sums) {
    QStringList names;
    for (uint32_t p : sum.primes) names << PrimeName(p);
    sums << QStringLiteral("(") + names.join(QStringLiteral(" + ")) + QStringLiteral(")");
  }
  html += QStringLiteral("<p>%1 (%2):</p><p><tt>%3</tt></p>")
              .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Добуток сум")),
                   Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "сум: %1")).arg(Number(sums.size())),
                   Shortened(sums, QString()));
  // One paragraph per expansion step; step k follows multiplying in sum k + 1 and shows
  // productCount beside the products cut by Shortened.
  for (size_t k = 0; k < trace.expansion.size(); ++k) {
    const TraceExpansionStep& step = trace.expansion[k];
    QStringList products;
    for (const TraceProduct& product : step.products) products << ProductText(product);
    html += QStringLiteral("<p>%1 (%2):<br><tt>%3</tt></p>")
                .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Після %1-ї суми")).arg(k + 1),
                     Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "добутків: %1"))
                         .arg(Number(step.productCount)),
                     Shortened(products, QStringLiteral(" + ")));
  }
  // The note appears only when the trace did not keep the expansion.
  if (!trace.expansionKept)
    html += QStringLiteral("<p>%1</p>")
                .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView",
                                          "Розкриття надто довге, щоб показати його повністю; "
                                          "найдешевші добутки знайдено пошуком покриття.")));
  html += QStringLiteral("<p>%1</p>")
              .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView",
                                        "Найменша кількість літералів у добутку: %1. "
                                        "Найдешевші добутки:"))
                       .arg(Number(trace.leastCost)));
  html += TableStart(style);
  // At most 200 cheapest products are listed; past that, a line after the table gives the total.
  for (size_t k = 0; k < trace.leastProducts.size() && k < 200; ++k) {
    QStringList terms;
    // Each product is also spelled out as the terms of its primes.
    for (uint32_t p : trace.leastProducts[k]) terms << PrimeTermText(trace, p);
    html += QStringLiteral("<tr>") + Cell(Number(k + 1)) +
            Cell(ProductText(trace.leastProducts[k]), style.chosen, true) +
            Cell(terms.join(QStringLiteral(", ")), {}, false, "left") + QStringLiteral("</tr>");
  }
  html += QStringLiteral("</table>");
  if (trace.leastProducts.size() > 200)
    html += QStringLiteral("<p>… %1</p>")
                .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "усього %1"))
                         .arg(Number(trace.leastProducts.size())));
  return {Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Метод Петрика")), html};
}

TracePage FormsPage(const MinimizeTrace& trace, const Style& style) {
  QString html =
      QStringLiteral("<h3>%1 (%2)</h3>")
          .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Мінімальні форми")), KindName(trace));
  // The note on essentials followed by one cheapest product appears only when the trace has both.
  if (!trace.essentials.empty() && !trace.sums.empty())
    html += QStringLiteral("<p>%1</p>")
                .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView",
                                          "Кожна форма — суттєві імпліканти, а за ними "
                                          "імпліканти одного з найдешевших добутків.")));
  if (trace.formsTooLarge)
    html += QStringLiteral("<p>%1</p>")
                .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView",
                                          "Мінімальних форм так багато, що всі вони не "
                                          "вміщуються в пам'ять.")));
  html += TableStart(style);
  // At most 200 of the kept forms are listed. formCount is printed as the total even when not all
  // forms were kept.
  for (size_t k = 0; k < trace.forms.size() && k < 200; ++k)
    html += QStringLiteral("<tr>") + Cell(Number(k + 1)) +
            Cell(Logic(trace.forms[k]), {}, false, "left") + QStringLiteral("</tr>");
  html += QStringLiteral("</table><p>%1</p>")
              .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Усього мінімальних форм: %1"))
                       .arg(Number(trace.formCount)));
  return {Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Мінімальні форми")), html};
}

// Stands in for the step pages of a summarised trace, with counts per pass and totals instead of
// the tables.
TracePage SummaryPage(const MinimizeTrace& trace, const std::string& formula, const Style& style) {
  QString html =
      QStringLiteral("<h3>%1</h3><p>F = %2</p><p>%3</p>")
          .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Підсумок")), Logic(formula),
               Tr(QT_TRANSLATE_NOOP("TMinimTraceView",
                                    "Функція має %1 змінних. Покроково пояснення показується "
                                    "для функцій не більше ніж %2 змінних (до 64 наборів): "
                                    "більші таблиці не прочитати. Нижче — стислий підсумок."))
                   .arg(trace.variables.count)
                   .arg(kTraceVariableLimit));
  html += TableStart(style) + QStringLiteral("<tr>") +
          HeaderCell(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Крок склеювання"))) +
          HeaderCell(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Шаблонів"))) +
          HeaderCell(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Простих"))) + QStringLiteral("</tr>");
  // Passes are numbered from 1 here, so the first row is pass 0, the pass of the target rows.
  for (size_t k = 0; k < trace.passes.size(); ++k)
    html += QStringLiteral("<tr>") + Cell(Number(k + 1)) +
            Cell(Number(trace.passes[k].patternCount)) + Cell(Number(trace.passes[k].primeCount)) +
            QStringLiteral("</tr>");
  html += QStringLiteral("</table><ul>");
  // Appends one list entry with a locale-formatted number.
  const auto item = [&html](const QString& label, uint64_t value) {
    html += QStringLiteral("<li>%1: <b>%2</b></li>").arg(label, Number(value));
  };
  item(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Наборів")), trace.targetCount);
  item(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Простих імплікант")), trace.primeCount);
  item(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Суттєвих імплікант")), trace.essentialCount);
  item(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Непокритих наборів після них")),
       trace.rowsLeftCount);
  item(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Імплікант, що залишилися")), trace.primesLeftCount);
  // The form count is left out when the forms were too many to keep.
  if (!trace.formsTooLarge)
    item(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Мінімальних форм")), trace.formCount);
  html += QStringLiteral("</ul>");
  return {Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Підсумок")), html};
}

// A constant function has no merging. The page shows the trace's first form as the result.
TracePage ConstantPage(const MinimizeTrace& trace, const std::string& formula) {
  const QString html =
      QStringLiteral("<h3>%1</h3><p>F = %2</p><p>%3</p><p>%4 = %5</p>")
          .arg(Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Стала функція")), Logic(formula),
               Tr(QT_TRANSLATE_NOOP("TMinimTraceView",
                                    "Функція на всіх наборах має одне значення: склеювати "
                                    "нічого, мінімальна форма — стала.")),
               KindName(trace), Logic(trace.forms.empty() ? std::string() : trace.forms[0]));
  return {Tr(QT_TRANSLATE_NOOP("TMinimTraceView", "Стала функція")), html};
}

}  // namespace

// Primes are numbered from 0 in the trace and shown from 1, so prime 0 is P1.
QString PrimeName(uint32_t prime) {
  return QStringLiteral("P%1").arg(prime + 1);
}

QString PrimeTermText(const MinimizeTrace& trace, uint32_t prime) {
  // Escaped because callers put the text into cells as HTML.
  return ToDisplay(TraceTermText(trace.primes[prime], trace.variables, trace.kind)).toHtmlEscaped();
}

QString CoveredRowsText(const MinimizeTrace& trace, const TracePattern& pattern) {
  // Keeps the trace's order of target rows, filtered by the pattern, then shortened like any row
  // list.
  std::vector<uint32_t> rows;
  for (uint32_t row : trace.targetRows)
    if (pattern.Covers(row)) rows.push_back(row);
  return RowList(rows);
}

QVector<TracePage> TracePages(const MinimizeTrace& trace, const std::string& formula,
                              const QPalette& palette) {
  // The style is computed once from the palette, so pages for a changed palette need a new call.
  const Style style = StyleOf(palette);
  // A constant function gets one page and a summarised trace two. Otherwise the pages run pass by
  // pass, then the chart and essentials, Petrick only when sums exist, and the forms last.
  if (trace.constant) return {ConstantPage(trace, formula)};
  if (trace.summarised) return {SummaryPage(trace, formula, style), FormsPage(trace, style)};
  QVector<TracePage> pages;
  for (size_t k = 0; k < trace.passes.size(); ++k) pages << PassPage(trace, formula, k, style);
  pages << ChartPage(trace, style) << EssentialsPage(trace, style);
  if (!trace.sums.empty()) pages << PetrickPage(trace, style);
  pages << FormsPage(trace, style);
  return pages;
}

}  // namespace truvex
