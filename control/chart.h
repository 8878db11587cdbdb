#pragma once
// The results chart as data: bars in 60-pixel slots, in falling order of height, the
// examinee's bar among the thresholds where its percentage places it. The window only paints.

#include <string>
#include <vector>

#include "control/results.h"
#include "tasks/translate.h"

namespace truvex {

enum class BarFill {
  Maroon,            // "Max"
  PurpleCrossHatch,  // the examinee ("Ви")
  Red,               // mark 5
  Green,             // mark 4
  Blue,              // mark 3
};

// One bar with its two texts; coordinates in the results window's client area. Every bar has
// an aqua outline.
struct ChartBar {
  int slot = 0;
  int64_t percent = 0;
  int left = 0, right = 0;  // 60 * slot + 20 .. 60 * slot + 80
  int top = 0;              // 190 - percent * 160 / 100, rounded (percent taken within 0..100)
  int bottom = 190;
  BarFill fill = BarFill::Maroon;
  std::string valueText;  // percent + " %", written at (valueX, valueY)
  int valueX = 0, valueY = 0;
  std::string name;  // "Max", "Ви", "5", "4", "3", written at (nameX, nameY)
  int nameX = 0, nameY = 192;

  bool operator==(const ChartBar&) const = default;
};

// The bars of a tally: "Max" and the examinee's, and the three thresholds when drawn.
std::vector<ChartBar> MakeChart(const Tally& tally, const Translate& translate = Untranslated);

}  // namespace truvex
