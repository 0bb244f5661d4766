#include "model/window_placement.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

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

}  // namespace

ScreenPoint placeWindow(ScreenPoint preferred, int width, int height, const ScreenRect& available,
                        const ScreenRect& mainFrame, const std::vector<ScreenRect>& keepClear) {
  std::vector<int> xs{preferred.x, mainFrame.right(), mainFrame.left - width, available.left,
                      available.right() - width};
  std::vector<int> ys{preferred.y,        mainFrame.top,
                      mainFrame.bottom(), mainFrame.top - height,
                      available.top,      available.bottom() - height};
  for (const ScreenRect& r : keepClear) {
    xs.insert(xs.end(), {r.right(), r.left - width});
    ys.insert(ys.end(), {r.bottom(), r.top - height});
  }
  ScreenPoint best{};
  long long bestCovered = std::numeric_limits<long long>::max();
  long long bestDistance = std::numeric_limits<long long>::max();
  for (const int x : xs) {
    for (const int y : ys) {
      const ScreenRect place{fitSpan(x, width, available.left, available.width),
                             fitSpan(y, height, available.top, available.height), width, height};
      long long covered = 0;
      for (const ScreenRect& r : keepClear) covered += overlap(place, r);
      const long long distance = std::llabs(static_cast<long long>(place.left) - preferred.x) +
                                 std::llabs(static_cast<long long>(place.top) - preferred.y);
      if (covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
        best = {place.left, place.top};
        bestCovered = covered;
        bestDistance = distance;
      }
    }
  }
  return best;
}

}  // namespace nivora
