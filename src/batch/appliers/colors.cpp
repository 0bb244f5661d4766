/*
 * Runs the simple-colour search over fresh chain tables and, by its result code, either deletes
 * the digit from the cells colourChanges names or places it in them. Both paths raise stepFound,
 * write a step line, the two colour classes read back from the tables the search filled, and a
 * detail line that gains one entry per changed cell. Eliminations apply level rule 13, placements
 * level rule 14.
 */
#include "batch/appliers/colors.h"

#include <string>
#include <vector>

#include "batch/appliers/colour_lines.h"
#include "finders/advanced/colours.h"
#include "grid/refresh_chain.h"

namespace nivora {

namespace {

// The chain cells of one colour (true: the first), in chain order.
std::vector<CellIndex> colourClass(const ColourSearch& found, const ChainTables& t, bool colour) {
  std::vector<CellIndex> out;
  // Only the first chainLength entries of the tables belong to this chain.
  for (int k = 0; k < found.chainLength; ++k)
    if (t.chainState[k] == colour) out.push_back(t.chainCell[k]);
  return out;
}

void writeColourClasses(SilentStep& s, const ColourSearch& found, const ChainTables& t) {
  s.writeDetailLine(colourClassLine(1, colourClass(found, t, true)));
  s.writeDetailLine(colourClassLine(2, colourClass(found, t, false)));
}

void applyEliminations(SilentStep& s, const ColourSearch& found, const ChainTables& t) {
  GridState& g = s.g;
  const std::string d = std::to_string(found.digit);
  const FinderChanges changes = colourChanges(g, found, t);
  g.stepFound = true;
  s.writeStepLine(s.text("SIMPLE COLORS, number " + d + " it is possible to delete the candidate from red cells",
                         "COLORI SEMPLICI, numero " + d + " è possibile eliminare il numero dalle celle rosse"));
  writeColourClasses(s, found, t);
  s.writeDetailLine(s.text(" * deleted " + d + " from ", " * eliminato " + d + " from "));
  // A cell listed twice is deleted and named once.
  for (const Candidate& e : changes.eliminations) {
    g.candidateMask[e.cell] &= ~digitBit[e.digit];
    s.appendEntry(changedCellEntry(e.cell));
  }
  s.applyLevelRule(13);
  // Here the level rule comes before the refresh; the contradiction path refreshes first.
  refreshAfterElimination(g);
}

void applyContradiction(SilentStep& s, const ColourSearch& found, const ChainTables& t) {
  GridState& g = s.g;
  const std::string d = std::to_string(found.digit);
  // A set falseColour flag names color2 in the text, otherwise color1.
  const std::string word = found.falseColour ? "color2" : "color1";
  const FinderChanges changes = colourChanges(g, found, t);
  g.stepFound = true;
  s.writeStepLine(s.text("COLORS - CONTRADICTION, the number " + d + " it is forced in " + word + " cells",
                         "COLORI - CONTRADIZIONE, il numero " + d + " è forzato nelle celle " + word));
  writeColourClasses(s, found, t);
  s.writeDetailLine(s.text(" * entered " + d + " in ", " * inserito " + d + " in "));
  for (const Candidate& p : changes.placements) {
    // Each cell's entry is written before its digit is placed.
    s.appendEntry(changedCellEntry(p.cell));
    placeDigit(g, p.cell, p.digit);
  }
  refreshAfterPlacement(g);
  s.applyLevelRule(14);
}

}  // namespace

void colors(SilentStep& s) {
  ChainTables tables;
  const ColourSearch found = searchColours(s.g, tables);
  s.g.stepFound = found.stepFound;  // the search clears the flag and raises it with eliminations
  // Result 1 means eliminations and 2 a contradiction; any other value changes only stepFound.
  if (found.colourResult == 1)
    applyEliminations(s, found, tables);
  else if (found.colourResult == 2)
    applyContradiction(s, found, tables);
}

}  // namespace nivora
