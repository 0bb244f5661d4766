// XY-wing and XYZ-wing cases, for each shape the finders report, in both languages.
#include "guide/deleting_step_case.h"
#include "guide/techniques/guided_wings.h"

namespace guidetest {

namespace {

using nivora::colourBlue;
using nivora::colourRed;
using nivora::colourYellow;

// Each technique's heading text in each language, closed by a rule of 51 "=" signs; a case's head
// is put in front of its own stage-one lines when the steps are built.
const std::string xyHeadEnglish = lines(
    {"TECHNIQUE XY-WING  LEVEL 8", "XY-Wings are formed by sets of 3 bivalue (two candidates) cells.",
     "To find an XY-Wing, look for a cell with two possibilities; this is the XY cell, and its two possibilities are X "
     "and Y.",
     "Now look in the other cells in the XY cell row, column and block; for two other 2-possibility cells, one with "
     "possibilities XZ and the other with possibilities YZ, where Z is not X or Y. ",
     "If you find an XY-Wing, then all the cells that share a house with both XZ and YZ cannot contain Z.",
     std::string(51, '=')});
const std::string xyHeadItalian = lines(
    {"TECNICA XY-WING  LIVELLO 8", "XY-Wings sono formati da 3 celle bivalori (con 2 candidati) .",
     "Per trovare un XY-Wing, cercate una cella con 2 candidati; questa è la cella XY, e le sue 2 possibilità sono X e "
     "Y.",
     "Ora cercate nelle altre celle della riga, colonna e settore della cella XY altre celle con 2 candidati, una con "
     "XZ "
     "e l'altra con YZ, dove Z è differente da X e Y. ",
     "Se trovate un XY-Wing, allora tutte le celle che condividono un gruppo con entrambe le celle XZ e YZ non possono "
     "contenere Z.",
     std::string(51, '=')});
const std::string xyzHeadEnglish = lines(
    {"TECHNIQUE XYZ-WING  LEVEL 9", "XYZ-Wing is an extension of XY-Wing.",
     "To find an XYZ-Wing, look for a cell with 3 candidates; this is the XYZ cell.",
     "Now look in the other cells in the XYZ cell row, column and block; for two other 2-possibility cells, one with "
     "possibilities XZ and the other with possibilities YZ. ",
     "If you find an XYZ-Wing, then cells that share a house with all three of the cells cannot contain Z.",
     std::string(51, '=')});
const std::string xyzHeadItalian = lines(
    {"TECNICA XYZ-WING  LIVELLO 9", "XYZ-Wings è una estensione della XY-Wing.",
     "Per trovare un XYZ-Wing, cercate una cella con 3 candidati; questa è la cella XYZ.",
     "Ora cercate nelle altre celle della riga, colonna e settore della cella XYZ altre celle con 2 candidati, una con "
     "XZ e l'altra con YZ. ",
     "Se trovate un XYZ-Wing, allora le celle che condividono un gruppo con tutte e tre le celle XYZ,XZ e YZ non "
     "possono contenere Z.",
     std::string(51, '=')});

// One XY- or XYZ-wing scenario in one language: the grid it starts from, the procedure and finder
// key that run it, and every text and cell list the step must show. wingStepCases turns each one
// into a DeletingStepCase.
struct WingCase {
  const char* name;
  nivora::GuidedProcedure applier;
  const char* key;
  std::function<void(CandidateGrid&)> put;
  bool italian;
  // The wings' shared digit Z, painted red on each deleted cell; it is 3 in every case below.
  int z;
  std::string header;
  // Space-separated cell names; the pivot and both wings get a yellow background when the step is
  // announced.
  std::string pivot, wings;  // wing 1 then wing 2
  std::string deletions;     // in the order of the hint, each once
  int stepDigitAfter;        // the XYZ-wing leaves what an earlier step left (9 here)
  bool pivotCyan;            // in the XY-wing's explanation
  std::string head;
  std::string stage1;  // the case line and the deductions
  std::string stage2;  // the conclusion
};

// Every case removes 3, so the XYZ-wing cases reuse the XY-wing conclusion lines.
const std::string xyEnd = "we can delete 3 from all red cells";
const std::string xyEndItalian = "posso quindi eliminare il candidato 3 da tutte le celle rosse";

const std::vector<WingCase>& wingCases() {
  // Pivot r1c1 holds {1,2}, wing r2c2 {1,3} shares its block and wing r1c5 {2,3} shares its row,
  // so Z is 3. The cells that see both wings are r1c2 and r1c3 (row 1 and block 1) and r2c4 to
  // r2c6 (row 2 and the block of r1c5).
  auto xyRow = [](CandidateGrid& g) { g.set("r1c1", {1, 2}).set("r2c2", {1, 3}).set("r1c5", {2, 3}); };
  // Same as xyRow, but wing 2 is r5c1 in the pivot's column, so the deletions become r2c1 and r3c1
  // (column 1 and block 1) and r4c2 to r6c2 (column 2 and the block of r5c1).
  auto xyColumn = [](CandidateGrid& g) { g.set("r1c1", {1, 2}).set("r2c2", {1, 3}).set("r5c1", {2, 3}); };
  // Found in the finder's second pass: wing 1 holds Y and Z.
  auto xySecondPass = [](CandidateGrid& g) { g.set("r1c1", {1, 2}).set("r2c2", {2, 3}).set("r1c5", {1, 3}); };
  // Wings r1c5 and r5c1 share no house with each other; apart from the pivot, r5c5 is the only
  // cell that sees both of them.
  auto xyRowColumn = [](CandidateGrid& g) { g.set("r1c1", {1, 2}).set("r1c5", {1, 3}).set("r5c1", {2, 3}); };
  // Here the pivot r1c1 also holds Z=3, so a deleted cell must see all three cells. Only r1c2 and
  // r1c3 share row 1 with r1c1 and r1c5 and block 1 with r2c2.
  auto xyzRow = [](CandidateGrid& g) { g.set("r1c1", {1, 2, 3}).set("r2c2", {1, 3}).set("r1c5", {2, 3}); };
  // In the column variant, r2c1 and r3c1 share column 1 with r1c1 and r5c1 and share block 1 with
  // r2c2.
  auto xyzColumn = [](CandidateGrid& g) { g.set("r1c1", {1, 2, 3}).set("r2c2", {1, 3}).set("r5c1", {2, 3}); };
  const auto xy = nivora::guidedXYWing;
  const auto xyz = nivora::guidedXYZWing;
  // The table is built once, on the first call, and returned by reference; the put lambdas capture
  // nothing, so nothing in it can dangle. The English and Italian rows of a scenario share the
  // grid and the cell lists and differ only in their texts.
  static const std::vector<WingCase> cases = {
      {"XY-wing, wing 2 on the pivot's row", xy, "findxywing", xyRow, false, 3,
       "XY-WING, number 123 in r1c1, r2c2, r1c5", "r1c1", "r2c2 r1c5", "r1c2 r1c3 r2c4 r2c5 r2c6", 3, true,
       xyHeadEnglish,
       lines({"XY-WING, 123 in r1c1, r2c2, r1c5", "if (XY-blue) r1c1 = 1 then Z=3 in (yellow) r2c2",
              "if (XY-blue) r1c1 = 2 then Z=3 in (yellow) r1c5"}),
       xyEnd},
      {"XY-wing, wing 2 on the pivot's row", xy, "findxywing", xyRow, true, 3,
       "XY-WING, numero 123 in r1c1, r2c2, r1c5", "r1c1", "r2c2 r1c5", "r1c2 r1c3 r2c4 r2c5 r2c6", 3, true,
       xyHeadItalian,
       lines({"XY-WING, 123 in r1c1, r2c2, r1c5", "se (XY-azzurra) r1c1 = 1 allora Z=3 in (gialla) r2c2",
              "se (XY-azzurra) r1c1 = 2 allora Z=3 in (gialla) r1c5"}),
       xyEndItalian},
      {"XY-wing, wing 2 on the pivot's column", xy, "findxywing", xyColumn, false, 3,
       "XY-WING, number 123 in r1c1, r2c2, r5c1", "r1c1", "r2c2 r5c1", "r2c1 r3c1 r4c2 r5c2 r6c2", 3, true,
       xyHeadEnglish,
       lines({"XY-WING, 123 in r1c1, r2c2, r5c1", "if (XY-blue) r1c1 = 1 then Z=3 in (yellow) r2c2",
              "if (XY-blue) r1c1 = 2 then Z=3 in (yellow) r5c1"}),
       xyEnd},
      {"XY-wing, wing 2 on the pivot's column", xy, "findxywing", xyColumn, true, 3,
       "XY-WING, numero 123 in r1c1, r2c2, r5c1", "r1c1", "r2c2 r5c1", "r2c1 r3c1 r4c2 r5c2 r6c2", 3, true,
       xyHeadItalian,
       lines({"XY-WING, 123 in r1c1, r2c2, r5c1", "se (XY-azzurra) r1c1 = 1 allora Z=3 in (gialla) r2c2",
              "se (XY-azzurra) r1c1 = 2 allora Z=3 in (gialla) r5c1"}),
       xyEndItalian},
      {"XY-wing whose wing 1 holds Y", xy, "findxywing", xySecondPass, false, 3,
       "XY-WING, number 123 in r1c1, r2c2, r1c5", "r1c1", "r2c2 r1c5", "r1c2 r1c3 r2c4 r2c5 r2c6", 3, true,
       xyHeadEnglish,
       lines({"XY-WING, 123 in r1c1, r2c2, r1c5", "if (XY-blue) r1c1 = 1 then Z=3 in (yellow) r1c5",
              "if (XY-blue) r1c1 = 2 then Z=3 in (yellow) r2c2"}),
       xyEnd},
      // Wings on the pivot's row and column: only their other crossing sees both.
      {"XY-wing on the pivot's row and column", xy, "findxywing", xyRowColumn, false, 3,
       "XY-WING, number 123 in r1c1, r1c5, r5c1", "r1c1", "r1c5 r5c1", "r5c5", 3, true, xyHeadEnglish,
       lines({"XY-WING, 123 in r1c1, r1c5, r5c1", "if (XY-blue) r1c1 = 1 then Z=3 in (yellow) r1c5",
              "if (XY-blue) r1c1 = 2 then Z=3 in (yellow) r5c1"}),
       xyEnd},
      // Z is the pivot's smallest candidate here, written last: the digits are not ascending.
      {"XYZ-wing, wing 2 on the pivot's row", xyz, "findxyzwing", xyzRow, false, 3,
       "XYZ-WING, number 213 in r1c1, r2c2, r1c5", "r1c1", "r2c2 r1c5", "r1c2 r1c3", 9, false, xyzHeadEnglish,
       lines({"XYZ-WING, 213 in r1c1, r2c2, r1c5", "if r1c1 = 2 then Z=3 in r1c5", "if r1c1 = 1 then Z=3 in r2c2",
              "the third possibility is that Z=3 is in r1c1"}),
       xyEnd},
      {"XYZ-wing, wing 2 on the pivot's row", xyz, "findxyzwing", xyzRow, true, 3,
       "XYZ-WING, numero 213 in r1c1, r2c2, r1c5", "r1c1", "r2c2 r1c5", "r1c2 r1c3", 9, false, xyzHeadItalian,
       lines({"XYZ-WING, 213 in r1c1, r2c2, r1c5", "se r1c1 = 2 allora Z=3 in r1c5", "se r1c1 = 1 allora Z=3 in r2c2",
              "la terza possibilità è che Z=3 sia in r1c1"}),
       xyEndItalian},
      {"XYZ-wing, wing 2 on the pivot's column", xyz, "findxyzwing", xyzColumn, false, 3,
       "XYZ-WING, number 213 in r1c1, r2c2, r5c1", "r1c1", "r2c2 r5c1", "r2c1 r3c1", 9, false, xyzHeadEnglish,
       lines({"XYZ-WING, 213 in r1c1, r2c2, r5c1", "if r1c1 = 2 then Z=3 in r5c1", "if r1c1 = 1 then Z=3 in r2c2",
              "the third possibility is that Z=3 is in r1c1"}),
       xyEnd},
      {"XYZ-wing, wing 2 on the pivot's column", xyz, "findxyzwing", xyzColumn, true, 3,
       "XYZ-WING, numero 213 in r1c1, r2c2, r5c1", "r1c1", "r2c2 r5c1", "r2c1 r3c1", 9, false, xyzHeadItalian,
       lines({"XYZ-WING, 213 in r1c1, r2c2, r5c1", "se r1c1 = 2 allora Z=3 in r5c1", "se r1c1 = 1 allora Z=3 in r2c2",
              "la terza possibilità è che Z=3 sia in r1c1"}),
       xyEndItalian},
  };
  return cases;
}

}  // namespace

// Turns each WingCase into the shared DeletingStepCase shape, deriving the expected paintings and
// the two cumulative explanation texts.
std::vector<DeletingStepCase> wingStepCases() {
  std::vector<DeletingStepCase> out;
  for (const WingCase& k : wingCases()) {
    // The announcement shows Z in red on every deletion cell and a yellow background behind the
    // wings and the pivot.
    Painted announced;
    paintMarks(announced, k.deletions, k.z, colourRed);
    paintBackgrounds(announced, k.wings, colourYellow);
    paintBackgrounds(announced, k.pivot, colourYellow);
    // The explanation starts from the announced painting; only the XY-wing cases repaint the
    // pivot's background blue, which matches "(XY-blue)" in their lines.
    Painted explained = announced;
    if (k.pivotCyan) paintBackgrounds(explained, k.pivot, colourBlue);
    // Stage 2 repeats stage 1 and adds the conclusion after CR LF, so each stage's expected text
    // holds everything shown up to that point.
    const std::string stage1 = k.head + "\r\n" + k.stage1;
    // The explained painting is passed twice and an empty Painted follows. The name gets a
    // language suffix so that the two rows of a scenario can be told apart in test output.
    out.push_back({std::string(k.name) + (k.italian ? " (Italian)" : " (English)"), k.applier, k.key, k.put, k.italian,
                   k.z, k.header, "", k.stepDigitAfter, announced, explained, explained, Painted{}, k.deletions, stage1,
                   stage1 + "\r\n" + k.stage2});
  }
  return out;
}

}  // namespace guidetest
