/*
 * Checks the level rule and the level report. applyLevelRule keeps the highest level met and
 * counts each use of levels above zero. messaggiolivello turns those statistics into the detail
 * text, the total score, one box per level and the scale's name in the grid's language. It writes
 * the grade back through a LibraryGradeSink only when the batch context marks the puzzle as loaded
 * from the library. A recording sink keeps each write so the tests can compare it with the
 * statistics.
 */
#include <gtest/gtest.h>

#include "batch/level_report.h"
#include "grid/language.h"

using namespace nivora;

namespace {

struct Written {
  std::int64_t id;
  LibraryGrade grade;
};

// Keeps every grade written, in order, and never reports an error, so only the report's choice to
// write is tested.
class RecordingLibrary final : public LibraryGradeSink {
 public:
  std::optional<LibraryError> writeGrade(std::int64_t id, const LibraryGrade& grade) override {
    written.push_back({id, grade});
    return std::nullopt;
  }
  std::vector<Written> written;
};

// Sets only the listed levels and leaves the rest at zero; a level listed twice keeps its last
// count.
LevelCounts counts(std::initializer_list<std::pair<int, int>> uses) {
  LevelCounts c{};
  for (auto [level, n] : uses) c[level] = n;
  return c;
}

}  // namespace

// Level 0 moves neither the level nor any count. The level is the maximum seen: 4, then 2, then 4
// leaves 4 with counts {2:1, 4:2}. clearCounts also resets the level to 0.
TEST(LevelRule, RaisesTheLevelAndCountsOnceLevelZeroCountsNothing) {
  LevelStatistics s;
  applyLevelRule(s, 0);
  EXPECT_EQ(s.puzzleLevel, 0);
  EXPECT_EQ(s.levelUseCount, LevelCounts{});
  applyLevelRule(s, 4);
  applyLevelRule(s, 2);
  applyLevelRule(s, 4);
  EXPECT_EQ(s.puzzleLevel, 4);
  EXPECT_EQ(s.levelUseCount, counts({{2, 1}, {4, 2}}));
  applyLevelRule(s, 21);
  EXPECT_EQ(s.puzzleLevel, 21);
  s.clearCounts();
  EXPECT_EQ(s.puzzleLevel, 0);
  EXPECT_EQ(s.levelUseCount, LevelCounts{});
}

TEST(LevelReport, DetailScoreAndBoxes) {
  struct Case {
    int level;
    LevelCounts counts;
    const char* detail;
    std::int32_t score;
  };
  // The detail runs from the highest used level down as "LxN", with " - " between entries and one
  // trailing space. Each expected score is the report's total for those counts.
  const Case cases[] = {
      {0, LevelCounts{}, "", 0},
      {1, counts({{1, 12}}), "1x12 ", 12},
      {8, counts({{8, 1}, {3, 2}, {2, 5}, {1, 20}}), "8x1 - 3x2 - 2x5 - 1x20 ", 98},
      {21, counts({{19, 1}, {20, 1}, {21, 1}}), "21x1 - 20x1 - 19x1 ", 2000},
      {10, counts({{9, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}}),
       "18x1 - 17x1 - 16x1 - 15x1 - 14x1 - 13x1 - 12x1 - 11x1 - 10x1 - 9x1 ", 2640},
      {7, counts({{4, 1}, {5, 1}, {6, 1}, {7, 1}}), "7x1 - 6x1 - 5x1 - 4x1 ", 85},
      // Beyond 16 bits: the score is kept whole.
      {20, counts({{20, 70}}), "20x70 ", 70000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.detail);
    GridState g;
    // Set beforehand so the test can see the report clear it.
    g.mixedStarts = true;
    LevelStatistics s;
    s.puzzleLevel = k.level;
    s.levelUseCount = k.counts;
    const LevelReport r = messaggiolivello(g, s, BatchContext{});
    EXPECT_FALSE(g.mixedStarts);
    EXPECT_EQ(s.levelDetail, k.detail);
    EXPECT_EQ(s.difficultyScore, k.score);
    EXPECT_EQ(r.txtlivello1, k.detail);
    EXPECT_EQ(r.testototale, " tot. " + std::to_string(k.score));
    EXPECT_EQ(r.txtlivello, levelName(k.level, english));
    EXPECT_EQ(r.liv[0], "");
    // Box 0 stays empty, while every level from 1 up shows its count as text, "0" included.
    for (int level = 1; level <= highestLevel; ++level) EXPECT_EQ(r.liv[level], std::to_string(k.counts[level]));
  }
}

