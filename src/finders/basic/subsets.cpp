/*
 * Searches for naked and hidden triples and quads over every house kind and digit set, and turns
 * the finder's result fields into SubsetFinding values. searchSubset enumerates N-digit sets in
 * lexicographic order and, for each set, tests the listed houses of each kind with nakedTest and
 * then hiddenTest. Both tests write the pattern through SubsetOutputs pointers into the caller's
 * result struct before checking whether it deletes anything. findingOf reads the kind texts back
 * into a finding, subsetEliminations works out what the pattern removes on the current grid, and
 * tripleFinding and quadFinding drop patterns that delete nothing.
 */
#include "finders/basic/subsets.h"

#include <algorithm>
#include <array>
#include <bit>

#include "finders/basic/subset_finding.h"
#include "grid/house_geometry.h"

namespace nivora {

namespace {

int popcount(unsigned v) { return std::popcount(v); }

// writePattern stores the text at index kindIndex(kind), and findingOf reads it back as houseKinds
// at the same index, so this table must list the kinds in the same order as houseKinds.
constexpr std::array<const char*, 3> kindTexts{"row", "column", "block"};

// The outputs of an N-subset finder, pointing into its result struct.
template <int N>
struct SubsetOutputs {
  // References and pointers into the caller's result struct; searchSubset takes the struct by
  // value, which copies only these, so every write still lands in the caller's fields.
  std::string& houseKind;
  std::string& subsetKind;
  std::array<std::uint8_t*, N> digits;
  std::array<std::uint8_t*, N> cells;
};

// Overwrites every output on each complete pattern, whether or not that pattern deletes anything;
// only the later checks decide whether the search stops.
template <int N>
void writePattern(SubsetOutputs<N>& out, HouseKind kind, const char* subset, const std::array<int, N>& digits,
                  const std::array<CellIndex, N>& cells) {
  out.houseKind = kindTexts[kindIndex(kind)];
  out.subsetKind = subset;
  for (int k = 0; k < N; ++k) {
    *out.digits[k] = static_cast<std::uint8_t>(digits[k]);
    *out.cells[k] = static_cast<std::uint8_t>(cells[k]);
  }
}

// Naked test of one house: the first N cells (in house order) whose candidates are all N digits
// or N - 1 of them and nothing else; found when another cell of the house holds one of the digits.
template <int N>
bool nakedTest(const GridState& g, SubsetOutputs<N>& out, HouseKind kind, int h, int set,
               const std::array<int, N>& digits) {
  std::array<CellIndex, N> cells{};
  int count = 0;
  for (int p = 0; p < 9 && count < N; ++p) {
    const CellIndex c = houseCell(kind, h, p);
    const int m = g.candidateMask[c];
    // A filled cell (mask 0) passes inSet but is never taken, because 0 equals neither the set nor
    // N - 1 when N is 3 or 4.
    const bool inSet = (m & ~set) == 0;
    // For the triple {1,2,3}, masks {1,2}, {2,3} and {1,2,3} qualify, but {1} does not, since it
    // holds fewer than N - 1 digits.
    if (inSet && (m == set || popcount(static_cast<unsigned>(m)) == N - 1)) cells[count++] = c;
  }
  if (count < N) return false;
  writePattern<N>(out, kind, "NAKED", digits, cells);
  for (int p = 0; p < 9; ++p) {
    const CellIndex c = houseCell(kind, h, p);
    bool isPattern = false;
    for (CellIndex pc : cells) isPattern = isPattern || pc == c;
    // Any unfilled cell outside the pattern that holds a digit of the set gives the pattern
    // something to delete.
    if (!isPattern && g.candidateMask[c] != 0 && (g.candidateMask[c] & set) != 0) return true;
  }
  return false;
}

// Hidden test of one house: the union of the digits' positions, in order of first appearance,
// holds exactly N positions; found when one of those cells holds a digit outside the set.
template <int N>
bool hiddenTest(const GridState& g, SubsetOutputs<N>& out, HouseKind kind, int h, int set,
                const std::array<int, N>& digits) {
  const PositionMaskTable& positions = positionMasks(g, kind);
  for (int d : digits)
    if (popcount(positions[d][h]) > N) return false;
  std::array<int, 9> unionList{};
  int size = 0;
  unsigned seen = 0;
  for (int k = 0; k < N; ++k) {
    // The union only grows as further digits are added, so once it holds more than N positions the
    // scan stops, and the size check below fails.
    if (k > 0 && size > N) break;  // abandoned once it spans too many positions
    const unsigned mask = positions[digits[k]][h];
    // Positions are added in ascending order within each digit's mask, digit by digit. Example:
    // masks {4,7} and then {1,4} give the positions 4, 7, 1.
    for (int p = 0; p < 9; ++p)
      if ((mask & (1u << p)) && !(seen & (1u << p))) {
        seen |= 1u << p;
        unionList[size++] = p;
      }
  }
  if (size != N) return false;
  std::array<CellIndex, N> cells{};
  for (int k = 0; k < N; ++k) cells[k] = houseCell(kind, h, unionList[k]);
  writePattern<N>(out, kind, "HIDDEN", digits, cells);
  for (CellIndex c : cells)
    if ((g.candidateMask[c] | set) != set) return true;
  return false;
}

// Next digit set in lexicographic order; false after the last.
template <int N>
bool nextDigitSet(std::array<int, N>& d) {
  for (int k = N - 1; k >= 0; --k) {
    // Digit k may rise to at most 9 - (N - 1 - k), which leaves room for the digits after it; for
    // N = 3, {1,8,9} advances to {2,3,4}, and {7,8,9} returns false.
    if (d[k] < 9 - (N - 1 - k)) {
      ++d[k];
      for (int j = k + 1; j < N; ++j) d[j] = d[j - 1] + 1;
      return true;
    }
  }
  return false;
}

template <int N>
void searchSubset(const GridState& g, SubsetOutputs<N> out) {
  // Houses in which more than N + 2 digits still have a place, per kind, ascending.
  std::array<std::array<int, 9>, 3> listed{};
  std::array<int, 3> listedCount{};
  for (HouseKind kind : houseKinds) {
    const PositionMaskTable& positions = positionMasks(g, kind);
    for (int h = 0; h < 9; ++h) {
      int withPlace = 0;
      for (int d = 1; d <= 9; ++d) withPlace += positions[d][h] != 0;
      // listed is built once per call, and the do-loop below reuses it for every digit set.
      if (withPlace > N + 2) listed[kindIndex(kind)][listedCount[kindIndex(kind)]++] = h;
    }
  }
  std::array<int, N> digits{};
  for (int k = 0; k < N; ++k) digits[k] = k + 1;
  do {
    int set = 0;
    for (int d : digits) set |= digitBit[d];
    for (HouseKind kind : houseKinds)
      for (int i = 0; i < listedCount[kindIndex(kind)]; ++i) {
        const int h = listed[kindIndex(kind)][i];
        // A set that shares a bit with the house's exclusion mask is skipped for that house.
        if (g.exclusionMask[houseSlot(kind, h)] & set) continue;
        // In each house the naked test runs before the hidden test; a successful test returns with
        // the outputs already written.
        if (nakedTest<N>(g, out, kind, h, set, digits)) return;
        if (hiddenTest<N>(g, out, kind, h, set, digits)) return;
      }
  } while (nextDigitSet<N>(digits));
  out.subsetKind = "";
}

// The finding the scan variables describe, without its eliminations; none when the kind texts
// name no pattern.
template <int N>
std::optional<SubsetFinding> findingOf(const std::string& houseKind, const std::string& subsetKind,
                                       const std::array<std::uint8_t, N>& digits,
                                       const std::array<std::uint8_t, N>& cells) {
  const auto named = std::find(kindTexts.begin(), kindTexts.end(), houseKind);
  // An empty subsetKind, which means nothing was found, or a house text not in kindTexts yields no
  // finding.
  if (named == kindTexts.end() || (subsetKind != "NAKED" && subsetKind != "HIDDEN")) return std::nullopt;
  const HouseKind kind = houseKinds[named - kindTexts.begin()];
  return SubsetFinding{subsetKind == "NAKED" ? SubsetKind::naked : SubsetKind::hidden,
                       kind,
                       houseOf(kind, cells[0]),
                       {digits.begin(), digits.end()},
                       {cells.begin(), cells.end()},
                       {}};
}

CandidateList eliminationsOf(const GridState& g, const std::optional<SubsetFinding>& f) {
  return f ? subsetEliminations(g, *f) : CandidateList{};
}

std::optional<SubsetFinding> withEliminations(const GridState& g, std::optional<SubsetFinding> f) {
  if (!f) return f;
  f->eliminations = subsetEliminations(g, *f);
  // A pattern that deletes nothing on this grid is dropped, so tripleFinding and quadFinding
  // return only patterns that make progress.
  if (f->eliminations.empty()) return std::nullopt;
  return f;
}

}  // namespace

void searchTriple(const GridState& g, TripleResult& r) {
  // Binds the output pointers to the caller's own TripleResult fields, so searchSubset writes
  // straight into them.
  searchSubset<3>(g, {r.houseKind, r.subsetKind, {&r.digit1, &r.digit2, &r.digit3}, {&r.cell1, &r.cell2, &r.cell3}});
}

void searchQuad(const GridState& g, QuadResult& r) {
  searchSubset<4>(g, {r.houseKind,
                      r.subsetKind,
                      {&r.digit1, &r.digit2, &r.digit3, &r.digit4},
                      {&r.cell1, &r.cell2, &r.cell3, &r.cell4}});
}

CandidateList subsetEliminations(const GridState& g, const SubsetFinding& f) {
  CandidateList out;
  int set = 0;
  for (int d : f.digits) set |= digitBit[d];
  if (f.kind == SubsetKind::hidden) {
    // Hidden pattern: each pattern cell, in reported order, loses every digit outside the set, in
    // digit order.
    for (CellIndex c : f.cells)
      for (int d = 1; d <= 9; ++d)
        if ((g.candidateMask[c] & digitBit[d]) && !(set & digitBit[d])) out.push_back({c, d});
    return out;
  }
  for (int p = 0; p < 9; ++p) {
    const CellIndex c = houseCell(f.houseKind, f.house, p);
    // Naked pattern: filled cells and the pattern's own cells are skipped, and every other cell
    // loses the set's digits in the order of f.digits.
    if (g.candidateMask[c] == 0 || std::find(f.cells.begin(), f.cells.end(), c) != f.cells.end()) continue;
    for (int d : f.digits)
      if (g.candidateMask[c] & digitBit[d]) out.push_back({c, d});
  }
  return out;
}

namespace {

std::optional<SubsetFinding> rawTriple(const TripleResult& r) {
  return findingOf<3>(r.houseKind, r.subsetKind, {r.digit1, r.digit2, r.digit3}, {r.cell1, r.cell2, r.cell3});
}

std::optional<SubsetFinding> rawQuad(const QuadResult& r) {
  return findingOf<4>(r.houseKind, r.subsetKind, {r.digit1, r.digit2, r.digit3, r.digit4},
                      {r.cell1, r.cell2, r.cell3, r.cell4});
}

}  // namespace

// A result that names no pattern gives an empty list.
CandidateList tripleEliminations(const GridState& g, const TripleResult& r) { return eliminationsOf(g, rawTriple(r)); }

CandidateList quadEliminations(const GridState& g, const QuadResult& r) { return eliminationsOf(g, rawQuad(r)); }

std::optional<SubsetFinding> tripleFinding(const GridState& g) {
  TripleResult r;
  searchTriple(g, r);
  return withEliminations(g, rawTriple(r));
}

std::optional<SubsetFinding> quadFinding(const GridState& g) {
  QuadResult r;
  searchQuad(g, r);
  return withEliminations(g, rawQuad(r));
}

}  // namespace nivora
