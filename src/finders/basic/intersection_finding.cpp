#include "finders/basic/intersection_finding.h"

#include <bit>

namespace nivora {

namespace {

// The band (0, 1 or 2) of positions that holds every set position of the mask, or -1.
int bandOf(std::uint16_t positions) {
  for (int k = 0; k < 3; ++k)
    if ((positions & ~(0x7u << (3 * k))) == 0) return k;
  return -1;
}

// The remainder mod 3 that every set position of the mask shares, or -1.
int stackOf(std::uint16_t positions) {
  for (int k = 0; k < 3; ++k)
    if ((positions & ~(0x49u << k)) == 0) return k;
  return -1;
}

// The pattern when it deletes something.
std::optional<IntersectionFinding> tried(const GridState& g, IntersectionKind kind, int digit, int base, int cover) {
  IntersectionFinding f{kind, digit, base, cover, {}, {}};
  f.eliminations = intersectionEliminations(g, f);
  if (f.eliminations.empty()) return std::nullopt;
  for (int p = 0; p < 9; ++p)
    if (const CellIndex c = houseCell(baseKind(kind), base, p); g.candidateMask[c] & digitBit[digit])
      f.cells.push_back(c);
  return f;
}

// Two or three places: one is a single, four or more cannot lie in one line of a block.
bool confinable(std::uint16_t positions) {
  const int n = std::popcount(positions);
  return n == 2 || n == 3;
}

}  // namespace

CandidateList intersectionEliminations(const GridState& g, const IntersectionFinding& f) {
  CandidateList out;
  for (int p = 0; p < 9; ++p) {
    const CellIndex c = houseCell(coverKind(f.kind), f.coverHouse, p);
    if (houseOf(baseKind(f.kind), c) != f.baseHouse && (g.candidateMask[c] & digitBit[f.digit]))
      out.push_back({c, f.digit});
  }
  return out;
}

std::optional<IntersectionFinding> intersectionFinding(const GridState& g) {
  for (int b = 0; b < 9; ++b)
    for (int d = 1; d <= 9; ++d) {
      const std::uint16_t positions = positionMask(g, HouseKind::block, d, b);
      if (!confinable(positions)) continue;
      if (const int k = bandOf(positions); k >= 0)
        if (auto f = tried(g, IntersectionKind::blockRow, d, b, 3 * (b / 3) + k)) return f;
      if (const int k = stackOf(positions); k >= 0)
        if (auto f = tried(g, IntersectionKind::blockColumn, d, b, 3 * (b % 3) + k)) return f;
    }
  for (const HouseKind line : {HouseKind::row, HouseKind::column})
    for (int h = 0; h < 9; ++h)
      for (int d = 1; d <= 9; ++d) {
        const std::uint16_t positions = positionMask(g, line, d, h);
        if (!confinable(positions)) continue;
        const int k = bandOf(positions);
        if (k < 0) continue;
        const IntersectionKind kind =
            line == HouseKind::row ? IntersectionKind::rowBlock : IntersectionKind::columnBlock;
        // The block that holds positions 3k .. 3k+2 of the line.
        if (auto f = tried(g, kind, d, h, blockOf(houseCell(line, h, 3 * k)))) return f;
      }
  return std::nullopt;
}

}  // namespace nivora
