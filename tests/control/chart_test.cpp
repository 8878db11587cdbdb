/*
 * Tests MakeChart with a Tally whose thresholds for 5, 4 and 3 sit at 80, 60 and 40 percent. The
 * examinee's bar "Ви" must land in the slot that keeps heights falling from left to right among
 * Max and the three threshold bars. The tests also pin each bar's geometry, fill and texts.
 * Without thresholds, only Max and the examinee remain.
 */
#include "control/chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace truvex {
namespace {

// thresholdsDrawn decides whether the three threshold bars are produced at all; it is on unless a
// test turns it off.
Tally ChartTally(int64_t you, bool thresholds = true) {
  Tally tally;
  tally.examineeBar = you;
  tally.thresholdsDrawn = thresholds;
  tally.fiveBar = 80;
  tally.fourBar = 60;
  tally.threeBar = 40;
  return tally;
}

// The slot of each named bar.
std::map<std::string, int> Slots(const std::vector<ChartBar>& bars) {
  std::map<std::string, int> slots;
  for (const ChartBar& bar : bars) slots[bar.name] = bar.slot;
  return slots;
}

TEST(ChartTest, TheExamineesBarStandsAmongTheThresholds) {
  struct Case {
    int64_t you;
    int youSlot, fiveSlot, fourSlot, threeSlot;
  };
  // Each pair of cases sits on both sides of a threshold, and a tie goes to the left: at 80 the
  // examinee takes slot 1 ahead of "5", while at 79 it drops to slot 2.
  const std::vector<Case> cases = {
      {90, 1, 2, 3, 4}, {80, 1, 2, 3, 4}, {79, 2, 1, 3, 4}, {60, 2, 1, 3, 4},
      {59, 3, 1, 2, 4}, {40, 3, 1, 2, 4}, {39, 4, 1, 2, 3}, {0, 4, 1, 2, 3},
  };
  for (const Case& c : cases) {
    const std::vector<ChartBar> bars = MakeChart(ChartTally(c.you));
    ASSERT_EQ(bars.size(), 5u);
    const auto slots = Slots(bars);
    EXPECT_EQ(slots.at("Max"), 0);
    EXPECT_EQ(slots.at("Ви"), c.youSlot) << c.you;
    EXPECT_EQ(slots.at("5"), c.fiveSlot) << c.you;
    EXPECT_EQ(slots.at("4"), c.fourSlot) << c.you;
    EXPECT_EQ(slots.at("3"), c.threeSlot) << c.you;
    // Every slot once, bars falling in height from left to right.
    std::vector<ChartBar> bySlot = bars;
    std::sort(bySlot.begin(), bySlot.end(),
              [](const ChartBar& a, const ChartBar& b) { return a.slot < b.slot; });
    // Sorting by slot and then requiring slot k at position k proves that slots 0 to 4 are each
    // used exactly once.
    for (size_t k = 0; k < bySlot.size(); ++k) {
      EXPECT_EQ(bySlot[k].slot, static_cast<int>(k));
      if (k > 0) {
        EXPECT_GE(bySlot[k - 1].percent, bySlot[k].percent);
      }
    }
  }
}

TEST(ChartTest, GeometryFillsAndTexts) {
  const std::vector<ChartBar> bars = MakeChart(ChartTally(33));
  const ChartBar& max = bars[0];
  // Bars come back in the order Max, examinee, 5, 4, 3, not in slot order. Max spans x 20 to 80
  // and y 30 to 190, so 100 % is 160 pixels high.
  EXPECT_EQ(max,
            (ChartBar{0, 100, 20, 80, 30, 190, BarFill::Maroon, "100 %", 40, 15, "Max", 40, 192}));
  const ChartBar& you = bars[1];
  // 33 % of 160 pixels is 52.8: the bar rises 53 pixels.
  EXPECT_EQ(you, (ChartBar{4, 33, 260, 320, 137, 190, BarFill::PurpleCrossHatch, "33 %", 280, 122,
                           "Ви", 280, 192}));
  // 80 % of 160 is 128, so the top of "5" is 190 - 128 = 62. For "4", 60 % gives 190 - 96 = 94.
  EXPECT_EQ(bars[2],
            (ChartBar{1, 80, 80, 140, 62, 190, BarFill::Red, "80 %", 100, 47, "5", 105, 192}));
  EXPECT_EQ(bars[3].fill, BarFill::Green);
  EXPECT_EQ(bars[3].top, 94);
  EXPECT_EQ(bars[4].fill, BarFill::Blue);
  // Slot 3 starts at 3 * 60 + 20 = 200, and a one-letter name sits 25 pixels in, as "5" does at
  // 105 in slot 1.
  EXPECT_EQ(bars[4].nameX, 3 * 60 + 20 + 25);
}

TEST(ChartTest, WithoutConversionOnlyMaxAndTheExaminee) {
  const std::vector<ChartBar> bars = MakeChart(ChartTally(10, false));
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[1].slot, 1);
  EXPECT_EQ(bars[1].name, "Ви");
}

TEST(ChartTest, AThresholdAboveHundredStaysInsideTheChart) {
  Tally tally = ChartTally(50);
  tally.fiveBar = 140;  // four-point: more tasks for a 5 than there are
  const ChartBar five = MakeChart(tally)[2];
  // 140 % of 160 would reach above the chart, so the top stops at 30, the top of Max, while the
  // value text still reads 140 %.
  EXPECT_EQ(five.top, 30);
  EXPECT_EQ(five.valueText, "140 %");
}

}  // namespace
}  // namespace truvex
