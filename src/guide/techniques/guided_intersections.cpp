#include "guide/techniques/guided_intersections.h"

#include <array>
#include <string>

#include "guide/elimination_step.h"
#include "model/main_window_model.h"

namespace nivora {

namespace {

enum class Kind { blockrow, blockcolumn, rowblock, columnblock };

constexpr std::array<const char*, 4> kindNames{"blockrow", "blockcolumn", "rowblock", "columnblock"};

// One pattern: the base house holds every candidate of the digit, the cover house crosses it there.
struct Intersection {
  Kind kind;
  int digit;
  int block, row, column;        // the two houses of the kind count; the third is unused
  std::array<int, 3> positions;  // p1, p2, p3 in the base house
};

// The cover house's cells in order, each with whether it lies in the base house.
std::array<CellIndex, 9> examinedCells(const Intersection& x) {
  std::array<CellIndex, 9> cells{};
  for (int k = 0; k < 9; ++k) {
    switch (x.kind) {
      case Kind::blockrow:
        cells[k] = 9 * x.row + k;
        break;
      case Kind::blockcolumn:
        cells[k] = 9 * k + x.column;
        break;
      case Kind::rowblock:
      case Kind::columnblock:
        cells[k] = blockCells[x.block][k];
        break;
    }
  }
  return cells;
}

bool inBaseHouse(const Intersection& x, CellIndex c) {
  switch (x.kind) {
    case Kind::blockrow:
    case Kind::blockcolumn:
      return cellBlock[c] - 1 == x.block;
    case Kind::rowblock:
      return cellRow[c] - 1 == x.row;
    case Kind::columnblock:
      return cellColumn[c] - 1 == x.column;
  }
  return false;
}

CellIndex patternCell(const Intersection& x, int p) {
  switch (x.kind) {
    case Kind::blockrow:
    case Kind::blockcolumn:
      return blockCells[x.block][p];
    case Kind::rowblock:
      return 9 * x.row + p;
    case Kind::columnblock:
      return 9 * p + x.column;
  }
  return noCell;
}

std::string num(int n) { return std::to_string(n); }

std::string hintHeader(const GuidedSolving& guide, const Intersection& x) {
  const std::string b = num(x.block + 1), r = num(x.row + 1), c = num(x.column + 1);
  switch (x.kind) {
    case Kind::blockrow:
      return guide.text("INTERSECTION - in block " + b + " is present only on row " + r,
                        "INTERSEZIONE - nel settore " + b + " un numero è presente solo nella riga " + r);
    case Kind::blockcolumn:
      return guide.text("INTERSECTION - in block " + b + " is present only on column " + c,
                        "INTERSEZIONE - nel settore " + b + " un numero è presente solo nella colonna " + c);
    case Kind::rowblock:
      return guide.text("INTERSECTION - in row " + r + " is present only on block " + b,
                        "INTERSEZIONE - nella riga " + r + " un numero è presente solo nel settore " + b);
    case Kind::columnblock:
      return guide.text("INTERSECTION - in column " + c + " is present only on block " + b,
                        "INTERSEZIONE - nella colonna " + c + " un numero è presente solo nel settore " + b);
  }
  return {};
}

std::string actionWords(const GuidedSolving& guide, int digit) {
  return guide.text("deleted " + num(digit) + " from ", "eliminato il numero " + num(digit) + " da ");
}

// The candidates of the digit in the cover house outside the base house, in examined order.
CandidateList plannedDeletions(const GridState& g, const Intersection& x) {
  CandidateList plan;
  for (CellIndex c : examinedCells(x))
    if (!inBaseHouse(x, c) && (g.candidateMask[c] & digitBit[x.digit])) plan.push_back({c, x.digit});
  return plan;
}

void writeStepFields(StepFields& s, const Intersection& x, CellIndex firstTarget) {
  s.intersectionKind = kindNames[static_cast<int>(x.kind)];
  s.stepDigit = static_cast<std::uint8_t>(x.digit);
  s.houseBlock = static_cast<std::uint8_t>(x.block);
  s.houseRow = static_cast<std::uint8_t>(x.row);
  s.houseColumn = static_cast<std::uint8_t>(x.column);
  s.workCell = static_cast<std::uint8_t>(firstTarget);
}

// Shows and, on go, applies the pattern; false when it deletes nothing (the search goes on).
bool tryPattern(GuidedSolving& guide, const Intersection& x) {
  const CandidateList plan = plannedDeletions(guide.grid(), x);
  if (plan.empty()) return false;
  writeStepFields(guide.step(), x, plan.front().cell);
  StepPattern pattern;
  for (int p : x.positions) pattern.candidate(patternCell(x, p), x.digit, colourGreen);
  if (showPattern(guide, pattern, hintHeader(guide, x), num(x.digit)) == LightAnswer::stop) return true;
  guide.writeHint(actionWords(guide, x.digit));
  applyEliminations(guide, plan, cellEntry);
  return true;
}

// The three positions of a position text of two or three characters (p2 = p3 for two).
bool readPositions(const std::string& text, std::array<int, 3>& p) {
  if (text.size() < 2 || text.size() > 3) return false;
  p = {text.front() - '0', text[1] - '0', text.back() - '0'};
  return true;
}

// The band (0, 1 or 2) that holds every position, or -1.
int bandOf(const std::array<int, 3>& p) {
  if (p[2] <= 2) return 0;
  if (p[0] >= 3 && p[2] <= 5) return 1;
  if (p[0] >= 6) return 2;
  return -1;
}

// The remainder mod 3 every position shares, or -1.
int stackOf(const std::array<int, 3>& p) {
  const int r = p[0] % 3;
  return p[1] % 3 == r && p[2] % 3 == r ? r : -1;
}

}  // namespace

void intersections(GuidedSolving& guide) {
  GridState& g = guide.grid();
  g.stepFound = false;
  guide.step().techniqueKey = "intersections";
  std::array<int, 3> p{};
  for (int b = 0; b < 9; ++b)
    for (int d = 1; d <= 9; ++d) {
      if (!readPositions(g.blockPositions[d][b], p)) continue;
      if (const int k = bandOf(p); k >= 0 && tryPattern(guide, {Kind::blockrow, d, b, 3 * (b / 3) + k, 0, p})) return;
      if (const int k = stackOf(p); k >= 0 && tryPattern(guide, {Kind::blockcolumn, d, b, 0, 3 * (b % 3) + k, p}))
        return;
    }
  for (int r = 0; r < 9; ++r)
    for (int d = 1; d <= 9; ++d) {
      if (!readPositions(g.rowPositions[d][r], p)) continue;
      if (const int k = bandOf(p); k >= 0 && tryPattern(guide, {Kind::rowblock, d, 3 * (r / 3) + k, r, 0, p})) return;
    }
  for (int c = 0; c < 9; ++c)
    for (int d = 1; d <= 9; ++d) {
      if (!readPositions(g.columnPositions[d][c], p)) continue;
      if (const int k = bandOf(p); k >= 0 && tryPattern(guide, {Kind::columnblock, d, c / 3 + 3 * k, 0, c, p})) return;
    }
}

void explainIntersections(GuidedSolving& guide) {
  MainWindowModel& main = guide.main();
  if (!main.pencilMarksShown()) main.mnupencil_Click();
  const StepFields& s = guide.step();
  int kindIndex = 0;
  while (kindIndex < 4 && s.intersectionKind != kindNames[kindIndex]) ++kindIndex;
  if (kindIndex == 4) return;
  const Intersection x{static_cast<Kind>(kindIndex), s.stepDigit, s.houseBlock, s.houseRow, s.houseColumn, {}};
  const std::string d = num(x.digit), b1 = num(x.block + 1), r1 = num(x.row + 1), c1 = num(x.column + 1);

  ExplanationText t;
  switch (x.kind) {
    case Kind::blockrow:
      t.add(guide.text("INTERSECTIONS - LEVEL 3", "INTERSEZIONE - SETTORE CONTRO RIGA - LIVELLO 3"))
          .add(guide.text("If in a block a candidate is present only in one row, then we can delete the candidate "
                          "from all the other cells of the same row",
                          "Se in un settore un candidato è presente solo su una riga, allora possiamo eliminare il "
                          "candidato da tutte le altre celle della riga"))
          .separator()
          .add(guide.text("on the block " + b1 + " the number " + d + " is present only on the row " + r1,
                          "nel settore " + b1 + " il numero " + d + " è presente solo nella riga " + r1))
          .add(guide.text("in the row " + r1 + " the number " + d + " is forced in one of green cells",
                          "nella riga " + r1 + " il numero " + d +
                              " deve quindi stare obbligatoriamente in una delle celle verdi"));
      break;
    case Kind::blockcolumn:
      t.add(guide.text("INTERSECTIONS - LEVEL 3", "INTERSEZIONE - SETTORE CONTRO COLONNA - LIVELLO 3"))
          .add(guide.text("If in a block a candidate is present only on one column, then we can delete the candidate "
                          "from all the other cells of the same column",
                          "Se in un settore un candidato è presente solo su una colonna, allora possiamo eliminare il "
                          "candidato da tutte le altre celle della colonna"))
          .separator()
          .add(guide.text("on the block " + b1 + " the number " + d + " is present only on the column " + c1,
                          "nel settore " + b1 + " il numero " + d + " è presente solo nella colonna " + c1))
          .add(guide.text("in the column " + c1 + " the number " + d + " is forced in one of green cells",
                          "nella colonna " + c1 + " il numero " + d +
                              " deve quindi stare obbligatoriamente in una delle celle verdi"));
      break;
    case Kind::rowblock:
      t.add(guide.text("INTERSECTIONS - LEVEL 3", "INTERSEZIONE - RIGA CONTRO SETTORE - LIVELLO 3"))
          .add(guide.text("If in a row a candidate is present only on one block, then we can delete the candidate "
                          "from all the other cells of the same block",
                          "Se in una riga un candidato è presente solo su un settore, allora possiamo eliminare il "
                          "candidato da tutte le altre celle del settore"))
          .separator()
          .add(guide.text("on the row " + r1 + " the number " + d + " is present only on the block " + b1,
                          "nella riga " + r1 + " il numero " + d + " è presente solo nel settore " + b1))
          .add(guide.text("in the block " + b1 + " the number " + d + " is forced in one of green cells",
                          "nel settore " + b1 + " il numero " + d +
                              " deve quindi stare obbligatoriamente in una delle celle verdi"));
      break;
    case Kind::columnblock:
      t.add(guide.text("INTERSECTIONS - LEVEL 3", "INTERSEZIONE - COLONNA CONTRO SETTORE - LIVELLO 3"))
          .add(guide.text("If in a column a candidate is present only on one block, then we can delete the candidate "
                          "from all the other cells of the same block",
                          "Se in una colonna un candidato è presente solo su un settore, allora possiamo eliminare "
                          "il candidato da tutte le altre celle del settore"))
          .separator()
          .add(guide.text("on the column " + c1 + " the number " + d + " is present only on the block " + b1,
                          "nella colonna " + c1 + " il numero " + d + " è presente solo nel settore " + b1))
          .add(guide.text("in the block " + b1 + " the number " + d + " is forced in one of green cells",
                          "nel settore " + b1 + " il numero " + d +
                              " deve quindi stare obbligatoriamente in una delle celle verdi"));
      break;
  }
  // The candidates the step deletes turn red and are listed; the closing hint lists these same
  // cells, whatever colours other commands leave on the grid meanwhile.
  std::string entries, hintEntries;
  for (CellIndex c : examinedCells(x)) {
    if (inBaseHouse(x, c) || guide.grid().candidateText[c].find(static_cast<char>('0' + x.digit)) == std::string::npos)
      continue;
    main.setBoxBackColour(BoxKind::candidate, 10 * c + x.digit, colourRed);
    entries += cellLabel(c) + " , ";
    hintEntries += " " + cellLabel(c) + " , ";
  }
  t.add(guide.text("therefore, we can delete the number from ", "lo possiamo quindi eliminare da ") + entries);
  explainStage(guide, t.str());
  guide.writeClosingHint(guide.text("deleted the number " + d + " from ", "eliminato il numero " + d + " da ") +
                         hintEntries);
  endExplanation(guide);
}

}  // namespace nivora
