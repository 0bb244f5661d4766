#include "finders/basic/fish_finding.h"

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

std::optional<FishFinding> xWingFinding(const GridState& g) {
  XWingResult r;
  searchXWing(g, r);
  const std::optional<HouseKind> kind = baseKindNamed(r.kind);
  if (!kind) return std::nullopt;
  FishFinding f{*kind, r.digit, {r.baseLine1, r.baseLine2}, {}, xWingEliminations(g, r)};
  for (char cover : r.coverText) f.coverLines.push_back(cover - '0');
  return f;
}

std::optional<FishFinding> swordfishFinding(const GridState& g) {
  SwordfishResult r;
  searchSwordfish(g, r);
  const std::optional<HouseKind> kind = baseKindNamed(r.kind);
  if (!kind) return std::nullopt;
  return FishFinding{*kind,
                     r.digit,
                     {r.baseLine1, r.baseLine2, r.baseLine3},
                     {r.coverLine1, r.coverLine2, r.coverLine3},
                     swordfishEliminations(g, r)};
}

std::optional<FishFinding> jellyfishFinding(const GridState& g) {
  JellyfishResult r;
  searchJellyfish(g, r);
  const std::optional<HouseKind> kind = baseKindNamed(r.kind);
  if (!kind) return std::nullopt;
  return FishFinding{*kind,
                     r.digit,
                     {r.baseLine1, r.baseLine2, r.baseLine3, r.baseLine4},
                     {r.coverLine1, r.coverLine2, r.coverLine3, r.coverLine4},
                     jellyfishEliminations(g, r)};
}

}  // namespace nivora
