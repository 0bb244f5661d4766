/*
 * Runs and explains the guided BUG step. guidedBug searches, records the cell and digit in the
 * step fields, marks the cell yellow and waits at showStep; on go it places the digit through
 * StepOnGo. explainBug rebuilds its text only from patternCell1 and stepDigit, so it depends on
 * guidedBug having stored them.
 */
#include "guide/techniques/guided_bug.h"

#include <string>

#include "finders/advanced/bug.h"
#include "guide/elimination_step.h"
#include "guide/guided_solving.h"
#include "model/main_window_model.h"

namespace nivora {

void guidedBug(GuidedSolving& guide) {
  MainWindowModel& main = guide.main();
  GridState& g = guide.grid();
  StepFields& s = guide.step();
  s.techniqueKey = "bug";
  g.stepFound = false;
  // Cleared before the search so that a failed search leaves no cell for explainBug to read.
  s.patternCell1 = noCell;
  // No digit of an earlier step may be taken for this one.
  s.stepDigit = 0;
  CellIndex cell = noCell;
  int digit = 0;
  searchBug(g, cell, digit);
  // The finder's answer is used only if the cell is inside the grid, the digit is 1 to 9 and the
  // digit is still a candidate of that cell; otherwise the step ends with stepFound false.
  if (cell >= noCell || digit < 1 || digit > 9 || (g.candidateMask[cell] & digitBit[digit]) == 0) return;
  s.patternCell1 = static_cast<std::uint8_t>(cell);
  s.stepDigit = static_cast<std::uint8_t>(digit);
  const std::string at = cellLabel(cell);
  const std::string d = std::to_string(digit);
  g.stepFound = true;
  paintBackground(main, cell, colourYellow);
  const LightAnswer answer = guide.showStep("BUG in " + at, d);
  // An abandoned step returns before the background is restored or anything is placed.
  if (guide.stepAbandoned()) return;
  paintBackground(main, cell, colourNormal);
  // A stop leaves stepFound true and the grid unchanged, with the yellow already whitened.
  if (answer == LightAnswer::stop) return;
  guide.writeHint(guide.text("entered ", "inserito ") + d + " in " + at);
  StepOnGo onGo(guide);
  onGo.place(cell, digit);
  onGo.finish();
}

void explainBug(GuidedSolving& guide) {
  const StepFields& s = guide.step();
  const std::string at = cellLabel(s.patternCell1);
  const std::string d = std::to_string(s.stepDigit);
  ExplanationText text;
  text.add("BUG LEVEL 18");
  text.add(
      guide.text("If every unsolved cell has only 2 possible candidates, in every house there are exactly 2 of "
                 "every candidate, then we have a Bivalue Universal Grave (BUG).",
                 "Se ogni cella insoluta ha solo 2 candidati, in ogni gruppo abbiamo esattamente ogni candiato 2 "
                 "volte, allora abbiamo un Bivalue Universal Grave (BUG)."));
  text.add(guide.text("The BUG is a deadly pattern, it has either zero or more than one solution.",
                      "Il BUG è un deadly pattern, ha 0 o più di 1 soluzione."));
  text.add(
      guide.text("If we found a situation were all but one unsolved cell has only 2 candidates, then from the "
                 "cell that has more than 2 candidates we can remove the candidates that will create a BUG.",
                 "Se troviamo una situazione dove tutte le celle insolute ad eccezione di una hanno 2 soli "
                 "candidati, tallora dalla cella che ha più di 2 candidati possiamo escludere i candidati che "
                 "portanno al BUG."));
  text.separator(51);
  text.add("BUG in " + at);
  text.add(guide.text("if " + at + " is different from " + d + ", the puzzle is in a BUG position",
                      "se " + at + " è differente da " + d + ", lo schema si troba in un BUG"));
  // Each stage shows the text so far. Text added later extends the same block, so the second stage
  // repeats the first and adds the conclusion.
  if (!explainStageUnlessAbandoned(guide, text.str())) return;
  text.add(guide.text("we can, therefore, insert ", "posso quindi inserire ") + d + " in " + at);
  if (!explainStageUnlessAbandoned(guide, text.str())) return;
  guide.hideExplanation();
}

}  // namespace nivora
