/*
 * Runs the five singles searches, each of which encodes its first single as a short text of digit
 * characters, and the decoders that read those texts back into a digit and a cell. firstSingle
 * tries the searches in a fixed order: a house missing one digit, hidden singles in blocks, rows
 * and columns, then a naked single in a cell. It decodes the first non-empty result.
 * placeAllSingles repeats this, placing the digit and refreshing the grid after each step, until
 * firstSingle reports digit 0.
 */
#include "finders/basic/singles.h"

#include "grid/house_geometry.h"
#include "grid/refresh_chain.h"

namespace nivora {

namespace {

std::string hiddenSingle(const PositionTable& table) {
  for (int h = 0; h < 9; ++h)
    for (int d = 1; d <= 9; ++d) {
      const std::string& positions = table[d][h];
      // Example: digit 5 with one place, at position 2 of house 3, gives "532"; the house and
      // position each take one character because both run from 0 to 8.
      if (positions.size() == 1) return std::to_string(d) + std::to_string(h) + positions;
    }
  return "";
}

SingleStep decodeHidden(const std::string& r, HouseKind kind) {
  // Any text other than three characters, including the empty no-single text, decodes to the
  // default step with digit 0.
  if (r.size() != 3) return {};
  return {r[0] - '0', houseCell(kind, r[1] - '0', r[2] - '0')};
}

}  // namespace

std::string searchOneMissing(const GridState& g) {
  // Blocks first, then rows, then columns, each named by its letter.
  struct Scan {
    HouseKind kind;
    char letter;
  };
  static constexpr Scan order[3] = {{HouseKind::block, 'b'}, {HouseKind::row, 'r'}, {HouseKind::column, 'c'}};
  for (const auto [kind, letter] : order)
    for (int h = 0; h < 9; ++h) {
      // With the house's exclusion bits taken from allDigits, a single remaining bit means exactly
      // one digit is still open in the house.
      const int missing = allDigits - g.exclusionMask[houseSlot(kind, h)];
      if (!isSingleDigit(missing)) continue;
      for (int p = 0; p < 9; ++p) {
        const CellIndex c = houseCell(kind, h, p);
        const int m = g.candidateMask[c];
        if (m <= 0) continue;
        // The first unfilled cell of such a house decides the outcome: if its mask is not a single
        // digit, the whole search reports nothing instead of trying further houses.
        if (!isSingleDigit(m)) return "";
        // Example: letter 'r', digit 5 and cell 20 give "r520". The cell index may take one or two
        // characters, so the decoder reads it from a fixed offset.
        return std::string(1, letter) + std::to_string(bitToDigit(m)) + std::to_string(c);
      }
    }
  return "";
}

std::string searchSingleInBlock(const GridState& g) { return hiddenSingle(g.blockPositions); }
std::string searchSingleInRow(const GridState& g) { return hiddenSingle(g.rowPositions); }
std::string searchSingleInColumn(const GridState& g) { return hiddenSingle(g.columnPositions); }

std::string searchSingleInCell(const GridState& g) {
  for (int c = 0; c < 81; ++c) {
    if (g.cellValue[c] != 0) continue;
    // Example: digit 5 alone in cell 20 gives "520".
    if (isSingleDigit(g.candidateMask[c])) return std::to_string(bitToDigit(g.candidateMask[c])) + std::to_string(c);
  }
  return "";
}

SingleStep decodeOneMissing(const std::string& r) {
  if (r.size() < 3) return {};
  // Character 0 is the house letter and character 1 is the digit; the rest, one or two characters,
  // is the cell index.
  return {r[1] - '0', std::stoi(r.substr(2))};
}
SingleStep decodeSingleInBlock(const std::string& r) { return decodeHidden(r, HouseKind::block); }
SingleStep decodeSingleInRow(const std::string& r) { return decodeHidden(r, HouseKind::row); }
SingleStep decodeSingleInColumn(const std::string& r) { return decodeHidden(r, HouseKind::column); }
SingleStep decodeSingleInCell(const std::string& r) {
  if (r.size() < 2) return {};
  return {r[0] - '0', std::stoi(r.substr(1))};
}

SingleStep firstSingle(const GridState& g) {
  if (std::string r = searchOneMissing(g); !r.empty()) return decodeOneMissing(r);
  if (std::string r = searchSingleInBlock(g); !r.empty()) return decodeSingleInBlock(r);
  if (std::string r = searchSingleInRow(g); !r.empty()) return decodeSingleInRow(r);
  if (std::string r = searchSingleInColumn(g); !r.empty()) return decodeSingleInColumn(r);
  if (std::string r = searchSingleInCell(g); !r.empty()) return decodeSingleInCell(r);
  return {};
}

void placeAllSingles(GridState& g) {
  // Each pass searches again from the start, because a placement and its refresh change the masks
  // and position tables that every search reads.
  for (SingleStep s = firstSingle(g); s.digit != 0; s = firstSingle(g)) {
    placeDigit(g, s.cell, s.digit);
    refreshAfterPlacement(g);
  }
}

}  // namespace nivora
