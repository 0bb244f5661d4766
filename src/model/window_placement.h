#pragma once
// Where a window of the program opens: wholly on the screen's available area, clear of the regions
// of the main window the user needs in sight (the grid and the traffic lights) where there is room.
#include <vector>

namespace nivora {

// A rectangle in screen pixels.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool operator==(const ScreenRect&) const = default;
};

struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// The top-left corner of a window of frame size `width` x `height`. The places tried are
// `preferred` and those beside `mainFrame` and along the edges of the available area and of the
// regions to keep clear, each moved the least onto the area; the one chosen covers the least of the
// regions to keep clear, and of those the one nearest to `preferred`. So the window opens at
// `preferred` when that lies wholly on the area and covers none of them. A window larger than the
// area keeps its top-left corner on it.
ScreenPoint placeWindow(ScreenPoint preferred, int width, int height, const ScreenRect& available,
                        const ScreenRect& mainFrame, const std::vector<ScreenRect>& keepClear);

}  // namespace nivora
