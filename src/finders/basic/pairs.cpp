/*
 * Finds naked and hidden pairs as SubsetFinding values together with their eliminations.
 * nakedPairFinding walks the cells in index order and pairs each two-candidate cell with a later
 * cell of a shared house that has the same mask. It gathers the eliminations through
 * collectNakedPair for that house and, when a line pair also shares a block, for the block.
 * hiddenPairFinding walks digit pairs and houses and compares the two digits' position texts. Each
 * returns the first pattern that has something to delete.
 */
#include <string>

#include "finders/basic/subset_finding.h"

namespace nivora {

namespace {

// The pair's digits from the cells of one house other than the pair, each cell once.
void collectNakedPair(const GridState& g, HouseKind kind, const SubsetFinding& pair, CandidateList& out) {
  // The house is read from the first cell; callers pass a kind that both pair cells share, so this
  // is the pair's house.
  const int h = houseOf(kind, pair.cells[0]);
  for (int k = 0; k < 9; ++k) {
    const CellIndex cell = houseCell(kind, h, k);
    // A mask of 0 marks a filled cell, which has nothing to lose; the pair's own cells keep their
    // digits.
    if (g.candidateMask[cell] == 0 || cell == pair.cells[0] || cell == pair.cells[1]) continue;
    for (const int d : pair.digits) {
      if (!(g.candidateMask[cell] & digitBit[d])) continue;
      bool listed = false;
      // The block pass can reach cells the line pass already listed where the line runs through
      // the block, so each candidate is checked against the list before it is added.
      for (const Candidate& e : out) listed = listed || e == Candidate{cell, d};
      if (!listed) out.push_back({cell, d});
    }
  }
}

}  // namespace

std::optional<SubsetFinding> nakedPairFinding(const GridState& g) {
  for (CellIndex i = 0; i < 81; ++i) {
    const int mask = g.candidateMask[i];
    // The pair's digits are read from the candidate text, as the log prints them.
    const std::string& text = g.candidateText[i];
    // A mask of 0 or less skips filled cells; a two-character candidate text means exactly two
    // candidates, whose digit characters supply the pair's digits below.
    if (mask <= 0 || text.size() != 2) continue;
    for (HouseKind kind : houseKinds) {
      const int h = houseOf(kind, i);
      for (int k = 0; k < 9; ++k) {
        const CellIndex partner = houseCell(kind, h, k);
        // Taking only partners after i keeps each pair once, found from its lower cell, and also
        // excludes the cell itself; an equal mask means the same two digits.
        if (partner <= i || g.candidateMask[partner] != mask) continue;
        SubsetFinding f{SubsetKind::naked, kind, h, {text.front() - '0', text.back() - '0'}, {i, partner}, {}};
        collectNakedPair(g, kind, f, f.eliminations);
        // The block check is needed only on a line pass; on a block pass the block is already the
        // house.
        if (kind != HouseKind::block && blockOf(i) == blockOf(partner))
          collectNakedPair(g, HouseKind::block, f, f.eliminations);
        if (!f.eliminations.empty()) return f;
      }
    }
  }
  return std::nullopt;
}

std::optional<SubsetFinding> hiddenPairFinding(const GridState& g) {
  for (int d1 = 1; d1 <= 8; ++d1)
    for (int d2 = d1 + 1; d2 <= 9; ++d2) {
      // d1 and d2 differ, so their bits do not overlap and the sum equals the bitwise union.
      const int pair = digitBit[d1] + digitBit[d2];
      for (HouseKind kind : houseKinds)
        for (int h = 0; h < 9; ++h) {
          const PositionTable& positions = positionTexts(g, kind);
          const std::string& p = positions[d1][h];
          // Both digits have exactly two places, and those two positions are the same.
          if (p.size() != 2 || p != positions[d2][h]) continue;
          const CellIndex first = houseCell(kind, h, p.front() - '0');
          const CellIndex second = houseCell(kind, h, p.back() - '0');
          // When both cells hold only the pair's digits there is nothing to delete, and the scan
          // moves on.
          if ((g.candidateMask[first] & ~pair) == 0 && (g.candidateMask[second] & ~pair) == 0) continue;
          SubsetFinding f{SubsetKind::hidden, kind, h, {d1, d2}, {first, second}, {}};
          for (CellIndex c : f.cells)
            for (int d = 1; d <= 9; ++d)
              if ((g.candidateMask[c] & digitBit[d]) && !(pair & digitBit[d])) f.eliminations.push_back({c, d});
          return f;
        }
    }
  return std::nullopt;
}

}  // namespace nivora
