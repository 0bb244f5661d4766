// Where the program's side windows open: wholly on the screen's available area, beside the main
// window where that covers nothing the user needs in sight; otherwise where they cover the least
// of the other side windows, then of the traffic lights, then of the grid, then of the keys and
// boxes, then of the rest of the main window; the library browser at its own place on the same
// terms.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model/window_placement.h"

namespace {

using nivora::placeShrinkableWindow;
using nivora::placeWindow;
using nivora::RegionsByImportance;
using nivora::ScreenPoint;
using nivora::ScreenRect;
using nivora::ScreenSize;

long long covered(const ScreenRect& window, const std::vector<ScreenRect>& regions) {
  long long area = 0;
  for (const ScreenRect& r : regions) {
    const long long w = std::min(window.right(), r.right()) - std::max(window.left, r.left);
    const long long h = std::min(window.bottom(), r.bottom()) - std::max(window.top, r.top);
    if (w > 0 && h > 0) area += w * h;
  }
  return area;
}

std::vector<long long> coveredByGroup(const ScreenRect& window, const RegionsByImportance& groups) {
  std::vector<long long> areas;
  for (const std::vector<ScreenRect>& group : groups) areas.push_back(covered(window, group));
  return areas;
}

// The least a window can cover of the groups, in their order, tried at every pixel of the area.
std::vector<long long> leastCoveredAnywhere(int width, int height, const ScreenRect& available,
                                            const RegionsByImportance& groups) {
  std::vector<long long> least(groups.size(), std::numeric_limits<long long>::max());
  for (int y = available.top; y + height <= available.bottom(); ++y) {
    for (int x = available.left; x + width <= available.right(); ++x) {
      // Group by group, until one shows the place worse or better than the least so far.
      for (std::size_t g = 0; g < groups.size(); ++g) {
        const long long area = covered({x, y, width, height}, groups[g]);
        if (area > least[g]) break;
        if (area < least[g]) {
          least = coveredByGroup({x, y, width, height}, groups);
          break;
        }
      }
    }
  }
  return least;
}

void expectWhollyOn(const ScreenRect& window, const ScreenRect& available) {
  EXPECT_GE(window.left, available.left);
  EXPECT_GE(window.top, available.top);
  EXPECT_LE(window.right(), available.right());
  EXPECT_LE(window.bottom(), available.bottom());
}

// The main window's frame and what it shows, for a main window whose frame starts at (x, y), as
// measured on screen: the grid, the lights, the keys of both toolbars, the paint colours, the panel
// with the clock, counts and level boxes, and the hint line.
struct MainWindowAt {
  MainWindowAt(int x, int y)
      : frame{x, y, 714, 586},
        grid{x + 1, y + 117, 410, 410},
        lights{x + 479, y + 401, 144, 44},
        keys{{x + 5, y + 43, 522, 31},
             {x + 5, y + 82, 310, 31},
             {x + 411, y + 147, 46, 202},
             {x + 471, y + 145, 236, 378},
             {x + 25, y + 547, 682, 26}} {}
  ScreenRect frame, grid, lights;
  std::vector<ScreenRect> keys;
  // What a side window keeps clear of, with the other side windows on the screen.
  RegionsByImportance keepClear(std::vector<ScreenRect> sideWindows = {}) const {
    return {std::move(sideWindows), {lights}, {grid}, keys, {frame}};
  }
  ScreenPoint beside() const { return {frame.right(), frame.top}; }
};

// The main window centred on a screen, as it opens.
MainWindowAt centredOn(const ScreenRect& screen) {
  return {screen.left + (screen.width - 714) / 2, screen.top + (screen.height - 586) / 2};
}

const ScreenRect wide{0, 0, 1920, 1080}, small{0, 0, 1280, 800}, medium{0, 0, 1600, 1000};

// The frames of the side windows.
struct Size {
  int width, height;
};
const Size logWindow{522, 445}, explanation{562, 505}, progress{482, 445}, browser{967, 473};

TEST(WindowPlacement, ASideWindowOpensBesideTheMainWindowOrOnTheScreenClearOfGridAndLights) {
  struct Case {
    std::string name;
    ScreenRect available;
    MainWindowAt main;
    Size size;
    std::optional<ScreenPoint> exact;
  };
  const std::vector<Case> cases = {
      {"explanation beside, where it fits", wide, {100, 50}, explanation, ScreenPoint{814, 50}},
      {"explanation, main window centred at 1280x800", small, centredOn(small), explanation, {}},
      {"log, main window centred at 1280x800", small, centredOn(small), logWindow, {}},
      {"explanation, main window centred at 1600x1000", medium, centredOn(medium), explanation, {}},
      {"explanation, main window at the right edge", small, {566, 0}, explanation, {}},
      {"explanation, main window at the left edge: beside", small, {0, 0}, explanation, ScreenPoint{714, 0}},
      {"explanation on a second screen at an offset",
       {1280, 0, 1920, 1080},
       {1400, 100},
       explanation,
       ScreenPoint{2114, 100}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const ScreenPoint at = placeWindow(k.main.beside(), k.size.width, k.size.height, k.available, k.main.keepClear());
    if (k.exact) {
      EXPECT_EQ(at.x, k.exact->x);
      EXPECT_EQ(at.y, k.exact->y);
    }
    const ScreenRect window{at.x, at.y, k.size.width, k.size.height};
    expectWhollyOn(window, k.available);
    EXPECT_EQ(covered(window, {k.main.grid, k.main.lights}), 0) << "the grid and the lights stay in sight";
  }
}

// Side windows open one after another, each with those already open on the screen: the places
// chosen never cover more, group by group in their order, than the best place at any pixel of the
// screen, and where the screen has room they stay clear of each other. Two windows never open at
// the same place.
TEST(WindowPlacement, SideWindowsOpenClearOfEachOtherThenOfLightsGridAndKeys) {
  struct Opening {
    Size size;
    std::optional<ScreenPoint> preferred{};  // beside the main window when not given
  };
  const ScreenPoint browserPlace{333, 200};
  struct Case {
    std::string name;
    ScreenRect available;
    std::vector<Opening> windows;
    bool roomForAll;  // every window can open clear of the others and of the lights
  };
  const std::vector<Case> cases = {
      {"log, then explanation, at 1280x800", small, {{logWindow}, {explanation}}, true},
      {"log, then explanation, at 1600x1000", medium, {{logWindow}, {explanation}}, true},
      {"log, then explanation, at 1920x1080", wide, {{logWindow}, {explanation}}, true},
      {"the run's explanation, then its progress, at 1280x800", small, {{explanation}, {progress}}, true},
      {"the run's explanation, then its progress, at 1280x1024", {0, 0, 1280, 1024}, {{explanation}, {progress}}, true},
      {"the run's windows with the log open at 1920x1080", wide, {{logWindow}, {explanation}, {progress}}, true},
      {"log, explanation and the library browser at 1600x1000: no room",
       medium,
       {{logWindow}, {explanation}, {browser, browserPlace}},
       false},
      {"the library browser alone at 1600x1000", medium, {{browser, browserPlace}}, true},
      {"log, explanation and the library browser at 1280x800: no room",
       small,
       {{logWindow}, {explanation}, {browser, browserPlace}},
       false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const MainWindowAt main = centredOn(k.available);
    std::vector<ScreenRect> open;
    for (const Opening& w : k.windows) {
      SCOPED_TRACE(open.size());
      const RegionsByImportance keepClear = main.keepClear(open);
      const ScreenPoint at =
          placeWindow(w.preferred.value_or(main.beside()), w.size.width, w.size.height, k.available, keepClear);
      const ScreenRect window{at.x, at.y, w.size.width, w.size.height};
      expectWhollyOn(window, k.available);
      EXPECT_EQ(coveredByGroup(window, keepClear),
                leastCoveredAnywhere(w.size.width, w.size.height, k.available, keepClear));
      if (k.roomForAll) {
        EXPECT_EQ(covered(window, open), 0) << "clear of the side windows open before";
        EXPECT_EQ(covered(window, {main.lights}), 0) << "the lights stay in sight";
      }
      for (const ScreenRect& before : open) EXPECT_NE(window, before) << "not at the place of another";
      open.push_back(window);
    }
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
    const ScreenPoint at = placeWindow(designPlace, k.width, k.height, k.available, {});
    EXPECT_EQ(at.x, k.expected.x);
    EXPECT_EQ(at.y, k.expected.y);
  }
}

// A screen too small to keep both clear: the window leaves the lights in sight, which moved the
// least onto the screen from beside the main window it would cover, and covers the least of the
// grid that it can with the lights in sight.
TEST(WindowPlacement, WithoutRoomItKeepsTheLightsInSightAndCoversTheLeastOfTheGrid) {
  const ScreenRect available{0, 0, 1024, 768};
  const MainWindowAt main(155, 91);
  const int width = 562, height = 505;
  const ScreenPoint at = placeWindow(main.beside(), width, height, available, main.keepClear());
  const ScreenRect window{at.x, at.y, width, height};
  const ScreenRect movedTheLeast{available.right() - width, main.frame.top, width, height};
  EXPECT_GT(covered(movedTheLeast, {main.lights}), 0);
  EXPECT_EQ(covered(window, {main.lights}), 0);
  const std::vector<long long> least = leastCoveredAnywhere(width, height, available, {{main.lights}, {main.grid}});
  EXPECT_EQ(covered(window, {main.grid}), least[1]);
  expectWhollyOn(window, available);
}

// A window whose text scrolls gives up size, the height first, rather than cover another side
// window, the lights or the grid: it keeps its size where it has room, shrinks only as far as it
// must, never below the smallest size, and keeps its size where even that would not help.
TEST(WindowPlacement, AWindowThatScrollsIsMadeSmallerRatherThanCoverTheLogTheLightsOrTheGrid) {
  struct Case {
    std::string name;
    ScreenRect available;
    MainWindowAt main;
    std::vector<ScreenRect> open;
    bool roomAtFullSize;
    bool roomWhenSmaller;
  };
  // The main window where a window manager puts the first window, at the top left; the log
  // beside it.
  const MainWindowAt topLeft(0, 0);
  const ScreenRect logBeside{714, 0, logWindow.width, logWindow.height};
  const std::vector<Case> cases = {
      {"explanation with the log open, main window at the top left of 1280x800",
       small,
       topLeft,
       {logBeside},
       false,
       true},
      {"explanation with the log open at 1024x600", {0, 0, 1024, 600}, topLeft, {{714, 0, 310, 600}}, false, true},
      {"explanation with the log open at 1920x1080", wide, topLeft, {logBeside}, true, true},
      {"explanation alone at 1280x800", small, topLeft, {}, true, true},
      {"another side window over the whole screen", small, topLeft, {small}, false, false},
  };
  const ScreenSize full{explanation.width, explanation.height};
  const ScreenSize smallest{full.width / 2, full.height / 2};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const RegionsByImportance keepClear = k.main.keepClear(k.open);
    const RegionsByImportance inSight{k.open, {k.main.lights}, {k.main.grid}};
    const bool roomAtFullSize =
        leastCoveredAnywhere(full.width, full.height, k.available, inSight) == std::vector<long long>(3, 0);
    EXPECT_EQ(roomAtFullSize, k.roomAtFullSize) << "the case's premise";

    const ScreenRect window = placeShrinkableWindow(k.main.beside(), full, smallest, k.available, keepClear, 3);
    expectWhollyOn(window, k.available);
    if (k.roomAtFullSize || !k.roomWhenSmaller) {
      const ScreenPoint at = placeWindow(k.main.beside(), full.width, full.height, k.available, keepClear);
      EXPECT_EQ(window, (ScreenRect{at.x, at.y, full.width, full.height})) << "as a window of fixed size";
      continue;
    }
    EXPECT_EQ(coveredByGroup(window, inSight), std::vector<long long>(3, 0)) << "the log, lights and grid in sight";
    EXPECT_LT(window.height, full.height);
    EXPECT_GE(window.height, smallest.height);
    EXPECT_GE(window.width, smallest.width);
    EXPECT_EQ(window.width < full.width, window.height == smallest.height) << "the height goes first";
    // As large as it can be: a window a step larger, in the side given up last, has no place clear
    // of them.
    const bool narrower = window.width < full.width;
    const int larger = narrower ? std::min(window.width + (full.width - smallest.width) / 8 + 1, full.width)
                                : std::min(window.height + (full.height - smallest.height) / 8 + 1, full.height);
    EXPECT_NE(
        leastCoveredAnywhere(narrower ? larger : window.width, narrower ? window.height : larger, k.available, inSight),
        std::vector<long long>(3, 0));
  }
}

}  // namespace
