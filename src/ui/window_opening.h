#pragma once
// Where the program's other windows open on the screen (the rule is placeWindow's).
class QPoint;
class QWidget;

namespace nivora {

// Beside the main window, wholly on its screen and clear of its grid and traffic lights (and of
// `alsoClearOf`, when given) where there is room.
void openBesideMainWindow(QWidget& window, const QWidget& mainWindow, const QWidget* alsoClearOf = nullptr);

// With its frame's top-left corner at `preferred` where it lies wholly on the main window's screen
// there, otherwise moved the least onto it.
void openOnScreenAt(QWidget& window, const QWidget& mainWindow, const QPoint& preferred);

}  // namespace nivora
