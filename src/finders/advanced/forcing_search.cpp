#include <algorithm>
#include <memory>

#include "finders/advanced/forcing_chain.h"
#include "finders/advanced/forcing_net_builder.h"
#include "platform/event_pump.h"

namespace nivora {

namespace {
// Nets of fewer cells end the search at once; only nets below the limit are reported.
constexpr int kSmallNet = 10;
constexpr int kReportedNet = 20;
}  // namespace

void searchForcingChain(GridState& g, ChainTables& t, EventPump* pump) {
  g.stepFound = false;
  t.contradictionFound = false;
  t.chainScore = 80;
  auto builder = std::make_unique<ForcingNetBuilder>();
  builder->load(g);
  int best = 80, bestDigit = 0, bestCell = 0, largest = 0;
  bool built = false;
  for (int n = 2;; ++n) {
    for (int c = 0; c < 81; ++c) {
      const int count = builder->candidateCount(c);
      largest = std::max(largest, count);
      if (count != n) continue;
      const int solution = g.solutionDigit[c] ? g.solutionDigit[c] - '0' : 0;
      for (const char ch : std::string(g.candidateText[c])) {
        const int x = ch - '0';
        if (x == solution) continue;
        builder->build(t, x, c);
        built = true;
        if (t.chainScore < kSmallNet) {
          builder->exportNodes(t);
          return;
        }
        if (t.chainScore < best) {
          best = t.chainScore;
          bestDigit = x;
          bestCell = c;
        }
      }
    }
    if (pump) pump->processPendingEvents();
    if (n + 1 > largest + 1) break;
  }
  if (best < kReportedNet) builder->build(t, bestDigit, bestCell);
  if (built) builder->exportNodes(t);
}

}  // namespace nivora
