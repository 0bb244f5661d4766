#include "guide/techniques/guided_unique_rectangle.h"

#include <array>
#include <bit>
#include <string>

#include "finders/advanced/unique_rectangle.h"
#include "guide/elimination_step.h"
#include "guide/guided_solving.h"
#include "model/main_window_model.h"

namespace nivora {

namespace {

// The rectangle of the pending step: p1 holds exactly the pair, p2 shares its row, p3 its
// column, p4 stands at p3's row and p2's column.
struct Rectangle {
  CellIndex p1, p2, p3, p4;
};

Rectangle rectangleOf(const StepFields& s) {
  const CellIndex p2 = s.patternCell2;
  const CellIndex p3 = s.patternCell3;
  return {s.patternCell1, p2, p3, 9 * (cellRow[p3] - 1) + cellColumn[p2] - 1};
}

std::string cornerList(const Rectangle& r) {
  return cellLabel(r.p1) + ", " + cellLabel(r.p2) + ", " + cellLabel(r.p3) + ", " + cellLabel(r.p4);
}

std::string digitsOf(int mask) {
  std::string digits;
  for (int d = 1; d <= 9; ++d)
    if (mask & digitBit[d]) digits.push_back(static_cast<char>('0' + d));
  return digits;
}

void paintCorners(MainWindowModel& main, const Rectangle& r, ColourValue colour) {
  for (CellIndex c : {r.p1, r.p2, r.p3, r.p4}) paintBackground(main, c, colour);
}

void applyTypeOne(GuidedSolving& guide, const Rectangle& r) {
  MainWindowModel& main = guide.main();
  GridState& g = guide.grid();
  const int pair = g.candidateMask[r.p1];
  const std::string p = digitsOf(pair);
  const std::string fourth = cellLabel(r.p4);
  g.stepFound = true;
  paintCorners(main, r, colourYellow);
  const LightAnswer answer =
      guide.showStep(guide.text("UNIQUE RECTANGLE in ", "RETTANGOLO UNICO in ") + cornerList(r), std::string());
  if (guide.stepAbandoned()) return;
  paintCorners(main, r, colourNormal);
  if (answer == LightAnswer::stop) return;
  StepOnGo onGo(guide);
  // The step rests on the puzzle having one solution, so it never empties a cell: when the player
  // has left the fourth corner only the pair during the wait, nothing of it is made.
  if ((g.candidateMask[r.p4] & ~pair) == 0) return onGo.finish();
  guide.writeHint(guide.text("deleting " + p + " from " + fourth, "rimuovo" + p + " da " + fourth));
  for (int d = 1; d <= 9; ++d)
    if (pair & digitBit[d]) onGo.remove({r.p4, d});
  guide.refreshAfterDeletions();
  if (g.candidateText[r.p4].size() == 1) {
    const int x = g.candidateText[r.p4][0] - '0';
    guide.writeHint(guide.text("inserting ", "inserisco ") + std::to_string(x) + " in " + fourth);
    onGo.place(r.p4, x);
  }
  onGo.finish();
}

void applyTypeTwo(GuidedSolving& guide, const Rectangle& r) {
  MainWindowModel& main = guide.main();
  GridState& g = guide.grid();
  StepFields& s = guide.step();
  const std::vector<int> cells = s.urElimCell;
  const int z = bitToDigit(g.candidateMask[r.p1] ^ g.candidateMask[r.p4]);
  g.stepFound = true;
  paintCorners(main, r, colourYellow);
  for (int c : cells) paintBackground(main, c, colourRed);
  const LightAnswer answer =
      guide.showStep(guide.text("UNIQUE RECTANGLE Type 2 in ", "RETTANGOLO UNICO in ") + cornerList(r), std::string());
  if (guide.stepAbandoned()) return;
  paintCorners(main, r, colourNormal);
  if (answer == LightAnswer::stop) return;
  guide.step().stepDigit = static_cast<std::uint8_t>(z);
  // Every listed cell, however long the list; a cell listed twice loses the digit once.
  StepOnGo onGo(guide);
  // As for type 1: no cell that the player has left only the extra digit during the wait is emptied.
  for (int c : cells)
    if (g.candidateMask[c] == digitBit[z]) return onGo.finish();
  for (int c : cells) {
    if (!onGo.remove({c, z})) continue;
    const std::string tail = std::to_string(z) + " from " + cellLabel(c);
    guide.writeHint(guide.text(" * deleting " + tail, " * elimino " + tail));
    paintBackground(main, c, colourNormal);
  }
  onGo.finish();
}

}  // namespace

void guidedUniqueRectangle(GuidedSolving& guide) {
  GridState& g = guide.grid();
  StepFields& s = guide.step();
  s.techniqueKey = "ur";
  s.urType = 0;
  const UniqueRectangleSearch found = searchUniqueRectangle(g);
  g.stepFound = false;  // the search clears the flag
  if (found.urType != 1 && found.urType != 2) return;
  // A deadly pattern (the deletions would leave a cell without candidates) is no step: it only
  // arises on a puzzle with more than one solution.
  if (uniqueRectangleChanges(g, found).empty()) return;
  s.urType = found.urType;
  s.urElimCell = found.urElimCell;
  s.patternCell1 = static_cast<std::uint8_t>(found.cornerA);
  s.patternCell2 = static_cast<std::uint8_t>(found.cornerB);
  s.patternCell3 = static_cast<std::uint8_t>(found.cornerC);
  const Rectangle r = rectangleOf(s);
  s.patternCell4 = static_cast<std::uint8_t>(r.p4);
  s.patternMasks = {g.candidateMask[r.p1], g.candidateMask[r.p2], g.candidateMask[r.p3], g.candidateMask[r.p4]};
  if (found.urType == 1)
    applyTypeOne(guide, r);
  else
    applyTypeTwo(guide, r);
}

void explainUniqueRectangle(GuidedSolving& guide) {
  MainWindowModel& main = guide.main();
  GridState& g = guide.grid();
  StepFields& s = guide.step();
  const Rectangle r = rectangleOf(s);
  const int type = s.urType;
  paintBackground(main, r.p1, colourGreen);
  paintBackground(main, r.p4, colourGreen);
  // The pair, the extra digit and the roof as announced.
  const std::array<std::int32_t, 4> announced = s.patternMasks;
  const int pair = announced[0];
  const std::string p = digitsOf(pair);
  const std::string corners = " in " + cornerList(r);
  const std::string fourth = cellLabel(r.p4);
  ExplanationText text;
  text.add(guide.text("UNIQUE RECTANGLE LEVEL 17", "RETTANGOLI UNICI LEVEL 17"));
  text.add(
      guide.text("If we find four cells with the same 2 candidates that share 2 rows, columns and blocks then "
                 "we have what is called a Deadly Pattern.",
                 "Se troviamo 4 celle con gli stessi 2 candidati che condividono 2 righe, colonne e settori "
                 "allora abbiamo una situazione senza uscita."));
  text.add(
      guide.text("The 2 candidates can be exchanged without having any invluence at the rest of the puzzle, so "
                 "we have 2 solutions, that is illegal",
                 "I 2 candidati possono essere invertiti senza aver influenza con il resto dello schema, "
                 "abbiamo quindi 2 soluzioni"));
  text.separator(51);
  if (type == 1) {
    const std::string f = p.substr(0, 1);
    text.add(guide.text("UNIQUE RECTANGLE ", "RETTANGOLO UNICO ") + p + corners);
    text.add(guide.text("if " + fourth + " is " + p + ", the puzzle would admit two solutions",
                        "Se " + fourth + " fosse " + p + ", lo schema avrebbe 2 soluxioni."));
    text.add(guide.text("the first with " + f + " in " + cellLabel(r.p1) + " and " + fourth,
                        "la prima con " + f + " in " + cellLabel(r.p1) + " e " + fourth));
    text.add(guide.text("the second with " + f + " in " + cellLabel(r.p2) + " and " + cellLabel(r.p3),
                        "la seconda " + f + " in " + cellLabel(r.p2) + " e " + cellLabel(r.p3)));
    if (!explainStageUnlessAbandoned(guide, text.str())) return;
    text.add(guide.text("we can, therefore, delete " + p + " from " + fourth,
                        "posso quindi eliminare i candidati " + p + " da " + fourth));
    if (!explainStageUnlessAbandoned(guide, text.str())) return;
    // Only the applier deletes, on go: the text tells what the corner keeps.
    const int rest = g.candidateMask[r.p4] & ~pair;
    if (isSingleDigit(rest))
      text.add(guide.text("and insert ", "inserisco ") + std::to_string(bitToDigit(rest)) + " in " + fourth);
    if (!explainStageUnlessAbandoned(guide, text.str())) return;
  } else if (type == 2) {
    text.add(guide.text("UNIQUE RECTANGLE type 2, ", "RETTANGOLO UNICO tipo 2, ") + p + corners);
    if (!explainStageUnlessAbandoned(guide, text.str())) return;
    for (int c : s.urElimCell) paintBackground(main, c, colourRed);
    const int z = bitToDigit(announced[0] ^ announced[3]);
    s.stepDigit = static_cast<std::uint8_t>(z);
    // The roof: the partner that holds the extra digit beside the fourth corner.
    const CellIndex roof = (announced[1] & ~pair) != 0 ? r.p2 : r.p3;
    const std::string zs = std::to_string(z);
    text.add(
        guide.text("to avoid an unique rectangle, either " + cellLabel(roof) + " or " + fourth + " must contain " + zs,
                   "per evitare un rettangolo unico o " + cellLabel(roof) + " o " + fourth + " deve contenere " + zs));
    text.add(guide.text("we can, therefore, delete " + zs + " from red cells",
                        "possiamo,perciò, eliminare " + zs + " dalle celle rosse"));
    if (!explainStageUnlessAbandoned(guide, text.str())) return;
    g.stepFound = true;
  }
  guide.hideExplanation();
}

}  // namespace nivora
