// Guided solving through the real window on the offscreen platform: the hint key, the light
// pictures, the explanation window, a refused key, a replay from the log, and a screenshot of a
// single waiting with its lesson open.
#include <QCoreApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <cstdlib>

#include "batch/puzzle_entry.h"
#include "guide/guide_fixture.h"
#include "ui/guide/light_script.h"
#include "ui/log/log_window.h"
#include "ui/window_fixture.h"

namespace guidetest {
namespace {

class GuidedWindowTest : public uitest::WindowTest {
 protected:
  void click(const char* picture) { LightScript::click(window, picture); }
  QAction* action(const char* name) { return find<QAction>(QString::fromLatin1(name)); }
  bool lightsShown() {
    return shown(find<QLabel>("Pictgo")) && shown(find<QLabel>("Pictalt")) && shown(find<QLabel>("Picthelp"));
  }
};

// Fixture::block's hidden single sits in r2c2, which is cell 10 (row 1 times 9 plus column 1,
// counting from zero); its pencil mark for 5 is mark(105), that is 10 times the cell plus the
// digit.
TEST_F(GuidedWindowTest, TheHintKeyShowsTheSingleAndGoPlacesItAndUpdatesThePencilMarks) {
  putFixture(model, Fixture::block);
  model.mnupencil_Click();
  // Cells 16 and 17 share row 2 with r2c2 and cell 64 shares its column, so the placed 5 must
  // later clear their marks, as checked after the step.
  for (int c : {16, 17, 64}) ASSERT_NE(marksOnScreen(c).find('5'), std::string::npos) << c;
  bool checked = false;
  // The only scripted entry runs while the step waits: it checks the hint, the green mark with its
  // background really filled, the yellow digit box and the three lights, then answers go.
  LightScript light(window, {[&] {
                      EXPECT_EQ(find<QLineEdit>("txthint")->text(),
                                QStringLiteral("hidden single in block 1, in r2c2"));
                      EXPECT_EQ(background(mark(105)), QColor(Qt::green));
                      EXPECT_TRUE(mark(105)->autoFillBackground());
                      EXPECT_EQ(background(digitBox(10)), QColor(Qt::yellow));
                      EXPECT_TRUE(lightsShown());
                      // Set last so the check after the trigger proves the entry ran; if no wait
                      // ever opened, its expectations would never run and the test could still
                      // pass.
                      checked = true;
                      click("Pictgo");
                    }});
  // The expectations below rely on the trigger returning only once the script has answered the
  // wait.
  action("suggerisci")->trigger();

  EXPECT_TRUE(checked);
  // After go, cell 10 shows the 5, its box goes back to white and its pencil mark is hidden.
  EXPECT_EQ(digitBox(10)->text(), QStringLiteral("5"));
  EXPECT_TRUE(shown(digitBox(10)));
  EXPECT_EQ(background(digitBox(10)), QColor(Qt::white));
  EXPECT_FALSE(shown(mark(105)));
  for (int c : {16, 17, 64}) EXPECT_EQ(marksOnScreen(c).find('5'), std::string::npos) << c;
  EXPECT_EQ(find<QLineEdit>("txtesposti")->text(), QStringLiteral("3"));
  // The lights are hidden again once the wait has been answered.
  EXPECT_FALSE(lightsShown());
}

TEST_F(GuidedWindowTest, StopFromTheMenuCommandLeavesTheSingleShownAndTheGridAsItWas) {
  // The row single lies at r5c5, cell 40 (4 times 9 plus 4); clicking the stop picture must leave
  // that cell empty both on screen and in the grid, while its yellow paint and the hint stay.
  putFixture(model, Fixture::row);
  LightScript light(window, {[&] { click("Pictalt"); }});
  action("mnuposition")->trigger();
  EXPECT_EQ(digitBox(40)->text(), QString());
  EXPECT_EQ(grid.cellValue[40], 0);
  EXPECT_EQ(background(digitBox(40)), QColor(Qt::yellow));
  EXPECT_EQ(find<QLineEdit>("txthint")->text(), QStringLiteral("hidden single in row 5, in r5c5"));
  EXPECT_FALSE(lightsShown());
}

TEST_F(GuidedWindowTest, ExplainOpensTheLessonOnTheScreenAndItsGoPlacesTheSingle) {
  // Fixture::cell holds a naked single at r5c5; cell 30 is r4c4, the cell the lesson names for
  // digit 1.
  putFixture(model, Fixture::cell);
  QString lesson;
  QString caption;
  bool onTheScreen = false;
  bool digitBoxesPainted = false;
  LightScript light(window, {[&] { click("Picthelp"); },
                             [&] {
                               QWidget* w = explanationWindow();
                               ASSERT_NE(w, nullptr);
                               EXPECT_TRUE(w->isVisible());
                               lesson = explanationText();
                               caption = w->windowTitle();
                               // True only when the whole frame of the lesson window, border
                               // included, lies inside the available area of the main window's
                               // screen.
                               onTheScreen = window.screen()->availableGeometry().contains(w->frameGeometry());
                               digitBoxesPainted = background(digitBox(30)) == QColor(Qt::green);
                               click("Pictgo");
                             }});
  action("suggerisci")->trigger();

  // Only the head and the tail of the lesson are compared; the lines between them are not checked
  // here.
  EXPECT_TRUE(
      lesson.startsWith(QStringLiteral("NAKED SINGLE - LEVELL 2\nWe must find a cell where only one candidate "
                                       "is possible.\n==============================================\nin the "
                                       "cell r5c5\nthe number 1 is impossible because already present in "
                                       "r4c4\n")))
      << lesson.toStdString();
  EXPECT_TRUE(lesson.endsWith(QStringLiteral("is the number 5")));
  EXPECT_EQ(caption, QStringLiteral("Explanations - Clik on green traffic lights to proceed"));
  EXPECT_TRUE(onTheScreen);
  EXPECT_TRUE(digitBoxesPainted);
  EXPECT_FALSE(explanationWindow()->isVisible());
  // Go paints cell 30 white again after the lesson had painted it green.
  EXPECT_EQ(background(digitBox(30)), QColor(Qt::white));
  EXPECT_EQ(digitBox(40)->text(), QStringLiteral("5"));
}

TEST_F(GuidedWindowTest, WhileTheGoLightShowsTheToolbarKeysAreRefusedAndTheStepStillWaits) {
  putFixture(model, Fixture::block);
  // Each of the three refused actions shows the same message, so three copies are expected;
  // pendingWaits staying at 1 shows that none of them opened a second wait.
  LightScript light(window, {[&] {
                      action("suggerisci")->trigger();
                      action("new")->trigger();
                      QTest::mouseClick(digitBox(0), Qt::LeftButton);
                      EXPECT_EQ(messages.shown,
                                std::vector<std::string>(3, "to proceed, click on green traffic light"));
                      EXPECT_EQ(window.guide().pendingWaits(), 1);
                      action("numero")->trigger();  // not refused
                      EXPECT_EQ(messages.shown.size(), 3u);
                      click("Pictgo");
                    }});
  // Once go answers the single wait, the block single lands in cell 10.
  action("suggerisci")->trigger();
  EXPECT_EQ(digitBox(10)->text(), QStringLiteral("5"));
}

TEST_F(GuidedWindowTest, ADoubleClickOnAStepLineOfTheLogReplaysThatStep) {
  uitest::putPuzzleInto(model, uitest::samplePuzzle);
  // Grading fills the log with lines and the snapshot of the grid at each of them; reloading the
  // givens and refreshing the text put the window back on the starting puzzle before the replay.
  nivora::countAndGrade(grid, context, model.session.counter, model.session.grading);
  nivora::reloadGivens(grid);
  model.updatetext2();
  // The last single of the grading: the engine shows a single on the grid before it.
  int line = -1;
  // Keeps the index of the last snapshot visited whose log line names a single; requiring it to be
  // above 1 leaves earlier lines before it.
  for (const auto& [index, snapshot] : model.session.grading.log.snapshots().all())
    if (model.session.grading.log.line(index).find(" single in ") != std::string::npos) line = index;
  ASSERT_GT(line, 1);
  const nivora::SnapshotRecord record = *model.session.grading.log.snapshots().find(line);

  // The log in its own window, one line per paragraph.
  nivora::LogWindow frmlog(model);
  frmlog.resize(600, 400);
  frmlog.show();
  frmlog.refresh();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frmlog));
  nivora::LogTextBox* text3 = frmlog.text3();
  // The log is written one line per paragraph, so the text block number equals the log line index.
  QTextCursor cursor(text3->document()->findBlockByNumber(line));
  text3->setTextCursor(cursor);
  text3->ensureCursorVisible();
  // A point 4 pixels to the right of the cursor's centre on that line is the spot double-clicked,
  // both for the replay and for the refused second try.
  const QPoint onTheLine = text3->cursorRect(cursor).center() + QPoint(4, 0);

