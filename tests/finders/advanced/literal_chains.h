/*
 * The search runs in a fixed order. run scans digits 1 to 9 for houses where the digit has exactly
 * two places, and takeLink drops repeated pairs and, in XY mode, pairs that are not both
 * two-candidate cells. processLink then picks one or more start nodes for each pair, and
 * breadthFirst grows a node table from each start through expand and houseStep. Nodes live in the
 * caller's ChainTables as parallel vectors plus a path text per node, and add refuses any repeat
 * of a (cell, digit, state). When propagation returns to the start cell and digit, record copies
 * the shortest such path into the best-chain tables.
 */
#pragma once
// Reference versions of the loop and XY-chain searches, written as plainly as the rules read:
// texts for candidates, positions and paths, a linear scan for twin nodes, the path text parsed
// back into indexes when a chain is recorded. The program's searches are checked against these
// field by field. Header-only so that both test programs can use it.
#include <string>
#include <vector>

#include "grid/chain_tables.h"
#include "grid/grid_state.h"

namespace literalchains {

// Filled only when a caller passes a pointer; its counts grow across every start of one run and
// are never reset by the search.
struct Stats {
  int maxNodeCount = 0;   // the largest node count any start reached
  int starts = 0;         // breadth-first searches run
  int lastNodeCount = 0;  // nodes of the last start, whose entries the work tables keep
  std::string startList;  // the starts run, as "<cell label> <digit>," each
};

namespace detail {

using nivora::ChainTables;
using nivora::GridState;

// Zero-pads to two characters, so each path entry below 100 takes three characters with its comma:
// 7 gives "07", 42 gives "42", and 130 gives "130".
inline std::string indexText(int k) {
  std::string s = k < 10 ? "0" : "";
  return s += std::to_string(k);
}

// A path text holds one comma per node, so this is its node count.
inline int commaCount(const std::string& s) {
  int n = 0;
  for (char ch : s) n += ch == ',';
  return n;
}

// Returns a character, so callers subtract '0'; for text "37" and digit 3 it gives '7'.
inline char otherCandidate(const std::string& text, int digit) {
  // Only asked of two-candidate cells.
  return text[0] - '0' == digit ? text[1] : text[0];
}

// Holds one run's state: the grid it reads, the tables it writes, the mode and the best chain so
// far. In XY mode only two-candidate cells take part, and processLink skips its four-candidate
// filter.
struct Search {
  const GridState& g;
  ChainTables& t;
  bool xyMode;
  Stats* stats;
  int startDigit = 0;
  int startCell = 0;
  // 20 means no chain yet. record needs a strictly shorter chain, and breadthFirst stops expanding
  // nodes that are this deep.
  int bestLength = 20;
  int bestStartCell = 81;
  // Nodes of the current start. It is reset to 0 after each breadth-first search, while the
  // entries stay in the vectors.
  int count = 0;
  int head = 0;
  // Strong-link cell pairs already handled, marked both ways round, so a pair met again in another
  // house is skipped.
  bool linkSeen[81][81] = {};
  // Each (start cell, start digit) is searched once per run, even when several links offer it.
  bool startTried[82][10] = {};

  // Grows all five node vectors together and never shrinks them, which is why entries of earlier
  // starts remain past count.
  void ensureEntries(int n) {
    if (n <= static_cast<int>(t.chainCell.size())) return;
    t.chainCell.resize(n);
    t.chainDigit.resize(n);
    t.chainState.resize(n);
    t.chainParent.resize(n);
    t.chainPath.resize(n);
  }

  void setEntry(int k, int cell, int digit, bool state, int parent, const std::string& path) {
    ensureEntries(k + 1);
    t.chainCell[k] = cell;
    t.chainDigit[k] = digit;
    t.chainState[k] = state;
    t.chainParent[k] = parent;
    t.chainPath[k] = path;
  }

  // The linear scan drops any repeat of cell, digit and state, so breadth-first order keeps the
  // first and shortest path. The new node's path is its parent's path plus the parent's own index;
  // for example, a child of node 3 whose path is "00," gets "00,03,".
  void add(int cell, int digit, bool state) {
    for (int k = 0; k < count; ++k)
      if (t.chainCell[k] == cell && t.chainDigit[k] == digit && t.chainState[k] == state) return;
    setEntry(count, cell, digit, state, head, t.chainPath[head] + indexText(head) + ",");
    ++count;
  }

