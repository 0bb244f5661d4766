/*
 * Each entry of basicFinders pairs a finder name with a lambda that runs the finder's scan into a
 * fresh result struct. The lambda decides whether a pattern was reported from the scan's kind
 * text, and takes the deletions from the finder's elimination or finding function. Callers walk
 * the list in its fixed order and hand a report's deletions to applyEliminations on a copy of the
 * grid.
 */
#pragma once
// Every basic pattern finder run as a caller runs it, reduced to whether it reported a step and
// the candidates that step deletes. Used by the soundness sweeps.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "finders/basic/fish.h"
#include "finders/basic/fish_finding.h"
#include "finders/basic/subsets.h"
#include "finders/basic/wings.h"
#include "finders/basic/xwing.h"
#include "grid/refresh_chain.h"

namespace finder_test {

// found mirrors whether the scan's kind text was non-empty; description is built only for failure
// and log messages.
struct FinderReport {
  bool found = false;
  nivora::CandidateList eliminations;
  std::string description;
};

struct FinderRun {
  // name is the key the report counts and the library test look finders up by; a duplicate name
  // would be dropped by that test's map.
  std::string name;
  std::function<FinderReport(const nivora::GridState&)> run;
};

// Numbers are concatenated without separators, so digits 1, 2 and 3 read as "123" in a
// description.
inline std::string num(int v) { return std::to_string(v); }

// What a fish finding deletes; nothing when there is no fish.
inline nivora::CandidateList eliminationsOf(const std::optional<nivora::FishFinding>& f) {
  return f ? f->eliminations : nivora::CandidateList{};
}

// The order here is the order every sweep checks finders in, and the first reporting entry is the
// one a solving path applies.
inline std::vector<FinderRun> basicFinders() {
  using namespace nivora;
  return {
      {"triple",
       [](const GridState& g) {
         TripleResult r;
         searchTriple(g, r);
         // A triple counts as found when subsetKind is non-empty; its description reads like
         // "NAKED row 158 cells 3,4,7".
         return FinderReport{!r.subsetKind.empty(), tripleEliminations(g, r),
                             r.subsetKind + " " + r.houseKind + " " + num(r.digit1) + num(r.digit2) + num(r.digit3) +
                                 " cells " + num(r.cell1) + "," + num(r.cell2) + "," + num(r.cell3)};
       }},
      {"quad",
       [](const GridState& g) {
         QuadResult r;
         searchQuad(g, r);
         return FinderReport{!r.subsetKind.empty(), quadEliminations(g, r),
                             r.subsetKind + " " + r.houseKind + " " + num(r.digit1) + num(r.digit2) + num(r.digit3) +
                                 num(r.digit4) + " cells " + num(r.cell1) + "," + num(r.cell2) + "," + num(r.cell3) +
                                 "," + num(r.cell4)};
       }},
      {"xwing",
       [](const GridState& g) {
         XWingResult r;
         searchXWing(g, r);
         // The fish deletions come from a separate xWingFinding call on the same grid rather than
         // from r, so description and deletions agree only while both pick the same fish, which
         // test_findings checks.
         return FinderReport{!r.kind.empty(), eliminationsOf(xWingFinding(g)),
                             r.kind + " digit " + num(r.digit) + " bases " + num(r.baseLine1) + num(r.baseLine2) +
                                 " covers " + r.coverText};
       }},
      {"swordfish",
       [](const GridState& g) {
         SwordfishResult r;
         searchSwordfish(g, r);
         return FinderReport{!r.kind.empty(), eliminationsOf(swordfishFinding(g)),
                             r.kind + " digit " + num(r.digit) + " bases " + num(r.baseLine1) + num(r.baseLine2) +
                                 num(r.baseLine3) + " covers " + num(r.coverLine1) + num(r.coverLine2) +
                                 num(r.coverLine3)};
       }},
      {"jellyfish",
       [](const GridState& g) {
         JellyfishResult r;
         searchJellyfish(g, r);
         return FinderReport{!r.kind.empty(), eliminationsOf(jellyfishFinding(g)),
                             r.kind + " digit " + num(r.digit) + " bases " + num(r.baseLine1) + num(r.baseLine2) +
                                 num(r.baseLine3) + num(r.baseLine4) + " covers " + num(r.coverLine1) +
                                 num(r.coverLine2) + num(r.coverLine3) + num(r.coverLine4)};
       }},
      {"xywing",
       [](const GridState& g) {
         XYWingResult r;
         searchXYWing(g, r);
         // The z digit is appended after the pair digits, the same form the finding test rebuilds
         // the wing's digit list from.
         return FinderReport{!r.kind.empty(), xyWingEliminations(g, r),
                             r.kind + " " + r.pairDigits + " z " + num(r.wingDigit) + " pivot " + num(r.pivotCell) +
                                 " wings " + num(r.wingCell1) + "," + num(r.wingCell2)};
       }},
      {"xyzwing",
       [](const GridState& g) {
         XYZWingResult r;
         searchXYZWing(g, r);
         return FinderReport{!r.kind.empty(), xyzWingEliminations(g, r),
                             r.kind + " " + r.wingDigits + " pivot " + num(r.pivotCell) + " wings " + num(r.wingCell1) +
                                 "," + num(r.wingCell2)};
       }},
  };
}

// Deletes the listed candidates as the appliers do (a bit only while the cell still holds it),
// then runs the elimination form of the refresh chain.
inline void applyEliminations(nivora::GridState& g, const nivora::CandidateList& list) {
  // The bit test mirrors the appliers: a candidate already gone, or listed twice, clears nothing
  // further.
  for (const nivora::Candidate& e : list)
    if (g.candidateMask[e.cell] & nivora::digitBit[e.digit]) g.candidateMask[e.cell] &= ~nivora::digitBit[e.digit];
  // Runs once after all deletions so the position tables catch up with the new masks.
  nivora::refreshAfterElimination(g);
}

}  // namespace finder_test
