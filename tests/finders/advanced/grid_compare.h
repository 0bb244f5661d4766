#pragma once
// Field-by-field comparison of grid states and of the search results the chain finders leave.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "grid/chain_tables.h"
#include "grid/grid_state.h"

namespace advtest {

// Every table of the grid state except the contradiction scratch slots 81..107 of candidateMask,
// which only the Nishio contradiction test writes and nothing reads.
inline ::testing::AssertionResult sameGrid(const nivora::GridState& a, const nivora::GridState& b) {
  for (int c = 0; c < 82; ++c) {
    if (a.cellValue[c] != b.cellValue[c]) return ::testing::AssertionFailure() << "cellValue " << c;
    if (a.candidateText[c] != b.candidateText[c]) return ::testing::AssertionFailure() << "candidateText " << c;
    if (a.puzzleCells[c] != b.puzzleCells[c] || a.solutionDigit[c] != b.solutionDigit[c])
      return ::testing::AssertionFailure() << "givens or solution " << c;
  }
  for (int c = 0; c < 81; ++c)
    if (a.candidateMask[c] != b.candidateMask[c]) return ::testing::AssertionFailure() << "candidateMask " << c;
  for (int c = 0; c < 108; ++c)
    if (a.exclusionMask[c] != b.exclusionMask[c]) return ::testing::AssertionFailure() << "exclusionMask " << c;
  if (a.rowPositions != b.rowPositions || a.columnPositions != b.columnPositions ||
      a.blockPositions != b.blockPositions)
    return ::testing::AssertionFailure() << "position texts";
  if (a.rowPositionMask != b.rowPositionMask || a.columnPositionMask != b.columnPositionMask ||
      a.blockPositionMask != b.blockPositionMask)
    return ::testing::AssertionFailure() << "position masks";
  if (a.filledCount != b.filledCount || a.stepFound != b.stepFound || a.mixedStarts != b.mixedStarts ||
      a.language != b.language)
    return ::testing::AssertionFailure() << "counters or flags";
  return ::testing::AssertionSuccess();
}

// The best Nishio try as its callers read it.
inline std::string nishioResult(const nivora::ChainTables& t) {
  std::ostringstream s;
  s << "score " << t.chainScore;
  if (t.chainScore >= 81) return s.str();
  s << " cell " << t.nishioCell << " digit " << t.bestDigit << " placements";
  for (int j = 0; j < t.chainScore; ++j) s << " " << t.nishioChainCell[j] << "=" << t.nishioChainDigit[j];
  s << " contradiction " << t.nishioContradictionKind << " index " << t.nishioContradictionIndex << " digit "
    << t.nishioContradictionDigit << " cell " << t.nishioContradictionCell << " house " << t.nishioHouseContradiction;
  return s.str();
}

// What the last try left behind: its placements and the raw contradiction record.
inline std::string nishioLeftovers(const nivora::ChainTables& t) {
  std::ostringstream s;
  s << "steps " << t.nishioSteps << " found " << t.contradictionFound << " kind " << t.contradictionKind << " index "
    << t.contradictionIndex << " digit " << t.contradictionDigit << " cell " << t.contradictionCell << " house "
    << t.houseContradiction << " placements";
  for (int j = 0; j < t.nishioSteps; ++j) s << " " << t.chainCell[j] << "=" << t.chainDigit[j];
  return s.str();
}

}  // namespace advtest
