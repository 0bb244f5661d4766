#include "support/literal_counter.h"

#include <bit>
#include <stdexcept>

#include "platform/message_box.h"

namespace nivora {

namespace {

using SearchGrid = LiteralSolutionCounter::SearchGrid;

struct HouseTables {
  std::array<std::array<std::uint8_t, 20>, 81> peers;  // the other cells of a cell's three houses
  std::array<std::array<std::uint8_t, 9>, 27> houses;  // rows 0..8, columns 9..17, blocks 18..26
  std::array<std::uint32_t, 81> houseBits;             // bit h set for each house h of the cell
};

constexpr HouseTables makeHouseTables() {
  HouseTables t{};
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) {
      t.houses[i][j] = static_cast<std::uint8_t>(9 * i + j);
      t.houses[9 + i][j] = static_cast<std::uint8_t>(9 * j + i);
      t.houses[18 + i][j] = blockCells[i][j];
    }
  for (int c = 0; c < 81; ++c) {
    t.houseBits[c] = (1u << (c / 9)) | (1u << (9 + c % 9)) | (1u << (17 + cellBlock[c]));
    int n = 0;
    for (int p = 0; p < 81; ++p) {
      if (p == c) continue;
      const bool sameRow = p / 9 == c / 9;
      const bool sameColumn = p % 9 == c % 9;
      const bool sameBlock = cellBlock[p] == cellBlock[c];
      if (sameRow || sameColumn || sameBlock) t.peers[c][n++] = static_cast<std::uint8_t>(p);
    }
  }
  return t;
}

constexpr HouseTables houseTables = makeHouseTables();
constexpr std::uint32_t allHouses = (1u << 27) - 1;

constexpr int digitOf(unsigned bits) { return std::countr_zero(bits); }

// What a placement leaves to look at: cells just left with one candidate, and houses whose cells
// lost candidates (where a digit may now have one place left).
struct PendingWork {
  std::array<std::uint8_t, 81> singles;  // a cell enters once, when its candidates drop to one
  int head = 0, tail = 0;
  std::uint32_t houses = 0;
};

// Puts digit d into cell c and takes it from the candidates of the cell's peers; false when a peer
// is left without candidates.
bool placeDigit(SearchGrid& g, int c, int d, PendingWork& work) {
  const auto bit = static_cast<std::uint16_t>(1u << d);
  g.digits[c] = static_cast<std::uint8_t>(d);
  g.candidates[c] = 0;
  work.houses |= houseTables.houseBits[c];
  for (const std::uint8_t p : houseTables.peers[c]) {
    const unsigned m = g.candidates[p];
    if (!(m & bit)) continue;
    const unsigned left = m ^ bit;
    if (left == 0) return false;
    g.candidates[p] = static_cast<std::uint16_t>(left);
    if ((left & (left - 1)) == 0) work.singles[work.tail++] = p;
    work.houses |= houseTables.houseBits[p];
  }
  return true;
}

// Places every digit forced by a single candidate in a cell or a single place in a house, until
// none is left. False when the grid cannot be completed: an empty cell without candidates, or a
// digit without a place in a house that lacks it. It only fills cells whose digit every solution
// shares, so it changes neither the solutions nor the order in which the search meets them.
bool fillForcedCells(SearchGrid& g, PendingWork& work) {
  for (;;) {
    while (work.head < work.tail) {
      const int c = work.singles[work.head++];
      if (g.digits[c]) continue;  // placed meanwhile as a house's only place for its digit
      if (!placeDigit(g, c, digitOf(g.candidates[c]), work)) return false;
    }
    if (work.houses == 0) return true;
    const auto& house = houseTables.houses[digitOf(work.houses)];
    work.houses &= work.houses - 1;
    unsigned once = 0, twice = 0, placed = 0;
    for (const std::uint8_t c : house) {
      const unsigned m = g.candidates[c];
      twice |= once & m;
      once |= m;
      placed |= static_cast<unsigned>(digitBit[g.digits[c]]);
    }
    if ((once | placed) != static_cast<unsigned>(allDigits)) return false;
    for (unsigned hidden = once & ~twice & ~placed; hidden; hidden &= hidden - 1) {
      const int d = digitOf(hidden);
      int cell = -1;
      for (const std::uint8_t c : house)
        if (g.candidates[c] & (1u << d)) cell = c;
      // A digit placed just before in the same house may have taken the only cell left.
      if (cell < 0) return false;
      if (!placeDigit(g, cell, d, work)) return false;
    }
  }
}

int givenValue(const std::string& text) {
  if (text.empty()) return 0;
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') return text[0] - '0';
  throw std::invalid_argument("a given must be \"\" or one digit 1..9");
}

void show(const BatchContext& ctx, const std::string& text) {
  if (ctx.messageBox) ctx.messageBox->show(text);
}

}  // namespace

int LiteralSolutionCounter::conta(GridState& g, BatchContext& ctx) {
  context_ = &ctx;
  countAll_ = ctx.CallingRoutine == "conta";
  solutionCount = 0;

  SearchGrid& root = gridStack_[0];
  root.candidates.fill(static_cast<std::uint16_t>(allDigits));
  root.digits.fill(0);
  PendingWork work;
  bool solvable = true;
  for (int c = 0; c < 81 && solvable; ++c) {
    const int d = givenValue(g.puzzleCells[c]);
    if (d == 0) continue;
    // A given whose digit already stands in one of its houses makes the puzzle invalid.
    solvable = (root.candidates[c] & (1u << d)) && placeDigit(root, c, d, work);
  }
  work.houses = allHouses;
  if (solvable && fillForcedCells(root, work)) searchSolutions(0, 0);

  if (solutionCount == 1) {
    for (int i = 0; i < 81; ++i) g.solutionDigit[i] = solutionText[1][i];
    return solutionCount;
  }
  if (solutionCount == 0) show(ctx, "Invalid Puzzle");
  if (ctx.CallingRoutine == "conta") show(ctx, std::to_string(solutionCount) + " Solutions");
  return solutionCount;
}

void LiteralSolutionCounter::searchSolutions(int depth, int from) {
  const SearchGrid& grid = gridStack_[depth];
  int cell = from;
  while (cell < 81 && grid.digits[cell]) ++cell;
  if (cell == 81) {
    recordSolution(grid);
    return;
  }
  // Branching on the first empty cell, digits ascending, meets the solutions in text order.
  for (unsigned m = grid.candidates[cell]; m; m &= m - 1) {
    SearchGrid& next = gridStack_[depth + 1];
    next = grid;
    PendingWork work;
    if (placeDigit(next, cell, digitOf(m), work) && fillForcedCells(next, work)) searchSolutions(depth + 1, cell + 1);
    // Outside "conta" callers only ask whether the solution is unique.
    if (!countAll_ && solutionCount >= 2) return;
  }
}

void LiteralSolutionCounter::recordSolution(const SearchGrid& grid) {
  const int n = ++solutionCount;
  if (n <= solutionLimit) {
    std::string& text = solutionText[n];
    text.resize(81);
    for (int c = 0; c < 81; ++c) text[c] = static_cast<char>('0' + grid.digits[c]);
    return;
  }
  show(*context_, "More than 500 solutions");
  // Clearing the tag ends the search through the stop rule of the branches.
  context_->CallingRoutine.clear();
  countAll_ = false;
}

}  // namespace nivora
