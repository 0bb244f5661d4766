// The three fish appliers are one cycle driven by a small table: which finding is asked for, which
// step fields keep the pattern for the explainer, and two colour habits of the X-wing.
#include "guide/techniques/guided_fish.h"

#include <optional>

#include "guide/elimination_step.h"
#include "guide/techniques/fish_pattern.h"
#include "model/main_window_model.h"

namespace nivora {

namespace {

std::uint8_t& patternCell(StepFields& s, std::size_t k) {
  std::uint8_t* const fields[] = {&s.patternCell1, &s.patternCell2, &s.patternCell3, &s.patternCell4};
  return *fields[k];
}

// The X-wing keeps its four corners in patternCell1 .. 4.
void keepXWing(StepFields& s, const FishFinding& f) {
  const std::vector<CellIndex> corners = fishIntersections(f);
  for (std::size_t k = 0; k < 4; ++k) patternCell(s, k) = static_cast<std::uint8_t>(corners[k]);
}

// Swordfish and jellyfish keep their cover lines in patternCell1 .. n and their intersections in
// slots 1 .. n*n of patternCells.
void keepLargeFish(StepFields& s, const FishFinding& f) {
  for (std::size_t k = 0; k < f.coverLines.size(); ++k) patternCell(s, k) = static_cast<std::uint8_t>(f.coverLines[k]);
  const std::vector<CellIndex> cells = fishIntersections(f);
  for (std::size_t k = 0; k < cells.size(); ++k) s.patternCells[k + 1] = cells[k];
}

struct FishTechnique {
  const char* key;
  const char* name;
  std::optional<FishFinding> (*find)(const GridState&);
  void (*keep)(StepFields&, const FishFinding&);
  // Swordfish and jellyfish show the candidates they delete red from the start.
  bool paintsDeletionSetFirst;
  // Where a candidate is deleted the X-wing whitens the cell's background box, the others the
  // pencil mark of the digit.
  bool whitensBackgroundBox;
};

constexpr FishTechnique xWing{"findxwing", "X-WING", xWingFinding, keepXWing, false, true};
constexpr FishTechnique swordfish{"findswordfish", "SWORDFISH", swordfishFinding, keepLargeFish, true, false};
constexpr FishTechnique jellyfish{"findjellyfish", "JELLYFISH", jellyfishFinding, keepLargeFish, true, false};

void runFish(GuidedSolving& guide, const FishTechnique& t) {
  StepFields& s = guide.step();
  GridState& g = guide.grid();
  MainWindowModel& main = guide.main();
  s.techniqueKey = t.key;
  g.stepFound = false;
  s.houseKind = "";
  const std::optional<FishFinding> found = t.find(g);
  if (!found) return;
  const FishFinding& f = *found;
  s.houseKind = fishKindText(f);
  s.stepDigit = static_cast<std::uint8_t>(f.digit);
  t.keep(s, f);

  const int d = f.digit;
  if (t.paintsDeletionSetFirst)
    for (const Candidate& e : f.eliminations) paintCandidate(main, e.cell, d, colourRed);
  g.stepFound = true;
  const std::vector<CellIndex> pattern = fishIntersections(f);
  for (const CellIndex c : pattern)
    if (g.candidateMask[c] & digitBit[d]) paintCandidate(main, c, d, colourGreen);
  const LightAnswer answer = guide.showStep(fishHeader(guide, t.name, f), std::to_string(d));
  paintCandidates(main, pattern, d, colourNormal);
  if (answer == LightAnswer::stop) return;
  deleteDigit(guide, d, f.eliminations, [&](const Candidate& e) {
    if (t.whitensBackgroundBox)
      paintBackground(main, e.cell, colourNormal);
    else
      paintCandidate(main, e.cell, d, colourNormal);
  });
}

}  // namespace

void guidedXWing(GuidedSolving& guide) { runFish(guide, xWing); }
void guidedSwordfish(GuidedSolving& guide) { runFish(guide, swordfish); }
void guidedJellyfish(GuidedSolving& guide) { runFish(guide, jellyfish); }

}  // namespace nivora