TEST(LevelReport, NamesOfTheScaleInBothLanguages) {
  const struct {
    int level;
    const char* englishName;
    const char* italianName;
  } names[] = {
      {0, "VERY EASY- numbers forced by position of similar", " BANALE - numeri obbligati dalla posizione dei simili"},
      {1, "EASY - Hidden Single , unique cell that can contain a number",
       " FACILE - Hidden Single , Unica cella che può contenere un numero"},
      {2, "MEDIUM - Naked Single , unique number possible for the cell",
       " MEDIO - Naked Single , Unico numero possibile per la cella"},
      {3, "ADVANCED-Intersections blocks-rows-columns", " AVANZATO-Intersezioni settori-righe-colonne "},
      {4, "ADVANCED - naked pair", " AVANZATO - coppia nuda"},
      {5, "HARD - hidden pair", " DIFFICILE - coppia nascosta"},
      {6, "HARD - hidden / naked triple", " DIFFICILE - tripla nuda / nascosta"},
      {7, "VERY HARD - hidden / naked quad", " MOLTO DIFFICILE - quadrupla nuda / nascosta"},
      {8, "VERY HARD - XY Wing", "VERY HARD - XY Wing"},
      {9, "VERY HARD - XYZ Wing", "VERY HARD - XYZ Wing"},
      {10, "VERY HARD - X Wing", "VERY HARD - X Wing"},
      {11, "VERY HARD - Sfordfish", "VERY HARD - Sfordfish"},
      {12, "VERY HARD - Jellyfish", "VERY HARD - Jellyfish"},
      {13, "EXTREME - SIMPLE COLORS ", "EXTREME - SIMPLE COLORS "},
      {14, "EXTREME - SIMPLE COLORS Contradiction", "EXTREME - SIMPLE COLORS Contradiction"},
      {15, "EXTREME - X-COLORS", "EXTREME - X-COLORS"},
      {16, "EXTREME - X-COLORS Contradiction", "EXTREME - X-COLORS Contradiction"},
      {17, "EXTREME - UNIQUE RECTANGLE", "EXTREME - UNIQUE RECTANGLE"},
      {18, "EXTREME - BUGS", "EXTREME - BUGS"},
      {19, "EXTREME - XY-CHAINS", "EXTREME - XY-CHAINS"},
      {20, "EXTREME - LOOPS", "EXTREME - LOOPS"},
      {21, "EXTREME - FORCING CHAIN", "EXTREME - FORCING CHAIN"},
  };
  for (const auto& n : names) {
    EXPECT_EQ(levelName(n.level, english), n.englishName);
    EXPECT_EQ(levelName(n.level, italian), n.italianName);
  }
  // The report takes the language of the moment.
  GridState g;
  // The language is read from the grid when the report is made, not fixed earlier.
  g.language = italian;
  LevelStatistics s;
  s.puzzleLevel = 3;
  EXPECT_EQ(messaggiolivello(g, s, BatchContext{}).txtlivello, " AVANZATO-Intersezioni settori-righe-colonne ");
}

TEST(LevelReport, GradeWrittenBackOnlyForTheLoadedLibraryRecord) {
  // The same statistics run once per flag value, with a sink and id supplied both times, so only
  // filelibreria decides the write.
  for (const bool fromLibrary : {false, true}) {
    SCOPED_TRACE(fromLibrary);
    GridState g;
    LevelStatistics s;
    s.puzzleLevel = 8;
    s.levelUseCount = counts({{8, 1}, {3, 2}, {2, 5}, {1, 20}});
    BatchContext ctx;
    ctx.filelibreria = fromLibrary;
    RecordingLibrary library;
    const LevelReport r = messaggiolivello(g, s, ctx, LibraryWriteBack{&library, 4711});
    EXPECT_EQ(r.testototale, " tot. 98");
    // A sink is given but the flag is off: nothing may reach it.
    if (!fromLibrary) {
      EXPECT_TRUE(library.written.empty());
      continue;
    }
    ASSERT_EQ(library.written.size(), 1u);
    const Written& w = library.written[0];
    EXPECT_EQ(w.id, 4711);
    EXPECT_EQ(w.grade.livello, 8);
    EXPECT_EQ(w.grade.difficolta, 98);
    EXPECT_EQ(w.grade.dettaglio, "8x1 - 3x2 - 2x5 - 1x20 ");
    // The whole per-level count array is passed along, not just the levels named in the detail.
    EXPECT_EQ(w.grade.f, s.levelUseCount);
  }
}
