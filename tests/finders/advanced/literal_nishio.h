/*
 * Tries each candidate of the shared grid in turn, taking cells by candidate count from two
 * upward. Each try places the candidate, reruns exclusion masks, pruning and position tables, and
 * lets propagateSingles look for a contradiction. The try with the fewest steps to a contradiction
 * is copied into the nishio fields of the tables. chainScore 81 means none found, a score under 11
 * ends the search early, and insData, when given, is set false at both exits.
 */
#pragma once
// Reference Nishio driver, written step by step as the search is described: it really places
// each try on the shared grid, runs the full refresh chain after every placement and restores
// the grid from copies. The program's faster search must agree with it field by field.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "finders/advanced/nishio.h"
#include "grid/refresh_chain.h"
#include "platform/event_pump.h"

namespace literal {

inline void searchNishio(nivora::GridState& g, nivora::ChainTables& t, nivora::EventPump* pump = nullptr,
                         bool* insData = nullptr) {
  using namespace nivora;
  g.stepFound = false;
  t.chainScore = 81;
  t.contradictionFound = false;
  // Only values and masks are saved; the derived tables are rebuilt from them.
  std::array<std::int32_t, 81> savedValue{}, savedMask{};
  for (int c = 0; c < 81; ++c) {
    savedValue[c] = g.cellValue[c];
    savedMask[c] = g.candidateMask[c];
  }
  int largest = 0;
  for (int k = 2;; ++k) {
    for (int c = 0; c < 81; ++c) {
      const int count = static_cast<int>(g.candidateText[c].size());
      largest = std::max(largest, count);
      if (count != k) continue;
      // Copied because placing and refreshing rewrite candidateText.
      const std::string text = g.candidateText[c];
      for (const char ch : text) {
        // An unknown solution is '\0', which matches no digit.
        if (ch == g.solutionDigit[c]) continue;
        g.cellValue[c] = ch - '0';
        g.candidateMask[c] = 0;
        computeExclusionMasks(g, 0);
        pruneCandidates(g);
        buildPositionTables(g);
        propagateSingles(g, t, insData);
        // The strict comparison keeps the first of equal step counts.
        if (t.contradictionFound && t.nishioSteps < t.chainScore) {
          t.chainScore = t.nishioSteps;
          t.nishioCell = c;
          t.bestDigit = ch - '0';
          t.nishioHouseContradiction = t.houseContradiction;
          t.nishioContradictionKind = t.contradictionKind;
          t.nishioContradictionIndex = t.contradictionIndex;
          t.nishioContradictionDigit = t.contradictionDigit;
          t.nishioContradictionCell = t.contradictionCell;
          for (int j = 0; j < t.nishioSteps; ++j) {
            if (t.nishioChainCell.size() <= static_cast<std::size_t>(j)) t.nishioChainCell.resize(j + 1);
            if (t.nishioChainDigit.size() <= static_cast<std::size_t>(j)) t.nishioChainDigit.resize(j + 1);
            t.nishioChainCell[j] = t.chainCell[j];
            t.nishioChainDigit[j] = t.chainDigit[j];
          }
        }
        // Restores and refreshes before the next try reads candidateText.
        for (int r = 0; r < 81; ++r) {
          g.cellValue[r] = savedValue[r];
          g.candidateMask[r] = savedMask[r];
        }
        computeExclusionMasks(g, 0);
        pruneCandidates(g);
        buildPositionTables(g);
        t.contradictionFound = false;
        if (t.chainScore < 11) {
          if (insData) *insData = false;
          return;
        }
      }
    }
    if (pump) pump->processPendingEvents();
    if (k + 1 > largest + 1) break;
  }
  if (insData) *insData = false;
}

}  // namespace literal
