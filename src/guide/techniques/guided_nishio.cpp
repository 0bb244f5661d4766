/*
 * Shows a Nishio chain found by searchNishio as a guided step, and explains it by replaying the
 * chain in the grid. guidedNishio runs the search into the step's ChainTables and reads the chain
 * back through chainOf. It paints the assumption red and the forced cells yellow, waits at the
 * light, and on go removes the assumed digit with StepOnGo. explainNishio reads the same tables,
 * copies the grid under the command gate and plays the assumption and each forced digit stage by
 * stage. It then puts the copy back. An empty chain from chainOf makes both functions return
 * early.
 */
#include "guide/techniques/guided_nishio.h"

#include <array>
#include <string>
#include <vector>

#include "finders/advanced/nishio.h"
#include "grid/refresh_chain.h"
#include "guide/elimination_step.h"
#include "guide/guided_solving.h"
#include "model/main_window_model.h"
#include "platform/explanation_window.h"

namespace nivora {

namespace {

// The forced placements of the try, or none when the tables do not describe a chain to show.
struct NishioChain {
  CellIndex assumptionCell = noCell;
  int assumptionDigit = 0;
  std::vector<CellIndex> cells;
  std::vector<int> digits;
};

NishioChain chainOf(const ChainTables& t) {
  NishioChain chain;
  const int n = t.chainScore;
  if (n < 1 || n >= 50 || t.nishioCell >= noCell || t.bestDigit < 1 || t.bestDigit > 9 ||
      static_cast<int>(t.nishioChainCell.size()) < n || static_cast<int>(t.nishioChainDigit.size()) < n)
    return chain;
  chain.assumptionCell = t.nishioCell;
  chain.assumptionDigit = t.bestDigit;
  chain.cells.assign(t.nishioChainCell.begin(), t.nishioChainCell.begin() + n);
  chain.digits.assign(t.nishioChainDigit.begin(), t.nishioChainDigit.begin() + n);
  return chain;
}

std::string assumption(const NishioChain& chain) {
  return cellLabel(chain.assumptionCell) + "=" + std::to_string(chain.assumptionDigit);
}

void whitenChain(MainWindowModel& main, const NishioChain& chain) {
  paintBackground(main, chain.assumptionCell, colourNormal);
  for (CellIndex c : chain.cells) paintBackground(main, c, colourNormal);
}

// The two contradiction forms: a digit left with no place in a house, named by its 1-based index,
// or a cell shown with the chain's last digit. The second reads digits.back(), which chainOf's n
// >= 1 guarantees is there.
std::string contradictionLine(GuidedSolving& guide, const ChainTables& t, const NishioChain& chain) {
  if (t.nishioHouseContradiction) {
    const std::string& kind = t.nishioContradictionKind;
    const char* italianHouse = kind == "row" ? "riga" : kind == "column" ? "colonna" : "settore";
    const std::string digit = std::to_string(t.nishioContradictionDigit);
    const std::string house = std::to_string(t.nishioContradictionIndex + 1);
    return guide.text(digit + " no more possible in " + kind + " " + house,
                      digit + " non piu' possibile in " + italianHouse + " " + house);
  }
  const std::string tail = cellLabel(t.nishioContradictionCell) + "=" + std::to_string(chain.digits.back());
  return guide.text(" IMPOSSIBLE - also " + tail, "IMPOSSIBILE - anche " + tail);
}

// What the explanation puts back: the digits and candidates of every cell and what each digit box
// showed.
struct GridCopy {
  std::array<std::int32_t, 81> cellValue{};
  std::array<std::int32_t, 81> candidateMask{};
  std::array<std::string, 81> digitText;
  std::array<bool, 81> digitVisible{};
};

// For all 81 cells it keeps the value, the candidate mask, and the Text1 box's text and
// visibility. restoreGrid writes back exactly these four.
GridCopy copyGrid(const MainWindowModel& main) {
  GridCopy copy;
  const GridState& g = main.grid();
  for (CellIndex c = 0; c < 81; ++c) {
    copy.cellValue[c] = g.cellValue[c];
    copy.candidateMask[c] = g.candidateMask[c];
    copy.digitText[c] = main.Text1(c).text;
    copy.digitVisible[c] = main.Text1(c).visible;
  }
  return copy;
}

void restoreGrid(MainWindowModel& main, const GridCopy& copy) {
  GridState& g = main.grid();
  main.ins_data = true;
  for (CellIndex c = 0; c < 81; ++c) {
    setCellValue(g, c, copy.cellValue[c]);
    main.setBoxText(BoxKind::Text1, c, copy.digitText[c]);
    main.setBoxVisible(BoxKind::Text1, c, copy.digitVisible[c]);
    g.candidateMask[c] = copy.candidateMask[c];
  }
  // Derived state is rebuilt only after all 81 cells are written, so the count, the exclusion
  // masks and the refresh see the whole restored puzzle. With 30 filled cells the two count
  // controls then show 30 and 51.
  g.filledCount = static_cast<std::uint8_t>(countFilled(g));
  computeExclusionMasks(g);
  refreshAfterElimination(g, &main);
  main.ins_data = false;
  main.setControlText("txtesposti", std::to_string(g.filledCount));
  main.setControlText("txtvuoti", std::to_string(81 - g.filledCount));
}

// A played digit goes through the digit box, as a typed one would; a filled cell keeps its digit.
void play(GuidedSolving& guide, CellIndex cell, int digit) {
  if (guide.grid().cellValue[cell] == 0) guide.placeDigit(cell, digit);
}

}  // namespace

void guidedNishio(GuidedSolving& guide) {
  MainWindowModel& main = guide.main();
  GridState& g = guide.grid();
  StepFields& s = guide.step();
  s.techniqueKey = "impossible";
  // Fills s.chains, which explainNishio later reads back instead of searching again.
  searchNishio(g, s.chains, main.context().pump, &main.ins_data);
  const NishioChain chain = chainOf(s.chains);
  // No find, or tables that chainOf rejects, ends the step with nothing painted or shown.
  if (chain.cells.empty()) return;
  g.stepFound = true;
  paintBackground(main, chain.assumptionCell, colourRed);
  for (CellIndex c : chain.cells) paintBackground(main, c, colourYellow);
  const LightAnswer answer =
      guide.showStep(guide.text("NISHIO CHAIN - If ", "CATENA NISHIO - Se ") + assumption(chain), std::string());
  // An abandoned step returns before any whitening or deletion.
  if (guide.stepAbandoned()) return;
  whitenChain(main, chain);
  // On stop the colours are cleared and the candidates refreshed, but nothing is removed.
  if (answer == LightAnswer::stop) {
    guide.refreshAfterDeletions();
    return;
  }
  StepOnGo onGo(guide);
  // The go answer removes only the assumed digit from the assumption cell, because the chain from
  // it ends in a contradiction.
  onGo.remove({chain.assumptionCell, chain.assumptionDigit});
  onGo.finish();
}

void explainNishio(GuidedSolving& guide) {
  MainWindowModel& main = guide.main();
  const ChainTables t = guide.step().chains;
  const NishioChain chain = chainOf(t);
  if (chain.cells.empty()) return;
  const CellIndex a = chain.assumptionCell;
  guide.frmactivity().show();
  for (CellIndex c : chain.cells) paintBackground(main, c, colourNormal);
  main.ins_data = false;
  // From here until the copy is put back, whatever changes the grid would be thrown away.
  const CommandGate::InProgress holdingGrid(main.gate(), Activity::explanationHoldsGrid);
  // The copy is taken after the gate is held and before anything is played, so restoreGrid puts
  // back the puzzle as it stood.
  const GridCopy copy = copyGrid(main);

  ExplanationText text;
  text.add(guide.text("TECHNIQUE NISHIO  LEVEL 21", "TECNICA NISHIO  LIVELLO 21"));
  text.add(guide.text("a chain of consequences that brings to a contradiction",
                      "si deve trovare una catena di conseguenze"));
  text.add(guide.text("a number is not any more possible in a house ", "che porti ad una contradizione: un numero"));
  text.add(
      guide.text("or in an empty cell NO CANDIDATE is any more possible", "non e' piu' possibile in in gruppo oppure"));
  if (guide.grid().language == 2) text.add("e' contenuto piu' di una volta");
  text.separator(51);
  main.setBoxBackColour(BoxKind::Text1, a, colourRed);
  text.add(guide.text("If ", "Se ") + assumption(chain));
  // A stage that ends because the puzzle was replaced leaves the new puzzle alone: nothing is
  // played into it and nothing is restored over it.
  if (!explainStageUnlessAbandoned(guide, text.str())) return;
  // From here until the grid is put back, the grid holds the assumption, not the puzzle.
  const CommandGate::InProgress hypothesis(main.gate(), Activity::hypothesisInGrid);
  // Each placement goes through play, so a cell that is already filled keeps its digit.
  play(guide, a, chain.assumptionDigit);
  const std::size_t n = chain.cells.size();
  for (std::size_t i = 0; i < n; ++i) {
    const CellIndex c = chain.cells[i];
    paintBackground(main, c, colourYellow);
    main.setBoxBackColour(BoxKind::Text1, c, colourGreen);
    text.add(cellLabel(c) + "=" + std::to_string(chain.digits[i]));
    // The contradiction line is added only to the last stage.
    if (i + 1 == n) text.add(contradictionLine(guide, t, chain));
    // Each stage's line is shown before its digit is played into the grid. A stage that is
    // abandoned returns without restoring.
    if (!explainStageUnlessAbandoned(guide, text.str())) return;
    play(guide, c, chain.digits[i]);
  }
  // After the last stage, one more wait follows. Go only adds the removal line to the activity
  // text. Stop and go both restore the grid, and only an abandoned step skips the restore.
  const LightAnswer answer = guide.waitAtLight();
  if (guide.stepAbandoned()) return;
  if (answer == LightAnswer::go) {
    text.add(guide.text(" removed ", " rimosso ") + std::to_string(chain.assumptionDigit) +
             guide.text(" from ", " da ") + cellLabel(a));
    guide.frmactivity().setText(text.str());
  }
  // The grid is restored before the colours are cleared, and the assumption cell's red and the
  // chain's green Text1 backgrounds go back to normal.
  restoreGrid(main, copy);
  whitenChain(main, chain);
  main.setBoxBackColour(BoxKind::Text1, a, colourNormal);
  for (CellIndex c : chain.cells) main.setBoxBackColour(BoxKind::Text1, c, colourNormal);
}

}  // namespace nivora
