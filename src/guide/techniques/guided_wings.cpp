// The XY-wing and the XYZ-wing are one applier and one explanation driven by a table: the finding,
// how many step-field slots keep the cells losing Z, where Z is kept, and the texts and colours of the
// explanation.
#include "guide/techniques/guided_wings.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "finders/basic/wing_finding.h"
#include "grid/language.h"
#include "guide/elimination_step.h"
#include "model/main_window_model.h"

namespace nivora {

namespace {

// The shape as the step fields keep it.
const char* shapeText(WingShape shape) {
  // The two-letter codes stored in houseKind for the wing's shape.
  switch (shape) {
    case WingShape::blockRow:
      return "br";
    case WingShape::blockColumn:
      return "bc";
    case WingShape::rowColumn:
      return "rc";
  }
  // Reached only for a value outside the three listed shapes.
  return "";
}

struct WingTechnique {
  // The technique key stored in the step fields.
  const char* key;
  const char* name;
  // The level shown in the explanation title.
  int level;
  std::size_t eliminationCount;  // the step-field slots that keep the cells losing Z
  std::optional<WingFinding> (*find)(const GridState&);
  // The XY-wing keeps X and Y in subsetDigits and Z in stepDigit; the XYZ-wing keeps all three in
  // subsetDigits and leaves stepDigit alone.
  bool zInStepDigit;
  // Four definition lines, added in order before the pattern line.
  std::array<const char*, 4> englishDefinition;
  std::array<const char*, 4> italianDefinition;
  // The XY-wing's explanation turns the pivot cyan and names the colours in its deductions; the
  // XYZ-wing's adds the pivot itself as the third place of Z.
  bool pivotCyan;
  bool thirdPossibility;
};

// Level 8, eight elimination slots, Z kept in stepDigit, cyan pivot, no third place for Z.
constexpr WingTechnique xyWing{
    "findxywing",
    "XY-WING",
    8,
    8,
    xyWingFinding,
    true,
    {"XY-Wings are formed by sets of 3 bivalue (two candidates) cells.",
     "To find an XY-Wing, look for a cell with two possibilities; this is the XY cell, and its two possibilities are X "
     "and Y.",
     "Now look in the other cells in the XY cell row, column and block; for two other 2-possibility cells, one with "
     "possibilities XZ and the other with possibilities YZ, where Z is not X or Y. ",
     "If you find an XY-Wing, then all the cells that share a house with both XZ and YZ cannot contain Z."},
    {"XY-Wings sono formati da 3 celle bivalori (con 2 candidati) .",
     "Per trovare un XY-Wing, cercate una cella con 2 candidati; questa è la cella XY, e le sue 2 possibilità sono X e "
     "Y.",
     "Ora cercate nelle altre celle della riga, colonna e settore della cella XY altre celle con 2 candidati, una con "
     "XZ e l'altra con YZ, dove Z è differente da X e Y. ",
     "Se trovate un XY-Wing, allora tutte le celle che condividono un gruppo con entrambe le celle XZ e YZ non "
     "possono contenere Z."},
    true,
    false};

// Level 9, three elimination slots, all three digits in subsetDigits, no cyan pivot, and the pivot
// named as Z's third place.
constexpr WingTechnique xyzWing{
    "findxyzwing",
    "XYZ-WING",
    9,
    3,
    xyzWingFinding,
    false,
    {"XYZ-Wing is an extension of XY-Wing.",
     "To find an XYZ-Wing, look for a cell with 3 candidates; this is the XYZ cell.",
     "Now look in the other cells in the XYZ cell row, column and block; for two other 2-possibility cells, one with "
     "possibilities XZ and the other with possibilities YZ. ",
     "If you find an XYZ-Wing, then cells that share a house with all three of the cells cannot contain Z."},
    {"XYZ-Wings è una estensione della XY-Wing.",
     "Per trovare un XYZ-Wing, cercate una cella con 3 candidati; questa è la cella XYZ.",
     "Ora cercate nelle altre celle della riga, colonna e settore della cella XYZ altre celle con 2 candidati, una con "
     "XZ e l'altra con YZ. ",
     "Se trovate un XYZ-Wing, allora le celle che condividono un gruppo con tutte e tre le celle XYZ,XZ e YZ non "
     "possono contenere Z."},
    false,
    true};

// The pattern as the step fields keep it between the applier and its explainer.
struct WingFields {
  // X, Y and Z as digit characters, with Z last.
  std::string digits;
  int z;
  CellIndex pivot, wing1, wing2;
  std::vector<CellIndex> eliminations;  // noCell skipped
};

WingFields wingFields(const StepFields& s, const WingTechnique& t) {
  // For the XY-wing, subsetDigits "37" and stepDigit 5 give "375"; the XYZ-wing's subsetDigits
  // already hold all three.
  WingFields f{s.subsetDigits + (t.zInStepDigit ? std::to_string(s.stepDigit) : ""),
               0,
               s.workCell,
               s.patternCell1,
               s.patternCell2,
               {}};
  // Z is the third character; any other length gives 0, which explainWing treats as no wing
  // stored.
  f.z = f.digits.size() == 3 ? f.digits[2] - '0' : 0;
  // Reads slots 1 through eliminationCount and drops any value outside 0 to 80.
  for (std::size_t k = 1; k <= t.eliminationCount; ++k)
    if (s.patternCells[k] >= 0 && s.patternCells[k] < 81)
      f.eliminations.push_back(static_cast<CellIndex>(s.patternCells[k]));
  return f;
}

void paintEliminations(GuidedSolving& guide, const WingFields& f, ColourValue colour) {
  // Paints Z in each stored elimination cell.
  paintCandidates(guide.main(), f.eliminations, f.z, colour);
}

std::string cellsText(const WingFields& f) {
  return " in " + cellLabel(f.pivot) + ", " + cellLabel(f.wing1) + ", " + cellLabel(f.wing2);
}

void runWing(GuidedSolving& guide, const WingTechnique& t) {
  StepFields& s = guide.step();
  GridState& g = guide.grid();
  MainWindowModel& main = guide.main();
  s.techniqueKey = t.key;
  // The house kind and the step flag are reset before the search, so a failed search leaves no
  // earlier wing's shape or flag behind.
  s.houseKind = "";
  g.stepFound = false;
  const std::optional<WingFinding> found = t.find(g);
  if (!found) return;
  const WingFinding& r = *found;
  s.houseKind = shapeText(r.shape);
  s.workCell = static_cast<std::uint8_t>(r.pivot);
  s.patternCell1 = static_cast<std::uint8_t>(r.wing1);
  s.patternCell2 = static_cast<std::uint8_t>(r.wing2);
  // The candidate masks as announced; explainWing uses the wing1 mask to pair the pivot digits
  // with the wings.
  s.patternMasks = {g.candidateMask[r.pivot], g.candidateMask[r.wing1], g.candidateMask[r.wing2], 0};
  if (t.zInStepDigit) s.stepDigit = static_cast<std::uint8_t>(r.z());

  g.stepFound = true;
  s.subsetDigits.clear();
  // Stores two digits for the XY-wing, whose Z goes to stepDigit, and three for the XYZ-wing.
  for (std::size_t k = 0; k < (t.zInStepDigit ? 2U : 3U); ++k) s.subsetDigits += std::to_string(r.digits[k]);
  for (std::size_t k = 0; k < t.eliminationCount; ++k)
    s.patternCells[k + 1] = k < r.eliminations.size() ? r.eliminations[k].cell : noCell;
  // Read back through the step fields, so the applier paints what the explainer will later read.
  const WingFields f = wingFields(s, t);
  paintEliminations(guide, f, colourRed);
  for (const CellIndex c : {f.wing1, f.wing2, f.pivot}) paintBackground(main, c, colourYellow);
  const LightAnswer answer =
      guide.showStep(t.name + guide.text(", number ", ", numero ") + f.digits + cellsText(f), "");
  // Colours are reset whatever the answer, before stop is checked.
  paintEliminations(guide, f, colourNormal);
  for (const CellIndex c : {f.wing2, f.wing1, f.pivot}) paintBackground(main, c, colourNormal);
  if (answer == LightAnswer::stop) return;
  // Deletes Z from every elimination the finder reported.
  deleteDigit(guide, f.z, r.eliminations);
}

void explainWing(GuidedSolving& guide, const WingTechnique& t) {
  MainWindowModel& main = guide.main();
  const WingFields f = wingFields(guide.step(), t);
  // With no stored wing, nothing is explained or painted.
  if (f.z == 0) return;
  const bool it = guide.grid().language == italian;
  // Clears the backgrounds of the elimination cells before the text is built.
  for (const CellIndex c : f.eliminations) paintBackground(main, c, colourNormal);
  ExplanationText text;
  text.add(techniqueTitle(guide, t.name, t.level));
  // The definition lines follow the grid language.
  for (const char* line : it ? t.italianDefinition : t.englishDefinition) text.add(line);
  text.separator(51).add(t.name + (", " + f.digits) + cellsText(f));
  if (t.pivotCyan) paintBackground(main, f.pivot, colourBlue);

  // Each pivot digit goes with the wing that held it when the step was announced.
  const char x = f.digits[0];
  // For example, pivot 37 with wing1 35 and wing2 75: X=3 is in wing1, so "pivot = 3" is paired
  // with wing1, where Z=5 is then forced.
  const bool xInWing1 = (guide.step().patternMasks[1] & digitBit[x - '0']) != 0;
  const std::string z = std::to_string(f.z);
  const std::string pivotTag = t.pivotCyan ? guide.text("(XY-blue) ", "(XY-azzurra) ") : "";
  const std::string wingTag = t.pivotCyan ? guide.text("(yellow) ", "(gialla) ") : "";
  auto deduction = [&](char digit, CellIndex wing) {
    return guide.text("if ", "se ") + pivotTag + cellLabel(f.pivot) + " = " + digit +
           guide.text(" then Z=", " allora Z=") + z + " in " + wingTag + cellLabel(wing);
  };
  // X's deduction comes first, then the other pivot digit with the other wing.
  text.add(deduction(x, xInWing1 ? f.wing1 : f.wing2)).add(deduction(f.digits[1], xInWing1 ? f.wing2 : f.wing1));
  if (t.thirdPossibility)
    text.add(guide.text("the third possibility is that Z=" + z + " is in ",
                        "la terza possibilità è che Z=" + z + " sia in ") +
             cellLabel(f.pivot));
  // The first stage shows the definition, the pattern and the deductions.
  explainStage(guide, text.str());

  // The second stage adds the red eliminations and the deletion line to the same text.
  paintEliminations(guide, f, colourRed);
  text.add(guide.text("we can delete " + z + " from all red cells",
                      "posso quindi eliminare il candidato " + z + " da tutte le celle rosse"));
  explainStage(guide, text.str());
  guide.hideExplanation();
}

}  // namespace

// Each entry point binds one of the two technique tables.
void guidedXYWing(GuidedSolving& guide) { runWing(guide, xyWing); }
void guidedXYZWing(GuidedSolving& guide) { runWing(guide, xyzWing); }
void explainXYWing(GuidedSolving& guide) { explainWing(guide, xyWing); }
void explainXYZWing(GuidedSolving& guide) { explainWing(guide, xyzWing); }

}  // namespace nivora
