/*
 * Holds the scale of 22 levels with their weights and bilingual names, and turns per-level use
 * counts into the puzzle level, the detail text and the score. After clearCounts, applyLevelRule
 * updates a LevelStatistics one step at a time. The report then reads the counts through
 * levelDetailText and difficultyScoreOf, which take their weights from the same table.
 */
#include "batch/level_scale.h"

#include "grid/language.h"

namespace nivora {

namespace {

struct LevelEntry {
  int weight;
  BilingualText name;
};

// Built once on the first call; the index is the level, so entry L holds the weight and the name
// of level L.
const std::array<LevelEntry, highestLevel + 1>& scale() {
  static const std::array<LevelEntry, highestLevel + 1> entries{{
      {0,
       {"VERY EASY- numbers forced by position of similar", " BANALE - numeri obbligati dalla posizione dei simili"}},
      {1,
       {"EASY - Hidden Single , unique cell that can contain a number",
        " FACILE - Hidden Single , Unica cella che può contenere un numero"}},
      {2,
       {"MEDIUM - Naked Single , unique number possible for the cell",
        " MEDIO - Naked Single , Unico numero possibile per la cella"}},
      {4, {"ADVANCED-Intersections blocks-rows-columns", " AVANZATO-Intersezioni settori-righe-colonne "}},
      {6, {"ADVANCED - naked pair", " AVANZATO - coppia nuda"}},
      {9, {"HARD - hidden pair", " DIFFICILE - coppia nascosta"}},
      {30, {"HARD - hidden / naked triple", " DIFFICILE - tripla nuda / nascosta"}},
      {40, {"VERY HARD - hidden / naked quad", " MOLTO DIFFICILE - quadrupla nuda / nascosta"}},
      {60, {"VERY HARD - XY Wing", "VERY HARD - XY Wing"}},
      {90, {"VERY HARD - XYZ Wing", "VERY HARD - XYZ Wing"}},
      {50, {"VERY HARD - X Wing", "VERY HARD - X Wing"}},
      {100, {"VERY HARD - Sfordfish", "VERY HARD - Sfordfish"}},
      {200, {"VERY HARD - Jellyfish", "VERY HARD - Jellyfish"}},
      {300, {"EXTREME - SIMPLE COLORS ", "EXTREME - SIMPLE COLORS "}},
      {300, {"EXTREME - SIMPLE COLORS Contradiction", "EXTREME - SIMPLE COLORS Contradiction"}},
      {400, {"EXTREME - X-COLORS", "EXTREME - X-COLORS"}},
      {400, {"EXTREME - X-COLORS Contradiction", "EXTREME - X-COLORS Contradiction"}},
      {400, {"EXTREME - UNIQUE RECTANGLE", "EXTREME - UNIQUE RECTANGLE"}},
      {400, {"EXTREME - BUGS", "EXTREME - BUGS"}},
      {500, {"EXTREME - XY-CHAINS", "EXTREME - XY-CHAINS"}},
      {1000, {"EXTREME - LOOPS", "EXTREME - LOOPS"}},
      {500, {"EXTREME - FORCING CHAIN", "EXTREME - FORCING CHAIN"}},
  }};
  return entries;
}

}  // namespace

void LevelStatistics::clearCounts() {
  puzzleLevel = 0;
  levelUseCount.fill(0);
}

void applyLevelRule(LevelStatistics& stats, int level) {
  // Any level outside 1..21, 0 included, leaves the statistics unchanged.
  if (level < 1 || level > highestLevel) return;
  if (stats.puzzleLevel < level) stats.puzzleLevel = level;
  ++stats.levelUseCount[level];
}

std::string levelName(int level, Language language) {
  // at() throws std::out_of_range for a level outside 0..21, as levelWeight does too.
  return scale().at(static_cast<std::size_t>(level)).name.in(language);
}

int levelWeight(int level) { return scale().at(static_cast<std::size_t>(level)).weight; }

std::string levelDetailText(const LevelCounts& counts) {
  std::string detail;
  // Goes from the highest level down and skips levels with no use; counts[3]=2 and counts[1]=1
  // give "3x2 - 1x1 - ", which the cut below turns into "3x2 - 1x1 ".
  for (int level = highestLevel; level >= 1; --level)
    if (counts[level] > 0) detail += std::to_string(level) + "x" + std::to_string(counts[level]) + " - ";
  // Cuts only when something was added, so no counts give "".
  if (!detail.empty()) detail.resize(detail.size() - 2);
  return detail;
}

std::int32_t difficultyScoreOf(const LevelCounts& counts) {
  std::int64_t sum = 0;
  // Each product is taken in 64 bits, and the sum is narrowed to 32 bits on return; counts[1]=2
  // and counts[3]=1 give 2*1 + 1*4 = 6. The weight of level 0 is never used.
  for (int level = 1; level <= highestLevel; ++level) sum += std::int64_t{counts[level]} * levelWeight(level);
  return static_cast<std::int32_t>(sum);
}

}  // namespace nivora
