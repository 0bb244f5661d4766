#pragma once
// Where the main window's side windows (the activity log, the explanation window, the library
// browser, the continuous run's two windows) open on the screen; the rule is placeWindow's.
class QPoint;
class QSize;
class QWidget;

namespace nivora {

// Moves a side window so that its frame lies wholly on the main window's screen at `preferred`
// (beside the main window when not given) where that covers nothing the user needs in sight;
// otherwise where it covers the least of, in this order: the other side windows on the screen, the
// traffic lights, the grid, the keys and boxes, the rest of the main window.
void openSideWindow(QWidget& window, const QWidget& mainWindow);
void openSideWindow(QWidget& window, const QWidget& mainWindow, const QPoint& preferred);
// The same for a window whose text scrolls, beside the main window, at `designSize`; where no place
// of that size leaves the other side windows, the lights and the grid in sight, the window is made
// smaller, down to half that size, where one does.
void openShrinkableSideWindow(QWidget& window, const QWidget& mainWindow, const QSize& designSize);

}  // namespace nivora
