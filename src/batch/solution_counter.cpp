#include "batch/solution_counter.h"

#include <algorithm>
#include <stdexcept>

#include "platform/message_box.h"

namespace nivora {

namespace {

// Keeps the solutions a search meets, up to a limit, where the counter reads them.
class Collected final : public BitboardSearch::SolutionSink {
 public:
  Collected(std::size_t limit, std::vector<BitboardSearch::Solution>& into) : limit_(limit), into_(into) {
    into_.resize(limit);
  }
  bool take(const BitboardSearch::Solution& solution) override {
    into_[count++] = solution;
    return count < limit_;
  }
  std::size_t count = 0;

 private:
  std::size_t limit_;
  std::vector<BitboardSearch::Solution>& into_;
};

int givenValue(const std::string& text) {
  if (text.empty()) return 0;
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') return text[0] - '0';
  throw std::invalid_argument("a given must be \"\" or one digit 1..9");
}

void show(const BatchContext& ctx, const std::string& text) {
  if (ctx.messageBox) ctx.messageBox->show(text);
}

}  // namespace

int SolutionCounter::conta(GridState& g, BatchContext& ctx) {
  const bool countAll = ctx.CallingRoutine == "conta";
  std::array<std::uint8_t, 81> givens{};
  for (int c = 0; c < 81; ++c) givens[c] = static_cast<std::uint8_t>(givenValue(g.puzzleCells[c]));

  // The fastest search settles the count; the stored texts must be the first ones in text order,
  // which it meets in another order: sorting restores that order when it met them all, and the
  // search in cell order, which meets them in text order, runs again when the count stopped early.
  const std::size_t limit = countAll ? solutionLimit + 1 : 2;
  Collected found(limit, solutions_);
  search_.search(givens, BitboardSearch::Branching::fewestCandidates, found);
  if (found.count == limit) {
    Collected first(limit, solutions_);
    search_.search(givens, BitboardSearch::Branching::firstEmptyCell, first);
  } else {
    std::sort(solutions_.begin(), solutions_.begin() + static_cast<std::ptrdiff_t>(found.count));
  }
  solutionCount = static_cast<std::int32_t>(found.count);
  for (std::size_t n = 1; n <= std::min<std::size_t>(found.count, solutionLimit); ++n)
    solutionText[n].assign(solutions_[n - 1].begin(), solutions_[n - 1].end());
  if (found.count > solutionLimit) {
    show(ctx, "More than 500 solutions");
    ctx.CallingRoutine.clear();
  }

  if (solutionCount == 1) {
    for (int i = 0; i < 81; ++i) g.solutionDigit[i] = solutionText[1][i];
    return solutionCount;
  }
  if (solutionCount == 0) show(ctx, "Invalid Puzzle");
  if (ctx.CallingRoutine == "conta") show(ctx, std::to_string(solutionCount) + " Solutions");
  return solutionCount;
}

}  // namespace nivora
