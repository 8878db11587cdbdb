/*
 * Turns a tally into chart bars for the window to paint: "Max" in slot 0, the examinee's bar, and
 * the 5, 4 and 3 thresholds when drawn. Bar maps a slot and a percentage to pixels, and MakeChart
 * picks the slots.
 */
#include "control/chart.h"

#include <algorithm>

namespace truvex {

namespace {

constexpr int kSlotWidth = 60;
constexpr int kChartLeft = 20;
constexpr int kBaseline = 190;
constexpr int kFullHeight = 160;

ChartBar Bar(int slot, int64_t percent, BarFill fill, std::string name, int nameOffset) {
  ChartBar bar;
  bar.slot = slot;
  bar.percent = percent;
  bar.left = kSlotWidth * slot + kChartLeft;
  bar.right = bar.left + kSlotWidth;
  // A threshold beyond the task count (four-point system) would reach out of the chart.
  const int64_t drawn = std::clamp<int64_t>(percent, 0, 100);
  // The +50 rounds to the nearest pixel: 75 % gives (12000 + 50) / 100 = 120 pixels, so top = 70.
  // The value text keeps the unclamped percentage.
  bar.top = kBaseline - static_cast<int>((drawn * kFullHeight + 50) / 100);
  bar.fill = fill;
  bar.valueText = std::to_string(percent) + " %";
  bar.valueX = bar.left + 20;
  bar.valueY = bar.top - 15;
  bar.name = std::move(name);
  bar.nameX = bar.left + nameOffset;
  return bar;
}

}  // namespace

std::vector<ChartBar> MakeChart(const Tally& tally, const Translate& translate) {
  const int64_t you = tally.examineeBar;
  std::vector<ChartBar> bars;
  bars.push_back(Bar(0, 100, BarFill::Maroon, "Max", 20));

  int youSlot = 1;
  // Example: with thresholds 90, 75 and 60 and an examinee at 70 %, the examinee goes to slot 3,
  // the 5 and 4 bars to slots 1 and 2, and the 3 bar to slot 4.
  if (tally.thresholdsDrawn && you < tally.fiveBar) {
    if (you >= tally.fourBar)
      youSlot = 2;
    else if (you < tally.threeBar)
      youSlot = 4;
    else
      youSlot = 3;
  }
  bars.push_back(Bar(youSlot, you, BarFill::PurpleCrossHatch, TranslateText(translate, "Ви"), 20));

  if (tally.thresholdsDrawn) {
    bars.push_back(Bar(you < tally.fiveBar ? 1 : 2, tally.fiveBar, BarFill::Red, "5", 25));
    bars.push_back(Bar(you < tally.fourBar ? 2 : 3, tally.fourBar, BarFill::Green, "4", 25));
    bars.push_back(Bar(you < tally.threeBar ? 3 : 4, tally.threeBar, BarFill::Blue, "3", 25));
  }
  return bars;
}

}  // namespace truvex