  std::string digitsAtTheWait;
  bool marksShownAtTheWait = false;
  // Digits are kept as characters '0' to '9', so the 81 of them compare directly with the snapshot
  // string.
  LightScript light(window, {[&] {
                      for (int c = 0; c < 81; ++c)
                        digitsAtTheWait.push_back(static_cast<char>('0' + grid.cellValue[c]));
                      marksShownAtTheWait = model.pencilMarksShown();
                      // A second double-click while the step waits is refused with the log's words.
                      QTest::mouseDClick(text3->viewport(), Qt::LeftButton, {}, onTheLine);
                      click("Pictalt");
                    }});
  QTest::mouseDClick(text3->viewport(), Qt::LeftButton, {}, onTheLine);

  // Stop leaves the replayed position on screen: every box matches the snapshot, and a '0' shows
  // as an empty box.
  EXPECT_EQ(digitsAtTheWait, record.snapshotGrid);
  EXPECT_TRUE(marksShownAtTheWait);
  // Exactly one message: the refused second double-click, and nothing from the replay itself.
  EXPECT_EQ(messages.shown, std::vector<std::string>{"to proceed, click on green traffic light"});
  for (int c = 0; c < 81; ++c) {
    const char digit = record.snapshotGrid[static_cast<std::size_t>(c)];
    EXPECT_EQ(digitBox(c)->text().toStdString(), digit == '0' ? "" : std::string(1, digit)) << c;
  }
}

