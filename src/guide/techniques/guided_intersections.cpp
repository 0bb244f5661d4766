#include "guide/techniques/guided_intersections.h"

#include <array>
#include <optional>
#include <string>

#include "finders/basic/intersection_finding.h"
#include "guide/elimination_step.h"
#include "model/main_window_model.h"

namespace nivora {

namespace {

// The kinds as the step fields keep them, in the order of IntersectionKind.
constexpr std::array<const char*, 4> kindNames{"blockrow", "blockcolumn", "rowblock", "columnblock"};

// The house of the kind among the pattern's two, or 0: the step fields keep the block, row and
// column of a pattern, the one it lacks as 0.
int houseOfKind(const IntersectionFinding& f, HouseKind kind) {
  return kind == baseKind(f.kind) ? f.baseHouse : kind == coverKind(f.kind) ? f.coverHouse : 0;
}

std::string num(int n) { return std::to_string(n); }

std::string hintHeader(const GuidedSolving& guide, const IntersectionFinding& x) {
  const std::string b = num(houseOfKind(x, HouseKind::block) + 1), r = num(houseOfKind(x, HouseKind::row) + 1),
                    c = num(houseOfKind(x, HouseKind::column) + 1);
  switch (x.kind) {
    case IntersectionKind::blockRow:
      return guide.text("INTERSECTION - in block " + b + " is present only on row " + r,
                        "INTERSEZIONE - nel settore " + b + " un numero è presente solo nella riga " + r);
    case IntersectionKind::blockColumn:
      return guide.text("INTERSECTION - in block " + b + " is present only on column " + c,
                        "INTERSEZIONE - nel settore " + b + " un numero è presente solo nella colonna " + c);
    case IntersectionKind::rowBlock:
      return guide.text("INTERSECTION - in row " + r + " is present only on block " + b,
                        "INTERSEZIONE - nella riga " + r + " un numero è presente solo nel settore " + b);
    case IntersectionKind::columnBlock:
      return guide.text("INTERSECTION - in column " + c + " is present only on block " + b,
                        "INTERSEZIONE - nella colonna " + c + " un numero è presente solo nel settore " + b);
  }
  return {};
}

std::string actionWords(const GuidedSolving& guide, int digit) {
  return guide.text("deleted " + num(digit) + " from ", "eliminato il numero " + num(digit) + " da ");
}

void writeStepFields(StepFields& s, const IntersectionFinding& f) {
  s.intersectionKind = kindNames[static_cast<std::size_t>(f.kind)];
  s.stepDigit = static_cast<std::uint8_t>(f.digit);
  s.houseBlock = static_cast<std::uint8_t>(houseOfKind(f, HouseKind::block));
  s.houseRow = static_cast<std::uint8_t>(houseOfKind(f, HouseKind::row));
  s.houseColumn = static_cast<std::uint8_t>(houseOfKind(f, HouseKind::column));
  s.workCell = static_cast<std::uint8_t>(f.eliminations.front().cell);
}

// The pattern back from the step fields; nothing for an unknown kind.
std::optional<IntersectionFinding> keptPattern(const StepFields& s) {
  std::size_t kind = 0;
  while (kind < kindNames.size() && s.intersectionKind != kindNames[kind]) ++kind;
  if (kind == kindNames.size()) return std::nullopt;
  IntersectionFinding f{static_cast<IntersectionKind>(kind), s.stepDigit, 0, 0, {}, {}};
  const auto field = [&](HouseKind k) {
    return k == HouseKind::block ? s.houseBlock : k == HouseKind::row ? s.houseRow : s.houseColumn;
  };
  f.baseHouse = field(baseKind(f.kind));
  f.coverHouse = field(coverKind(f.kind));
  return f;
}

}  // namespace

void intersections(GuidedSolving& guide) {
  GridState& g = guide.grid();
  g.stepFound = false;
  guide.step().techniqueKey = "intersections";
  const std::optional<IntersectionFinding> f = intersectionFinding(g);
  if (!f) return;
  writeStepFields(guide.step(), *f);
  StepPattern pattern;
  for (const CellIndex c : f->cells) pattern.candidate(c, f->digit, colourGreen);
  if (showPattern(guide, pattern, hintHeader(guide, *f), num(f->digit)) == LightAnswer::stop) return;
  guide.writeHint(actionWords(guide, f->digit));
  applyEliminations(guide, f->eliminations, cellEntry);
}

void explainIntersections(GuidedSolving& guide) {
  MainWindowModel& main = guide.main();
  if (!main.pencilMarksShown()) main.mnupencil_Click();
  const std::optional<IntersectionFinding> kept = keptPattern(guide.step());
  if (!kept) return;
  const IntersectionFinding& x = *kept;
  const std::string d = num(x.digit), b1 = num(houseOfKind(x, HouseKind::block) + 1),
                    r1 = num(houseOfKind(x, HouseKind::row) + 1), c1 = num(houseOfKind(x, HouseKind::column) + 1);

  ExplanationText t;
  switch (x.kind) {
    case IntersectionKind::blockRow:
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
    case IntersectionKind::blockColumn:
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
    case IntersectionKind::rowBlock:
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
    case IntersectionKind::columnBlock:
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
  for (const Candidate& e : intersectionEliminations(guide.grid(), x)) {
    main.setBoxBackColour(BoxKind::candidate, 10 * e.cell + e.digit, colourRed);
    entries += cellLabel(e.cell) + " , ";
    hintEntries += cellEntry(e);
  }
  t.add(guide.text("therefore, we can delete the number from ", "lo possiamo quindi eliminare da ") + entries);
  explainStage(guide, t.str());
  guide.writeClosingHint(guide.text("deleted the number " + d + " from ", "eliminato il numero " + d + " da ") +
                         hintEntries);
  endExplanation(guide);
}

}  // namespace nivora
