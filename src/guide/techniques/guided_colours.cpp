/*
 * Runs the guided simple-colour and X-colour steps. colors and applyXColors each call their
 * finder, copy its report into the step fields and dispatch on colourResult to one of four
 * handlers. Each handler paints the step, waits at showStep and whitens its marks. On go it
 * changes the grid through StepOnGo or deleteDigit. The handlers read only the step fields, so
 * these must be filled before dispatch.
 */
#include "guide/techniques/guided_colours.h"

#include <string>

#include "finders/advanced/colours.h"
#include "finders/advanced/x_colours.h"
#include "guide/elimination_step.h"
#include "model/main_window_model.h"

namespace nivora {

namespace {

// The digit in each of the cells.
CandidateList digitIn(const std::vector<CellIndex>& cells, int digit) {
  CandidateList out;
  for (const CellIndex c : cells) out.push_back({c, digit});
  return out;
}

// The chain of a simple-colours step in its colours (first yellow, second green), or white.
void paintChain(GuidedSolving& guide, bool white) {
  const StepFields& s = guide.step();
  for (std::size_t i = 0; i < s.chainCell.size(); ++i) {
    // The white flag overrides both colours; otherwise a true chainState paints yellow and a false
    // one green.
    const ColourValue colour = white ? colourNormal : s.chainState[i] ? colourYellow : colourGreen;
    paintCandidate(guide.main(), s.chainCell[i], s.colourDigit, colour);
  }
}

void colourEliminations(GuidedSolving& guide) {
  MainWindowModel& main = guide.main();
  const StepFields& s = guide.step();
  const int d = s.colourDigit;
  const std::string digit = std::to_string(d);
  // Set before the wait, so a stop still leaves stepFound true.
  guide.grid().stepFound = true;
  paintCandidates(main, s.colourElimCell, d, colourRed);
  paintChain(guide, false);
  const LightAnswer answer = guide.showStep(
      guide.text("COLORS type 1, number " + digit + " it is possible to delete the candidate from red cells",
                 "COLORI tipo 1, numero " + digit + " è possibile eliminare il numero dalle celle rosse"),
      "");
  // Whitened whatever the answer, before a stop returns.
  paintChain(guide, true);
  paintCandidates(main, s.colourElimCell, d, colourNormal);
  if (answer == LightAnswer::stop) return;
  // Every listed cell is processed; one listed twice loses the digit and is named once.
  deleteDigit(guide, d, digitIn(s.colourElimCell, d),
              [&](const Candidate& e) { paintCandidate(main, e.cell, d, colourNormal); });
}

void colourContradiction(GuidedSolving& guide) {
  const StepFields& s = guide.step();
  const int d = s.colourDigit;
  const std::string digit = std::to_string(d);
  const bool greenForced = s.greenForced;
  guide.grid().stepFound = true;
  paintChain(guide, false);
  const LightAnswer answer = guide.showStep(
      guide.text(
          "COLORS type 2, the number " + digit + " it is forced in " + (greenForced ? "green" : "yellow") + " cells",
          "COLORI tipo 2, il numero " + digit + " è forzato nelle celle " + (greenForced ? "verdi" : "gialle")),
      "");
  paintChain(guide, true);
  if (answer == LightAnswer::stop) return;
  // Taken before the first placement: each refreshes the grid and may run window events.
  std::vector<CellIndex> forced;
  for (std::size_t i = 0; i < s.chainCell.size(); ++i)
    if (s.chainState[i] != greenForced) forced.push_back(s.chainCell[i]);
  StepOnGo onGo(guide);
  placeDigits(guide, onGo, guide.text("entered " + digit + " in ", "inserito " + digit + " in "), forced, d,
              wideCellEntry);
  onGo.finish();
}

void xColourEliminations(GuidedSolving& guide) {
  MainWindowModel& main = guide.main();
  const StepFields& s = guide.step();
  const int d = s.colourDigit;
  const std::string digit = std::to_string(d);
  // With white false, the two groups are painted green and yellow, the deletions red and the
  // placements blue; with white true, all four lists are whitened.
  const auto paintStep = [&](bool white) {
    paintCandidates(main, s.xColourOnCell[1], d, white ? colourNormal : colourGreen);
    paintCandidates(main, s.xColourOnCell[2], d, white ? colourNormal : colourYellow);
    paintCandidates(main, s.xColourElimCell, d, white ? colourNormal : colourRed);
    paintCandidates(main, s.xColourPlaceCell, d, white ? colourNormal : colourBlue);
  };
  paintStep(false);
  // A stop leaves the step on the grid and stepFound as it was: the caller goes on.
  if (guide.showStep(guide.text("X-COLORS," + digit + " may be deleted from red and entered on blue cells ",
                                "COLORI-X, è possibile eliminare il candidato dalle celle rosse"),
                     digit) == LightAnswer::stop)
    return;
  StepOnGo onGo(guide);
  std::string hint = guide.text(" * deleted number " + digit + " from", " * eliminato il candidato " + digit + " da");
  for (CellIndex c : s.xColourElimCell)
    if (onGo.remove({c, d})) hint += narrowCellEntry({c, d});
  guide.writeHint(hint);
  guide.grid().stepFound = true;
  if (!s.xColourPlaceCell.empty()) {
    // The deletions are made: either answer leads on to the placements, unless the puzzle went.
    guide.waitAtLight();
    if (guide.stepAbandoned()) return;
    // Copied: each placement refreshes the grid and may run window events.
    const std::vector<CellIndex> places = s.xColourPlaceCell;
    placeDigits(guide, onGo, guide.text(" * placed " + digit + " in ", " * inserito " + digit + " in "), places, d,
                narrowCellEntry);
  }
  // Reached only on go without an abandoned puzzle; the return at 601 leaves the paint in place.
  paintStep(true);
  onGo.finish();
}

void xColourContradiction(GuidedSolving& guide) {
  MainWindowModel& main = guide.main();
  StepFields& s = guide.step();
  const int d = s.colourDigit;
  const std::string digit = std::to_string(d);
  // Turns result 1 or 2 into 4 or 5 in the step fields. A 4 means start one is false: the header
  // names yellow, and the target is group 2's first cell.
  s.colourResult += 3;
  const bool startOneFalse = s.colourResult == 4;
  guide.grid().stepFound = true;
  paintCandidates(main, s.xColourOnCell[1], d, colourGreen);
  paintCandidates(main, s.xColourOnCell[2], d, colourYellow);
  const LightAnswer answer =
      guide.showStep(guide.text("COLORS X type 2, the number " + digit + " it is forced in " +
                                    (startOneFalse ? "yellow" : "green") + " cells",
                                "COLORI X tipo 2, il numero " + digit + " è forzato nelle celle " +
                                    (startOneFalse ? "gialle" : "verdi")),
                     "");
  paintCandidates(main, s.xColourOnCell[1], d, colourNormal);
  paintCandidates(main, s.xColourOnCell[2], d, colourNormal);
  if (answer == LightAnswer::stop) return;
  // Only the other start's own cell, not the rest of its group.
  const CellIndex target = s.xColourOnCell[startOneFalse ? 2 : 1][0];
  StepOnGo onGo(guide);
  placeDigits(guide, onGo, guide.text(" * entered " + digit + " in ", " * inserito " + digit + " in "), {target}, d,
              wideCellEntry);
  onGo.finish();
}

}  // namespace

void colors(GuidedSolving& guide) {
  StepFields& s = guide.step();
  s.techniqueKey = "colors";
  // The finder works in the session's shared chain tables. The step keeps its own copy of the
  // first chainLength entries, so that a later search cannot change what the handlers read.
  ChainTables& tables = guide.main().session.chains;
  ColourSearch found = searchColours(guide.grid(), tables);
  // stepFound, result and digit are stored even when the finder reports nothing usable.
  guide.grid().stepFound = found.stepFound;
  s.colourResult = found.colourResult;
  s.stepDigit = static_cast<std::uint8_t>(found.digit);
  s.colourDigit = s.stepDigit;
  // Only results 1 (eliminations) and 2 (contradiction) go on to a handler.
  if (found.colourResult != 1 && found.colourResult != 2) return;
  s.colourChainLength = static_cast<std::uint8_t>(found.chainLength);
  s.greenForced = found.falseColour;
  // With chainLength 6, entries 0 to 5 of both tables are copied.
  s.chainCell.assign(tables.chainCell.begin(), tables.chainCell.begin() + found.chainLength);
  s.chainState.assign(tables.chainState.begin(), tables.chainState.begin() + found.chainLength);
  s.colourElimCell = std::move(found.colourElimCell);
  if (found.colourResult == 1)
    colourEliminations(guide);
  else
    colourContradiction(guide);
}

void applyXColors(GuidedSolving& guide) {
  StepFields& s = guide.step();
  XColourSearch found = searchXColours(guide.grid(), guide.main().session.chains);
  s.colourResult = found.colourResult;
  s.stepDigit = static_cast<std::uint8_t>(found.digit);
  s.colourDigit = s.stepDigit;
  // Stored before the range check, so the count is kept even when no handler runs.
  s.xColourElimCount = found.elimCount;
  if (found.colourResult < 1 || found.colourResult > 3) return;
  s.xColourOnCell = std::move(found.xColourOnCell);
  s.xColourElimCell = std::move(found.xColourElimCell);
  s.xColourPlaceCell = std::move(found.xColourPlaceCell);
  // Result 3 means eliminations; results 1 and 2 go to the contradiction handler, which adds 3 to
  // the result.
  if (found.colourResult == 3)
    xColourEliminations(guide);
  else
    xColourContradiction(guide);
}

}  // namespace nivora