TEST_F(GuidedWindowTest, ClosingTheWindowWhileAStepWaitsEndsEveryWaitAndTheProgram) {
  // The program's own event loop runs the hint key; closing the window in the lesson's wait must
  // end that loop with every wait inside it.
  putFixture(model, Fixture::block);
  bool watchdog = false;
  // If the loop never ends, the single-shot 20-second timer quits it and sets watchdog, so a stuck
  // wait fails the test instead of hanging it.
  QTimer safety;
  safety.setSingleShot(true);
  QObject::connect(&safety, &QTimer::timeout, [&] {
    watchdog = true;
    QCoreApplication::quit();
  });
  safety.start(20000);
  LightScript light(window, {[&] { click("Picthelp"); }, [&] { window.close(); }});
  // Posting the trigger with a zero delay makes it run inside QCoreApplication::exec below, in the
  // program's own event loop, not as a direct call from the test.
  QTimer::singleShot(0, &window, [&] { action("suggerisci")->trigger(); });
  QCoreApplication::exec();

  EXPECT_FALSE(watchdog);
  EXPECT_FALSE(window.isVisible());
  // The single was never placed; no wait is left pending and the go light is hidden.
  EXPECT_EQ(grid.cellValue[10], 0);
  EXPECT_EQ(model.step.lightState, 2);
  EXPECT_EQ(window.guide().pendingWaits(), 0);
  EXPECT_FALSE(model.goLightVisible());
}

// The lesson of a hidden single in a block paints red the rows that hold its digit: a given in
// them stays readable on the red, as the pixels of its box show.
TEST_F(GuidedWindowTest, AGivenOnACellPaintedRedStaysVisible) {
  // A given 1 sits in cell 0 and 5s in cells 4 (r1c5) and 36 (r5c1); those 5s rule out cells 0, 1,
  // 2, 9 and 18, and the removed 5s from 11, 19 and 20 leave r2c2 as the block's only place for 5.
  uitest::putPuzzleInto(model, puzzleWith({{0, 1}, {4, 5}, {36, 5}}));
  removeCandidate(grid, {11, 19, 20}, 5);
  QImage given;
  QColor shownBackground;
  LightScript light(window, {[&] { click("Picthelp"); },
                             [&] {
                               shownBackground = background(digitBox(0));
                               given = digitBox(0)->grab().toImage();
                               QDir().mkpath(QStringLiteral(NIVORA_SCREENSHOT_DIR));
                               window.grab().save(QStringLiteral(NIVORA_SCREENSHOT_DIR "/given_on_red.png"));
                               click("Pictgo");
                             }});
  action("suggerisci")->trigger();

  ASSERT_FALSE(given.isNull());
  EXPECT_EQ(shownBackground, QColor(Qt::red)) << "row 1 holds the 5: the lesson paints it red";
  EXPECT_EQ(digitBox(0)->text(), QStringLiteral("1"));
  // The digit's strokes: pixels far from the red background.
  int strokePixels = 0;
  for (int y = 0; y < given.height(); ++y)
    for (int x = 0; x < given.width(); ++x) {
      const QColor pixel = given.pixelColor(x, y);
      // Counts pixels whose distance from pure red is above 200: a black pixel scores 255, while
      // the red background scores 0.
      if (std::abs(pixel.red() - 255) + pixel.green() + pixel.blue() > 200) ++strokePixels;
    }
  EXPECT_GT(strokePixels, 20) << "the given's digit on its red cell";
}

TEST_F(GuidedWindowTest, ScreenshotOfASingleWaitingWithItsLessonOpen) {
  putFixture(model, Fixture::row);
  model.mnupencil_Click();
  QImage combined;
  QPixmap waiting;
  // The first entry grabs the window as the single waits, before the lesson opens; the second
  // grabs it with the lesson open.
  LightScript light(window, {[&] {
                               waiting = window.grab();
                               click("Picthelp");
                             },
                             [&] {
                               combined = mainWithLesson();
                               click("Pictgo");
                             }});
  action("suggerisci")->trigger();
  ASSERT_FALSE(combined.isNull());
  // Creates the screenshot folder if it does not exist yet, before either image is saved.
  QDir().mkpath(QStringLiteral(NIVORA_SCREENSHOT_DIR));
  EXPECT_TRUE(waiting.save(QStringLiteral(NIVORA_SCREENSHOT_DIR "/guided_single_waiting.png")));
  EXPECT_TRUE(combined.save(QStringLiteral(NIVORA_SCREENSHOT_DIR "/guided_single_explained.png")));
}

}  // namespace
}  // namespace guidetest
