#include "grid/refresh_chain.h"

#include <array>
#include <bit>
#include <cassert>

#include "grid/house_geometry.h"
#include "platform/candidate_display.h"

namespace nivora {

namespace {

// Where a cell stands: its houses (0-based) and its bit in each house's position set.
struct CellPlace {
  std::uint8_t row, column, block;
  std::uint16_t rowBit, columnBit, blockBit;
};

constexpr std::array<CellPlace, 81> makeCellPlaces() {
  std::array<CellPlace, 81> t{};
  for (int c = 0; c < 81; ++c) {
    const auto bit = [c](HouseKind kind) { return static_cast<std::uint16_t>(1u << positionInHouse(kind, c)); };
    t[c] = {static_cast<std::uint8_t>(rowOf(c)),   static_cast<std::uint8_t>(columnOf(c)),
            static_cast<std::uint8_t>(blockOf(c)), bit(HouseKind::row),
            bit(HouseKind::column),                bit(HouseKind::block)};
  }
  return t;
}

constexpr std::array<CellPlace, 81> cellPlaces = makeCellPlaces();

// Ascending digit or position characters of every 10-bit set: bit k spells '0' + k.
struct SetTexts {
  std::array<std::array<char, 10>, 1024> text{};
  std::array<std::uint8_t, 1024> length{};
};

constexpr SetTexts makeSetTexts() {
  SetTexts t{};
  for (unsigned mask = 0; mask < 1024; ++mask)
    for (int k = 0; k < 10; ++k)
      if (mask >> k & 1) t.text[mask][t.length[mask]++] = static_cast<char>('0' + k);
  return t;
}

constexpr SetTexts setTexts = makeSetTexts();

// Writes the spelling of a set into a text unless the text spells it already.
void spell(std::string& text, unsigned set) {
  const char* chars = setTexts.text[set].data();
  const std::size_t length = setTexts.length[set];
  if (text.size() == length && text.compare(0, length, chars, length) == 0) return;
  text.assign(chars, length);
}

}  // namespace

void computeExclusionMasks(GridState& g, int /*changedCell*/) {
  std::array<int, 9> rows{}, columns{}, blocks{};
  for (int c = 0; c < 81; ++c) {
    assert(g.cellValue[c] >= 0 && g.cellValue[c] <= 9);
    const int bit = digitBit[g.cellValue[c]];
    const CellPlace& p = cellPlaces[c];
    rows[p.row] |= bit;
    columns[p.column] |= bit;
    blocks[p.block] |= bit;
  }
  for (int h = 0; h < 9; ++h) {
    g.exclusionMask[rowSlot(h)] = rows[h];
    g.exclusionMask[columnSlot(h)] = columns[h];
    g.exclusionMask[blockSlot(h)] = blocks[h];
  }
  for (int c = 0; c < 81; ++c) {
    const CellPlace& p = cellPlaces[c];
    g.exclusionMask[c] = rows[p.row] | columns[p.column] | blocks[p.block];
  }
}

void refreshcandidates(GridState& g) {
  for (int c = 0; c < 81; ++c) g.candidateMask[c] = g.cellValue[c] != 0 ? 0 : allDigits - g.exclusionMask[c];
}

void pruneCandidates(GridState& g) {
  for (int c = 0; c < 81; ++c) {
    g.candidateMask[c] &= allDigits - g.exclusionMask[c];
    const int m = g.candidateMask[c];
    if (m > 0)
      spell(g.candidateText[c], static_cast<unsigned>(m) & 1023u);
    else
      g.candidateText[c].clear();
  }
}

namespace {

// Most tables are unchanged since the last build, and a text is only ever written here together
// with its mask: an unchanged mask keeps its text.
void setPositions(std::string& text, std::uint16_t& mask, std::uint16_t positions) {
  if (mask == positions && text.size() == setTexts.length[positions]) return;
  mask = positions;
  text.assign(setTexts.text[positions].data(), setTexts.length[positions]);
}

}  // namespace

void buildPositionTables(GridState& g) {
  // Positions per digit, gathered cell by cell over each cell's candidates.
  std::array<std::array<std::uint16_t, 9>, 10> rows{}, columns{}, blocks{};
  for (CellIndex c = 0; c < 81; ++c) {
    const CellPlace& p = cellPlaces[c];
    for (unsigned m = static_cast<unsigned>(g.candidateMask[c]) & static_cast<unsigned>(allDigits); m; m &= m - 1) {
      const int d = std::countr_zero(m);
      rows[d][p.row] |= p.rowBit;
      columns[d][p.column] |= p.columnBit;
      blocks[d][p.block] |= p.blockBit;
    }
  }
  for (int d = 1; d <= 9; ++d)
    for (int h = 0; h < 9; ++h) {
      setPositions(g.rowPositions[d][h], g.rowPositionMask[d][h], rows[d][h]);
      setPositions(g.columnPositions[d][h], g.columnPositionMask[d][h], columns[d][h]);
      setPositions(g.blockPositions[d][h], g.blockPositionMask[d][h], blocks[d][h]);
    }
}

void refreshRebuild(GridState& g, CandidateDisplay* display) {
  computeExclusionMasks(g);
  refreshcandidates(g);
  pruneCandidates(g);
  if (display) display->updatetext2();
  buildPositionTables(g);
}

void refreshAfterPlacement(GridState& g, CandidateDisplay* display) {
  computeExclusionMasks(g);
  pruneCandidates(g);
  if (display) display->updatetext2();
  buildPositionTables(g);
}

void refreshAfterElimination(GridState& g, CandidateDisplay* display) {
  pruneCandidates(g);
  if (display) display->updatetext2();
  buildPositionTables(g);
}

}  // namespace nivora
