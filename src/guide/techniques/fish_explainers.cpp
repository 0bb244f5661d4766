// The explanations of the fish steps. The X-wing shows its two diagonals in two colours and ends
// with every box white; swordfish and jellyfish are one explanation with a table of texts, and
// leave their red deletion set to the applier.
#include <string>
#include <vector>

#include "grid/language.h"
#include "guide/elimination_step.h"
#include "guide/techniques/fish_pattern.h"
#include "guide/techniques/guided_fish.h"
#include "model/main_window_model.h"

namespace nivora {

namespace {

// The deletion set painted red and listed as "rRcC, " after the lead.
std::string redDeletionList(GuidedSolving& guide, const FishFinding& p, std::string lead) {
  // The eliminations are worked out from the grid as it is now. Each cell's label is followed by
  // ", ", including the last, and an empty set returns the lead alone.
  for (const Candidate& e : fishEliminations(guide.grid(), p)) {
    paintCandidate(guide.main(), e.cell, p.digit, colourRed);
    lead += cellLabel(e.cell) + ", ";
  }
  return lead;
}

}  // namespace

void explainXWing(GuidedSolving& guide) {
  const StepFields& s = guide.step();
  const std::string d = std::to_string(s.stepDigit);
  ExplanationText t;
  t.add(techniqueTitle(guide, "X-WING", 10))
      .add(guide.text("if we find two rows (columns) containing one candidate",
                      "si devono trovare due righe (colonne) che contengono un candidato"))
      .add(guide.text("only in two cells and if these two cells are on two same columns (rows) ",
                      "solo su due celle, se le celle sono su due colonne (righe) uguali"))
      .add(guide.text("then we can delete the candidate from the other cells of the 2 columns (rows)",
                      "si può eliminare il candidato dalle altre celle delle due colonne (righe)"))
      .separator(51);
  // Without a fish house kind nothing is shown, though the colours are still reset at the end.
  if (isFishKind(s.houseKind)) {
    // Corners 0 and 1 lie on the first base line and corners 2 and 3 on the second, as the loop
    // below pairs them.
    const std::vector<int> corners{s.patternCell1, s.patternCell2, s.patternCell3, s.patternCell4};
    const FishFinding p = fishFromIntersections(s.houseKind, s.stepDigit, corners);
    // Only corners 1 and 2, one on each base line, are painted here.
    paintCandidate(guide.main(), corners[1], p.digit, colourBlue);
    paintCandidate(guide.main(), corners[2], p.digit, colourBlue);
    const bool rows = p.baseKind == HouseKind::row;
    const std::string line = rows ? guide.text("row ", "riga ") : guide.text("column ", "colonna ");
    t.add(guide.text("in our case:", "nel nostro caso"));
    for (std::size_t i = 0; i < 2; ++i) {
      const std::string base = std::to_string(p.baseLines[i] + 1);
      const std::string first = cellLabel(corners[2 * i]);
      const std::string second = cellLabel(corners[2 * i + 1]);
      t.add(guide.text("in ", "nella ") + line + base + guide.text(" the number ", " il numero ") + d +
            guide.text(" is present only in ", " è contenuto solo in ") + first + guide.text(" and ", " e ") + second);
      t.add(guide.text("therefore " + d + " or in blue cell or in green cell of ",
                       "quindi il numero " + d + " o nella cella azzurra o nella cella verde della ") +
            line + base);
    }
    t.add(guide.text("we don't know which cell of the two " + baseWord(guide, p) + " contain the number ",
                     "non sappiamo in quale cella delle due " + baseWord(guide, p) + " si trovi il numero ") +
          d);
    t.add(guide.text("but surely the number " + d + " is or in blue cells or in the green ones",
                     "ma sicuramente il " + d + " sta o nelle celle azzurre o nelle verdi"));
    // t keeps its lines after this stage, so the second stage shows the first stage's text with
    // the deletion lines added below it.
    explainStage(guide, t.str());

    const std::string covers =
        std::to_string(p.coverLines[0] + 1) + guide.text(" and ", " e ") + std::to_string(p.coverLines[1] + 1);
    // The language is read again here because it may have been switched during the first stage's
    // wait.
    if (guide.grid().language == italian) {
      t.add("possiamo quindi eliminare il " + d + " dalle altre celle delle " + coverWord(guide, p) + " " + covers)
          .add("colorate in rosso ")
          .add(redDeletionList(guide, p, "nel nostro caso da "));
    } else {
      t.add("Then we can delete " + d + " from the red cells of " + coverWord(guide, p) + " " + covers)
          .add(redDeletionList(guide, p, "in our case from "));
    }
    explainStage(guide, t.str());
    guide.hideExplanation();
  }
  // Runs whether or not a fish was explained, so the X-wing always ends with every box white.
  guide.main().resetCellColours();
}

namespace {

// What tells the jellyfish's explanation from the swordfish's.
struct LargeFishTexts {
  const char* name;
  int size;
  int level;
  // When true, the English base-line numbers are joined with nothing between them; otherwise they
  // are joined with " e ".
  bool englishBasesRunTogether;
  const char* englishDeleteFrom;
  // The lead before the deletion list when the base lines are rows; the next field is the lead for
  // columns.
  const char* englishListLeadRows;
  const char* englishListLeadColumns;
};

// Size 3 and level 11; the jellyfish below has size 4 and level 12.
constexpr LargeFishTexts swordfishTexts{"SWORDFISH",
                                        3,
                                        11,
                                        false,
                                        " from the other cells of ",
                                        "red colored, in our case from ",
                                        "red colored, in our case from "};
// The jellyfish names the cover lines it deletes from, as the swordfish does.
constexpr LargeFishTexts jellyfishTexts{
    "JELLYFISH", 4, 12, true, " from the red cells of ", " in our case from ", "in our case from "};

void explainLargeFish(GuidedSolving& guide, const LargeFishTexts& x) {
  const StepFields& s = guide.step();
  const std::string n = std::to_string(x.size);
  const std::string d = std::to_string(s.stepDigit);
  ExplanationText t;
  t.add(techniqueTitle(guide, x.name, x.level));
  if (guide.grid().language == italian) {
    t.add("Si devono trovare " + n + " righe(colonne) con lo stesso candidato unico")
        .add("solo su " + n + " celle, se le celle cadono su " + n + " colonne (righe) uguali")
        .add("si può eliminare il candidato dalle altre celle delle " + n + " colonne(righe)");
  } else {
    t.add("When ALL candidates for number X in " + n + " rows (columns)")
        .add("are located in only " + n + " columns (rows), ")
        .add("we can eliminate all candidates for number X ")
        .add("from those " + n + " columns (rows)")
        .add("except those located on the defining " + n + " rows (columns)");
  }
  t.separator();
  // The definition text built so far is never shown when the house kind is not a fish.
  if (!isFishKind(s.houseKind)) return;
  // size * size intersections: 9 for the swordfish and 16 for the jellyfish. They are read from
  // patternCells starting at index 1, so it needs at least count + 1 entries.
  const std::size_t count = static_cast<std::size_t>(x.size) * static_cast<std::size_t>(x.size);
  const std::vector<int> cells(s.patternCells.begin() + 1,
                               s.patternCells.begin() + 1 + static_cast<std::ptrdiff_t>(count));
  const FishFinding p = fishFromIntersections(s.houseKind, s.stepDigit, cells);
  // The deletion boxes start white, so the red ones appear only in the second stage.
  for (const Candidate& e : fishEliminations(guide.grid(), p))
    paintCandidate(guide.main(), e.cell, p.digit, colourNormal);

  // The words of each stage in the language in force at that stage: it may be switched during a wait.
  const std::string bases = baseWord(guide, p) + " ";
  // A lambda, so the cover word is worked out again in the second stage, after the first stage's
  // wait. bases is used only before that wait.
  const auto covers = [&guide, &p] { return coverWord(guide, p) + " "; };
  if (guide.grid().language == italian) {
    t.add("nella " + bases + lineNumbers(p.baseLines, " e ") + " il numero " + d +
          " è contenuto solo nelle celle verdi")
        .add("questo comporta che anche nelle " + covers() + lineNumbers(p.coverLines, " e ") + " il numero " + d)
        .add("deve obbligatoriamente cadere in una delle celle verdi ");
  } else {
    t.add("in " + bases + lineNumbers(p.baseLines, x.englishBasesRunTogether ? "" : " e ") + " the number " + d +
          " is located only on green cells")
        .add("in consequence, also in the " + covers() + lineNumbers(p.coverLines, " , ") + " the number " + d)
        .add("is forced on green cells ");
  }
  explainStage(guide, t.str());

  // The language is checked again for the second stage, since it may have changed during the first
  // stage's wait.
  if (guide.grid().language == italian) {
    t.add("possiamo quindi eliminare il " + d + " dalle altre celle delle " + covers() +
          lineNumbers(p.coverLines, " , "))
        .add("colorate in rosso ")
        .add(redDeletionList(guide, p, "nel nostro caso da "));
  } else {
    t.add("Then we can delete " + d + x.englishDeleteFrom + covers() + lineNumbers(p.coverLines, " , "))
        .add(
            redDeletionList(guide, p, p.baseKind == HouseKind::row ? x.englishListLeadRows : x.englishListLeadColumns));
  }
  explainStage(guide, t.str());
  // Hidden only after both stages; unlike the X-wing, the red deletion boxes are left as they are.
  guide.hideExplanation();
}

}  // namespace

// The swordfish and the jellyfish share one explanation and differ only by their table of texts.
void explainSwordfish(GuidedSolving& guide) { explainLargeFish(guide, swordfishTexts); }
void explainJellyfish(GuidedSolving& guide) { explainLargeFish(guide, jellyfishTexts); }

}  // namespace nivora
