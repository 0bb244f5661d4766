/*
 * Applies one intersection step: writeHeader logs the house pair in the finding's own orientation
 * and applies level rule 3, then intersections deletes each listed candidate and appends its cell
 * to the detail line. After the deletions it sets stepFound and refreshes the candidates and
 * position tables.
 */
#include "batch/appliers/intersections.h"

#include <optional>
#include <string>

#include "finders/basic/intersection_finding.h"
#include "grid/refresh_chain.h"

namespace nivora {

namespace {

void writeHeader(SilentStep& s, const IntersectionFinding& f) {
  // Houses are stored 0-based and shown 1-based: base house 0 and cover house 4 read as 1 and 5.
  const std::string h = std::to_string(f.baseHouse + 1), n = std::to_string(f.digit),
                    t = std::to_string(f.coverHouse + 1);
  switch (f.kind) {
    case IntersectionKind::blockRow:
      s.writeStepLine(
          s.text("INTERSECTION - in block " + h + " the number " + n + " is present only on row " + t,
                 "INTERSEZIONE - nel settore " + h + " il numero " + n + " è presente solo nella riga " + t));
      break;
    case IntersectionKind::blockColumn:
      s.writeStepLine(
          s.text("INTERSECTION - in block " + h + " the number " + n + " is present only on column " + t,
                 "INTERSEZIONE - nel settore " + h + " il numero " + n + " è presente solo nella colonna " + t));
      break;
    case IntersectionKind::rowBlock:
      s.writeStepLine(
          s.text("INTERSECTION - in row " + h + " the number " + n + " is present only on block " + t,
                 "INTERSEZIONE - nella riga " + h + " il numero " + n + "  è presente solo nel settore " + t));
      break;
    case IntersectionKind::columnBlock:
      s.writeStepLine(
          s.text("INTERSECTION - in column " + h + " the number " + n + " is present only in block " + t,
                 "INTERSEZIONE - nella colonna " + h + " il numero " + n + " è presente solo nel settore " + t));
      break;
  }
  // The line ends with "from "; intersections appends one " cell , " entry per deletion to it.
  s.writeDetailLine(s.text(" * deleted " + n + " from ", " * eliminato il numero " + n + " da "));
  s.applyLevelRule(3);
}

}  // namespace

void intersections(SilentStep& s) {
  GridState& g = s.g;
  // Cleared first, so a pass with no finding reports no step.
  g.stepFound = false;
  const std::optional<IntersectionFinding> f = intersectionFinding(g);
  if (!f) return;
  writeHeader(s, *f);
  // Every listed elimination is logged and removed; clearing a bit that is already clear leaves
  // the mask as it was.
  for (const Candidate& e : f->eliminations) {
    s.appendEntry(" ");
    s.appendEntry(cellLabel(e.cell) + " , ");
    g.candidateMask[e.cell] &= ~digitBit[e.digit];
  }
  g.stepFound = true;
  pruneCandidates(g);
  buildPositionTables(g);
}

}  // namespace nivora
