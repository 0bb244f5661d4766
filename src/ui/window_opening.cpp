#include "ui/window_opening.h"

#include <QAction>
#include <QRect>
#include <QScreen>
#include <QToolBar>
#include <QWidget>
#include <vector>

#include "model/window_placement.h"

namespace nivora {

namespace {

ScreenRect screenRect(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

QPoint besideMainWindow(const QWidget& mainWindow) {
  const QRect frame = mainWindow.frameGeometry();
  return {frame.left() + frame.width(), frame.top()};
}

QRect onScreen(const QWidget& w) { return {w.mapToGlobal(QPoint(0, 0)), w.size()}; }

// The frame the window has, or will have once framed: a window manager frames it as it framed the
// main window.
QSize frameSize(const QWidget& window, const QWidget& mainWindow) {
  if (window.isVisible() && window.frameGeometry() != window.geometry()) return window.frameGeometry().size();
  const QSize decorations =
      mainWindow.isVisible() ? mainWindow.frameGeometry().size() - mainWindow.geometry().size() : QSize(0, 0);
  return window.size() + decorations;
}

// The main window's other side windows that the user has on the screen, by their frames. A
// window's position is its frame's, also before the window manager has framed it.
std::vector<ScreenRect> otherSideWindows(const QWidget& window, const QWidget& mainWindow) {
  std::vector<ScreenRect> frames;
  for (const QWidget* other : mainWindow.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (other != &window && other->windowType() == Qt::Window && other->isVisible() && !other->isMinimized())
      frames.push_back(screenRect({other->pos(), frameSize(*other, mainWindow)}));
  return frames;
}

// The three traffic lights, also while they are hidden: they show at the next step, with the side
// window still open.
std::vector<ScreenRect> lights(const QWidget& mainWindow) {
  QRect lights;
  for (const char* name : {"Pictgo", "Pictalt", "Picthelp"})
    if (const auto* light = mainWindow.findChild<QWidget*>(QString::fromLatin1(name))) lights |= onScreen(*light);
  if (lights.isNull()) return {};
  return {screenRect(lights)};
}

std::vector<ScreenRect> grid(const QWidget& mainWindow) {
  const auto* grid = mainWindow.findChild<QWidget*>(QStringLiteral("gridLines"));
  if (!grid) return {};
  return {screenRect(onScreen(*grid))};
}

// The toolbar keys in sight, the panel with the clock, the counts, the level boxes and its keys,
// the paint colours and the hint line (not those of the side windows, which are children too).
std::vector<ScreenRect> keysAndBoxes(const QWidget& mainWindow) {
  std::vector<ScreenRect> regions;
  for (const QToolBar* bar : mainWindow.findChildren<QToolBar*>()) {
    if (bar->window() != &mainWindow || !bar->isVisible()) continue;
    for (QAction* action : bar->actions())
      if (const QWidget* key = bar->widgetForAction(action); key && key->isVisible() && !action->isSeparator())
        regions.push_back(screenRect(onScreen(*key)));
  }
  for (const QWidget* w : mainWindow.findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (w->window() != &mainWindow) continue;
    if (name == QLatin1String("Frame1") || name == QLatin1String("txthint") ||
        name.startsWith(QLatin1String("colore_")))
      regions.push_back(screenRect(onScreen(*w)));
  }
  return regions;
}

// What a side window keeps clear of, the most important first. The lights before the grid: a
// corner of the grid hidden leaves the step to be answered.
RegionsByImportance keepClearOf(const QWidget& window, const QWidget& mainWindow) {
  return {otherSideWindows(window, mainWindow),
          lights(mainWindow),
          grid(mainWindow),
          keysAndBoxes(mainWindow),
          {screenRect(mainWindow.frameGeometry())}};
}
// The groups that a window that can be made smaller gives up size for: the other side windows, the
// lights and the grid.
constexpr std::size_t keptInSightBySmallerWindow = 3;

}  // namespace

void openSideWindow(QWidget& window, const QWidget& mainWindow, const QPoint& preferred) {
  const QScreen* screen = mainWindow.screen();
  if (!screen) {
    window.move(preferred);
    return;
  }
  const RegionsByImportance keepClear = keepClearOf(window, mainWindow);
  const QSize size = frameSize(window, mainWindow);
  const ScreenPoint at = placeWindow({preferred.x(), preferred.y()}, size.width(), size.height(),
                                     screenRect(screen->availableGeometry()), keepClear);
  window.move(at.x, at.y);
}

void openSideWindow(QWidget& window, const QWidget& mainWindow) {
  openSideWindow(window, mainWindow, besideMainWindow(mainWindow));
}

void openShrinkableSideWindow(QWidget& window, const QWidget& mainWindow, const QSize& designSize) {
  window.resize(designSize);
  const QScreen* screen = mainWindow.screen();
  if (!screen) {
    window.move(besideMainWindow(mainWindow));
    return;
  }
  const QSize frame = frameSize(window, mainWindow);
  const QSize decorations = frame - window.size();
  const QSize smallest = designSize / 2 + decorations;
  const QPoint preferred = besideMainWindow(mainWindow);
  const ScreenRect placed = placeShrinkableWindow(
      {preferred.x(), preferred.y()}, {frame.width(), frame.height()}, {smallest.width(), smallest.height()},
      screenRect(screen->availableGeometry()), keepClearOf(window, mainWindow), keptInSightBySmallerWindow);
  window.resize(QSize(placed.width, placed.height) - decorations);
  window.move(placed.left, placed.top);
}

}  // namespace nivora
