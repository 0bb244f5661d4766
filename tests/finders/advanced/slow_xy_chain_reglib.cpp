#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <iostream>
#include <sstream>

#include "finders/advanced/chain_grids.h"
#include "finders/advanced/xy_chain_search.h"
#include "support/puzzle_data.h"

using namespace nivora;

namespace {

struct RegEntry {
  int line = 0;
  std::string digits;                   // 81 characters, "." empty, givens and placed digits alike
  std::vector<std::string> deleted;     // "<digit><row><column>"
  std::vector<std::string> eliminated;  // the same form
};

std::vector<std::string> splitFields(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(s);
  while (std::getline(in, field, sep)) out.push_back(field);
  return out;
}

// Lines ":<code>:<candidates>:<givens>:<deleted>:<eliminations>:<placements>:<extra>:" of one
// technique code, fail cases excluded (their code carries "-x").
std::vector<RegEntry> readEntries(const std::string& path, const std::string& technique) {
  std::vector<RegEntry> out;
  std::ifstream in(path);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(":" + technique + ":", 0) != 0) continue;
    const auto f = splitFields(line, ':');
    RegEntry e;
    e.line = n;
    for (char ch : f[3])
      if (ch != '+') e.digits += ch == '0' ? '.' : ch;
    e.deleted = splitFields(f[4], ' ');
    e.eliminated = splitFields(f[5], ' ');
    out.push_back(e);
  }
  return out;
}

int cellOf(const std::string& candidate) { return 9 * (candidate[1] - '1') + candidate[2] - '1'; }

// The search deletes only a start candidate: one in a two-candidate cell whose digit has exactly
// two places in one of the cell's houses, the other place a two-candidate cell too.
bool canStart(const GridState& g, int cell, int digit) {
  auto bivalue = [&](int c) { return std::popcount(static_cast<unsigned>(g.candidateMask[c])) == 2; };
  if (!bivalue(cell) || !(g.candidateMask[cell] & digitBit[digit])) return false;
  for (int other = 0; other < 81; ++other) {
    if (other == cell || !bivalue(other) || !(g.candidateMask[other] & digitBit[digit])) continue;
    const bool row = cellRow[other] == cellRow[cell] && std::popcount(g.rowPositionMask[digit][cellRow[cell] - 1]) == 2;
    const bool column =
        cellColumn[other] == cellColumn[cell] && std::popcount(g.columnPositionMask[digit][cellColumn[cell] - 1]) == 2;
    const bool block =
        cellBlock[other] == cellBlock[cell] && std::popcount(g.blockPositionMask[digit][cellBlock[cell] - 1]) == 2;
    if (row || column || block) return true;
  }
  return false;
}

}  // namespace

// The library's XY-chain grids: where one of its eliminations could start our search, the search
// finds a chain (the shortest by its own order, so not always the library's); every chain it
// finds deletes a candidate that is not the solution.
TEST(SlowXYChainRegressionLibrary, FindsASoundChainWhereItsShapeAllows) {
  REQUIRE_SHARED_DATA(path, "hodoku_reglib-1.4.txt");
  const auto entries = readEntries(path, "0702");
  ASSERT_GT(entries.size(), 20u);
  for (const RegEntry& e : entries) {
    const testsupport::ReferenceResult ref = testsupport::referenceSolve(e.digits, 2);
    ASSERT_EQ(ref.solutions, 1) << "line " << e.line;
    GridState g;
    loadGivens(g, *parsePuzzleText(e.digits));
    for (const std::string& d : e.deleted)
      if (d.size() == 3) g.candidateMask[cellOf(d)] &= ~digitBit[d[0] - '0'];
    refreshAfterElimination(g);
    for (int c = 0; c < 81; ++c) g.solutionDigit[c] = ref.solution[c];
    ASSERT_TRUE(testsupport::agreesWithSolution(g, ref.solution)) << "line " << e.line;

    bool startable = false;
    for (const std::string& x : e.eliminated) startable |= canStart(g, cellOf(x), x[0] - '0');
    ChainTables t;
    searchXYChain(g, t);
    const bool found = t.bestChainLength < 20;
    std::cout << "line " << e.line << ": " << (found ? chaingrids::describeBest(t) : "nothing found")
              << (startable ? "" : " (no listed elimination can start a search)") << "\n";
    if (startable) {
      EXPECT_TRUE(found) << "line " << e.line;
    }
    if (found) {
      EXPECT_TRUE(chaingrids::soundReport(g, t, true, ref.solution)) << "line " << e.line;
    }
  }
}
