#pragma once
// Runs the solution counter and its first, literal version on one puzzle under one caller tag and
// checks that everything a caller can see agrees: the count, the stored solutions, solutionDigit,
// the messages and the tag left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "batch/solution_counter.h"
#include "grid/puzzle_text.h"
#include "platform/message_box.h"
#include "support/literal_counter.h"

namespace nivora::countercompare {

struct Seen {
  int count = 0;
  std::vector<std::string> stored;
  std::string solutionDigit;
  std::vector<std::string> messages;
  std::string tagAfter;
};

template <typename Counter>
Seen countWith(Counter& counter, const std::array<int, 81>& givens, const std::string& tag) {
  GridState g;
  loadGivens(g, givens);
  g.solutionDigit.fill('x');
  RecordingMessageBox box;
  BatchContext ctx;
  ctx.CallingRoutine = tag;
  ctx.messageBox = &box;
  Seen seen;
  seen.count = counter.conta(g, ctx);
  EXPECT_EQ(seen.count, counter.solutionCount);
  for (int n = 1; n <= std::min(seen.count, SolutionCounter::solutionLimit); ++n)
    seen.stored.push_back(counter.solutionText[static_cast<std::size_t>(n)]);
  seen.solutionDigit.assign(g.solutionDigit.begin(), g.solutionDigit.end());
  seen.messages = box.shown;
  seen.tagAfter = ctx.CallingRoutine;
  return seen;
}

// The count when both counters agree on the puzzle under the tag; -1, and the test fails with the
// difference, otherwise.
inline int sameCount(SolutionCounter& fast, LiteralSolutionCounter& literal, const std::string& puzzle,
                     const std::string& tag) {
  const auto givens = parsePuzzleText(puzzle);
  if (!givens) {
    ADD_FAILURE() << "not a puzzle: " << puzzle;
    return -1;
  }
  const Seen a = countWith(fast, *givens, tag);
  const Seen b = countWith(literal, *givens, tag);
  const bool same = a.count == b.count && a.stored == b.stored && a.solutionDigit == b.solutionDigit &&
                    a.messages == b.messages && a.tagAfter == b.tagAfter;
  EXPECT_TRUE(same) << puzzle << " under \"" << tag << "\": count " << a.count << " against " << b.count;
  return same ? a.count : -1;
}

}  // namespace nivora::countercompare
