/*
 * Caches net outcomes per candidate key 10 x cell + digit beside one builder: load drops outcomes
 * whose reads meet what the reload changed, outcome builds only unknown nets, and take and
 * giveBack park one idle memo per thread.
 */
#include "finders/advanced/forcing_net_memo.h"

#include <utility>

namespace nivora {

namespace {
// Empty while a search holds the memo, so a nested search gets a new one.
thread_local std::unique_ptr<ForcingNetMemo> idleMemo;
}  // namespace

ForcingNetBuilder& ForcingNetMemo::load(const GridState& g) {
  builder_.load(g);
  if (builder_.reloaded()) {
    const GridParts& changes = builder_.lastChanges();
    for (Entry& e : entries_)
      if (e.known && e.reads.meets(changes)) e.known = false;
  }
  return builder_;
}

ForcingNetMemo::Outcome ForcingNetMemo::outcome(ChainTables& t, int digit, CellIndex cell) {
  Entry& e = entries_[10 * cell + digit];
  if (e.known) return e.outcome;
  builder_.build(t, digit, cell);
  e.known = true;
  e.outcome = {t.chainScore, builder_.lastContradicted(), false};
  e.reads = builder_.lastReads();
  return {e.outcome.score, e.outcome.contradicted, true};
}

std::unique_ptr<ForcingNetMemo> ForcingNetMemo::take() {
  std::unique_ptr<ForcingNetMemo> memo = std::move(idleMemo);
  return memo ? std::move(memo) : std::make_unique<ForcingNetMemo>();
}

void ForcingNetMemo::giveBack(std::unique_ptr<ForcingNetMemo> memo) { idleMemo = std::move(memo); }

}  // namespace nivora
