/*
 * Turns the X-wing, swordfish and jellyfish finders' result fields into FishFinding values, and
 * works out what a fish deletes. Each finding function runs its finder and maps the kind text to a
 * base HouseKind. It then copies the base and cover lines and fills the eliminations from
 * fishEliminations against the same grid. fishIntersections and fishEliminations read only the
 * finding and the grid passed in, so they can be called again on a later grid state.
 */
#include "finders/basic/fish_finding.h"

#include <algorithm>
#include <string>

#include "finders/basic/fish.h"
#include "finders/basic/xwing.h"

namespace nivora {

namespace {

// The base kind the finders name "row" or "column"; nothing for "" (no fish).
std::optional<HouseKind> baseKindNamed(const std::string& kind) {
  if (kind == "row") return HouseKind::row;
  if (kind == "column") return HouseKind::column;
  return std::nullopt;
}

}  // namespace

std::vector<CellIndex> fishIntersections(const FishFinding& f) {
  std::vector<CellIndex> cells;
  for (std::size_t i = 0; i < f.baseLines.size(); ++i)
    for (std::size_t j = 0; j < f.coverLines.size(); ++j) cells.push_back(fishCell(f, i, j));
  return cells;
}

CandidateList fishEliminations(const GridState& g, const FishFinding& f) {
  CandidateList out;
  for (const int cover : f.coverLines)
    for (int p = 0; p < 9; ++p) {
      // The position p along a cover line is the number of the base line it crosses, so skipping
      // base-line numbers keeps the fish's own corners, which must keep the digit.
      if (std::find(f.baseLines.begin(), f.baseLines.end(), p) != f.baseLines.end()) continue;
      const CellIndex c = houseCell(coverKind(f), cover, p);
      if (g.candidateMask[c] & digitBit[f.digit]) out.push_back({c, f.digit});
    }
  return out;
}

std::optional<FishFinding> xWingFinding(const GridState& g) {
  XWingResult r;
  searchXWing(g, r);
  const std::optional<HouseKind> kind = baseKindNamed(r.kind);
  // A kind text that names neither row nor column means the finder found nothing, so the result is
  // no finding rather than an empty one.
  if (!kind) return std::nullopt;
  FishFinding f{*kind, r.digit, {r.baseLine1, r.baseLine2}, {}, {}};
  for (char cover : r.coverText) f.coverLines.push_back(cover - '0');
  f.eliminations = fishEliminations(g, f);
  return f;
}

std::optional<FishFinding> swordfishFinding(const GridState& g) {
  SwordfishResult r;
  searchSwordfish(g, r);
  const std::optional<HouseKind> kind = baseKindNamed(r.kind);
  if (!kind) return std::nullopt;
  FishFinding f{
      *kind, r.digit, {r.baseLine1, r.baseLine2, r.baseLine3}, {r.coverLine1, r.coverLine2, r.coverLine3}, {}};
  f.eliminations = fishEliminations(g, f);
  return f;
}

std::optional<FishFinding> jellyfishFinding(const GridState& g) {
  JellyfishResult r;
  searchJellyfish(g, r);
  const std::optional<HouseKind> kind = baseKindNamed(r.kind);
  if (!kind) return std::nullopt;
  FishFinding f{*kind,
                r.digit,
                {r.baseLine1, r.baseLine2, r.baseLine3, r.baseLine4},
                {r.coverLine1, r.coverLine2, r.coverLine3, r.coverLine4},
                {}};
  f.eliminations = fishEliminations(g, f);
  return f;
}

}  // namespace nivora
