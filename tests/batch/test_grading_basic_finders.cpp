// Gradings that reach the triples, quads, fish and wings: each applier sits in its place of the
// solver's order, and the statistics of a grading are those of the steps its log shows.
#include <gtest/gtest.h>

#include "batch/appliers/find_jellyfish.h"
#include "batch/appliers/find_quad.h"
#include "batch/appliers/find_swordfish.h"
#include "batch/appliers/find_triple.h"
#include "batch/appliers/find_xwing.h"
#include "batch/appliers/find_xywing.h"
#include "batch/appliers/find_xyzwing.h"
#include "batch/grading_support.h"
#include "grid/language.h"
#include "support/puzzle_data.h"

using namespace batchtest;

namespace {

// Three patterns on an otherwise open grid, none of them reachable by singles, intersections or
// pairs: a naked triple 123 in row 1, a naked quad 1234 in row 9 and an X-wing of 5 in rows 3
// and 7 (columns 2 and 8).
GridState tripleQuadAndXWing() {
  GridState g = emptyGrid();
  keepOnly(g, 0, "12");
  keepOnly(g, 3, "23");
  keepOnly(g, 6, "13");
  removeFrom(g, {1, 2, 4, 5}, "123");
  removeFrom(g, {7}, "12");
  removeFrom(g, {8}, "3");
  keepOnly(g, 72, "123");
  keepOnly(g, 75, "124");
  keepOnly(g, 78, "1234");
  keepOnly(g, 80, "234");
  removeFrom(g, {74, 76, 77, 79}, "1234");
  removeFrom(g, {73}, "12");
  removeFrom(g, houseExcept(0, 2, {19, 25}), "5");
  removeFrom(g, houseExcept(0, 6, {55, 61}), "5");
  removeFrom(g, houseExcept(1, 1, {1, 19, 37, 55}), "5");
  removeFrom(g, houseExcept(1, 7, {25, 34, 61}), "5");
  refreshAfterElimination(g);
  return g;
}

}  // namespace

TEST(GradingWithBasicFinders, AppliersEachInTheirPlaceOfTheTable) {
  using Fn = void (*)(SilentStep&);
  const SilentApplierTable table = silentAppliers();
  const std::vector<std::pair<SilentTechnique, Fn>> expected = {
      {SilentTechnique::findtriple, findtriple},       {SilentTechnique::findquad, findquad},
      {SilentTechnique::findxywing, findxywing},       {SilentTechnique::findxyzwing, findxyzwing},
      {SilentTechnique::findxwing, findxwing},         {SilentTechnique::findswordfish, findswordfish},
      {SilentTechnique::findjellyfish, findjellyfish},
  };
  for (const auto& [technique, fn] : expected) {
    SCOPED_TRACE(static_cast<int>(technique));
    ASSERT_TRUE(table.has(technique));
    const Fn* held = table.at(technique).target<Fn>();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(*held, fn);
  }
}

TEST(GradingWithBasicFinders, TripleThenQuadThenXWingLineByLine) {
  struct Expected {
    Language language;
    std::vector<std::string> lines;
  };
  const std::vector<Expected> cases = {
      {english,
       {"", "NAKED TRIPLE 123, cells r1c1 , r1c4 , r1c7", " * deleted 3 from r1c8 , 1 from r1c9 , 2 from r1c9 , ",
        "NAKED QUAD 1234, cells r9c1 , r9c4 , r9c7 , r9c9", " * deleted 3 from r9c2 , 4 from r9c2 , ",
        "X-WING, number 5 in rows 37 columns 28", " * deleted 5 from   r1c2 ,   r5c2 ,   r4c8 , "}},
      {italian,
       {"", "TRIPLA NUDA  123 nelle celle r1c1 , r1c4 , r1c7",
        " * eliminato 3 from r1c8 , 1 from r1c9 , 2 from r1c9 , ",
        "QUADRUPLA NUDA  1234 nelle celle r9c1 , r9c4 , r9c7 , r9c9", " * eliminato 3 from r9c2 , 4 from r9c2 , ",
        "X-WING, numero 5 nelle righe 37 colonne 28", " *`eliminato 5 from   r1c2 ,   r5c2 ,   r4c8 , "}},
  };
  for (const Expected& k : cases) {
    SCOPED_TRACE(k.language);
    Grading r;
    r.g = tripleQuadAndXWing();
    r.g.language = k.language;
    const GridState start = r.g;
    r.outcome = SolveNivora(r.g, r.ctx, r.state, SolveInputs{2, {}});

    EXPECT_EQ(r.outcome.ending, SolveOutcome::Ending::stuckOther);
    ASSERT_EQ(r.state.log.lineCount(), static_cast<int>(k.lines.size()));
    for (int i = 0; i < r.state.log.lineCount(); ++i) EXPECT_EQ(r.state.log.line(i), k.lines[i]) << "line " << i;
    EXPECT_EQ(r.state.stepCounter, 6);
    // The forcing-chain search found no net: level 21, though no step of that level was counted.
    EXPECT_EQ(r.state.stats.puzzleLevel, 21);
    LevelCounts counts{};
    counts[6] = counts[7] = counts[10] = 1;
    EXPECT_EQ(r.state.stats.levelUseCount, counts);
    ASSERT_EQ(r.state.log.snapshots().size(), 3u);
    const std::optional<SnapshotRecord> first = r.state.log.snapshots().find(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->snapshotMasks, takeSnapshot(start).snapshotMasks);
    EXPECT_TRUE(r.state.log.snapshots().find(3));
    EXPECT_TRUE(r.state.log.snapshots().find(5));
    // The end state: the three patterns' candidates removed, nothing else.
    GridState expected = start;
    removeFrom(expected, {7}, "3");
    removeFrom(expected, {8}, "12");
    removeFrom(expected, {73}, "34");
    removeFrom(expected, {1, 37, 34}, "5");
    EXPECT_EQ(r.g.candidateMask, expected.candidateMask);
    EXPECT_TRUE(derivedTablesCurrent(r.g));
  }
}

TEST(GradingWithBasicFinders, SampleGradingsCountTheLevelsTheirLogsShow) {
  LevelCounts seen{};
  for (const std::string& p : testsupport::samplePuzzles()) {
    SCOPED_TRACE(p);
    Grading r;
    grade(r, p);
    const LevelCounts fromLog = countsFromLog(r.state.log);
    EXPECT_EQ(r.state.stats.levelUseCount, fromLog);
    for (int level = 1; level <= highestLevel; ++level) seen[level] += fromLog[level];
  }
  // The sample is hard enough to need triples, both wings and all three fish.
  for (int level : {6, 8, 9, 10, 11, 12}) EXPECT_GT(seen[level], 0) << "level " << level;
}
