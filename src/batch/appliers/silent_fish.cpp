#include "batch/appliers/silent_fish.h"

#include "grid/refresh_chain.h"

namespace nivora {

namespace {

void writeHeader(SilentStep& s, const FishFinding& f) {
  s.g.stepFound = true;
  const bool rows = f.kind == "row";
  const std::string digit = std::to_string(f.digit);
  s.writeStepLine(s.text(f.englishHead + digit + " in" + (rows ? " rows " : " columns ") + f.baseNumbers +
                             (rows ? " columns " : " rows ") + f.coverNumbers,
                         f.italianHead + digit + " nelle" + (rows ? " righe " : " colonne ") + f.baseNumbers +
                             (rows ? " colonne " : " righe ") + f.coverNumbers));
  s.writeDetailLine(s.text(" * deleted ", f.italianDetail) + digit + " from ");
  s.applyLevelRule(f.level);
}

}  // namespace

void applySilentFish(SilentStep& s, const FishFinding& f) {
  GridState& g = s.g;
  g.stepFound = false;
  if (f.kind != "row" && f.kind != "column") return;
  for (const Elimination& e : f.removals) {
    const int bit = digitBit[e.digit];
    if (!(g.candidateMask[e.cell] & bit)) continue;
    if (!g.stepFound) writeHeader(s, f);
    g.candidateMask[e.cell] &= ~bit;
    s.appendEntry("  " + cellLabel(e.cell) + " , ");
  }
  if (g.stepFound) {
    pruneCandidates(g);
    buildPositionTables(g);
  }
}

std::string lineNumbers(std::initializer_list<int> lines) {
  std::string out;
  for (int line : lines) out += std::to_string(line + 1);
  return out;
}

}  // namespace nivora
