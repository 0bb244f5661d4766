// Gradings over the hard collections (skipped where they are absent): every step of a triple,
// quad, fish or wing removes exactly the candidates its DetailLine lists, as the snapshots before
// and after the step show, and the statistics are those of the steps the log shows.
#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <sstream>

#include "batch/grading_support.h"
#include "support/puzzle_data.h"

using namespace batchtest;

namespace {

using Candidates = std::set<std::pair<int, int>>;  // (cell, digit)
using Masks = std::array<int, 81>;

// Reads the first 81 comma-separated decimal fields of a snapshot's masks; cells with no field
// stay 0, and any field after the 81st is ignored.
Masks masksOf(const SnapshotRecord& s) {
  Masks out{};
  std::istringstream in(s.snapshotMasks);
  std::string field;
  for (int c = 0; c < 81 && std::getline(in, field, ','); ++c) out[c] = std::stoi(field);
  return out;
}

Masks masksOf(const GridState& g) {
  Masks out{};
  for (int c = 0; c < 81; ++c) out[c] = g.candidateMask[c];
  return out;
}

// Lists every (cell, digit) whose bit is set in before and clear in after; a candidate that comes
// back between the two states is not reported.
Candidates removedBetween(const Masks& before, const Masks& after) {
  Candidates out;
  for (int c = 0; c < 81; ++c)
    for (int d = 1; d <= 9; ++d)
      if ((before[c] & digitBit[d]) && !(after[c] & digitBit[d])) out.emplace(c, d);
  return out;
}

// Returns the cells of every rRcC in the text, in order and with repeats, as index 9*(R-1)+(C-1);
// r2c3 gives 9*1+2 = 11.
std::vector<int> cellsNamed(const std::string& text) {
  static const std::regex cell("r([1-9])c([1-9])");
  std::vector<int> out;
  for (std::sregex_iterator it(text.begin(), text.end(), cell), end; it != end; ++it)
    out.push_back(9 * (std::stoi((*it)[1]) - 1) + std::stoi((*it)[2]) - 1);
  return out;
}

// rfind from position 0 can only match at the start, so this is a prefix test.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// What the DetailLine of a step says it removed; false when the StepLine is not one of these
// techniques.
bool listedRemovals(const std::string& step, const std::string& detail, const Masks& before, Candidates& out) {
  if (startsWith(step, "NAKED TRIPLE") || startsWith(step, "NAKED QUAD")) {
    // Each entry names one removed candidate; "7 from r1c3 , " adds (2, 7).
    static const std::regex entry("([1-9]) from r([1-9])c([1-9]) , ");
    for (std::sregex_iterator it(detail.begin(), detail.end(), entry), end; it != end; ++it)
      out.emplace(9 * (std::stoi((*it)[2]) - 1) + std::stoi((*it)[3]) - 1, std::stoi((*it)[1]));
    return true;
  }
  if (startsWith(step, "HIDDEN TRIPLE") || startsWith(step, "HIDDEN QUAD")) {
    // The DetailLine names the kept digits and the cells, so the removals are every candidate of
    // those cells that is not a kept digit. With digits "37" and a cell holding 3, 5 and 7, only 5
    // is listed.
    const std::string digits = detail.substr(11, detail.find(" in ") - 11);  // after " * entered "
    for (int c : cellsNamed(detail))
      for (int d = 1; d <= 9; ++d)
        if ((before[c] & digitBit[d]) && digits.find(static_cast<char>('0' + d)) == std::string::npos)
          out.emplace(c, d);
    return true;
  }
  for (const char* head : {"X-WING", "SWORDFISH", "JELLYFISH", "XY-WING", "XYZ-WING"})
    if (startsWith(step, head)) {
      // Fish and wings remove one digit, whose character sits at index 11, from every cell named
      // after it.
      const int digit = detail.at(11) - '0';  // " * deleted d from "
      for (int c : cellsNamed(detail)) out.emplace(c, digit);
      return true;
    }
  return false;
}

}  // namespace

TEST(GradingSweepBasicFinders, EachStepRemovesWhatItsDetailLineLists) {
  REQUIRE_SHARED_DATA(path, "magictour_top1465.txt");
  std::vector<std::string> puzzles = testsupport::readPuzzles(path);
  const std::vector<std::string> sample = testsupport::samplePuzzles();
  // The sample puzzles are graded alongside the collection.
  puzzles.insert(puzzles.end(), sample.begin(), sample.end());
  LevelCounts seen{};
  for (const std::string& p : puzzles) {
    SCOPED_TRACE(p);
    Grading r;
    grade(r, p);
    const LevelCounts fromLog = countsFromLog(r.state.log);
    // The statistics must match the steps counted from the log.
    EXPECT_EQ(r.state.stats.levelUseCount, fromLog);
    for (int level = 1; level <= highestLevel; ++level) seen[level] += fromLog[level];

    const auto& snapshots = r.state.log.snapshots().all();
    for (auto it = snapshots.begin(); it != snapshots.end(); ++it) {
      const int line = it->first;
      const Masks before = masksOf(it->second);
      Candidates listed;
      const std::string& step = r.state.log.line(line);
      // The DetailLine is the line after the StepLine; a StepLine that ends the log gets an empty
      // detail.
      const std::string detail = line < r.state.log.lastLine() ? r.state.log.line(line + 1) : "";
      if (!listedRemovals(step, detail, before, listed)) continue;
      const auto next = std::next(it);
      // The state after a step is the next snapshot, or the final grid when no snapshot follows.
      const Masks after = next == snapshots.end() ? masksOf(r.g) : masksOf(next->second);
      // An empty listing would make the equality below pass for a step that removed nothing.
      ASSERT_FALSE(listed.empty()) << step;
      ASSERT_EQ(removedBetween(before, after), listed) << step << "\n" << detail;
    }
  }
  // Across all puzzles, each of the levels 6 to 12 must occur at least once, so that the checks
  // above really ran on them.
  for (int level = 6; level <= 12; ++level) EXPECT_GT(seen[level], 0) << "level " << level;
}
