// The keyboard focus of the digit boxes on a real X server with a window manager: the user clicks an
// empty cell, then a command hides its digit box (the pencil marks come up) or puts another puzzle
// into the grid; a digit typed next changes no cell, least of all a given the user never chose.
// Clicks and keys go through the X server (xdotool), as the user's would.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <fstream>
#include <functional>

#include "model/library/library_load.h"
#include "x11/x11_window_fixture.h"

namespace x11test {
namespace {

// r1c5 is empty and r1c6 holds a given: the next digit box in the window's tab order.
constexpr const char* puzzle = ".9.8.4..7....9.....34...1..4.6.1..8...3.........583...6.1...34.9..3......4.6...58";
constexpr int chosenCell = 4;

// Waits for the window system to deliver what the user did; false when it never came.
bool deliveredWhen(const std::function<bool()>& done) { return QTest::qWaitFor(done, 20000); }

class DigitBoxFocusOnX11 : public WindowOnX11 {
 protected:
  // The user opens `file` through File > Open, with real clicks on the menu.
  void openThroughTheFileMenu(const std::string& file) {
    auto* fileMenu = window.findChild<QMenu*>(QStringLiteral("mnufile"));
    auto* openItem = window.findChild<QAction*>(QStringLiteral("mnuopen"));
    ASSERT_TRUE(fileMenu && openItem);
    dialog.answers.push_back(file);
    const QRect title = window.menuBar()->actionGeometry(fileMenu->menuAction());
    clickAt(window.menuBar()->mapToGlobal(title.center()));
    ASSERT_TRUE(deliveredWhen([&] { return fileMenu->isVisible(); })) << "the menu did not open";
    clickAt(fileMenu->mapToGlobal(fileMenu->actionGeometry(openItem).center()));
  }
};

TEST_F(DigitBoxFocusOnX11, ADigitTypedAfterTheChosenBoxWasHiddenChangesNoCell) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string file = folder.filePath(QStringLiteral("easy.sav")).toStdString();
  std::ofstream(file) << puzzle;

  auto* bar = window.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
  auto* pencilKey = bar->widgetForAction(window.findChild<QAction*>(QStringLiteral("pencil")));
  auto* flag = window.findChild<QPushButton*>(QStringLiteral("cmdlan"));
  auto* chosenBox = window.findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(chosenCell));
  ASSERT_TRUE(pencilKey && flag && chosenBox);

  // Each road hides the empty digit box that holds the focus: the pencil marks come up.
  const struct {
    const char* name;
    std::function<void()> act;
  } roads[] = {
      {"the pencil-marks key", [&] { clickOn(*pencilKey); }},
      {"File > Open", [&] { openThroughTheFileMenu(file); }},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.name);
    // The puzzle, its empty digit boxes shown.
    dialog.answers.push_back(file);
    ASSERT_TRUE(model.mnuopen_Click());
    if (model.pencilMarksShown()) model.mnupencil_Click();
    ASSERT_TRUE(chosenBox->isVisible());
    const std::array<int, 81> values = [&] {
      std::array<int, 81> v{};
      for (int c = 0; c < 81; ++c) v[c] = grid.cellValue[c];
      return v;
    }();

    clickOn(*chosenBox);
    ASSERT_TRUE(deliveredWhen([&] { return QApplication::focusWidget() == chosenBox; })) << "the click on the cell";
    road.act();
    ASSERT_TRUE(deliveredWhen([&] { return model.pencilMarksShown() && !chosenBox->isVisible(); }));
    ASSERT_TRUE(dialog.answers.empty());
    const QWidget* focused = QApplication::focusWidget();
    EXPECT_FALSE(focused && focused->objectName().startsWith(QStringLiteral("Text")))
        << "a cell the user did not choose holds the focus: " << focused->objectName().toStdString();

    X11Session::run({"xdotool", "key", "9"});
    // The flag's click comes after the key: once the language changed, the key was taken.
    const int language = grid.language;
    clickOn(*flag);
    ASSERT_TRUE(deliveredWhen([&] { return grid.language != language; })) << "the click on the flag";

    for (int c = 0; c < 81; ++c) {
      SCOPED_TRACE(c);
      EXPECT_EQ(grid.cellValue[c], values[c]);
      EXPECT_EQ(model.Text1(c).text, puzzle[c] == '.' ? "" : std::string(1, puzzle[c]));
    }
    EXPECT_TRUE(messages.shown.empty());
  }
}

// A puzzle that holds a given (2) where `puzzle` has its empty r1c5.
constexpr const char* anotherPuzzle =
    ".83.2.69.5..8..1...2931...8....987...7.....6...674...53....698...2..5....1..3.54.";

TEST_F(DigitBoxFocusOnX11, ADigitTypedAfterAnotherPuzzleEnteredChangesNoCellOfIt) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string first = folder.filePath(QStringLiteral("first.sav")).toStdString();
  const std::string second = folder.filePath(QStringLiteral("second.sav")).toStdString();
  std::ofstream(first) << puzzle;
  std::ofstream(second) << anotherPuzzle;
  ASSERT_EQ(puzzle[chosenCell], '.');
  ASSERT_EQ(anotherPuzzle[chosenCell], '2');

  auto* flag = window.findChild<QPushButton*>(QStringLiteral("cmdlan"));
  auto* chosenBox = window.findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(chosenCell));
  ASSERT_TRUE(flag && chosenBox);

  const struct {
    const char* name;
    std::function<void()> enter;
  } roads[] = {
      {"a library load",
       [&] {
         nivora::LibraryRecord record;
         record.livello = 3;
         record.stringa = anotherPuzzle;
         nivora::libreria(model, window.library().gradeSink(), {3, 1, record});
       }},
      {"File > Open", [&] { openThroughTheFileMenu(second); }},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.name);
    // The first puzzle, its empty digit boxes shown; the user clicks its empty r1c5.
    dialog.answers.push_back(first);
    ASSERT_TRUE(model.mnuopen_Click());
    if (model.pencilMarksShown()) model.mnupencil_Click();
    clickOn(*chosenBox);
    ASSERT_TRUE(deliveredWhen([&] { return QApplication::focusWidget() == chosenBox; })) << "the click on the cell";

    road.enter();
    ASSERT_TRUE(deliveredWhen([&] {
      return grid.cellValue[chosenCell] == 2 && model.control("txtlivello").text != "";
    })) << "the other puzzle entered";
    ASSERT_TRUE(dialog.answers.empty());
    ASSERT_TRUE(chosenBox->isVisible()) << "its given shows";

    X11Session::run({"xdotool", "key", "9"});
    // The flag's click comes after the key: once the language changed, the key was taken.
    const int language = grid.language;
    clickOn(*flag);
    ASSERT_TRUE(deliveredWhen([&] { return grid.language != language; })) << "the click on the flag";

    for (int c = 0; c < 81; ++c) {
      SCOPED_TRACE(c);
      const int given = anotherPuzzle[c] == '.' ? 0 : anotherPuzzle[c] - '0';
      EXPECT_EQ(grid.cellValue[c], given);
      EXPECT_EQ(model.Text1(c).text, given == 0 ? "" : std::to_string(given));
    }
    EXPECT_TRUE(messages.shown.empty());
  }
}

}  // namespace
}  // namespace x11test
