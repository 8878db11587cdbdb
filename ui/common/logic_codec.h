#pragma once
// The logic display: formula bytes (code page 1251) shown as logic symbols, one UTF-16
// unit per byte, so caret offsets are the same on both sides.

#include <QChar>
#include <QString>
#include <string>
#include <string_view>

namespace truvex {

// The character a formula byte is shown as: operators as ¬ ∧ ∨ → ↔ | ↓ ⊕, the name digits
// "*", "+", "2".."9" as subscripts ₀ ₁ ₂ … ₉, every other byte as its code-page-1251 letter.
QChar DisplayChar(char byte);

// The byte behind a displayed or typed character: a logic symbol, its Cyrillic letter, a
// subscript or an ASCII digit all give the same byte. False when the character has no byte.
bool FormulaByte(QChar character, char* byte);

// Formula bytes to their display text; the result has exactly one unit per byte.
QString ToDisplay(std::string_view bytes);

// Display (or typed) text to formula bytes; characters without a byte become "?".
std::string FromDisplay(const QString& text);

// Plain code-page-1251 text (file names, sentences) without the logic symbols.
QString FromCp1251(std::string_view bytes);
std::string ToCp1251(const QString& text);

}  // namespace truvex

#include <QFont>

namespace truvex {

// The font formula text is shown in (any font with the logic symbols and subscripts).
QFont LogicFont(int pixelSize, bool bold = false);

// The width in pixels of formula bytes shown in the logic font (for sizing grid columns;
// callers add their own margin).
int LogicTextWidth(std::string_view bytes, int pixelSize);

}  // namespace truvex
