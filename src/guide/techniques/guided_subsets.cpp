/*
 * Runs naked and hidden triples and quads as guided steps, and explains them afterwards.
 * findtriple and findquad feed the subset finder from the step fields and turn its result into a
 * Subset. They hand it to runSubsetStep, which writes the kinds and cells back into the step
 * fields, plans the eliminations, shows the pattern and applies the plan on go. explainTriple and
 * explainQuad later read those same step fields, so they describe the last subset stored.
 * explainSubset rebuilds the house from the first stored cell and, for naked subsets, paints the
 * cells that lose digits red.
 */
#include "guide/techniques/guided_subsets.h"

#include <string>
#include <vector>

#include "finders/basic/subsets.h"
#include "grid/language.h"
#include "guide/elimination_step.h"
#include "model/main_window_model.h"

namespace nivora {

namespace {

std::string num(int n) { return std::to_string(n); }

std::uint8_t byte(int n) { return static_cast<std::uint8_t>(n); }

// A subset as the finder reported it.
struct Subset {
  std::string houseKind, subsetKind;
  std::vector<int> digits;
  std::vector<CellIndex> cells;
  bool hidden() const { return subsetKind == "HIDDEN"; }
  // Any kind other than these two means the finder reported nothing.
  bool found() const { return subsetKind == "NAKED" || subsetKind == "HIDDEN"; }
  int digitSet() const {
    int set = 0;
    // One digitBit per digit, so the digits {2,5,7} give the union of those three bits.
    for (int d : digits) set |= digitBit[d];
    return set;
  }
  bool holdsCell(CellIndex c) const {
    for (CellIndex p : cells)
      if (p == c) return true;
    return false;
  }
  std::string digitText() const {
    std::string t;
    for (int d : digits) t += num(d);
    return t;
  }
};

void keepCells(StepFields& s, const Subset& x) {
  std::uint8_t* fields[4] = {&s.patternCell1, &s.patternCell2, &s.patternCell3, &s.patternCell4};
  // Writes only as many slots as the subset has cells, at most four; a triple leaves patternCell4
  // as it was.
  for (std::size_t i = 0; i < x.cells.size(); ++i) *fields[i] = byte(x.cells[i]);
}

std::uint8_t& houseFieldOf(StepFields& s, const std::string& kind) {
  // Any kind other than "row" or "column" selects the block field.
  return kind == "row" ? s.houseRow : kind == "column" ? s.houseColumn : s.houseBlock;
}

Subset searchTripleOn(GuidedSolving& guide) {
  StepFields& s = guide.step();
  TripleResult r;
  // The callers clear houseKind just before this copy, so the finder always gets an empty house
  // kind here, while subset kind and cells carry over from the step fields.
  r.houseKind = s.houseKind;
  r.subsetKind = s.subsetKind;
  r.cell1 = s.patternCell1, r.cell2 = s.patternCell2, r.cell3 = s.patternCell3;
  searchTriple(guide.grid(), r);
  // The finder's outputs are read back from the same struct, with digits and cells in slot order.
  return {r.houseKind, r.subsetKind, {r.digit1, r.digit2, r.digit3}, {r.cell1, r.cell2, r.cell3}};
}

Subset searchQuadOn(GuidedSolving& guide) {
  StepFields& s = guide.step();
  QuadResult r;
  r.houseKind = s.houseKind;
  r.subsetKind = s.subsetKind;
  r.cell1 = s.patternCell1, r.cell2 = s.patternCell2, r.cell3 = s.patternCell3, r.cell4 = s.patternCell4;
  searchQuad(guide.grid(), r);
  // As for triples, with a fourth digit and a fourth cell.
  return {r.houseKind, r.subsetKind, {r.digit1, r.digit2, r.digit3, r.digit4}, {r.cell1, r.cell2, r.cell3, r.cell4}};
}

// The cells of the subset joined by `joint`.
std::string joinCells(const Subset& x, const std::string& joint) {
  std::string t;
  for (std::size_t i = 0; i < x.cells.size(); ++i) t += (i ? joint : "") + cellLabel(x.cells[i]);
  return t;
}

// The step of a triple or a quad: shown once, stepFound set before the wait; on go a hidden subset
// leaves its cells only its digits, a naked one takes its digits from the house's other cells.
void runSubsetStep(GuidedSolving& guide, const Subset& x) {
  GridState& g = guide.grid();
  StepFields& s = guide.step();
  s.houseKind = x.houseKind;
  s.subsetKind = x.subsetKind;
  keepCells(s, x);
  // A finder that reports no kind found nothing, whatever its other outputs hold.
  if (!x.found()) {
    // When the step flag is already set, the grid is refreshed before returning.
    if (g.stepFound) guide.refreshAfterDeletions();
    return;
  }
  CandidateList plan;
  if (x.hidden()) {
    // Hidden: every candidate of a subset cell that is not a subset digit is planned for deletion,
    // so a cell with 1,2,5,7 in subset 257 loses 1.
    for (CellIndex c : x.cells)
      for (int d = 1; d <= 9; ++d)
        if ((g.candidateMask[c] & digitBit[d]) && !(x.digitSet() & digitBit[d])) plan.push_back({c, d});
  } else {
    // The house number comes from the first cell; a negative result ends the step with nothing
    // shown.
    const int house = houseOfCell(x.houseKind, x.cells.front());
    if (house < 0) return;
    houseFieldOf(s, x.houseKind) = byte(house);
    for (CellIndex c : houseCells(x.houseKind, house)) {
      // Cells with an empty mask are skipped, and so are the subset's own cells, which keep their
      // digits.
      if (g.candidateMask[c] == 0 || x.holdsCell(c)) continue;
      for (int d : x.digits)
        if (g.candidateMask[c] & digitBit[d]) plan.push_back({c, d});
    }
    // A naked subset with nothing to delete in its house is not shown and leaves stepFound
    // unchanged.
    if (plan.empty()) return;
    s.workCell = byte(plan.front().cell);
  }
  // Set before the wait, so the flag stays set even if the player stops at the light.
  g.stepFound = true;
  const std::string digits = x.digitText();
  s.subsetDigits = digits;
  StepPattern pattern;
  for (CellIndex c : x.cells)
    for (int d : x.digits) pattern.candidate(c, d, colourGreen);
  const bool triple = x.cells.size() == 3;
  const std::string cells = joinCells(x, " , ");
  const std::string header =
      guide.text(x.subsetKind + (triple ? " TRIPLE " : " QUAD ") + digits + ", cells " + cells,
                 std::string(triple ? "TRIPLA " : "QUADRUPLA ") + (x.hidden() ? "NASCOSTA " : "NUDA ") + " " + digits +
                     " nelle celle " + cells);
  // On stop nothing is deleted.
  if (showPattern(guide, pattern, header, digits) == LightAnswer::stop) return;
  if (x.hidden()) {
    guide.writeHint(guide.text("entered ", "inserito ") + digits + " in " + cells);
    // The hidden plan is passed on even when it is empty, since only the naked branch returns on
    // an empty plan.
    applyEliminations(guide, plan, nullptr);
  } else {
    guide.writeHint(guide.text("deleted ", "eliminato "));
    applyEliminations(guide, plan, digitFromCellEntry);
  }
}

// The subset explained from the step fields: the texts of a triple and of a quad differ in their
// words and separators, not in their structure.
struct ExplainedSubset {
  bool naked;
  std::string houseKind;
  std::string digits;  // subsetDigits
  // Three or four cells, in the order of the stored slots.
  std::vector<CellIndex> cells;
  // 0-based and recomputed from the first cell.
  int house = 0;
};

struct HouseWords {
  const char* kind;
  const char* h1English;
  const char* h1Italian;
  const char* italianOf;  // "della colonna ", ...
};

constexpr HouseWords houseWords[3] = {
    {"column", "in the column ", "nella colonna ", "della colonna "},
    {"row", "in the row ", "nella riga ", "della riga "},
    {"block", "in the block ", "nel settore ", "del settore "},
};

const HouseWords* wordsOf(const std::string& kind) {
  for (const HouseWords& w : houseWords)
    if (kind == w.kind) return &w;
  // Returns nullptr for any other kind, such as an empty house kind; explainSubset then ends
  // without text.
  return nullptr;
}

std::string label(CellIndex c) { return cellLabel(c); }

// The digits joined by " e " (the Italian triple texts) or written together.
std::string joinedDigits(const std::string& digits, const std::string& joint) {
  std::string t;
  // For example "257" with " e " gives "2 e 5 e 7".
  for (std::size_t i = 0; i < digits.size(); ++i) t += (i ? joint : "") + std::string(1, digits[i]);
  return t;
}

// The red listing of a naked subset (cell by cell) and its closing hint (digit by digit).
struct RedListing {
  std::string entries, hint;
};

RedListing paintRedSet(GuidedSolving& guide, const ExplainedSubset& x, const std::string& linkWord, bool triple) {
  MainWindowModel& main = guide.main();
  const GridState& g = guide.grid();
  // All cells of the subset's house; the subset's own cells are skipped below.
  const std::vector<CellIndex> cells = houseCells(x.houseKind, x.house);
  auto inSubset = [&x](CellIndex c) {
    for (CellIndex p : x.cells)
      if (p == c) return true;
    return false;
  };
  RedListing r;
  for (CellIndex c : cells) {
    if (inSubset(c)) continue;
    // Each listed house cell overwrites patternCell4, so after the loop it holds the last house
    // cell outside the subset.
    if (triple) guide.step().patternCell4 = byte(c);  // the house cell being listed
    for (std::size_t i = 0; i < x.digits.size(); ++i) {
      const char d = x.digits[i];
      // Matches by character against the cell's candidate text; a cell without the digit adds
      // nothing.
      if (g.candidateText[c].find(d) == std::string::npos) continue;
      paintCandidate(main, c, d - '0', colourRed);
      // In a block triple, the entries after the first digit drop the space before 'r'.
      const std::string lead = triple && x.houseKind == "block" && i > 0 ? "r" : " r";
      // For example digit '5', link word " from", row 3 and column 4 give "5 from r3c4 , ".
      r.entries += std::string(1, d) + linkWord + lead + num(cellRow[c]) + "c" + num(cellColumn[c]) + " , ";
    }
  }
  // The hint walks digit by digit, so a cell holding two subset digits is named twice.
  for (const char d : x.digits)
    for (CellIndex c : cells)
      if (!inSubset(c) && g.candidateText[c].find(d) != std::string::npos) r.hint += " " + label(c) + " , ";
  return r;
}

void explainSubset(GuidedSolving& guide, bool triple) {
  StepFields& s = guide.step();
  const HouseWords* w = wordsOf(s.houseKind);
  const bool naked = s.subsetKind == "NAKED";
  const std::size_t size = triple ? 3 : 4;
  // Nothing is explained unless the stored kind is NAKED or HIDDEN, the house kind is known and
  // the digit text has exactly three or four digits.
  if ((!naked && s.subsetKind != "HIDDEN") || !w || s.subsetDigits.size() != size) return endExplanation(guide);
  ExplainedSubset x{naked, s.houseKind, s.subsetDigits, {s.patternCell1, s.patternCell2, s.patternCell3}, 0};
  // A quad adds the fourth stored cell.
  if (!triple) x.cells.push_back(s.patternCell4);
  x.house = houseOfCell(x.houseKind, x.cells.front());
  // The house number is also written back to its step field.
  houseFieldOf(s, x.houseKind) = byte(x.house);
  // Shown counting from 1.
  const std::string n = num(x.house + 1);
  const std::string& D = x.digits;
  const std::string count = triple ? "3" : "4";
  // The Italian texts spell out three as a word but keep 4 as a numeral.
  const std::string italianCount = triple ? "tre" : "4";
  // Column houses get a spaced link word and different Italian wording in the naked case.
  const bool column = x.houseKind == "column";

  ExplanationText t;
  if (naked) {
    t.add(guide.text(triple ? "NAKED TRIPLE - LEVEL 6" : "NAKED QUAD - LEVEL 7",
                     triple ? "TRIPLA NUDA - LIVELLO 6" : "QUADRUPLA NUDA - LIVELLO 7"))
        .add(guide.text("If " + count + " cells in a house (block, row, column), contain exactly the same " + count +
                            " candidates, then we can delete the " + count +
                            " candidates from all the cells of the house",
                        "Se " + italianCount +
                            " celle di un gruppo (settore riga o colonna), contengono esattamente gli "
                            "stessi " +
                            italianCount + " candidati, allora possiamo eliminare i " + italianCount +
                            " candidati da tutte le altre celle del gruppo"));
  } else {
    t.add(guide.text(triple ? "HIDDEN TRIPLE - LEVEL 6" : "HIDDEN QUAD - LEVEL 7",
                     triple ? "TRIPLA NASCOSTA - LIVELLO 6" : "QUADRUPLA NASCOSTA - LIVELLO 7"))
        .add(guide.text("If " + count + " cells in a house (block, row, column), contain exactly the same " + count +
                            " candidates and no other cell of the house contains the " + count +
                            " candidates, then we can delete all the other candidates from this " + count + " cells",
                        "Se " + italianCount + " celle di un gruppo (settore riga o colonna), contengono " +
                            italianCount + " candidati identici e nessuna altra cella del gruppo contiene i " +
                            italianCount +
                            " candidati, allora possiamo escludere tutti gli altri candidati da queste " +
                            italianCount + " celle"));
  }
  t.separator();

  // Line 1: the house and the subset's cells (the English quad joins them with ", r").
  std::string englishCells, italianCells;
  for (std::size_t i = 0; i < x.cells.size(); ++i) {
    // English triples join with " e ", English quads with ", "; Italian always joins with " e ".
    englishCells += (i ? (triple ? " e " : ", ") : "") + label(x.cells[i]);
    italianCells += (i ? " e " : "") + label(x.cells[i]);
  }
  t.add(guide.text(w->h1English + n + " the green cells " + englishCells,
                   w->h1Italian + n + " le celle " + italianCells + " (colorate in verde)"));
  // Italian triples write the digits joined by " e "; quads keep them together.
  const std::string italianDigits = triple ? joinedDigits(D, " e ") : D;
  if (naked) {
    t.add(guide.text("contain only " + D,
                     (column ? "contengono solamente " : "sono le uniche a contenere i candidati ") + italianDigits));
  } else {
    t.add(
        guide.text("are the only ones to contain the candidates " + D, "sono le uniche a contenere i candidati " + D));
  }
  t.add(guide.text("Therefore " + std::string(w->h1English) + n + " i numeri " + D + " are forced in one of the " +
                       count + " green cells",
                   "Ne consegue che " + std::string(w->h1Italian) + n + " i numeri " + italianDigits +
                       " devono stare obbligatoriamente in una delle " + italianCount + " celle verdi"));
  if (naked) {
    t.add(guide.text("we can delete the " + count + " candidates from any other cell of the " + x.houseKind + " ",
                     "possiamo quindi eliminare i " + italianCount + " candidati da ogni altra cella " + w->italianOf) +
          n);
    t.add(guide.text(triple && column ? "in our case we can delete: " : "in our case we can delete them from: ",
                     "nel nostro caso li possiamo  eliminare dalle celle rosse: "));
    const std::string linkWord = column ? guide.text(" from", " da") : guide.text("from", "da");
    // The red painting happens here, before the stage is shown, so the red cells appear together
    // with the text.
    const RedListing red = paintRedSet(guide, x, linkWord, triple);
    std::string text = t.str() + "\r\n";
    // Italian row texts get an extra blank line before the listing.
    if (x.houseKind == "row" && guide.grid().language == italian) text += "\r\n";
    text += red.entries;
    explainStage(guide, text);
    // The closing hint reuses the link word and the digit-by-digit cell list.
    guide.writeClosingHint(guide.text("deleted number ", "eliminato i numeri ") + D + linkWord + red.hint);
  } else {
    const std::string englishAnd = triple ? joinedDigits(D, " and ") : D;
    t.add(guide.text("we can delete from the " + count + " cells  ",
                     "possiamo quindi eliminare dalle " + count + " celle  "))
        .add(guide.text("any other candidate different from  " + englishAnd,
                        "ogni altro candidato diverso da  " + (triple ? joinedDigits(D, " e ") : D)));
    // Hidden subsets paint no red cells; the closing hint names the subset cells instead.
    explainStage(guide, t.str());
    std::string cells;
    // The first cell gets a leading space, then triples join with " e " and quads with ", ".
    for (std::size_t i = 0; i < x.cells.size(); ++i) cells += (i ? (triple ? " e " : ", ") : " ") + label(x.cells[i]);
    guide.writeClosingHint(guide.text("deleted extra cendidates from ", "rimossi extra numeri da ") + cells);
  }
  // Both branches end here.
  endExplanation(guide);
}

}  // namespace

void findtriple(GuidedSolving& guide) {
  StepFields& s = guide.step();
  // houseKind is cleared before searchTripleOn copies the step fields into the finder's input.
  s.techniqueKey = "findtriple";
  s.houseKind.clear();
  runSubsetStep(guide, searchTripleOn(guide));
}

void findquad(GuidedSolving& guide) {
  StepFields& s = guide.step();
  s.techniqueKey = "findquad";
  s.houseKind.clear();
  runSubsetStep(guide, searchQuadOn(guide));
}

// true selects the triple's texts and its size of three.
void explainTriple(GuidedSolving& guide) { explainSubset(guide, true); }

void explainQuad(GuidedSolving& guide) { explainSubset(guide, false); }

}  // namespace nivora