  // full includes head itself, so its comma count minus one is the number of links. For example,
  // "00,04,11," has three commas, giving length 2, and nodes 0, 4 and 11 are copied to best
  // entries 0 to 2. Equal lengths keep the earlier chain.
  void record(int digit) {
    const std::string full = t.chainPath[head] + indexText(head) + ",";
    const int length = commaCount(full) - 1;
    if (length >= bestLength) return;
    std::size_t from = 0;
    for (int k = 0; k <= length; ++k) {
      const std::size_t comma = full.find(',', from);
      const int node = std::stoi(full.substr(from, comma - from));
      t.bestChainCell[k] = t.chainCell[node];
      t.bestChainDigit[k] = t.chainDigit[node];
      t.bestChainState[k] = t.chainState[node];
      from = comma + 1;
    }
    bestLength = length;
    t.bestDigit = digit;
    bestStartCell = startCell;
  }

  bool twoCandidates(int cell) const { return g.candidateText[cell].size() == 2; }

  // positions lists the digit's places in the house as characters '0' to '8', and cellAt turns a
  // place into a cell. With y on, every other place turns off, and a two-candidate cell there
  // turns its other digit on; reaching the start cell with the start digit this way records a
  // chain. With y off, only a house of exactly two places forces the other place on.
  void houseStep(const std::string& positions, int y, int digit, bool on, int (*cellAt)(int, int), int house) {
    // One place means y is the digit's only spot in the house, so nothing links.
    if (positions.size() <= 1) return;
    if (on) {
      for (char pc : positions) {
        const int x = cellAt(house, pc - '0');
        if (x == y) continue;
        if (xyMode && !twoCandidates(x)) continue;
        if (x == startCell && digit == startDigit) record(digit);
        add(x, digit, false);
        if (twoCandidates(x)) add(x, otherCandidate(g.candidateText[x], digit) - '0', true);
      }
    } else if (positions.size() == 2) {
      for (char pc : positions) {
        const int x = cellAt(house, pc - '0');
        if (x == y) continue;
        if (xyMode && !twoCandidates(x)) continue;
        add(x, digit, true);
      }
    }
  }

  // Same-cell links come first: an on node turns every other candidate off, and an off node in a
  // two-candidate cell turns the other one on. Then the digit's row, column and block are
  // followed, with the 1-based tables shifted to 0-based house numbers.
  void expand() {
    const int y = t.chainCell[head];
    const int digit = t.chainDigit[head];
    const bool on = t.chainState[head];
    const std::string& text = g.candidateText[y];
    if (on) {
      for (char ch : text)
        if (ch - '0' != digit) add(y, ch - '0', false);
    } else if (text.size() == 2) {
      add(y, otherCandidate(text, digit) - '0', true);
    }
    const int r = nivora::cellRow[y] - 1, k = nivora::cellColumn[y] - 1, b = nivora::cellBlock[y] - 1;
    houseStep(
        g.rowPositions[digit][r], y, digit, on, [](int h, int p) { return 9 * h + p; }, r);
    houseStep(
        g.columnPositions[digit][k], y, digit, on, [](int h, int p) { return 9 * p + h; }, k);
    houseStep(
        g.blockPositions[digit][b], y, digit, on, [](int h, int p) { return int(nivora::blockCells[h][p]); }, b);
  }

  void breadthFirst() {
    // The root is the start digit on at the start cell, with parent 0 and an empty path.
    setEntry(0, startCell, startDigit, true, 0, "");
    count = 1;
    head = 0;
    if (stats) {
      ++stats->starts;
      stats->startList += nivora::cellLabel(startCell) + " " + std::to_string(startDigit) + ",";
    }
    // Stops when the queue is drained or the table passes 250 nodes; one expand can add nodes past
    // that limit, since add has no cap.
    while (head < count && count <= 250) {
      // Path length divided by three estimates depth, so nodes as deep as the best chain are not
      // expanded: with bestLength 5, a 15-character path gives 5.0 and is skipped.
      if (static_cast<double>(t.chainPath[head].size()) / 3.0 < bestLength) expand();
      ++head;
    }
    if (stats && count > stats->maxNodeCount) stats->maxNodeCount = count;
    if (stats) stats->lastNodeCount = count;
    count = 0;
  }

