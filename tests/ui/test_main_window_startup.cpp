// The started main window: its grid of boxes, the controls it shows and hides, the menus and the
// two toolbars with their captions, tooltips and pictures.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "batch/library_store.h"
#include "model/grid_geometry.h"
#include "model/main_window_texts.h"
#include "ui/window_fixture.h"

namespace uitest {
namespace {

// Builds the window from a folder path alone, without the WindowTest fixture, so it runs with the
// program's own state.
TEST(MainWindowStartup, TheProgramsOwnWindowOpensTitledWithTheProgramName) {
  // Its library goes into a folder of its own, so no run leaves a file that changes the next.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The window gets the temporary folder's path as a standard string; QTemporaryDir removes the
  // folder and the library in it when `folder` goes out of scope at the end of the test.
  nivora::MainWindow window{folder.path().toStdString()};
  window.show();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Nivora")));
  EXPECT_EQ(window.objectName(), QStringLiteral("main"));
  EXPECT_EQ(window.model().grid().language, nivora::english);
  // The library is made once the window shows.
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return QFile::exists(folder.filePath(QString::fromLatin1(nivora::libraryFileName))); }));
}

TEST_F(WindowTest, EachCellHasADigitBoxOverItsBackgroundBoxAndNinePencilMarksInASquare) {
  int marks = 0;
  for (QLabel* label : window.findChildren<QLabel*>())
    if (label->objectName().startsWith(QStringLiteral("candidate_"))) ++marks;
  EXPECT_EQ(marks, 729);
  // Mark names are 10 * cell + digit and digits run 1 to 9, so 81 cells give 729 marks, and names
  // ending in digit 0, such as those of cell 0 and cell 40, must not exist.
  EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("candidate_0")), nullptr);
  EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("candidate_400")), nullptr);

  const QRect first = digitBox(0)->geometry();
  // Takes 41 as a box's width in the units of cellLeft and cellTop, so the checks hold at whatever
  // size the window lays out its boxes; an 82-pixel box gives a scale of 2.
  const double scale = first.width() / 41.0;
  for (int c = 0; c < 81; ++c) {
    const QRect cell = digitBox(c)->geometry();
    EXPECT_EQ(backgroundBox(c)->geometry(), cell) << c;
    // Positions are compared relative to cell 0 and rounded with lround, so a fractional scaled
    // offset must land on the same pixel the window chose.
    EXPECT_EQ(cell.left() - first.left(), std::lround(scale * (nivora::cellLeft(c) - nivora::cellLeft(0)))) << c;
    EXPECT_EQ(cell.top() - first.top(), std::lround(scale * (nivora::cellTop(c) - nivora::cellTop(0)))) << c;
    // The digit box is in front while it shows.
    EXPECT_EQ(digitBox(c)->parentWidget()->childAt(cell.center()), digitBox(c)) << c;
  }
  // x and y are a mark's offset from its digit box, in the same unscaled units as cellLeft.
  struct Case {
    int digit;
    int x;
    int y;
  };
  // The marks form a 3-by-3 square 12 units apart: 1 at the top left, 5 in the middle, 9 at the
  // bottom right. At scale 2, mark 5 sits 28 pixels right and 28 pixels down from its digit box.
  for (const Case& k : std::vector<Case>{{1, 2, 2}, {3, 26, 2}, {5, 14, 14}, {7, 2, 26}, {9, 26, 26}}) {
    // Cells 0, 40 and 80 are the top-left, centre and bottom-right cells of the grid.
    for (int c : {0, 40, 80}) {
      const QPoint offset = mark(10 * c + k.digit)->pos() - digitBox(c)->pos();
      EXPECT_EQ(offset, QPoint(std::lround(scale * k.x), std::lround(scale * k.y))) << c << " digit " << k.digit;
      EXPECT_EQ(mark(10 * c + k.digit)->text(), QString::number(k.digit));
    }
  }
}

TEST_F(WindowTest, StartsWithNoPuzzleTheLightsThePaletteAndTheHiddenToolsOutOfSight) {
  EXPECT_TRUE(find<QLineEdit>(QStringLiteral("filetxt"))->text().isEmpty());
  // shown() asks about visibility relative to the parent, so it reports a widget's own hidden
  // state even inside a container that is itself not showing.
  for (const char* hidden : {"Pictgo", "Pictalt", "Picthelp", "Text5", "Label3", "Cmdtest", "cmdnice", "Check1",
                             "picrosso", "picverde", "cmduk", "cmdit", "bkglabel", "txtstringa", "liv_1"})
    EXPECT_FALSE(shown(find(QString::fromLatin1(hidden)))) << hidden;
  for (int k = 0; k <= 9; ++k) EXPECT_FALSE(shown(find(QStringLiteral("Picture1_%1").arg(k))));
  for (const char* visible : {"txthint", "txtesposti", "txtvuoti", "tempotot", "picstart", "Picture2", "cmdlan",
                              "cmdimpossibili", "colore_0", "colore_8", "Frame1", "txtprogressivo"})
    EXPECT_TRUE(shown(find(QString::fromLatin1(visible)))) << visible;
  EXPECT_EQ(find<QLineEdit>(QStringLiteral("tempotot"))->text(), QStringLiteral("0"));
  EXPECT_EQ(find<QPushButton>(QStringLiteral("colore_8"))->text(), QStringLiteral("X"));
  EXPECT_FALSE(window.findChild<QTimer*>(QStringLiteral("Timer2"))->isActive());
  for (int c = 0; c < 81; ++c) EXPECT_TRUE(shown(digitBox(c)));
}

