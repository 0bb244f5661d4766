/*
 * Builds forcing nets by breadth-first propagation from one assumed candidate, and searches all
 * candidates for the net whose contradiction spans the fewest cells. netState_ records the one
 * state each (cell, digit) has taken in the current net. When a later step asks for the opposite
 * state, record copies the path to the earlier state and the path to the new one into the
 * best-chain tables and scores the distinct cells. search calls build for each candidate that is
 * not the known solution, taking cells in order of candidate count, and rebuilds the winner at the
 * end because every build overwrites the tables. The private helpers read g_ and t_, which build
 * sets first.
 */
#pragma once
// Reference forcing-net builder and search, written step by step as described: paths kept as
// texts, linear scans over the node table, the first-path table kept between calls. The
// program's faster builder must agree with it field by field.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "grid/chain_tables.h"
#include "grid/grid_state.h"
#include "platform/event_pump.h"

namespace literal {

class ForcingNet {
 public:
  // chainScore and netNodeCount start at 80, meaning no contradiction. Every node's path ends with
  // its own index, so the root's is "0," and a child numbered 5 of node 1 gets "0,1,5,".
  void build(const nivora::GridState& g, nivora::ChainTables& t, int digit, int cell) {
    g_ = &g;
    t_ = &t;
    t.chainScore = 80;
    t.netNodeCount = 80;
    for (auto& row : netState_) row.fill(kEmpty);
    t.chainCell.assign(1, cell);
    t.chainDigit.assign(1, digit);
    t.chainState.assign(1, true);
    t.chainParent.assign(1, 0);
    t.chainPath.assign(1, "0,");
    netState_[cell][digit] = kOn;
    nodeCount_ = 1;
    // Stops when all nodes are expanded, after 250 nodes, or when expand reports a contradiction.
    for (head_ = 0; head_ < nodeCount_ && nodeCount_ <= 250; ++head_) {
      const int y = t.chainCell[head_], d = t.chainDigit[head_];
      const bool s = t.chainState[head_];
      current_ = t.chainPath[head_];
      // record is the only writer of netNodeCount, and the build returns right after it, so within
      // one build this depth cutoff stays at 80.
      if (static_cast<double>(t.chainPath[head_].size()) / 3 < t.netNodeCount && expand(y, d, s)) return;
    }
  }

  void search(nivora::GridState& g, nivora::ChainTables& t, nivora::EventPump* pump = nullptr) {
    g.stepFound = false;
    t.contradictionFound = false;
    t.chainScore = 80;
    int best = 80, bestDigit = 0, bestCell = 0, largest = 0;
    // Pass n visits cells with exactly n candidates. largest is known after the first pass, and
    // the loop ends after pass largest; for example, passes 2 to 5 run when some cell has five.
    // With no cell above one candidate, only pass 2 runs.
    for (int n = 2;; ++n) {
      for (int c = 0; c < 81; ++c) {
        const int count = static_cast<int>(g.candidateText[c].size());
        largest = std::max(largest, count);
        if (count != n) continue;
        const std::string text = g.candidateText[c];
        // An unknown solution becomes 0, which matches no candidate, so every candidate is then
        // tried.
        const int solution = g.solutionDigit[c] ? g.solutionDigit[c] - '0' : 0;
        for (const char ch : text) {
          const int x = ch - '0';
          if (x == solution) continue;
          build(g, t, x, c);
          // A score under 10 ends the search at once and leaves that net in the tables; otherwise
          // the strict comparison keeps the first of equal scores.
          if (t.chainScore < 10) return;
          if (t.chainScore < best) {
            best = t.chainScore;
            bestDigit = x;
            bestCell = c;
          }
        }
      }
      // One pump call per pass.
      if (pump) pump->processPendingEvents();
      if (n + 1 > largest + 1) break;
    }
    // Later builds have overwritten the tables, so a best net under 20 is built again; otherwise
    // the tables hold the last build.
    if (best < 20) build(g, t, bestDigit, bestCell);
  }

 private:
  static constexpr int kEmpty = 0, kOn = 1, kOff = 2;