  void processLink(int a, int b, int d) {
    // In loop mode, a link is skipped when either end has four or more candidates.
    if (!xyMode && (g.candidateText[a].size() >= 4 || g.candidateText[b].size() >= 4)) return;
    // '\0' marks an unknown solution and becomes 0, so the start is then a; otherwise the start is
    // the end whose solution is not d.
    const int solutionA = g.solutionDigit[a] ? g.solutionDigit[a] - '0' : 0;
    const int start = solutionA != d ? a : b;
    const int partner = start == a ? b : a;
    startCell = start;
    std::string list, f;
    if (xyMode || !g.mixedStarts) {
      list = f = std::string(1, static_cast<char>('0' + d));
    } else {
      // For mixed starts, f is the start's candidates less its solution digit, or less its first
      // candidate when the solution is unknown. The partner adds its candidates other than d only
      // when two or more remain. For example, start "245" with solution 4 and d 2 gives f "25";
      // partner "269" then gives list "2569", while partner "26" adds nothing.
      const std::string& startText = g.candidateText[start];
      const char sol = g.solutionDigit[start];
      const std::size_t at = sol ? startText.find(sol) : std::string::npos;
      f = startText;
      f.erase(at == std::string::npos ? 0 : at, 1);
      std::string gText = g.candidateText[partner];
      gText.erase(gText.find(static_cast<char>('0' + d)), 1);
      if (gText.size() == 1) gText.clear();
      list = f + gText;
    }
    // f's digits come first in list, so once a digit moves the start to partner, all later digits
    // stay there.
    for (char ch : list) {
      startDigit = ch - '0';
      if (f.find(ch) == std::string::npos) startCell = partner;
      if (startTried[startCell][startDigit]) continue;
      startTried[startCell][startDigit] = true;
      breadthFirst();
    }
  }

  void takeLink(int a, int b, int d) {
    // XY mode needs both ends to hold exactly two candidates.
    if (xyMode && !(twoCandidates(a) && twoCandidates(b))) return;
    if (linkSeen[a][b]) return;
    processLink(a, b, d);
    linkSeen[a][b] = linkSeen[b][a] = true;
  }

  // The best tables get 41 entries, ample for chains under 20 links, and the node table is
  // pre-sized. For each digit, houses are scanned as rows, then blocks, then columns, which fixes
  // which of two equal chains is kept.
  void run() {
    t.bestChainCell.assign(41, 0);
    t.bestChainDigit.assign(41, 0);
    t.bestChainState.assign(41, false);
    t.bestDigit = 81;
    bestLength = 20;
    ensureEntries(261);
    for (int d = 1; d <= 9; ++d) {
      startCell = 81;
      for (int r = 0; r < 9; ++r) {
        const std::string& s = g.rowPositions[d][r];
        if (s.size() == 2) takeLink(9 * r + (s[0] - '0'), 9 * r + (s[1] - '0'), d);
      }
      for (int bl = 0; bl < 9; ++bl) {
        const std::string& s = g.blockPositions[d][bl];
        if (s.size() == 2) takeLink(nivora::blockCells[bl][s[0] - '0'], nivora::blockCells[bl][s[1] - '0'], d);
      }
      for (int c = 0; c < 9; ++c) {
        const std::string& s = g.columnPositions[d][c];
        if (s.size() == 2) takeLink(9 * (s[0] - '0') + c, 9 * (s[1] - '0') + c, d);
      }
    }
    t.bestChainLength = bestLength;
    if (bestLength < 20) {
      startDigit = t.bestDigit;
      startCell = bestStartCell;
    }
  }
};

}  // namespace detail

inline void searchLoops(const nivora::GridState& g, nivora::ChainTables& t, Stats* stats = nullptr) {
  // Aggregate initialisation fills the first four members; the rest take their defaults.
  detail::Search s{g, t, false, stats};
  s.run();
}

inline void searchXYChain(const nivora::GridState& g, nivora::ChainTables& t, Stats* stats = nullptr) {
  detail::Search s{g, t, true, stats};
  s.run();
}

}  // namespace literalchains
