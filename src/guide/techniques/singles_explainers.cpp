/*
 * Builds the lessons for the four singles. Each explainer reads the single's digit and cell from
 * the step fields, and lets openFrame hide the pencil marks and record the cell's block, row and
 * column there. It then paints digit boxes green, red or magenta as evidence while writing lines
 * of text in two languages, shows the text and waits, and closeFrame hides the window and whitens
 * the boxes. The row and column lessons share one routine chosen by the line kind, while the block
 * and cell lessons walk their own houses.
 */
#include "guide/techniques/singles_explainers.h"

#include <array>
#include <string>

#include "grid/house_geometry.h"
#include "guide/elimination_step.h"
#include "model/main_window_model.h"

namespace nivora {

namespace {

std::string num(int n) { return std::to_string(n); }

// A digit box holds a digit when its text is that digit.
bool holds(MainWindowModel& main, CellIndex c, int digit) { return main.Text1(c).text == num(digit); }

// The nine digit boxes of a house that holds the digit: its holder green, the others red.
void paintHolderHouse(MainWindowModel& main, HouseKind kind, int house, int digit) {
  // All nine cells are painted, empty ones included, so every cell of the house that does not hold
  // the digit shows red.
  for (int k = 0; k < 9; ++k) {
    const CellIndex c = houseCell(kind, house, k);
    main.setBoxBackColour(BoxKind::Text1, c, holds(main, c, digit) ? colourGreen : colourRed);
  }
}

// The opening shared by the four: hide the pencil marks and note the single's houses.
void openFrame(GuidedSolving& guide, CellIndex cell) {
  MainWindowModel& main = guide.main();
  if (main.pencilMarksShown()) main.mnupencil_Click();
  StepFields& s = guide.step();
  // The three house indices go into the step fields, where the explainers read them right after
  // this call.
  s.houseBlock = static_cast<std::uint8_t>(blockOf(cell));
  s.houseRow = static_cast<std::uint8_t>(rowOf(cell));
  s.houseColumn = static_cast<std::uint8_t>(columnOf(cell));
}

// After the wait: the window hidden and every digit box white (with its background box first,
// where the explainer asks for it).
void closeFrame(GuidedSolving& guide, bool whitenBackgroundBoxes) {
  MainWindowModel& main = guide.main();
  guide.hideExplanation();
  // All 81 cells are reset, not only the painted ones, so colours from any earlier stage are
  // cleared as well.
  for (CellIndex c = 0; c < 81; ++c) {
    if (whitenBackgroundBoxes) main.setBoxBackColour(BoxKind::Text2, c, colourNormal);
    main.setBoxBackColour(BoxKind::Text1, c, colourNormal);
  }
}

// The row and the column explainers: each other empty cell of the line is ruled out by its block,
// by its crossing line, or was ruled out by earlier steps.
void explainLineSingle(GuidedSolving& guide, HouseKind line) {
  MainWindowModel& main = guide.main();
  const GridState& g = guide.grid();
  const StepFields& s = guide.step();
  const int digit = s.singleDigit;
  const CellIndex single = s.singleCell;
  openFrame(guide, single);
  // The crossing line of a row cell is its column and the other way round; it is the second house
  // tried as the cause.
  const bool row = line == HouseKind::row;
  const HouseKind cross = row ? HouseKind::column : HouseKind::row;
  // Read after openFrame has filled the step's house fields from the single cell.
  const int house = row ? s.houseRow : s.houseColumn;

  ExplanationText t;
  t.add(guide.text("HIDDEN SINGLE - LEVEL 1", "HIDDEN SINGLE - LIVELLO 1"))
      .add(guide.text("We must find a candidate in a house (block, row, column), that can not be placed in any "
                      "other cell of the same house.",
                      "Si tratta di trovare un candidato in un gruppo (settore riga o cella), che non possa essere "
                      "attribuito a nessuna altra cella della stesso gruppo."))
      .separator();
  const std::string lineName = row ? guide.text("row ", "riga ") : guide.text("column ", "colonna ");
  // House indices are 0-based, so house 0 prints as row or column 1.
  t.add(guide.text("in the ", "nella ") + lineName + num(house + 1) + guide.text(" the number ", " il numero ") +
        num(digit));
  for (int k = 0; k < 9; ++k) {
    const CellIndex c = houseCell(line, house, k);
    // The single itself and the filled cells need no reason; only the other empty cells of the
    // line are explained.
    if (c == single || !main.Text1(c).text.empty()) continue;
    t.add(guide.text("is impossible in ", "non può stare nella cella ") + cellLabel(c));
    const int block = blockOf(c);
    const int crossing = houseOf(cross, c);
    // An empty position list for the digit in the cell's block is taken as the digit already
    // standing there. The block is tried before the crossing line, so a cell ruled out by both is
    // credited to its block.
    if (positionTexts(g, HouseKind::block)[digit][block].empty()) {
      paintHolderHouse(main, HouseKind::block, block, digit);
      t.add(guide.text("because already present in the block ", "perchè già presente nel settore ") + num(block + 1));
    } else if (positionTexts(g, cross)[digit][crossing].empty()) {
      paintHolderHouse(main, cross, crossing, digit);
      t.add((row ? guide.text("because already present in the column ", "perchè già presente nella colonna ")
                 : guide.text("because already present in the row ", "perchè già presente nella riga ")) +
            num(crossing + 1));
    } else {
      // Neither house holds the digit, so the cell turns magenta as ruled out by earlier
      // eliminations.
      main.setBoxBackColour(BoxKind::Text1, c, colourMagenta);
      t.add(guide.text("because already deleted by previous steps ", "perchè già eliminato da tecniche precedenti "));
    }
  }
  t.add(guide.text("therefore in the ", "quindi nella ") + lineName + num(house + 1) +
        guide.text(" the only possible position", " l'unica cella che può occupare"));
  t.add(guide.text("is the yellow cell ", "è la cella gialla ") + cellLabel(single));
  explainStage(guide, t.str());
  // The column lesson also whitens the background boxes; the row lesson leaves them as they are.
  closeFrame(guide, !row);
}

}  // namespace

void explainSingleInBlock(GuidedSolving& guide) {
  MainWindowModel& main = guide.main();
  const GridState& g = guide.grid();
  const int digit = guide.step().singleDigit;
  const CellIndex single = guide.step().singleCell;
  // openFrame must run before the three house fields are read below, since it writes them.
  openFrame(guide, single);
  const int block = guide.step().houseBlock;
  const int row = guide.step().houseRow;
  const int column = guide.step().houseColumn;

  ExplanationText t;
  t.add(guide.text(" HIDDEN SINGLE in the block", "HIDDEN SINGLE nel settore"))
      .add(guide.text("most of the times is coincidimg with ", "la maggior parte delle volte coincide con"))
      .add(guide.text("CROSS-HATCHING - number forced by the position of similar-LEVEL 0",
                      "NUMERI OBBLIGATI DALLA POSIZIONE DEI SIMILI - LIVELLO 0"))
      .add(guide.text("Is the simplest technique of Nivora. By definition, inside a house (block, row, column), all "
                      "number from 1 to 9  must be contained .",
                      "E' la tecnica più semplice del Nivora. Per definizione, in un gruppo (settore riga o cella), "
                      "ogni candidato deve essere contenuto una ed una sola volta."))
      .add(guide.text("The position of similar can therefore force the position of a number in a particular cell.",
                      "La posizione dei suoi simili può quindi determinare il collocamento di un candidato in una "
                      "detrminata cella."))
      .separator();
  t.add(guide.text("the number ", "il numero ") + num(digit) +
        guide.text(" is already placed in the ", " è già presente nella "));
  // The block's band: for row 5, bandTop is 3, so rows 3, 4 and 5 are looked at, with the single's
  // own row skipped.
  const int bandTop = 3 * (row / 3);
  for (int r = bandTop; r < bandTop + 3; ++r) {
    // A row whose position list for the digit is empty is read as holding the digit, and is
    // painted and named.
    if (r == row || !g.rowPositions[digit][r].empty()) continue;
    paintHolderHouse(main, HouseKind::row, r, digit);
    t.add(guide.text("row ", "riga ") + num(r + 1) + ", ");
  }
  // The same over the block's stack of columns: column 7 gives columns 6 to 8.
  const int stackLeft = 3 * (column / 3);
  for (int c = stackLeft; c < stackLeft + 3; ++c) {
    if (c == column || !g.columnPositions[digit][c].empty()) continue;
    paintHolderHouse(main, HouseKind::column, c, digit);
    t.add(guide.text("column ", "colonna ") + num(c + 1) + ", ");
  }
  for (int k = 0; k < 9; ++k) {
    const CellIndex c = blockCells[block][k];
    const BoxState& box = main.Text1(c);
    // Cells already painted by the row and column passes keep their colour and are skipped. An
    // empty cell still at the normal colour is reported as removed by earlier steps and turns
    // magenta.
    if (!box.text.empty() || box.backColour != colourNormal) continue;
    main.setBoxBackColour(BoxKind::Text1, c, colourMagenta);
    t.add("in " + cellLabel(c) +
          guide.text(" already deleted by previous steps", " già eliminato da tecniche precedenti"));
  }
  t.add(guide.text("therefore in the block ", "quindi nel settore ") + num(block + 1) +
        guide.text(" the only possible position", " l'unica cella che può occupare"));
  t.add(guide.text("is the yellow cell ", "è la cella gialla ") + cellLabel(single));
  // This lesson shows its text and waits itself, instead of going through explainStage, so that a
  // stop can return before closeFrame.
  guide.showExplanation(t.str());
  // A stop leaves the lesson on screen with its colours.
  if (guide.waitAtLight() == LightAnswer::stop) return;
  closeFrame(guide, false);
}

void explainSingleInRow(GuidedSolving& guide) { explainLineSingle(guide, HouseKind::row); }

void explainSingleInColumn(GuidedSolving& guide) { explainLineSingle(guide, HouseKind::column); }

void explainSingleInCell(GuidedSolving& guide) {
  MainWindowModel& main = guide.main();
  // The naked single reads stepDigit and workCell, not the single fields that the hidden-single
  // lessons use.
  const int digit = guide.step().stepDigit;
  const CellIndex cell = guide.step().workCell;
  openFrame(guide, cell);
  const int block = guide.step().houseBlock;
  const int row = guide.step().houseRow;
  const int column = guide.step().houseColumn;

  ExplanationText t;
  t.add(guide.text("NAKED SINGLE - LEVELL 2", "NAKED SINGLE - LIVELLO 2"))
      .add(guide.text("We must find a cell where only one candidate is possible.",
                      "Si tratta di trovare una cella dove è possibile solo un candidato."))
      .separator();
  t.add(guide.text("in the cell ", "nella cella ") + cellLabel(cell));
  // Each digit other than the single's needs a reason why the cell cannot take it.
  for (int k = 1; k <= 9; ++k) {
    if (k == digit) continue;
    CellIndex holder = noCell;
    // The block is searched first, then the row, then the column, and the first cell found holding
    // the digit is the one shown: a 4 in both the block and the row is credited to the block cell.
    for (HouseKind kind : {HouseKind::block, HouseKind::row, HouseKind::column}) {
      const int house = kind == HouseKind::block ? block : kind == HouseKind::row ? row : column;
      for (int p = 0; p < 9 && holder == noCell; ++p)
        if (holds(main, houseCell(kind, house, p), k)) holder = houseCell(kind, house, p);
      if (holder != noCell) break;
    }
    if (holder != noCell) {
      main.setBoxBackColour(BoxKind::Text1, holder, colourGreen);
      t.add(guide.text("the number ", "il numero ") + num(k) +
            guide.text(" is impossible because already present in ", " non può stare perchè già presente in ") +
            cellLabel(holder));
    } else {
      // No house of the cell holds the digit, so it is reported as eliminated earlier and no cell
      // is painted.
      t.add(guide.text("the number ", "il numero ") + num(k) +
            guide.text(" because already deleted by previous steps ", " già eliminato da tecniche precedenti"));
    }
  }
  t.add(
      guide.text("therefore the only possible number for the cell ", "quindi l'unico numero possibile per la cella ") +
      cellLabel(cell));
  t.add(guide.text("is the number ", "è il numero ") + num(digit));
  explainStage(guide, t.str());
  closeFrame(guide, true);
}

}  // namespace nivora
