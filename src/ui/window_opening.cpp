#include "ui/window_opening.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "model/window_placement.h"

namespace nivora {

namespace {

ScreenRect screenRect(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

QRect onScreen(const QWidget& w) { return {w.mapToGlobal(QPoint(0, 0)), w.size()}; }

// The frame the window has, or will have once framed: a window manager frames it as it framed the
// main window.
QSize frameSize(const QWidget& window, const QWidget& mainWindow) {
  if (window.isVisible() && window.frameGeometry() != window.geometry()) return window.frameGeometry().size();
  const QSize decorations =
      mainWindow.isVisible() ? mainWindow.frameGeometry().size() - mainWindow.geometry().size() : QSize(0, 0);
  return window.size() + decorations;
}

// The main window's grid and its three traffic lights, where they stand on the screen.
std::vector<ScreenRect> gridAndLights(const QWidget& mainWindow) {
  std::vector<ScreenRect> regions;
  if (const auto* grid = mainWindow.findChild<QWidget*>(QStringLiteral("gridLines")))
    regions.push_back(screenRect(onScreen(*grid)));
  QRect lights;
  for (const char* name : {"Pictgo", "Pictalt", "Picthelp"})
    if (const auto* light = mainWindow.findChild<QWidget*>(QString::fromLatin1(name))) lights |= onScreen(*light);
  if (!lights.isNull()) regions.push_back(screenRect(lights));
  return regions;
}

void open(QWidget& window, const QWidget& mainWindow, const QPoint& preferred,
          const std::vector<ScreenRect>& keepClear) {
  const QScreen* screen = mainWindow.screen();
  if (!screen) {
    window.move(preferred);
    return;
  }
  const QSize size = frameSize(window, mainWindow);
  const ScreenPoint at =
      placeWindow({preferred.x(), preferred.y()}, size.width(), size.height(), screenRect(screen->availableGeometry()),
                  screenRect(mainWindow.frameGeometry()), keepClear);
  window.move(at.x, at.y);
}

}  // namespace

void openBesideMainWindow(QWidget& window, const QWidget& mainWindow, const QWidget* alsoClearOf) {
  const QRect frame = mainWindow.frameGeometry();
  std::vector<ScreenRect> keepClear = gridAndLights(mainWindow);
  // A window's position is its frame's, also before the window manager has framed it.
  if (alsoClearOf) keepClear.push_back(screenRect({alsoClearOf->pos(), frameSize(*alsoClearOf, mainWindow)}));
  open(window, mainWindow, QPoint(frame.left() + frame.width(), frame.top()), keepClear);
}

void openOnScreenAt(QWidget& window, const QWidget& mainWindow, const QPoint& preferred) {
  open(window, mainWindow, preferred, {});
}

}  // namespace nivora
