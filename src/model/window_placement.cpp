#include "model/window_placement.h"

#include <algorithm>

namespace nivora {

namespace {
// The start of a span of `length` moved the least so that it lies within [lowest, lowest + room).
int fitSpan(int start, int length, int lowest, int room) {
  const int highest = lowest + std::max(room - length, 0);
  return std::clamp(start, lowest, highest);
}
}  // namespace

ScreenPoint placeBeside(const ScreenRect& mainFrame, int width, int height, const ScreenRect& available) {
  return {fitSpan(mainFrame.left + mainFrame.width, width, available.left, available.width),
          fitSpan(mainFrame.top, height, available.top, available.height)};
}

}  // namespace nivora
