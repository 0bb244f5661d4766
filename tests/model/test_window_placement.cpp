// Where the program's windows open: wholly on the screen's available area; the side windows (log,
// explanation) beside the main window where they fit, otherwise clear of its grid and traffic
// lights where there is room; the library browser at its own place, moved the least onto the area.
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

void expectWhollyOn(const ScreenRect& window, const ScreenRect& available) {
  EXPECT_GE(window.left, available.left);
  EXPECT_GE(window.top, available.top);
  EXPECT_LE(window.right(), available.right());
  EXPECT_LE(window.bottom(), available.bottom());
}

// The main window's frame, its grid and its lights, for a main window whose frame starts at (x, y).
struct MainWindowAt {
  MainWindowAt(int x, int y)
      : frame{x, y, 714, 586}, grid{x + 22, y + 137, 380, 380}, lights{x + 480, y + 423, 152, 44} {}
  ScreenRect frame, grid, lights;
  std::vector<ScreenRect> keepClear() const { return {grid, lights}; }
  ScreenPoint beside() const { return {frame.right(), frame.top}; }
};

const ScreenRect wide{0, 0, 1920, 1080}, small{0, 0, 1280, 800}, medium{0, 0, 1600, 1000};

TEST(WindowPlacement, ASideWindowOpensBesideTheMainWindowOrOnTheScreenClearOfGridAndLights) {
  struct Case {
    std::string name;
    ScreenRect available;
    MainWindowAt main;
    int width, height;  // the window's frame
    std::optional<ScreenPoint> exact;
  };
  const std::vector<Case> cases = {
      {"explanation beside, where it fits", wide, {100, 50}, 562, 505, ScreenPoint{814, 50}},
      {"explanation, main window centred at 1280x800", small, {283, 107}, 562, 505, {}},
      {"log, main window centred at 1280x800", small, {283, 107}, 522, 445, {}},
      {"explanation, main window centred at 1600x1000", medium, {443, 207}, 562, 505, {}},
      {"explanation, main window at the right edge", small, {566, 0}, 562, 505, {}},
      {"explanation, main window at the left edge: beside", small, {0, 0}, 562, 505, ScreenPoint{714, 0}},
      {"explanation on a second screen at an offset",
       {1280, 0, 1920, 1080},
       {1400, 100},
       562,
       505,
       ScreenPoint{2114, 100}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const ScreenPoint at =
        placeWindow(k.main.beside(), k.width, k.height, k.available, k.main.frame, k.main.keepClear());
    if (k.exact) {
      EXPECT_EQ(at.x, k.exact->x);
      EXPECT_EQ(at.y, k.exact->y);
    }
    const ScreenRect window{at.x, at.y, k.width, k.height};
    expectWhollyOn(window, k.available);
    EXPECT_EQ(covered(window, k.main.keepClear()), 0) << "the grid and the lights stay in sight";
  }
}

TEST(WindowPlacement, AWindowOpensAtItsPlaceMovedTheLeastOntoTheScreen) {
  struct Case {
    std::string name;
    ScreenRect available;
    int width, height;
    ScreenPoint expected;
  };
  const ScreenPoint designPlace{333, 200};
  const std::vector<Case> cases = {
      {"where it fits", wide, 969, 475, {333, 200}},
      {"right edge off a 1280-wide screen", small, 969, 475, {311, 200}},
      {"below a top panel", {0, 230, 1280, 570}, 969, 475, {311, 230}},
      {"wider than the screen: its left edge shows", small, 1400, 475, {0, 200}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const ScreenPoint at = placeWindow(designPlace, k.width, k.height, k.available, MainWindowAt(283, 107).frame, {});
    EXPECT_EQ(at.x, k.expected.x);
    EXPECT_EQ(at.y, k.expected.y);
  }
}

// A screen too small to keep both clear: the window covers less of them than moved the least onto
// the screen from beside the main window would.
TEST(WindowPlacement, WithoutRoomItCoversTheLeastOfTheGridAndLights) {
  const ScreenRect available{0, 0, 1024, 768};
  const MainWindowAt main(155, 91);
  const int width = 562, height = 505;
  const ScreenPoint at = placeWindow(main.beside(), width, height, available, main.frame, main.keepClear());
  const ScreenRect window{at.x, at.y, width, height};
  const ScreenRect movedTheLeast{available.right() - width, main.frame.top, width, height};
  EXPECT_LT(covered(window, main.keepClear()), covered(movedTheLeast, main.keepClear()));
  expectWhollyOn(window, available);
}

}  // namespace
