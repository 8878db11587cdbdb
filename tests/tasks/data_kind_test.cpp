/*
 * Tests how a row's data are described. DescribeData builds the description, picture and
 * CR-LF-joined data text for each family. The kind number and the accepted task kinds are read
 * back from the description text alone. Descriptions retranslate between languages, and
 * SplitDataLines and DataLineCount relate data text and kind to line counts. Accepted renders the
 * accepted flags as a string such as "4 5 " for compact comparison.
 */
#include "tasks/data_kind.h"

#include <gtest/gtest.h>

#include "engine/errors.h"
#include "task_test_support.h"

namespace truvex {
namespace {

using testing::Russian;

std::string Accepted(const std::string& description, const Translate& translate = Untranslated) {
  const auto accepted = AcceptedTasks(description, translate);
  std::string kinds;
  // The flags are indexed by the kind itself, 1 to 10, not through TaskRow::Index.
  for (int kind = 1; kind <= 10; ++kind) {
    if (accepted[static_cast<size_t>(kind)]) kinds += std::to_string(kind) + " ";
  }
  return kinds;
}

TEST(DataKindTest, DescriptionsKindsAndAcceptedTasks) {
  struct Case {
    DataFamily family;
    std::vector<std::string> lines;
    int dataKind;
    std::string picture;
    std::string accepted;
  };
  // The kind numbers show the encoding: a formula is 1, a table -1, a single equation -5, and
  // otherwise the line count. Three formulas accept only kind 7, while two accept 6 and 7.
  const Case cases[] = {
      {DataFamily::Formula,
       {"A\xD2"
        "B"},
       1,
       "",
       "1 2 3 9 10 "},
      {DataFamily::TruthTable, {"A|F|", "01"}, -1, "TABLE", "4 5 "},
      {DataFamily::Equations, {"A=1"}, -5, "SYSTEMA1", "8 "},
      {DataFamily::Equations, {"A=1", "B=0", "A=B"}, 3, "SYSTEMA1", "8 "},
      {DataFamily::Formulas, {"A", "B"}, 2, "2FORMULE", "6 7 "},
      {DataFamily::Formulas, {"A", "B", "C"}, 3, "2MOREFORMULE", "7 "},
  };
  for (const Translate& translate : {Translate(Untranslated), Translate(Russian)}) {
    for (const Case& c : cases) {
      const DataDescription data = DescribeData(c.family, c.lines, translate);
      EXPECT_EQ(DataKindOfDescription(data.description), c.dataKind) << data.description;
      EXPECT_EQ(data.picture, c.picture);
      EXPECT_EQ(Accepted(data.description, translate), c.accepted) << data.description;
      if (c.family != DataFamily::Formula) {
        // Every non-formula description starts with 16 spaces and "- ", and its data text splits
        // back into the original lines.
        EXPECT_EQ(data.description.substr(0, 18), std::string(16, ' ') + "- ");
        EXPECT_EQ(SplitDataLines(data.dataText).size(), c.lines.size());
      }
    }
  }
}

TEST(DataKindTest, DescriptionTextsAreExact) {
  EXPECT_EQ(DescribeData(DataFamily::Formulas, {"A", "B", "C"}).description,
            std::string(16, ' ') + "- 3 " + Utf8ToCp1251("формул(и)"));
  EXPECT_EQ(DescribeData(DataFamily::Equations, {"A=1"}).description,
            std::string(16, ' ') + "- 1 " + Utf8ToCp1251("рівняння(нь)"));
  EXPECT_EQ(DescribeData(DataFamily::TruthTable, {"A|F|", "01"}).dataText, "A|F|\r\n01");
}

TEST(DataKindTest, DescriptionsInOneLanguageAreNotReadInTheOther) {
  // Kind words are looked up in the current language only.
  const std::string ukrainian = DescribeData(DataFamily::Formulas, {"A", "B"}).description;
  // The Ukrainian kind word is not recognised under Russian, so the row falls back to a formula's
  // accepted kinds.
  EXPECT_EQ(Accepted(ukrainian, Russian), "1 2 3 9 10 ");
}

TEST(DataKindTest, RetranslationKeepsThePrefixAndSwapsTheWord) {
  for (DataFamily family : {DataFamily::TruthTable, DataFamily::Formulas, DataFamily::Equations}) {
    const std::vector<std::string> lines = family == DataFamily::TruthTable
                                               ? std::vector<std::string>{"A|F|", "01"}
                                               : std::vector<std::string>{"A=1", "B=1", "C=0"};
    const std::string ukrainian = DescribeData(family, lines).description;
    const std::string russian = RetranslateDescription(ukrainian, Untranslated, Russian);
    EXPECT_EQ(russian, DescribeData(family, lines, Russian).description);
    EXPECT_EQ(RetranslateDescription(russian, Russian, Untranslated), ukrainian);
  }
  // A formula description has no kind word and comes back unchanged.
  EXPECT_EQ(RetranslateDescription("A\xD2"
                                   "B",
                                   Untranslated, Russian),
            "A\xD2"
            "B");
}

TEST(DataKindTest, LineSplittingAndCounts) {
  EXPECT_TRUE(SplitDataLines("").empty());
  EXPECT_EQ(SplitDataLines("A\r\nB\r\n").size(), 3u);  // a trailing CR LF leaves an empty line
  // A table uses two lines, a single equation one, and a positive kind that many. 0 and the other
  // negatives give 0.
  EXPECT_EQ(DataLineCount(1), 1);
  EXPECT_EQ(DataLineCount(-1), 2);
  EXPECT_EQ(DataLineCount(-5), 1);
  EXPECT_EQ(DataLineCount(4), 4);
  for (int bad : {0, -2, -3, -4, -6}) EXPECT_EQ(DataLineCount(bad), 0) << bad;
  // An unknown kind word after the prefix reads as kind 0.
  EXPECT_EQ(DataKindOfDescription("                - x"), 0);
}

}  // namespace
}  // namespace truvex
