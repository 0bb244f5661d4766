// Where the program's windows open: wholly on the screen's available area, and clear of the main
// window's grid and traffic lights where there is room; at the place they prefer when that is so.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model/window_placement.h"

namespace {

using nivora::placeWindow;
using nivora::ScreenPoint;
using nivora::ScreenRect;

long long covered(const ScreenRect& window, const std::vector<ScreenRect>& regions) {
  long long area = 0;
  for (const ScreenRect& r : regions) {
    const long long w = std::min(window.right(), r.right()) - std::max(window.left, r.left);
    const long long h = std::min(window.bottom(), r.bottom()) - std::max(window.top, r.top);
    if (w > 0 && h > 0) area += w * h;
  }
  return area;
}

// The main window's frame, its grid and its lights, for a main window whose frame starts at (x, y).
struct MainWindowAt {
  explicit MainWindowAt(int x, int y)
      : frame{x, y, 714, 586}, grid{x + 22, y + 137, 380, 380}, lights{x + 480, y + 423, 152, 44} {}
  ScreenRect frame, grid, lights;
  std::vector<ScreenRect> keepClear() const { return {grid, lights}; }
};

struct Case {
  std::string name;
  ScreenRect available;
  MainWindowAt main;
  int width, height;                 // the window's frame
  bool besideMain;                   // prefers the place right of the main window, else `preferred`
  ScreenPoint preferred;             // when not beside
  bool keepsClear;                   // keeps the grid and the lights clear
  std::optional<ScreenPoint> exact;  // where it opens, where that is plain
};

TEST(WindowPlacement, OpensWhollyOnTheScreenClearOfTheGridAndLightsWhereThereIsRoom) {
  const ScreenRect wide{0, 0, 1920, 1080}, small{0, 0, 1280, 800}, medium{0, 0, 1600, 1000};
  const int explanationWidth = 562, explanationHeight = 505;  // 560 x 480 in its frame
  const std::vector<Case> cases = {
      {"beside the main window where it fits", wide, MainWindowAt(100, 50), explanationWidth, explanationHeight, true,
       {}, true, ScreenPoint{814, 50}},
      {"main window centred at 1280x800", small, MainWindowAt(283, 107), explanationWidth, explanationHeight, true, {},
       true, {}},
      {"log window, main window centred at 1280x800", small, MainWindowAt(283, 107), 522, 445, true, {}, true, {}},
      {"main window centred at 1600x1000", medium, MainWindowAt(443, 207), explanationWidth, explanationHeight, true,
       {}, true, {}},
      {"main window at the right edge at 1280x800", small, MainWindowAt(566, 0), explanationWidth, explanationHeight,
       true, {}, true, {}},
      {"main window at the left edge at 1280x800: beside it", small, MainWindowAt(0, 0), explanationWidth,
       explanationHeight, true, {}, true, ScreenPoint{714, 0}},
      {"the library browser at its place where it fits", wide, MainWindowAt(100, 50), 969, 475, false, {333, 200},
       false, ScreenPoint{333, 200}},
      {"the library browser moved the least onto 1280x800", small, MainWindowAt(283, 107), 969, 475, false,
       {333, 200}, false, ScreenPoint{311, 200}},
      {"below a top panel", {0, 30, 1280, 770}, MainWindowAt(0, 0), 969, 475, false, {333, 0}, false,
       ScreenPoint{311, 30}},
      {"wider than the screen: its left edge shows", small, MainWindowAt(283, 107), 1400, 475, false, {333, 200},
       false, ScreenPoint{0, 200}},
      {"on a second screen at an offset", {1280, 0, 1920, 1080}, MainWindowAt(1400, 100), explanationWidth,
       explanationHeight, true, {}, true, ScreenPoint{2114, 100}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const ScreenPoint preferred = k.besideMain ? ScreenPoint{k.main.frame.right(), k.main.frame.top} : k.preferred;
    const std::vector<ScreenRect> keepClear = k.keepsClear ? k.main.keepClear() : std::vector<ScreenRect>{};
    const ScreenPoint at = placeWindow(preferred, k.width, k.height, k.available, k.main.frame, keepClear);
    if (k.exact) {
      EXPECT_EQ(at.x, k.exact->x);
      EXPECT_EQ(at.y, k.exact->y);
    }
    const ScreenRect window{at.x, at.y, k.width, k.height};
    EXPECT_GE(window.left, k.available.left);
    EXPECT_GE(window.top, k.available.top);
    if (k.width <= k.available.width) {
      EXPECT_LE(window.right(), k.available.right());
    }
    EXPECT_LE(window.bottom(), k.available.bottom());
    EXPECT_EQ(covered(window, keepClear), 0) << "the grid and the lights stay in sight";
  }
}

// A screen too small to keep both clear: the window covers less of them than moved the least onto
// the screen from beside the main window would.
TEST(WindowPlacement, WithoutRoomItCoversTheLeastOfTheGridAndLights) {
  const ScreenRect available{0, 0, 1024, 768};
  const MainWindowAt main(155, 91);
  const int width = 562, height = 505;
  const ScreenPoint at =
      placeWindow({main.frame.right(), main.frame.top}, width, height, available, main.frame, main.keepClear());
  const ScreenRect window{at.x, at.y, width, height};
  const ScreenRect movedTheLeast{available.right() - width, main.frame.top, width, height};
  EXPECT_LT(covered(window, main.keepClear()), covered(movedTheLeast, main.keepClear()));
  EXPECT_GE(window.left, 0);
  EXPECT_GE(window.top, 0);
  EXPECT_LE(window.right(), available.right());
  EXPECT_LE(window.bottom(), available.bottom());
}

}  // namespace
