#include "ui/common/logic_codec.h"

#include <gtest/gtest.h>

namespace truvex {
namespace {

TEST(LogicCodec, EveryByteRoundTripsExceptTheTwoLookalikes) {
  // 0x7C "|" and 0xAC "¬" are outside the notation and look like Sheffer and negation, so
  // they read back as those operators; every other byte survives display and back.
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const QString shown = ToDisplay(byte);
    ASSERT_EQ(shown.size(), 1) << b;
    if (b == 0x7C || b == 0xAC) continue;
    EXPECT_EQ(FromDisplay(shown), byte) << "byte " << b;
  }
  EXPECT_EQ(FromDisplay(QStringLiteral("|")), "\xD6");
  EXPECT_EQ(FromDisplay(QStringLiteral("¬")), "\xD1");
}

TEST(LogicCodec, ShowsOperatorsAndNameDigitsAsSymbols) {
  EXPECT_EQ(ToDisplay("\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8"), QStringLiteral("¬∧∨→↔|↓⊕"));
  EXPECT_EQ(ToDisplay("X+*\xD2Y29"), QStringLiteral("X₁₀∧Y₂₉"));
  EXPECT_EQ(ToDisplay("(A\xD3"
                      "0)=1"),
            QStringLiteral("(A∨0)=1"));
  // Cyrillic letters outside the operators stay letters (they are invalid symbols).
  EXPECT_EQ(ToDisplay("\xF2\xB3"), QStringLiteral("ті"));
}

TEST(LogicCodec, EveryInputFormGivesTheSameByte) {
  struct Case {
    QString typed;
    std::string bytes;
  };
  const Case cases[] = {
      {QStringLiteral("¬СA"),
       "\xD1\xD1"
       "A"},
      {QStringLiteral("∧Т"), "\xD2\xD2"},
      {QStringLiteral("∨У→Ф↔Х"), "\xD3\xD3\xD4\xD4\xD5\xD5"},
      {QStringLiteral("|Ц↓Ч⊕Ш"), "\xD6\xD6\xD7\xD7\xD8\xD8"},
      {QStringLiteral("X₁₀X+*"), "X+*X+*"},
      {QStringLiteral("A₂A2"), "A2A2"},
      {QStringLiteral("01"), "01"},
      {QStringLiteral("A€"), "A\x88"},
  };
  for (const Case& c : cases) EXPECT_EQ(FromDisplay(c.typed), c.bytes) << c.typed.toStdString();
  EXPECT_EQ(FromDisplay(QStringLiteral("A✓")), "A?");  // no byte: a question mark
}

TEST(LogicCodec, MeasuresFormulasInTheLogicFont) {
  EXPECT_EQ(LogicTextWidth("", 15), 0);
  const int one = LogicTextWidth("A", 15);
  EXPECT_GT(one, 0);
  EXPECT_GT(LogicTextWidth("A\xD2"
                           "B",
                           15),
            2 * one);
  EXPECT_GT(LogicTextWidth("A\xD2"
                           "B",
                           30),
            LogicTextWidth("A\xD2"
                           "B",
                           15));
}

TEST(LogicCodec, PlainCodePageKeepsDigitsAndLetters) {
  EXPECT_EQ(FromCp1251("C:\\\xD2\xE5\xF1\xF2 1.tvf"), QStringLiteral("C:\\Тест 1.tvf"));
  EXPECT_EQ(ToCp1251(QStringLiteral("Тест 1")), "\xD2\xE5\xF1\xF2 1");
}

}  // namespace
}  // namespace truvex