TEST_F(WindowTest, TheToolbarsHoldTheirKeysAndSeparatorsByIndexEachWithAPictureAndItsEnglishTooltip) {
  // Index 0 of a key list is skipped, and entry i must match toolbar action i - 1, with an empty
  // key standing for a separator. Keys {k0, "open", "", "save"} expect three actions: open, a
  // separator, save.
  auto checkToolbar = [&](const char* name, const auto& keys) {
    const QList<QAction*> actions = find<QToolBar>(QString::fromLatin1(name))->actions();
    // The count is asserted first so the loop never indexes past the actions; inside the lambda an
    // ASSERT returns only from the lambda, not from the test.
    ASSERT_EQ(actions.size(), static_cast<int>(keys.size()) - 1) << name;
    for (std::size_t index = 1; index < keys.size(); ++index) {
      QAction* action = actions[static_cast<int>(index) - 1];
      const std::string key = keys[index];
      if (key.empty()) {
        EXPECT_TRUE(action->isSeparator()) << name << " " << index;
        continue;
      }
      EXPECT_EQ(action->objectName().toStdString(), key);
      // Each key that is not a separator needs an SVG in the resources named after it, and its
      // icon must render at 24 by 24.
      const QString picture = QStringLiteral(":/toolbar/%1.svg").arg(QString::fromStdString(key));
      EXPECT_TRUE(QFile::exists(picture)) << key;
      EXPECT_FALSE(action->icon().pixmap(24, 24).isNull()) << key;
      EXPECT_FALSE(action->toolTip().isEmpty()) << key;
      // Only the continuo key starts hidden; every other action starts visible.
      EXPECT_EQ(action->isVisible(), key != "continuo") << key;
    }
  };
  checkToolbar("Toolbar1", nivora::toolbar1Keys);
  checkToolbar("Toolbar2", nivora::toolbar2Keys);
  // Tooltips are compared verbatim, so the trailing space in the wing tooltip is part of what must
  // match.
  EXPECT_EQ(find<QAction>(QStringLiteral("modifica"))->toolTip(), QStringLiteral("edit pencil marks"));
  EXPECT_EQ(find<QAction>(QStringLiteral("undo"))->toolTip(), QStringLiteral("from scratch"));
  EXPECT_EQ(find<QAction>(QStringLiteral("xywing"))->toolTip(), QStringLiteral("XY-XYZ Wing "));
}

TEST_F(WindowTest, TheMenuBarHoldsTheMenusAndItemsInOrderWithTheirEnglishCaptions) {
  // Menus in menu-bar order, each with its item captions in order; the captions, spellings
  // included, must match exactly.
  const std::vector<std::pair<const char*, std::vector<const char*>>> expected = {
      {"File", {"Open", "Save", "New blank", "Print", "Open library"}},
      {"View", {"Show pencil marks", "Refresh pencil marks", "Edit pencil marks", "Show activity"}},
      {"Hints", {"Suggest position", "Suggest number"}},
      {"Tecniques",
       {"Intersections", "Naked Pair", "Hidden pair", "Naked-Hidden triple-quad", "XY-XYZ Wing", "X Wing",
        "Sword Fish -JellyFish", "Coloring", "Forcing chain"}},
      {"Tools", {"Solve"}},
      {"Generator", {"Advanced"}}};
  // The count must match exactly, so an extra or a missing menu fails before the loop starts.
  const QList<QAction*> menus = window.menuBar()->actions();
  ASSERT_EQ(menus.size(), static_cast<int>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // A top-level entry without a submenu stops the test here, before the null menu is used.
    QMenu* menu = menus[static_cast<int>(i)]->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title().toStdString(), expected[i].first);
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), static_cast<int>(expected[i].second.size())) << expected[i].first;
    for (std::size_t j = 0; j < expected[i].second.size(); ++j)
      EXPECT_EQ(items[static_cast<int>(j)]->text().toStdString(), expected[i].second[j]);
  }
  for (const char* checkable : {"mnupencil", "mnuactivity", "mnunumber"}) {
    EXPECT_TRUE(find<QAction>(QString::fromLatin1(checkable))->isCheckable()) << checkable;
    EXPECT_FALSE(find<QAction>(QString::fromLatin1(checkable))->isChecked()) << checkable;
  }
}

TEST_F(WindowTest, ClosingTheWindowAnswersAPendingWaitWithStop) {
  // A visible Pictgo light stands for a step waiting for the user's answer; closing the window
  // must leave lightState at 2.
  model.setControlVisible("Pictgo", true);
  window.close();
  EXPECT_EQ(model.step.lightState, 2);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST(ColourValues, BlueGreenRedValuesAndTheSystemWindowTextColourBecomeScreenColours) {
  // Colour values hold blue in the high byte, green in the middle and red in the low byte:
  // 0xFF8080 gives red 128, green 128, blue 255, and 0x80FF gives red 255, green 128, blue 0.
  const std::vector<std::pair<nivora::ColourValue, QColor>> cases = {{nivora::colourNormal, QColor(255, 255, 255)},
                                                                     {nivora::colourYellow, QColor(255, 255, 0)},
                                                                     {nivora::colourRed, QColor(255, 0, 0)},
                                                                     {nivora::colourGreen, QColor(0, 255, 0)},
                                                                     {nivora::colourBlue, QColor(0, 255, 255)},
                                                                     {nivora::colourMagenta, QColor(255, 0, 255)},
                                                                     {0xFF8080, QColor(128, 128, 255)},
                                                                     {0x80FF, QColor(255, 128, 0)}};
  for (const auto& [value, colour] : cases) EXPECT_EQ(nivora::toQColor(value), colour) << std::hex << value;
  // colourWindowText is not a fixed colour; it maps to the WindowText colour of the application's
  // palette, whatever the platform style supplies.
  EXPECT_EQ(nivora::toQColor(nivora::colourWindowText), QApplication::palette().color(QPalette::WindowText));
}

}  // namespace
}  // namespace uitest
