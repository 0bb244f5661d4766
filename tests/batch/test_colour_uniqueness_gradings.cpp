// Gradings of the sample puzzles with the appliers up to the colours: the simple-colours,
// X-colours, unique-rectangle and BUG steps each occur, keep the solution, write their DetailLines
// and are counted at their levels.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "batch/grading_support.h"
#include "support/finder_sweep.h"
#include "support/puzzle_data.h"

using namespace batchtest;

namespace {

// The levels 3 to 5 and the four appliers under test, whatever else the program's table holds.
SilentApplierTable tableUnderTest() {
  SilentApplierTable t;
  const SilentApplierTable all = silentAppliers();
  for (SilentTechnique k :
       {SilentTechnique::intersections, SilentTechnique::nakedpair, SilentTechnique::hiddenpair, SilentTechnique::bug,
        SilentTechnique::ur, SilentTechnique::colors, SilentTechnique::applyXColors})
    t.set(k, all.at(k));
  return t;
}

struct Head {
  std::string_view prefix;
  int level;
  int minDetails, maxDetails;  // DetailLines after the StepLine
};

// The English StepLine heads of the four appliers.
constexpr std::array<Head, 7> heads = {{
    {"SIMPLE COLORS, number ", 13, 3, 3},
    {"COLORS - CONTRADICTION, the number ", 14, 3, 3},
    {"X-COLORS,", 15, 3, 4},
    {"X-COLORS CONTRADICTION, the number ", 16, 3, 3},
    {"UNIQUE RECTANGLE in r", 17, 1, 1},
    {"UNIQUE RECTANGLE Type 2 in r", 17, 1, 81},
    {"BUG in r", 18, 1, 1},
}};

const Head* headOf(const std::string& line) {
  for (const Head& h : heads)
    if (line.rfind(h.prefix, 0) == 0) return &h;
  return nullptr;
}

int detailsAfter(const ActivityLog& log, int line) {
  int n = 0;
  while (line + 1 + n < log.lineCount() && isDetailLine(log.line(line + 1 + n))) ++n;
  return n;
}

}  // namespace

TEST(ColourAndUniquenessGradings, StepsAreSoundCountedAndFullyLogged) {
  const SilentApplierTable table = tableUnderTest();
  std::array<int, 7> seen{};
  for (const std::string& p : testsupport::samplePuzzles()) {
    SCOPED_TRACE(p);
    Grading r;
    grade(r, p, table);
    ASSERT_FALSE(r.solution.empty());
    EXPECT_TRUE(testsupport::agreesWithSolution(r.g, r.solution));
    EXPECT_TRUE(derivedTablesCurrent(r.g));
    LevelCounts fromLog{};
    for (int i : stepLines(r.state.log)) {
      const std::string& line = r.state.log.line(i);
      const Head* h = headOf(line);
      if (!h) continue;
      ++seen[static_cast<std::size_t>(h - heads.data())];
      ++fromLog[h->level];
      const int details = detailsAfter(r.state.log, i);
      EXPECT_GE(details, h->minDetails) << line;
      EXPECT_LE(details, h->maxDetails) << line;
    }
    for (int level = 13; level <= 18; ++level)
      EXPECT_EQ(r.state.stats.levelUseCount[level], fromLog[level]) << "level " << level;
  }
  for (std::size_t k = 0; k < heads.size(); ++k) EXPECT_GT(seen[k], 0) << heads[k].prefix << " never applied";
}
