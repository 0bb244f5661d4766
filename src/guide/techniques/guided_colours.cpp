#include "guide/techniques/guided_colours.h"

#include <string>

#include "finders/advanced/colours.h"
#include "finders/advanced/x_colours.h"
#include "guide/guided_solving.h"
#include "guide/techniques/colour_marks.h"
#include "model/main_window_model.h"

namespace nivora {

namespace {

// The entry of a cell in the hint line: "  rRcC , " for most steps, " rRcC, " for the X-colours
// deletions and placements.
std::string wideEntry(CellIndex c) { return "  " + cellLabel(c) + " , "; }
std::string narrowEntry(CellIndex c) { return " " + cellLabel(c) + ", "; }

// The chain of a simple-colours step in its colours (first yellow, second green), or white.
void paintChain(GuidedSolving& guide, bool white) {
  const StepFields& s = guide.step();
  for (std::size_t i = 0; i < s.chainCell.size(); ++i) {
    const ColourValue colour = white ? colourNormal : s.chainState[i] ? colourYellow : colourGreen;
    guide.main().setBoxBackColour(BoxKind::candidate, markBox(s.chainCell[i], s.colourDigit), colour);
  }
}

void colourEliminations(GuidedSolving& guide) {
  MainWindowModel& main = guide.main();
  const StepFields& s = guide.step();
  const int d = s.colourDigit;
  const std::string digit = std::to_string(d);
  guide.grid().stepFound = true;
  paintMarks(main, s.colourElimCell, d, colourRed);
  paintChain(guide, false);
  const LightAnswer answer = guide.showStep(
      guide.text("COLORS type 1, number " + digit + " it is possible to delete the candidate from red cells",
                 "COLORI tipo 1, numero " + digit + " è possibile eliminare il numero dalle celle rosse"),
      "");
  paintChain(guide, true);
  paintMarks(main, s.colourElimCell, d, colourNormal);
  if (answer == LightAnswer::stop) return;
  std::string hint = guide.text("deleted " + digit + " from ", "eliminato " + digit + " from ");
  // Every listed cell is processed; one listed twice loses the digit and is named once.
  for (CellIndex c : s.colourElimCell) {
    if (!guide.deleteCandidate(c, d)) continue;
    main.setBoxBackColour(BoxKind::candidate, markBox(c, d), colourNormal);
    hint += wideEntry(c);
  }
  guide.writeHint(hint);
  guide.refreshAfterDeletions();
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
  // Copied: each placement refreshes the grid and may run window events.
  const std::vector<CellIndex> chain = s.chainCell;
  const std::vector<bool> states = s.chainState;
  std::string hint = guide.text("entered " + digit + " in ", "inserito " + digit + " in ");
  guide.writeHint(hint);
  for (std::size_t i = 0; i < chain.size(); ++i) {
    if (states[i] == greenForced || !guide.placeDigit(chain[i], d)) continue;
    hint += wideEntry(chain[i]);
    guide.writeHint(hint);
  }
}

void xColourEliminations(GuidedSolving& guide) {
  MainWindowModel& main = guide.main();
  const StepFields& s = guide.step();
  const int d = s.colourDigit;
  const std::string digit = std::to_string(d);
  const auto paintStep = [&](bool white) {
    paintMarks(main, s.xColourOnCell[1], d, white ? colourNormal : colourGreen);
    paintMarks(main, s.xColourOnCell[2], d, white ? colourNormal : colourYellow);
    paintMarks(main, s.xColourElimCell, d, white ? colourNormal : colourRed);
    paintMarks(main, s.xColourPlaceCell, d, white ? colourNormal : colourBlue);
  };
  paintStep(false);
  // A stop leaves the step on the grid and stepFound as it was: the caller goes on.
  if (guide.showStep(guide.text("X-COLORS," + digit + " may be deleted from red and entered on blue cells ",
                                "COLORI-X, è possibile eliminare il candidato dalle celle rosse"),
                     digit) == LightAnswer::stop)
    return;
  std::string hint = guide.text(" * deleted number " + digit + " from", " * eliminato il candidato " + digit + " da");
  for (CellIndex c : s.xColourElimCell)
    if (guide.deleteCandidate(c, d)) hint += narrowEntry(c);
  guide.writeHint(hint);
  guide.grid().stepFound = true;
  if (!s.xColourPlaceCell.empty()) {
    // The deletions are made: either answer leads on to the placements, unless the puzzle went.
    guide.waitAtLight();
    if (guide.stepAbandoned()) return;
    const std::vector<CellIndex> places = s.xColourPlaceCell;
    hint = guide.text(" * placed " + digit + " in ", " * inserito " + digit + " in ");
    guide.writeHint(hint);
    for (CellIndex c : places) {
      if (!guide.placeDigit(c, d)) continue;
      hint += narrowEntry(c);
      guide.writeHint(hint);
    }
  }
  paintStep(true);
  guide.refreshAfterDeletions();
}

void xColourContradiction(GuidedSolving& guide) {
  MainWindowModel& main = guide.main();
  StepFields& s = guide.step();
  const int d = s.colourDigit;
  const std::string digit = std::to_string(d);
  s.colourResult += 3;
  const bool startOneFalse = s.colourResult == 4;
  guide.grid().stepFound = true;
  paintMarks(main, s.xColourOnCell[1], d, colourGreen);
  paintMarks(main, s.xColourOnCell[2], d, colourYellow);
  const LightAnswer answer =
      guide.showStep(guide.text("COLORS X type 2, the number " + digit + " it is forced in " +
                                    (startOneFalse ? "yellow" : "green") + " cells",
                                "COLORI X tipo 2, il numero " + digit + " è forzato nelle celle " +
                                    (startOneFalse ? "gialle" : "verdi")),
                     "");
  paintMarks(main, s.xColourOnCell[1], d, colourNormal);
  paintMarks(main, s.xColourOnCell[2], d, colourNormal);
  if (answer == LightAnswer::stop) return;
  // Only the other start's own cell, not the rest of its group.
  const CellIndex target = s.xColourOnCell[startOneFalse ? 2 : 1][0];
  std::string hint = guide.text(" * entered " + digit + " in ", " * inserito " + digit + " in ");
  guide.writeHint(hint);
  if (guide.placeDigit(target, d)) guide.writeHint(hint + wideEntry(target));
}

}  // namespace

void colors(GuidedSolving& guide) {
  StepFields& s = guide.step();
  s.techniqueKey = "colors";
  ChainTables& tables = guide.main().session.chains;
  ColourSearch found = searchColours(guide.grid(), tables);
  guide.grid().stepFound = found.stepFound;
  s.colourResult = found.colourResult;
  s.stepDigit = static_cast<std::uint8_t>(found.digit);
  s.colourDigit = s.stepDigit;
  if (found.colourResult != 1 && found.colourResult != 2) return;
  s.colourChainLength = static_cast<std::uint8_t>(found.chainLength);
  s.greenForced = found.falseColour;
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
  s.xColourElimCount = found.elimCount;
  if (found.colourResult < 1 || found.colourResult > 3) return;
  s.xColourOnCell = std::move(found.xColourOnCell);
  s.xColourElimCell = std::move(found.xColourElimCell);
  s.xColourPlaceCell = std::move(found.xColourPlaceCell);
  if (found.colourResult == 3)
    xColourEliminations(guide);
  else
    xColourContradiction(guide);
}

}  // namespace nivora
