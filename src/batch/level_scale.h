#pragma once
// The scale of 22 technique levels, 0 to 21, and the statistics of one grading: the highest level
// used and how often each level was used.
#include <array>
#include <cstdint>
#include <string>

#include "grid/language.h"

namespace nivora {

constexpr int highestLevel = 21;

// Per-level counts, indexed by level; entry 0 is never counted.
using LevelCounts = std::array<std::int32_t, highestLevel + 1>;

struct LevelStatistics {
  int puzzleLevel = 0;               // the highest level applied by the last grading (21 when stuck)
  LevelCounts levelUseCount{};       // uses of each level 1..21 in the last grading
  std::int32_t difficultyScore = 0;  // the weighted sum of the counts; written by the report
  std::string levelDetail;           // "21x1 - 3x2 - 1x20 "; written by the report

  // What a grading starts from: level 0 and no uses (score and detail are left to the report).
  void clearCounts();
};

// After a step of level L (1..21): the puzzle level rises to L and L counts one more use.
// Level 0 changes nothing.
void applyLevelRule(LevelStatistics& stats, int level);

// The name the report shows for a level; Italian only for levels 0 to 7.
std::string levelName(int level, Language language);

// The weight of one use of a level in the score (loops weigh 1000: their 500 counts twice).
int levelWeight(int level);

// The detail: for each level with a count, from 21 down to 1, "<L>x<count> - ", with the final
// hyphen and the blank before it cut off; "" when nothing was counted.
std::string levelDetailText(const LevelCounts& counts);

// The weighted sum of the counts.
std::int32_t difficultyScoreOf(const LevelCounts& counts);

}  // namespace nivora
