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

// The words of a house in the hint and the lesson.
struct HouseWords {
  const char* english;  // "block"
  const char* one;      // "un settore"
  const char* in;       // "nel settore"
  const char* of;       // "del settore"
  const char* upper;    // "SETTORE"
};

constexpr HouseWords wordsOf(HouseKind kind) {
  switch (kind) {
    case HouseKind::row:
      return {"row", "una riga", "nella riga", "della riga", "RIGA"};
    case HouseKind::column:
      return {"column", "una colonna", "nella colonna", "della colonna", "COLONNA"};
    case HouseKind::block:
      break;
  }
  return {"block", "un settore", "nel settore", "del settore", "SETTORE"};
}

// The pattern's two houses in words, each with its 1-based number.
struct PatternWords {
  HouseWords base, cover;
  std::string baseNumber, coverNumber;
};

PatternWords wordsOf(const IntersectionFinding& f) {
  return {wordsOf(baseKind(f.kind)), wordsOf(coverKind(f.kind)), num(f.baseHouse + 1), num(f.coverHouse + 1)};
}

std::string hintHeader(const GuidedSolving& guide, const IntersectionFinding& f) {
  const PatternWords w = wordsOf(f);
  return guide.text(std::string("INTERSECTION - in ") + w.base.english + " " + w.baseNumber + " is present only on " +
                        w.cover.english + " " + w.coverNumber,
                    std::string("INTERSEZIONE - ") + w.base.in + " " + w.baseNumber + " un numero è presente solo " +
                        w.cover.in + " " + w.coverNumber);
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
  const std::string d = num(x.digit);
  const PatternWords w = wordsOf(x);
  // A block confining the digit to a row has it "only in one row", the others "only on one".
  const char* const onlyOnOne = x.kind == IntersectionKind::blockRow ? " only in one " : " only on one ";
  ExplanationText t;
  t.add(guide.text("INTERSECTIONS - LEVEL 3",
                   std::string("INTERSEZIONE - ") + w.base.upper + " CONTRO " + w.cover.upper + " - LIVELLO 3"))
      .add(guide.text(std::string("If in a ") + w.base.english + " a candidate is present" + onlyOnOne +
                          w.cover.english + ", then we can delete the candidate from all the other cells of the same " +
                          w.cover.english,
                      std::string("Se in ") + w.base.one + " un candidato è presente solo su " + w.cover.one +
                          ", allora possiamo eliminare il candidato da tutte le altre celle " + w.cover.of))
      .separator()
      .add(guide.text(std::string("on the ") + w.base.english + " " + w.baseNumber + " the number " + d +
                          " is present only on the " + w.cover.english + " " + w.coverNumber,
                      std::string(w.base.in) + " " + w.baseNumber + " il numero " + d + " è presente solo " +
                          w.cover.in + " " + w.coverNumber))
      .add(guide.text(std::string("in the ") + w.cover.english + " " + w.coverNumber + " the number " + d +
                          " is forced in one of green cells",
                      std::string(w.cover.in) + " " + w.coverNumber + " il numero " + d +
                          " deve quindi stare obbligatoriamente in una delle celle verdi"));
  // The candidates the step deletes turn red and are listed; the closing hint lists these same
  // cells, whatever colours other commands leave on the grid meanwhile.
  std::string entries, hintEntries;
  for (const Candidate& e : intersectionEliminations(guide.grid(), x)) {
    paintCandidate(main, e.cell, e.digit, colourRed);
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
