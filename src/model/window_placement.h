#pragma once
// Where a window goes beside another: to the right of it, tops aligned, unless that would leave part
// of it off the screen; then it moves the least it must to lie within the screen's available area.
namespace nivora {

// A rectangle in screen pixels: left, top, width, height.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
};

struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// The top-left corner of a window of frame size `width` x `height` placed beside `mainFrame` on a
// screen whose available area is `available`. A window larger than the area keeps its top-left
// corner inside it.
ScreenPoint placeBeside(const ScreenRect& mainFrame, int width, int height, const ScreenRect& available);

}  // namespace nivora
