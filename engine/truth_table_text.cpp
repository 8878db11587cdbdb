/*
 * Reads and writes the two-line data text of a truth table. Parsing cuts the titles line at each
 * "|" and keeps any text after the last bar apart. Writing puts a "|" after every title and joins
 * the two lines with CR LF.
 */
#include "engine/truth_table_text.h"

namespace truvex {

TruthTableText ParseTruthTableLines(std::string_view titlesLine, std::string_view valuesLine) {
  TruthTableText text;
  size_t start = 0;
  for (size_t bar = titlesLine.find('|'); bar != std::string_view::npos;
       bar = titlesLine.find('|', start)) {
    text.titles.emplace_back(titlesLine.substr(start, bar - start));
    start = bar + 1;
  }
  // For "X|Y|F|" the titles are X, Y and F and this is empty; for "X|Y" the titles are only X and
  // this is "Y".
  text.unended = std::string(titlesLine.substr(start));
  text.values = std::string(valuesLine);
  return text;
}

TruthTableText ParseTruthTableText(std::string_view dataText) {
  const size_t lineEnd = dataText.find("\r\n");
  if (lineEnd == std::string_view::npos) return ParseTruthTableLines(dataText, {});
  // Only the first CR LF splits the text; any later one stays inside the values line.
  return ParseTruthTableLines(dataText.substr(0, lineEnd), dataText.substr(lineEnd + 2));
}

std::string FormatTitlesLine(const std::vector<std::string>& titles) {
  std::string line;
  for (const std::string& title : titles) {
    line += title;
    line += '|';
  }
  return line;
}

std::string FormatTruthTableText(const std::vector<std::string>& titles, std::string_view values) {
  std::string text = FormatTitlesLine(titles);
  text += "\r\n";
  text += values;
  return text;
}

}  // namespace truvex
