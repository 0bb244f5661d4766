// The explanation window beside the main window: right of it with the tops aligned where that
// fits the screen holding the main window, otherwise moved the least into that screen's available
// area (a taskbar or a second screen at an offset included).
#include <gtest/gtest.h>

#include "model/window_placement.h"

namespace {

using nivora::placeBeside;
using nivora::ScreenPoint;
using nivora::ScreenRect;

TEST(WindowPlacement, BesideTheMainWindowWhenItFitsElseMovedTheLeastOntoTheScreen) {
  struct Case {
    const char* name;
    ScreenRect mainFrame;
    int width, height;
    ScreenRect available;
    ScreenPoint expected;
  };
  const ScreenRect wide{0, 0, 1920, 1080};
  const ScreenRect small{0, 0, 1280, 1024};
  const std::vector<Case> cases = {
      {"fits beside", {100, 50, 700, 600}, 560, 480, wide, {800, 50}},
      {"ends exactly at the right edge", {660, 50, 700, 600}, 560, 480, wide, {1360, 50}},
      {"one pixel too far right", {661, 50, 700, 600}, 560, 480, wide, {1360, 50}},
      {"centred main window on a 1280-wide screen", {290, 212, 700, 600}, 560, 480, small, {720, 212}},
      {"main window at the right edge: over it", {580, 0, 700, 600}, 560, 480, small, {720, 0}},
      {"too low: lifted", {100, 700, 700, 600}, 560, 480, small, {800, 544}},
      {"above the available area (below a top panel)", {100, -20, 700, 600}, 560, 480, {0, 30, 1280, 994}, {800, 30}},
      {"wider than the screen: its left edge shows", {100, 50, 700, 600}, 1400, 480, small, {0, 50}},
      {"taller than the screen: its top shows", {100, 50, 700, 600}, 560, 1100, small, {800, 0}},
      {"second screen at an offset, fits", {1300, 100, 400, 300}, 560, 480, {1280, 0, 1920, 1080}, {1700, 100}},
      {"second screen at an offset, too far right",
       {2500, 100, 600, 300},
       560,
       480,
       {1280, 0, 1920, 1080},
       {2640, 100}},
      {"main window left of the area", {-800, 50, 700, 600}, 560, 480, small, {0, 50}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const ScreenPoint at = placeBeside(k.mainFrame, k.width, k.height, k.available);
    EXPECT_EQ(at.x, k.expected.x);
    EXPECT_EQ(at.y, k.expected.y);
    // Whatever the case, a window no larger than the area lies wholly within it.
    if (k.width <= k.available.width && k.height <= k.available.height) {
      EXPECT_GE(at.x, k.available.left);
      EXPECT_GE(at.y, k.available.top);
      EXPECT_LE(at.x + k.width, k.available.left + k.available.width);
      EXPECT_LE(at.y + k.height, k.available.top + k.available.height);
    }
  }
}

}  // namespace
