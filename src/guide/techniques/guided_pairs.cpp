/*
 * Naked and hidden pairs as guided steps, with their explanations. nakedpair scans two-candidate
 * cells for a later cell with the same mask in its row, column or block, and tryNakedPair plans,
 * shows and applies the deletions. hiddenpair scans every digit pair over every house for two
 * digits confined to the same two positions, then deletes the cells' other candidates. Both keep
 * the pair cells, the house kind, the house numbers and the digits in the step fields. The
 * explainers read these fields back rather than searching again.
 */
#include "guide/techniques/guided_pairs.h"

#include <string>
#include <vector>

#include "guide/elimination_step.h"
#include "model/main_window_model.h"

namespace nivora {

namespace {

std::string num(int n) { return std::to_string(n); }

std::uint8_t byte(int n) { return static_cast<std::uint8_t>(n); }

bool holdsDigit(const GridState& g, CellIndex c, int digit) {
  // candidateText holds the candidates as digit characters, so a cell showing "37" holds 3 and 7.
  return g.candidateText[c].find(static_cast<char>('0' + digit)) != std::string::npos;
}

// The two digits of a cell with two candidates.
std::pair<int, int> pairDigits(const GridState& g, CellIndex c) {
  const std::string& t = g.candidateText[c];
  // This reads two characters, so it must only be used on a cell whose candidate text has at least
  // two. nakedpair passes only cells whose text has size 2.
  return {t[0] - '0', t[1] - '0'};
}

void noteHouses(StepFields& s, CellIndex c) {
  // cellRow, cellColumn and cellBlock are 1-based, while the step fields keep 0-based houses.
  s.houseRow = byte(cellRow[c] - 1);
  s.houseColumn = byte(cellColumn[c] - 1);
  s.houseBlock = byte(cellBlock[c] - 1);
}

// The pair's digits in the house's other cells that still have candidates, cell by cell.
void planHouse(const GridState& g, const std::string& kind, CellIndex c1, CellIndex c2, CandidateList& plan) {
  // Both digits come from c1. In nakedpair, c2 has the same mask.
  const auto [d1, d2] = pairDigits(g, c1);
  for (CellIndex x : houseCells(kind, houseOfCell(kind, c1))) {
    // The pair cells themselves and cells without candidates are skipped. Each other cell adds one
    // entry per pair digit it still holds.
    if (x == c1 || x == c2 || g.candidateMask[x] == 0) continue;
    for (int d : {d1, d2})
      if (g.candidateMask[x] & digitBit[d]) plan.push_back({x, d});
  }
}

// Shows and, on go, applies the pair found through the house `kind`; false when it deletes nothing.
bool tryNakedPair(GuidedSolving& guide, CellIndex c1, CellIndex c2, const std::string& kind) {
  const GridState& g = guide.grid();
  CandidateList plan;
  planHouse(g, kind, c1, c2, plan);
  std::string announced = kind;
  // A pair in a row or column that shares a block deletes in the block too, under one announcement.
  if (kind != "block" && cellBlock[c1] == cellBlock[c2]) {
    if (plan.empty()) announced = "block";
    planHouse(g, "block", c1, c2, plan);
  }
  // False lets nakedpair keep looking for another pair. True, even after stop, ends its search.
  if (plan.empty()) return false;
  StepFields& s = guide.step();
  // The pair cells are kept for explainNakedPair, which reads them from workCell and patternCell1.
  s.workCell = byte(c1);
  s.patternCell1 = byte(c2);
  s.houseKind = announced;
  const std::string digits = g.candidateText[c1];
  // Kept for the explanation: the cells may be filled or edited during the wait.
  s.subsetDigits = digits;
  const std::string cells = cellLabel(c1) + " , " + cellLabel(c2);
  StepPattern pattern;
  pattern.background(c1, colourYellow).background(c2, colourYellow);
  const std::string header =
      guide.text("NAKED PAIR " + digits + ", cells " + cells, "COPPIA NUDA " + digits + " nelle celle " + cells);
  // Stop still returns true, so the search ends without deleting anything.
  if (showPattern(guide, pattern, header, digits) == LightAnswer::stop) return true;
  guide.writeHint(guide.text("deleted ", "eliminato "));
  applyEliminations(guide, plan, digitFromCellEntry);
  return true;
}

struct HouseWords {
  const char* kind;
  const char* h1English;
  const char* h1Italian;
};

// This order decides the order of the explanation's stages: column, then row, then block.
constexpr HouseWords houseWords[3] = {
    {"column", "in the column ", "nella colonna "},
    {"row", "in the row ", "nella riga "},
    {"block", "in the block ", "nel settore "},
};

// Any kind other than column or row reads the block field.
int houseField(const StepFields& s, const std::string& kind) {
  return kind == "column" ? s.houseColumn : kind == "row" ? s.houseRow : s.houseBlock;
}

}  // namespace

void nakedpair(GuidedSolving& guide) {
  const GridState& g = guide.grid();
  StepFields& s = guide.step();
  s.techniqueKey = "nakedpair";
  guide.grid().stepFound = false;
  for (CellIndex c1 = 0; c1 < 81; ++c1) {
    // Only cells that hold candidates and show exactly two of them can start a pair.
    if (g.candidateMask[c1] <= 0 || g.candidateText[c1].size() != 2) continue;
    // The houses of c1 are recorded before any partner is tried. tryNakedPair later sets only
    // houseKind and the two cells.
    noteHouses(s, c1);
    const int row = cellRow[c1] - 1, column = cellColumn[c1] - 1, block = cellBlock[c1] - 1;
    // Only partners after c1 are tried: later columns in the row, later rows in the column, and
    // block cells with a higher index. Each pair is therefore met once per house, from its lower
    // cell. For example, c1 = 10 (r2c2) tries 11..17 in its row and 19, 28, ... 73 in its column.
    for (int k = column + 1; k < 9; ++k) {
      const CellIndex c2 = 9 * row + k;
      s.patternCell1 = byte(c2);
      // The search returns at the first pair that is shown, whether it was applied or stopped.
      if (g.candidateMask[c2] == g.candidateMask[c1] && tryNakedPair(guide, c1, c2, "row")) return;
    }
    for (int k = row + 1; k < 9; ++k) {
      const CellIndex c2 = 9 * k + column;
      s.patternCell1 = byte(c2);
      if (g.candidateMask[c2] == g.candidateMask[c1] && tryNakedPair(guide, c1, c2, "column")) return;
    }
    for (int p = 0; p < 9; ++p) {
      const CellIndex c2 = blockCells[block][p];
      s.patternCell1 = byte(c2);
      if (c2 > c1 && g.candidateMask[c2] == g.candidateMask[c1] && tryNakedPair(guide, c1, c2, "block")) return;
    }
  }
}

void explainNakedPair(GuidedSolving& guide) {
  MainWindowModel& main = guide.main();
  const GridState& g = guide.grid();
  const StepFields& s = guide.step();
  const CellIndex c1 = s.workCell, c2 = s.patternCell1;
  // The digits come from the copy kept at step time. Anything other than two digits ends the
  // explanation with no stage.
  if (s.subsetDigits.size() != 2) return endExplanation(guide);
  const int d1 = s.subsetDigits[0] - '0', d2 = s.subsetDigits[1] - '0';
  ExplanationText t;
  t.add(guide.text("NAKED PAIR - LEVEL 4", "DOPPIA NUDA - LIVELLO 4"))
      .add(guide.text("If two cells in a house (block, row, column), contain exactly the same two candidates, then we "
                      "can delete the two candidates from all the other cells of the house",
                      "Se due celle di un gruppo (settore riga o colonna), contengono esattamente gli stessi due "
                      "candidati, allora possiamo eliminare i due candidati da tutte le altre celle del gruppo"))
      .separator();
  const std::string label1 = cellLabel(c1);
  const std::string label2 = cellLabel(c2);
  for (const HouseWords& w : houseWords) {
    const std::string kind = w.kind;
    const bool block = kind == "block";
    // There is one stage for the announced house, plus a block stage whenever the two cells share
    // a block. So a row pair inside one block explains both the row and the block.
    if (!(s.houseKind == kind || (block && cellBlock[c1] == cellBlock[c2]))) continue;
    const std::string n = num(houseField(s, kind) + 1);
    const std::string italianHouse = block ? "del settore " : kind == "row" ? "della riga " : "della colonna ";
    if (block) t.add("");
    t.add(guide.text(w.h1English + n + " the yellow cells " + label1 + " and " + label2,
                     w.h1Italian + n + " le celle " + label1 + " e " + label2 + " (colorate in giallo)"))
        .add(guide.text("contain only ", "contengono solamente ") + num(d1) + num(d2))
        .add(guide.text("therefore " + std::string(w.h1English) + n + " the numbers " + num(d1) + " e " + num(d2) +
                            " are forced in one of the two yellow cells",
                        "Ne consegue che " + std::string(w.h1Italian) + n + " i numeri " + num(d1) + " e " + num(d2) +
                            " devono stare obbligatoriamente in una delle due celle gialle"))
        .add(guide.text("we can delete the two candidates from any other cell of the " + kind + " ",
                        "possiamo quindi eliminare i due candidati da ogni altra cella " + italianHouse) +
             n)
        .add(guide.text("in our case we can delete them from red cells: ",
                        "nel nostro caso li possiamo  eliminare dalle celle rosse: "));
    std::string entries;
    // The red cells are found from the grid as it is now, not from the kept plan.
    for (CellIndex x : houseCells(kind, houseField(s, kind))) {
      if (x == c1 || x == c2) continue;
      for (int d : {d1, d2}) {
        if (!holdsDigit(g, x, d)) continue;
        paintCandidate(main, x, d, colourRed);
        entries += num(d) + guide.text(" from ", " da ") + cellLabel(x) + " , ";
      }
    }
    t.add(entries);
    // Each house ends with its own stage, and the text keeps growing from one stage to the next.
    explainStage(guide, t.str());
  }
  // Once, after the last stage: only the last answer decides whether the step is applied.
  guide.writeClosingHint(guide.text("deleted  numbers " + num(d1) + num(d2) + " from ",
                                    "eliminato i numeri " + num(d1) + num(d2) + " da "));
  endExplanation(guide);
}

void hiddenpair(GuidedSolving& guide) {
  const GridState& g = guide.grid();
  StepFields& s = guide.step();
  s.techniqueKey = "hiddenpair";
  static const char* const kinds[3] = {"row", "column", "block"};
  // All 36 pairs d1 < d2 are tried over each house kind and each of the nine houses.
  for (int d1 = 1; d1 <= 8; ++d1)
    for (int d2 = d1 + 1; d2 <= 9; ++d2)
      for (const char* kind : kinds)
        for (int h = 0; h < 9; ++h) {
          const std::string k = kind;
          // Position strings list where a digit can go within the house, one character per place.
          // For example, "27" means the places at index 2 and 7 of houseCells.
          const std::string& positions = k == "row"      ? g.rowPositions[d1][h]
                                         : k == "column" ? g.columnPositions[d1][h]
                                                         : g.blockPositions[d1][h];
          const std::string& other = k == "row"      ? g.rowPositions[d2][h]
                                     : k == "column" ? g.columnPositions[d2][h]
                                                     : g.blockPositions[d2][h];
          (k == "row" ? s.houseRow : k == "column" ? s.houseColumn : s.houseBlock) = byte(h);
          // Both digits must occupy exactly the same two places.
          if (positions.size() != 2 || other != positions) continue;
          const std::vector<CellIndex> cells = houseCells(k, h);
          const CellIndex c1 = cells[positions[0] - '0'], c2 = cells[positions[1] - '0'];
          const int pair = digitBit[d1] | digitBit[d2];
          // When both cells already hold only the pair, there is nothing to delete and the search
          // goes on.
          if (g.candidateMask[c1] == pair && g.candidateMask[c2] == pair) continue;
          s.houseKind = k;
          s.workCell = byte(c1);
          s.patternCell1 = byte(c2);
          // Every other candidate of the two cells, planned on the grid as shown.
          CandidateList plan;
          for (CellIndex c : {c1, c2})
            for (int d = 1; d <= 9; ++d)
              if (d != d1 && d != d2 && (g.candidateMask[c] & digitBit[d])) plan.push_back({c, d});
          const std::string digits = num(d1) + num(d2);
          s.subsetDigits = digits;
          const std::string cellsText = cellLabel(c1) + " , " + cellLabel(c2);
          StepPattern pattern;
          pattern.candidate(c1, d1, colourGreen)
              .candidate(c1, d2, colourGreen)
              .candidate(c2, d1, colourGreen)
              .candidate(c2, d2, colourGreen);
          const std::string header = guide.text("HIDDEN PAIR " + digits + ", cells " + cellsText,
                                                "COPPIA NASCOSTA " + digits + " nelle celle " + cellsText);
          // Stop returns before any deletion. stepFound is set true only after a go.
          if (showPattern(guide, pattern, header, digits) == LightAnswer::stop) return;
          guide.writeHint(guide.text("entered ", "inserito ") + digits + " in " + cellsText);
          applyEliminations(guide, plan, nullptr);
          guide.grid().stepFound = true;
          return;
        }
}

void explainHiddenPair(GuidedSolving& guide) {
  StepFields& s = guide.step();
  const CellIndex c1 = s.workCell, c2 = s.patternCell1;
  if (s.subsetDigits.size() < 2) return endExplanation(guide);
  const std::string d1(1, s.subsetDigits[0]), d2(1, s.subsetDigits[1]);
  ExplanationText t;
  t.add(guide.text("HIDDEN PAIR - LEVEL 5", "DOPPIA NASCOSTA - LIVELLO 5"))
      .add(guide.text("If in 2 cells of a house (block, row, column) is contained an identical pair of candidates and "
                      "no other cell of the house contain the 2 candidates, then we can delete all the other "
                      "candidates from these 2 cells.",
                      "Se in due celle di un gruppo (settore riga o colonna) è contenuta una coppia identica di "
                      "candidati e nessuna altra cella del gruppo contiene i due candidati, allora possiamo escludere "
                      "tutti gli altri candidati da queste due celle."))
      .separator();
  const std::string label1 = cellLabel(c1);
  const std::string label2 = cellLabel(c2);
  // Only the house kind that was kept gets a stage. Its number is taken again from c1 and written
  // back into the step field.
  for (const HouseWords& w : houseWords) {
    if (s.houseKind != w.kind) continue;
    const int house = houseOfCell(w.kind, c1);
    (s.houseKind == "row" ? s.houseRow : s.houseKind == "column" ? s.houseColumn : s.houseBlock) = byte(house);
    const std::string n = num(house + 1);
    const std::string il = s.houseKind == "column" ? "" : "il ";
    t.add(guide.text(w.h1English + n + " the green cells " + label1 + " e " + label2,
                     w.h1Italian + n + " le celle " + label1 + " e " + label2 + " (colorate in verde)"))
        .add(guide.text("are the only ones to contain the candidates " + d1 + " and " + d2,
                        "sono le uniche a contenere i candidati " + d1 + " e " + d2))
        .add(
            guide.text("Therefore one cell must contain " + d1, "Ne consegue che una cella dovrà contenere " + il + d1))
        .add(guide.text("and the other must contain " + d2 + " or vice versa",
                        "e l'altra  dovrà contenere " + il + d2 + " o viceversa"))
        .add(guide.text("we can delete from the 2 cells  ", "possiamo quindi eliminare dalle due celle  "))
        .add(guide.text("any other candidate different from  " + d1 + " and " + d2,
                        "ogni altro candidato diverso da  " + d1 + " e " + d2));
    explainStage(guide, t.str());
    // The closing hint is written inside the loop, but at most one house kind matches, so it is
    // written at most once.
    guide.writeClosingHint(guide.text("deleted extra cendidates from ", "rimossi extra numeri da ") + " " + label1 +
                           " e " + label2);
  }
  // When no house kind matches, the explanation ends without any stage.
  endExplanation(guide);
}

}  // namespace nivora
