#include <algorithm>
#include <memory>

#include "finders/advanced/forcing_chain.h"
#include "finders/advanced/forcing_net_memo.h"
#include "platform/event_pump.h"

namespace nivora {

namespace {
// Nets of fewer cells end the search at once; only nets below the limit are reported.
constexpr int kSmallNet = 10;
constexpr int kReportedNet = 20;

struct Assumption {
  int digit = 0;
  CellIndex cell = noCell;
};

void search(GridState& g, ChainTables& t, EventPump* pump, ForcingNetMemo& memo) {
  g.stepFound = false;
  t.contradictionFound = false;
  t.chainScore = 80;
  ForcingNetBuilder& builder = memo.load(g);
  int best = 80, largest = 0;
  Assumption bestNet, lastNet, lastContradicted;
  for (int n = 2;; ++n) {
    for (int c = 0; c < 81; ++c) {
      const int count = builder.candidateCount(c);
      largest = std::max(largest, count);
      if (count != n) continue;
      const int solution = g.solutionDigit[c] ? g.solutionDigit[c] - '0' : 0;
      for (const char ch : std::string(g.candidateText[c])) {
        const int x = ch - '0';
        if (x == solution) continue;
        const ForcingNetMemo::Outcome outcome = memo.outcome(t, x, c);
        lastNet = {x, c};
        if (outcome.contradicted) lastContradicted = lastNet;
        if (outcome.score < kSmallNet) {
          if (!outcome.builtNow) builder.build(t, x, c);
          builder.exportNodes(t);
          return;
        }
        if (outcome.score < best) {
          best = outcome.score;
          bestNet = lastNet;
        }
      }
    }
    if (pump) pump->processPendingEvents();
    if (n + 1 > largest + 1) break;
  }
  if (lastNet.cell == noCell) return;
  if (best < kReportedNet) {
    builder.build(t, bestNet.digit, bestNet.cell);
  } else {
    // The tables as a search that built every net leaves them: the best-chain tables from the
    // last net that met a contradiction, the rest from the last net.
    if (lastContradicted.cell != noCell) builder.build(t, lastContradicted.digit, lastContradicted.cell);
    builder.build(t, lastNet.digit, lastNet.cell);
  }
  builder.exportNodes(t);
}

}  // namespace

void searchForcingChain(GridState& g, ChainTables& t, EventPump* pump) {
  std::unique_ptr<ForcingNetMemo> memo = ForcingNetMemo::take();
  search(g, t, pump, *memo);
  ForcingNetMemo::giveBack(std::move(memo));
}

}  // namespace nivora
