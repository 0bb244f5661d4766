#pragma once
// Where a side window of the program opens: wholly on the screen's available area, clear of what
// the user needs in sight (the other side windows, the main window's grid, lights and keys) as far
// as the area allows.
#include <cstddef>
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

struct ScreenSize {
  int width = 0;
  int height = 0;
  bool operator==(const ScreenSize&) const = default;
};

// Regions a window should leave in sight, in groups, the most important group first: a place that
// covers less of an earlier group wins, whatever it covers of the later ones.
using RegionsByImportance = std::vector<std::vector<ScreenRect>>;

// The top-left corner of a window of frame size `width` x `height`. The places tried are
// `preferred` and those along the edges of the available area and of every region, each moved the
// least onto the area; the one chosen covers the least of the groups of `keepClear` in their order,
// and of those is the nearest to `preferred`. So the window opens at `preferred` when that lies
// wholly on the area and covers no region. A window larger than the area keeps its top-left corner
// on it.
ScreenPoint placeWindow(ScreenPoint preferred, int width, int height, const ScreenRect& available,
                        const RegionsByImportance& keepClear);

// The frame of a window whose content may be made smaller (a text that scrolls): at `size` where a
// place covers nothing of the first `keptInSight` groups of `keepClear`; otherwise at the largest
// size down to `smallest` (the height given up before the width) that has such a place, where
// placeWindow puts it; otherwise at `size` where placeWindow puts it.
ScreenRect placeShrinkableWindow(ScreenPoint preferred, ScreenSize size, ScreenSize smallest,
                                 const ScreenRect& available, const RegionsByImportance& keepClear,
                                 std::size_t keptInSight);

}  // namespace nivora
