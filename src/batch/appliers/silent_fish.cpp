/*
 * Applies a fish finding for the three fish appliers. Only eliminations the grid still holds
 * count; the first of them triggers writeHeader. stepFound is set there, so it both guards that
 * single header and decides whether the candidates and position tables are refreshed.
 */
#include "batch/appliers/silent_fish.h"

#include "grid/refresh_chain.h"

namespace nivora {

namespace {

// The 1-based numbers of 0-based lines, one character each.
std::string lineNumbers(const std::vector<int>& lines) {
  std::string out;
  // No separator is added, so lines {0, 4} become "15".
  for (int line : lines) out += std::to_string(line + 1);
  return out;
}

void writeHeader(SilentStep& s, const FishTexts& texts, const FishFinding& f) {
  s.g.stepFound = true;
  const bool rows = f.baseKind == HouseKind::row;
  const std::string digit = std::to_string(f.digit);
  const std::string bases = lineNumbers(f.baseLines), covers = lineNumbers(f.coverLines);
  // Base rows pair with cover columns and the reverse: rows {1, 6} and columns {2, 7} of digit 4
  // give "X-WING, number 4 in rows 27 columns 38".
  s.writeStepLine(s.text(texts.englishHead + digit + " in" + (rows ? " rows " : " columns ") + bases +
                             (rows ? " columns " : " rows ") + covers,
                         texts.italianHead + digit + " nelle" + (rows ? " righe " : " colonne ") + bases +
                             (rows ? " colonne " : " righe ") + covers));
  s.writeDetailLine(s.text(" * deleted ", texts.italianDetail) + digit + " from ");
  s.applyLevelRule(texts.level);
}

}  // namespace

void applySilentFish(SilentStep& s, const FishTexts& texts, const FishFinding& f) {
  GridState& g = s.g;
  g.stepFound = false;
  for (const Candidate& e : f.eliminations) {
    const int bit = digitBit[e.digit];
    if (!(g.candidateMask[e.cell] & bit)) continue;
    if (!g.stepFound) writeHeader(s, texts, f);
    g.candidateMask[e.cell] &= ~bit;
    s.appendEntry("  " + cellLabel(e.cell) + " , ");
  }
  if (g.stepFound) {
    pruneCandidates(g);
    buildPositionTables(g);
  }
}

}  // namespace nivora
