// The three fish appliers are one cycle driven by a small table: how the finder is asked, which
// step fields keep the pattern for the explainer, and two colour habits of the X-wing.
#include "guide/techniques/guided_fish.h"

#include "finders/basic/fish.h"
#include "finders/basic/xwing.h"
#include "guide/guided_solving.h"
#include "guide/techniques/fish_pattern.h"
#include "guide/techniques/guided_deletions.h"
#include "model/main_window_model.h"

namespace nivora {

namespace {

// What a fish finder reported: kind "row", "column", or "" for none (the pattern then holds what
// the search left).
struct FishReport {
  std::string kind;
  FishPattern pattern;
};

FishReport reportOf(std::string kind, int digit, std::vector<int> bases, std::vector<int> covers) {
  const bool rows = kind == "row";
  return {std::move(kind), {rows, digit, std::move(bases), std::move(covers)}};
}

FishReport searchXWingReport(const GridState& g) {
  XWingResult r;
  searchXWing(g, r);
  std::vector<int> covers;
  for (const char position : r.coverText) covers.push_back(position - '0');
  return reportOf(r.kind, r.digit, {r.baseLine1, r.baseLine2}, covers);
}

FishReport searchSwordfishReport(const GridState& g) {
  SwordfishResult r;
  searchSwordfish(g, r);
  return reportOf(r.kind, r.digit, {r.baseLine1, r.baseLine2, r.baseLine3}, {r.coverLine1, r.coverLine2, r.coverLine3});
}

FishReport searchJellyfishReport(const GridState& g) {
  JellyfishResult r;
  searchJellyfish(g, r);
  return reportOf(r.kind, r.digit, {r.baseLine1, r.baseLine2, r.baseLine3, r.baseLine4},
                  {r.coverLine1, r.coverLine2, r.coverLine3, r.coverLine4});
}

std::uint8_t& patternCell(StepFields& s, std::size_t k) {
  std::uint8_t* const fields[] = {&s.patternCell1, &s.patternCell2, &s.patternCell3, &s.patternCell4};
  return *fields[k];
}

// The X-wing keeps its four corners in patternCell1 .. 4 and its cover positions as text.
void keepXWing(StepFields& s, const FishReport& r) {
  for (std::size_t k = 0; k < r.pattern.covers.size() && k < 2; ++k)
    s.scanText.push_back(static_cast<char>('0' + r.pattern.covers[k]));
  if (!isFishKind(r.kind)) return;
  const std::vector<CellIndex> corners = r.pattern.intersections();
  for (std::size_t k = 0; k < 4; ++k) patternCell(s, k) = static_cast<std::uint8_t>(corners[k]);
}

// Swordfish and jellyfish keep their cover lines in patternCell1 .. n, found or not, and their
// intersections in slots 1 .. n*n of patternCells.
void keepLargeFish(StepFields& s, const FishReport& r) {
  for (std::size_t k = 0; k < r.pattern.covers.size(); ++k)
    patternCell(s, k) = static_cast<std::uint8_t>(r.pattern.covers[k]);
  if (!isFishKind(r.kind)) return;
  const std::vector<CellIndex> cells = r.pattern.intersections();
  for (std::size_t k = 0; k < cells.size(); ++k) s.patternCells[k + 1] = cells[k];
}

struct FishTechnique {
  const char* key;
  const char* name;
  FishReport (*search)(const GridState&);
  void (*keep)(StepFields&, const FishReport&);
  // Swordfish and jellyfish show the candidates they delete red from the start.
  bool paintsDeletionSetFirst;
  // Where a candidate is deleted the X-wing whitens the cell's background box, the others the
  // pencil mark of the digit.
  bool whitensBackgroundBox;
};

constexpr FishTechnique xWing{"findxwing", "X-WING", searchXWingReport, keepXWing, false, true};
constexpr FishTechnique swordfish{"findswordfish", "SWORDFISH", searchSwordfishReport, keepLargeFish, true, false};
constexpr FishTechnique jellyfish{"findjellyfish", "JELLYFISH", searchJellyfishReport, keepLargeFish, true, false};

void runFish(GuidedSolving& guide, const FishTechnique& t) {
  StepFields& s = guide.step();
  GridState& g = guide.grid();
  MainWindowModel& main = guide.main();
  s.techniqueKey = t.key;
  g.stepFound = false;
  s.houseKind = "";
  s.scanText.clear();
  const FishReport r = t.search(g);
  s.houseKind = r.kind;
  s.stepDigit = static_cast<std::uint8_t>(r.pattern.digit);
  t.keep(s, r);
  if (!isFishKind(r.kind)) return;

  const FishPattern& p = r.pattern;
  const int d = p.digit;
  auto paintMark = [&](CellIndex c, ColourValue colour) {
    main.setBoxBackColour(BoxKind::candidate, 10 * c + d, colour);
  };
  if (t.paintsDeletionSetFirst)
    for (const CellIndex c : p.deletionSet(g)) paintMark(c, colourRed);
  g.stepFound = true;
  const std::vector<CellIndex> pattern = p.intersections();
  for (const CellIndex c : pattern)
    if (g.candidateMask[c] & digitBit[d]) paintMark(c, colourGreen);
  const LightAnswer answer = guide.showStep(fishHeader(guide, t.name, p), std::to_string(d));
  for (const CellIndex c : pattern) paintMark(c, colourNormal);
  if (answer == LightAnswer::stop) return;
  deleteDigitFromCells(guide, d, p.deletionSet(g), [&](CellIndex c) {
    if (t.whitensBackgroundBox)
      main.setBoxBackColour(BoxKind::Text2, c, colourNormal);
    else
      paintMark(c, colourNormal);
  });
}

}  // namespace

void guidedXWing(GuidedSolving& guide) { runFish(guide, xWing); }
void guidedSwordfish(GuidedSolving& guide) { runFish(guide, swordfish); }
void guidedJellyfish(GuidedSolving& guide) { runFish(guide, jellyfish); }

}  // namespace nivora
