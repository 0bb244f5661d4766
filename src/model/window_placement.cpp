#include "model/window_placement.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace nivora {

namespace {

// The start of a span of `length` moved the least so that it lies within [lowest, lowest + room),
// or starts at `lowest` when it is longer than the room.
int fitSpan(int start, int length, int lowest, int room) {
  return std::clamp(start, lowest, lowest + std::max(room - length, 0));
}

long long overlap(const ScreenRect& a, const ScreenRect& b) {
  const long long w = std::min(a.right(), b.right()) - std::max(a.left, b.left);
  const long long h = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// What a place covers of each group, then how far it lies from the preferred place: the smaller,
// compared in this order, the better.
std::vector<long long> cost(const ScreenRect& place, ScreenPoint preferred, const RegionsByImportance& keepClear) {
  std::vector<long long> costs;
  costs.reserve(keepClear.size() + 1);
  for (const std::vector<ScreenRect>& group : keepClear) {
    long long covered = 0;
    for (const ScreenRect& r : group) covered += overlap(place, r);
    costs.push_back(covered);
  }
  costs.push_back(std::llabs(static_cast<long long>(place.left) - preferred.x) +
                  std::llabs(static_cast<long long>(place.top) - preferred.y));
  return costs;
}

}  // namespace

ScreenPoint placeWindow(ScreenPoint preferred, int width, int height, const ScreenRect& available,
                        const RegionsByImportance& keepClear) {
  // Every place clear of the regions, where there is one, can slide left and up until an edge of
  // the area or of a region stops it: those edges (and their mirror images) are the places to try.
  std::vector<int> xs{preferred.x, available.left, available.right() - width};
  std::vector<int> ys{preferred.y, available.top, available.bottom() - height};
  for (const std::vector<ScreenRect>& group : keepClear) {
    for (const ScreenRect& r : group) {
      xs.insert(xs.end(), {r.left, r.right(), r.left - width, r.right() - width});
      ys.insert(ys.end(), {r.top, r.bottom(), r.top - height, r.bottom() - height});
    }
  }
  ScreenPoint best{};
  std::vector<long long> bestCost;
  for (const int x : xs) {
    for (const int y : ys) {
      const ScreenRect place{fitSpan(x, width, available.left, available.width),
                             fitSpan(y, height, available.top, available.height), width, height};
      std::vector<long long> placeCost = cost(place, preferred, keepClear);
      if (bestCost.empty() || placeCost < bestCost) {
        best = {place.left, place.top};
        bestCost = std::move(placeCost);
      }
    }
  }
  return best;
}

ScreenRect placeShrinkableWindow(ScreenPoint preferred, ScreenSize size, ScreenSize smallest,
                                 const ScreenRect& available, const RegionsByImportance& keepClear,
                                 std::size_t keptInSight) {
  const RegionsByImportance inSight(
      keepClear.begin(), keepClear.begin() + static_cast<std::ptrdiff_t>(std::min(keptInSight, keepClear.size())));
  const auto placedAt = [&](ScreenSize s) {
    const ScreenPoint at = placeWindow(preferred, s.width, s.height, available, keepClear);
    return ScreenRect{at.x, at.y, s.width, s.height};
  };
  const auto coversNothingInSight = [&](const ScreenRect& place) {
    for (const std::vector<ScreenRect>& group : inSight)
      for (const ScreenRect& r : group)
        if (overlap(place, r) > 0) return false;
    return true;
  };
  // Even steps from the full size to the smallest: the height first, then the width.
  constexpr int steps = 8;
  std::vector<ScreenSize> sizes;
  for (int k = 0; k <= steps; ++k)
    sizes.push_back({size.width, size.height - (size.height - std::min(smallest.height, size.height)) * k / steps});
  for (int k = 1; k <= steps; ++k)
    sizes.push_back(
        {size.width - (size.width - std::min(smallest.width, size.width)) * k / steps, sizes.back().height});
  for (const ScreenSize s : sizes)
    if (const ScreenRect place = placedAt(s); coversNothingInSight(place)) return place;
  return placedAt(size);
}

}  // namespace nivora
