#include "batch/bitboard_search.h"

#include <bit>

namespace nivora {

namespace {

using Grid = BitboardSearch::Grid;

constexpr std::uint32_t rowBits = 0x1FF;
constexpr std::uint32_t bandBits = (1u << 27) - 1;
constexpr std::uint32_t allBoards = (1u << 27) - 1;
constexpr std::uint32_t boardsOfBand = 0x1FF;  // the boards of band 0, one a digit
constexpr std::uint32_t firstBlockBits = 0x7 | 0x7 << 9 | 0x7 << 18;

// The board of digit index d in a band.
constexpr int boardOf(int d, int band) { return 9 * band + d; }

constexpr std::uint32_t columnBits(int column) { return 1u << column | 1u << (9 + column) | 1u << (18 + column); }

constexpr std::uint32_t blockBits(int block) { return firstBlockBits << (3 * block); }

// The cells of a band in the given columns (9 bits).
constexpr std::uint32_t cellsInColumns(std::uint32_t columns) { return columns | columns << 9 | columns << 18; }

// The columns (9 bits) where a band has a cell.
constexpr std::uint32_t columnsOf(std::uint32_t band) { return (band | band >> 9 | band >> 18) & rowBits; }

// The columns where a band has two or more cells.
constexpr std::uint32_t columnsTwiceIn(std::uint32_t band) {
  const std::uint32_t r0 = band & rowBits, r1 = band >> 9 & rowBits, r2 = band >> 18;
  return (r0 & r1) | (r0 & r2) | (r1 & r2);
}

// At most one cell (without a popcount, which is a library call on a plain x86-64 target).
constexpr bool atMostOneCell(std::uint32_t cells) { return (cells & (cells - 1)) == 0; }

struct BandTables {
  // The other cells of a cell's row, column and block inside its own band.
  std::array<std::uint32_t, 27> peersInBand;
  // The triads (bit 3 * row + block) a row of nine cells touches, for the row's bits.
  std::array<std::uint8_t, 512> triadsOfRow;
  // For each set of triads where one digit may go in a band, the triads that lie on some way of
  // putting the digit once in each row and once in each block.
  std::array<std::uint16_t, 512> possibleTriads;
  // The cells of a set of triads.
  std::array<std::uint32_t, 512> triadCells;
};

constexpr BandTables makeBandTables() {
  BandTables t{};
  for (int bit = 0; bit < 27; ++bit) {
    const int row = bit / 9, column = bit % 9;
    t.peersInBand[bit] = (rowBits << (9 * row) | columnBits(column) | blockBits(column / 3)) & ~(1u << bit);
  }
  for (unsigned line = 0; line < 512; ++line)
    for (int block = 0; block < 3; ++block)
      if (line & (0x7u << (3 * block))) t.triadsOfRow[line] |= static_cast<std::uint8_t>(1u << block);
  constexpr int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  for (unsigned triads = 0; triads < 512; ++triads) {
    unsigned possible = 0;
    for (const auto& order : orders) {
      unsigned way = 0;
      for (int row = 0; row < 3; ++row) way |= 1u << (3 * row + order[row]);
      if ((triads & way) == way) possible |= way;
    }
    t.possibleTriads[triads] = static_cast<std::uint16_t>(possible);
    for (int triad = 0; triad < 9; ++triad)
      if (triads >> triad & 1) t.triadCells[triads] |= 0x7u << (9 * (triad / 3) + 3 * (triad % 3));
  }
  return t;
}

constexpr BandTables tables = makeBandTables();

// Puts digit index d into the cells of one band and takes it from their peers, and the other
// digits from the cells unless the cells hold none; false when a cell no longer has the digit or
// two cells share a house.
bool placeCells(Grid& g, int d, int band, std::uint32_t cells, bool otherDigitsThere = true) {
  const int own = boardOf(d, band);
  const std::uint32_t before = g.candidates[own];
  std::uint32_t kept = before;
  for (std::uint32_t m = cells; m; m &= m - 1) kept &= ~tables.peersInBand[std::countr_zero(m)];
  if ((kept & cells) != cells) return false;
  // The boards that lose cells are refined again; the changes are gathered here rather than in
  // the grid, which the stores to the boards could otherwise alias.
  std::uint32_t changed = 0;
  if (otherDigitsThere) {
    std::uint32_t* const boards = &g.candidates[boardOf(0, band)];
    std::uint32_t lost = 0;
    for (int e = 0; e < 9; ++e) lost |= static_cast<std::uint32_t>((boards[e] & cells) != 0) << e;
    for (int e = 0; e < 9; ++e) boards[e] &= ~cells;
    changed = lost << boardOf(0, band);
  }
  g.candidates[own] = kept;
  changed = (changed & ~(1u << own)) | static_cast<std::uint32_t>(kept != before) << own;
  const std::uint32_t columns = cellsInColumns(columnsOf(cells));
  for (const int other : {boardOf(d, band == 0 ? 1 : 0), boardOf(d, band == 2 ? 1 : 2)}) {
    const std::uint32_t was = g.candidates[other];
    const std::uint32_t now = was & ~columns;
    g.candidates[other] = now;
    changed |= static_cast<std::uint32_t>(now != was) << other;
  }
  g.changed |= changed;
  g.unseenByCells |= changed;
  g.unsolved[band] &= ~cells;
  return true;
}

// One board (digit, band): only the cells of triads on a possible way of meeting every row and
// block of the band once stay, and a row or block left with one empty cell gets the digit. False
// when the digit has no way through the band.
bool refine(Grid& g, int board) {
  std::uint32_t cells = g.candidates[board];
  const int band = board / 9;
  // Where the digit stands in every cell it has left, it needs one in each row.
  if (!(cells & g.unsolved[band])) return (cells & rowBits) && (cells >> 9 & rowBits) && (cells >> 18);
  const unsigned triads = tables.triadsOfRow[cells & rowBits] | tables.triadsOfRow[cells >> 9 & rowBits] << 3 |
                          tables.triadsOfRow[cells >> 18] << 6;
  const unsigned possible = tables.possibleTriads[triads];
  if (!possible) return false;
  if (possible != triads) {
    cells &= tables.triadCells[possible];
    g.candidates[board] = cells;
    g.unseenByCells |= 1u << board;
  }
  // Every row and block still has a cell here, so "at most one" is "exactly one".
  std::uint32_t singles = 0;
  for (int i = 0; i < 3; ++i) {
    const std::uint32_t line = cells & rowBits << (9 * i);
    const std::uint32_t block = cells & blockBits(i);
    if (atMostOneCell(line)) singles |= line;
    if (atMostOneCell(block)) singles |= block;
  }
  singles &= g.unsolved[band];
  return !singles || placeCells(g, board % 9, band, singles);
}

// The naked singles of every band, counted across the nine boards: an empty cell with one
// candidate gets it. False on an empty cell without candidates.
bool placeNakedSingles(Grid& g, bool& placed) {
  for (int band = 0; band < 3; ++band) {
    if (!(g.unseenByCells & boardsOfBand << (9 * band))) continue;
    g.unseenByCells &= ~(boardsOfBand << (9 * band));
    std::uint32_t once = 0, twice = 0;
    for (int d = 0; d < 9; ++d) {
      const std::uint32_t cells = g.candidates[boardOf(d, band)];
      twice |= once & cells;
      once |= cells;
    }
    if (g.unsolved[band] & ~once) return false;
    const std::uint32_t singles = g.unsolved[band] & ~twice;
    if (!singles) continue;
    placed = true;
    for (int d = 0; d < 9; ++d) {
      const std::uint32_t cells = singles & g.candidates[boardOf(d, band)];
      if (cells && !placeCells(g, d, band, cells, false)) return false;
    }
  }
  return true;
}

// The singles of columns, which cross the bands: a column with one place left for a digit gets
// it. False when a column has no place for a digit. The nine digits are worked out side by side.
bool placeColumnSingles(Grid& g, bool& placed) {
  std::array<std::uint32_t, 9> singleColumns;
  std::uint32_t missing = 0, found = 0;
  for (int d = 0; d < 9; ++d) {
    const std::uint32_t b0 = g.candidates[boardOf(d, 0)], b1 = g.candidates[boardOf(d, 1)],
                        b2 = g.candidates[boardOf(d, 2)];
    const std::uint32_t c0 = columnsOf(b0), c1 = columnsOf(b1), c2 = columnsOf(b2);
    const std::uint32_t once = c0 | c1 | c2;
    const std::uint32_t twice =
        columnsTwiceIn(b0) | columnsTwiceIn(b1) | columnsTwiceIn(b2) | (c0 & c1) | (c0 & c2) | (c1 & c2);
    missing |= once ^ rowBits;
    singleColumns[d] = cellsInColumns(once & ~twice);
    // A single place that is taken already is no news.
    found |= singleColumns[d] & ((b0 & g.unsolved[0]) | (b1 & g.unsolved[1]) | (b2 & g.unsolved[2]));
  }
  if (missing) return false;
  if (!found) return true;
  placed = true;
  for (int d = 0; d < 9; ++d)
    for (int band = 0; band < 3; ++band) {
      const std::uint32_t cells = g.candidates[boardOf(d, band)] & singleColumns[d] & g.unsolved[band];
      if (cells && !placeCells(g, d, band, cells)) return false;
    }
  return true;
}

// Propagates until nothing changes; false when the grid has no solution.
bool propagate(Grid& g) {
  // Naked singles are the cheapest to find and place, so each round starts with them; the boards
  // they change are refined together afterwards.
  for (;;) {
    bool placed = false;
    if (!placeNakedSingles(g, placed)) return false;
    if (placed) continue;
    if (g.changed) {
      while (g.changed) {
        const int board = std::countr_zero(g.changed);
        g.changed &= g.changed - 1;
        if (!refine(g, board)) return false;
      }
      continue;
    }
    if (!placeColumnSingles(g, placed)) return false;
    if (!placed) return true;
  }
}

// The empty cell to branch on, as 27 * band + bit; -1 when the grid is full.
int branchCell(const Grid& g, BitboardSearch::Branching branching) {
  if (branching == BitboardSearch::Branching::firstEmptyCell) {
    for (int band = 0; band < 3; ++band)
      if (g.unsolved[band]) return 27 * band + std::countr_zero(g.unsolved[band]);
    return -1;
  }
  int best = -1, fewest = 10;
  for (int band = 0; band < 3; ++band) {
    if (!g.unsolved[band]) continue;
    std::uint32_t once = 0, twice = 0, thrice = 0;
    for (int d = 0; d < 9; ++d) {
      const std::uint32_t cells = g.candidates[boardOf(d, band)];
      thrice |= twice & cells;
      twice |= once & cells;
      once |= cells;
    }
    // Propagation leaves no empty cell with one candidate, so two is the fewest there can be.
    const std::uint32_t pairs = g.unsolved[band] & ~thrice;
    if (pairs) return 27 * band + std::countr_zero(pairs);
    for (std::uint32_t cells = g.unsolved[band]; cells; cells &= cells - 1) {
      const int bit = std::countr_zero(cells);
      int count = 0;
      for (int d = 0; d < 9; ++d) count += static_cast<int>(g.candidates[boardOf(d, band)] >> bit & 1);
      if (count < fewest) {
        fewest = count;
        best = 27 * band + bit;
      }
    }
  }
  return best;
}

}  // namespace

void BitboardSearch::search(const std::array<std::uint8_t, 81>& givens, Branching branching, SolutionSink& sink) {
  branching_ = branching;
  sink_ = &sink;
  stopped_ = false;
  Grid& root = stack_[0];
  root.candidates.fill(bandBits);
  root.unsolved = {bandBits, bandBits, bandBits};
  root.changed = root.unseenByCells = allBoards;
  for (int c = 0; c < 81; ++c)
    if (givens[c] && !placeCells(root, givens[c] - 1, c / 27, 1u << (c % 27))) return;  // a repeated digit
  if (propagate(root)) branch(0);
}

void BitboardSearch::branch(int depth) {
  Grid& grid = stack_[depth];
  const int cell = branchCell(grid, branching_);
  if (cell < 0) {
    Solution solution;
    // A full grid holds each digit once in each row: one cell a row of every board.
    for (int band = 0; band < 3; ++band)
      for (int d = 0; d < 9; ++d) {
        const std::uint32_t cells = grid.candidates[boardOf(d, band)];
        const char digit = static_cast<char>('1' + d);
        solution[27 * band + std::countr_zero(cells & rowBits)] = digit;
        solution[27 * band + 9 + std::countr_zero(cells >> 9 & rowBits)] = digit;
        solution[27 * band + 18 + std::countr_zero(cells >> 18)] = digit;
      }
    stopped_ = !sink_->take(solution);
    return;
  }
  const int band = cell / 27;
  const std::uint32_t bit = 1u << (cell % 27);
  unsigned digits = 0;
  for (int d = 0; d < 9; ++d)
    if (grid.candidates[boardOf(d, band)] & bit) digits |= 1u << d;
  while (digits && !stopped_) {
    const int d = std::countr_zero(digits);
    digits &= digits - 1;
    // The last digit needs the grid no more afterwards, so it works on it in place.
    const int at = digits ? depth + 1 : depth;
    Grid& next = stack_[at];
    if (digits) next = grid;
    if (placeCells(next, d, band, bit) && propagate(next)) branch(at);
  }
}

}  // namespace nivora