  static int stateOf(bool on) { return on ? kOn : kOff; }
  static int countCommas(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), ',')); }
  // Splits a comma-terminated path into indexes: "0,1,5," gives 0, 1, 5, and any text after the
  // last comma is ignored.
  static std::vector<int> indexes(const std::string& path) {
    std::vector<int> out;
    std::size_t from = 0;
    for (std::size_t comma; (comma = path.find(',', from)) != std::string::npos; from = comma + 1)
      out.push_back(std::stoi(path.substr(from, comma - from)));
    return out;
  }
  const std::string& text(int cell) const { return g_->candidateText[cell]; }
  bool hasCandidate(int cell, int digit) const {
    return text(cell).find(static_cast<char>('0' + digit)) != std::string::npos;
  }
  // The first candidate other than digit, or 0 when there is none.
  int otherCandidate(int cell, int digit) const {
    for (char ch : text(cell))
      if (ch - '0' != digit) return ch - '0';
    return 0;
  }
  static int houseCell(int kind, int house, int p) {
    switch (kind) {
      case 0:
        return 9 * house + p;  // row
      case 1:
        return 9 * p + house;  // column
      default:
        return nivora::blockCells[house][p];  // block
    }
  }
  const std::string& positions(int kind, int digit, int house) const {
    switch (kind) {
      case 0:
        return g_->rowPositions[digit][house];
      case 1:
        return g_->columnPositions[digit][house];
      default:
        return g_->blockPositions[digit][house];
    }
  }
  // The path of the first node with this cell, digit and state OFF.
  std::string firstOffPath(int cell, int digit) const {
    for (int i = 0; i < nodeCount_; ++i)
      if (t_->chainCell[i] == cell && t_->chainDigit[i] == digit && !t_->chainState[i]) return t_->chainPath[i];
    return "";
  }

  // The new node's parent is the node being expanded.
  void append(int x, int e, bool on, const std::string& path) {
    t_->chainCell.push_back(x);
    t_->chainDigit.push_back(e);
    t_->chainState.push_back(on);
    t_->chainParent.push_back(head_);
    t_->chainPath.push_back(path);
    ++nodeCount_;
  }

  // Adds a node; true when it was the contradiction, which ends the build.
  bool add(int x, int e, bool on, const std::string& antecedents) {
    // The first request for (x, e) fixes its state. A conflicting request still appends its node,
    // so record can read that path as the last entry. Otherwise, an existing node with the same
    // cell, digit and state blocks the add when its path is under the head's path length plus
    // five: with a head path "0,1,5," of 6 characters, any copy under 11 characters blocks.
    if (netState_[x][e] == kEmpty) netState_[x][e] = stateOf(on);
    if (netState_[x][e] != stateOf(on)) {
      // Antecedent paths are appended to current_ itself, so every later node from the same head
      // carries them too.
      if (!antecedents.empty()) current_ += antecedents;
      append(x, e, on, current_ + std::to_string(nodeCount_) + ",");
      record(x, e);
      return true;
    }
    const std::size_t headLength = t_->chainPath[head_].size();
    for (int i = 0; i < nodeCount_; ++i)
      if (t_->chainCell[i] == x && t_->chainDigit[i] == e && t_->chainState[i] == on &&
          t_->chainPath[i].size() < headLength + 5)
        return false;
    if (!antecedents.empty()) current_ += antecedents;
    const std::string path = current_ + std::to_string(nodeCount_) + ",";
    // Written on every non-conflicting append, always with the state netState_ holds, so record
    // can find the path that reached (x, e) the other way.
    firstPath_[x][e] = path;
    append(x, e, on, path);
    return false;
  }

  // Returns true as soon as a step produces a contradiction. An on node turns the cell's other
  // candidates off. An off node turns on the other candidate of a two-candidate cell, or, in a
  // larger cell with none on, the one candidate still undecided. For an off node, the digit is
  // also tried as the single remaining spot in its block, row and column before the ordinary house
  // links.
  bool expand(int y, int d, bool on) {
    const int r = nivora::cellRow[y] - 1, k = nivora::cellColumn[y] - 1, b = nivora::cellBlock[y] - 1;
    const std::string cands = text(y);
    if (on) {
      for (char ch : cands)
        if (ch - '0' != d && add(y, ch - '0', false, "")) return true;
    }
    if (!on && cands.size() == 2 && add(y, otherCandidate(y, d), true, "")) return true;
    if (!on && cands.size() != 2) {
      // The cell's other candidates already off are the antecedents; their off paths are appended
      // so the new node's path shows why it fires.
      bool fires = true;
      int undecided = 0, u = 0;
      std::vector<int> antecedents;
      for (char ch : cands) {
        const int e = ch - '0';
        if (netState_[y][e] == kOn) {
          fires = false;
          break;
        }
        if (e != d && netState_[y][e] == kOff) antecedents.push_back(e);
        if (e != d && netState_[y][e] == kEmpty) {
          ++undecided;
          u = e;
        }
      }
      if (fires && undecided == 1) {
        std::string a;
        for (int e : antecedents) a += firstOffPath(y, e);
        if (add(y, u, true, a)) return true;
      }
    }
    if (!on) {
      // For example, with d in a block at y, p and q, y off here, p off and q undecided, q turns
      // on and its path carries p's off path. A house with d already on anywhere does not fire.
      const int houses[3][2] = {{2, b}, {0, r}, {1, k}};  // block, row, column
      for (const auto& [kind, house] : houses) {
        bool fires = true;
        int undecided = 0, u = 0;
        std::vector<int> antecedents;
        for (int p = 0; p < 9; ++p) {
          const int x = houseCell(kind, house, p);
          if (netState_[x][d] == kOn) {
            fires = false;
            break;
          }
          if (x != y && netState_[x][d] == kOff) antecedents.push_back(x);
          if (x != y && netState_[x][d] == kEmpty && hasCandidate(x, d)) {
            ++undecided;
            u = x;
          }
        }
        if (fires && undecided == 1) {
          std::string a;
          for (int x : antecedents) a += firstOffPath(x, d);
          if (add(u, d, true, a)) return true;
        }
      }
    }
    // With d on, every other place turns off, and a two-candidate cell there turns its other digit
    // on; with d off, a house of exactly two places turns the other place on.
    const int houses[3][2] = {{0, r}, {1, k}, {2, b}};  // row, column, block
    for (const auto& [kind, house] : houses) {
      const std::string where = positions(kind, d, house);
      if (where.size() <= 1) continue;
      if (on) {
        for (char pc : where) {
          const int x = houseCell(kind, house, pc - '0');
          if (x == y) continue;
          if (add(x, d, false, "")) return true;
          if (text(x).size() == 2 && add(x, otherCandidate(x, d), true, "")) return true;
        }
      } else if (where.size() == 2) {
        for (char pc : where) {
          const int x = houseCell(kind, house, pc - '0');
          if (x != y && add(x, d, true, "")) return true;
        }
      }
    }
    return false;
  }

  // Copies the nodes of one path into the best-chain tables, once per (cell, digit, state).
  // False when the net outgrows the 40 cell entries.
  bool recordPath(const std::string& path, int& n, int& distinct) {
    // known matches the whole triple among entries so far, while cellKnown matches only the cell;
    // distinct counts new cells and becomes the score. For example, nodes A 3 on, A 5 off and B 5
    // on give n 3 and distinct 2.
    nivora::ChainTables& t = *t_;
    for (int i : indexes(path)) {
      bool known = false, cellKnown = false;
      for (int j = 0; j < n; ++j) {
        known = known || (t.bestChainCell[j] == t.chainCell[i] && t.bestChainDigit[j] == t.chainDigit[i] &&
                          t.bestChainState[j] == t.chainState[i]);
        cellKnown = cellKnown || t.bestChainCell[j] == t.chainCell[i];
      }
      if (known) continue;
      if (n == 40) return false;
      if (!cellKnown) ++distinct;
      t.bestChainCell[n] = t.chainCell[i];
      t.bestChainDigit[n] = t.chainDigit[i];
      t.bestChainState[n] = t.chainState[i];
      ++n;
    }
    return true;
  }

  void record(int x, int e) {
    // Clears the best tables, then copies the path to the earlier state of (x, e) and the
    // conflicting node's own path, which is the last node appended. If either size check fails, it
    // returns with chainScore still 80, though add still ends the build.
    nivora::ChainTables& t = *t_;
    t.bestChainCell.assign(40, 0);
    t.bestChainDigit.assign(41, 0);
    t.bestChainState.assign(41, false);
    int n = 0, distinct = 0;
    const std::string first = firstPath_[x][e];
    if (countCommas(first) > 41) return;
    if (!recordPath(first, n, distinct)) return;
    const std::string& second = t.chainPath[nodeCount_ - 1];
    if (n + countCommas(second) > 40) return;
    recordPath(second, n, distinct);
    // Entries less one, and the score is the count of distinct cells.
    t.netNodeCount = n - 1;
    t.chainScore = distinct;
  }

  const nivora::GridState* g_ = nullptr;
  nivora::ChainTables* t_ = nullptr;
  // Indexed [cell][digit], holding kEmpty, kOn or kOff; cleared at each build.
  std::array<std::array<int, 10>, 82> netState_{};
  std::array<std::array<std::string, 10>, 82> firstPath_{};
  int nodeCount_ = 0;
  int head_ = 0;
  // Path of the node being expanded; build resets it per head, and add extends it with
  // antecedents.
  std::string current_;
};

}  // namespace literal
