// A forcing chain explained on a real X server with a window manager: the user clicks explain and
// then go through the X server, quickly, and halfway through the chain the explanation window
// stands on the screen, clear of the grid and the lights, while the grid colours the nodes reached
// so far. A screenshot of the whole screen is kept.
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "guide/chain_fixtures.h"
#include "guide/techniques/guided_chains.h"
#include "x11/x11_window_fixture.h"

namespace x11test {
namespace {

using ForcingChainExplanationOnX11 = WindowOnX11;

TEST_F(ForcingChainExplanationOnX11, HalfwayTheExplanationStandsBesideTheGridWithTheNodesReachedColoured) {
  guidetest::putNetAtTheLimit(model);
  model.mnupencil_Click();

  // The explanation window is made with the first explanation.
  auto explanation = [&] { return window.findChild<QWidget*>(QStringLiteral("frmactivity")); };
  QPoint pointer;
  auto clickPicture = [&](const char* name) {
    auto* picture = window.findChild<QLabel*>(QString::fromLatin1(name));
    const QPoint at = picture->mapToGlobal(picture->rect().center());
    if (at == pointer) {
      // The pointer stays: clicks in quick succession on one light come as double-clicks.
      X11Session::run({"xdotool", "click", "1"});
      return;
    }
    pointer = at;
    // Away first: a synchronous move to where the pointer already stands never reports.
    X11Session::run({"xdotool", "mousemove", "--sync", "0", "0", "mousemove", "--sync", std::to_string(at.x()),
                     std::to_string(at.y()), "click", "1"});
  };

  // The user, through the X server: explain, then go at every stage; halfway the screen is kept.
  constexpr int halfway = 12;
  int stagesAnswered = 0;
  bool explained = false;
  bool done = false;
  QString halfwayText;
  QRect explanationFrame, gridArea, lightsArea;
  bool startGreen = false;
  QImage shot;
  int lastState = -1;
  QTimer user;
  // The user answers each stage as soon as it shows, well within the double-click time.
  user.setInterval(50);
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (!model.goLightVisible() || window.guide().step().lightState != 0) return;
    if (!explanation() || !explanation()->isVisible()) {
      if (!explained) clickPicture("Picthelp");
      explained = true;
      return;
    }
    // Each stage once: its text grows by a line a stage. A click that never arrives leaves the
    // explanation where it stands, and the watchdog ends the test.
    const int lines = explanation()->findChild<QPlainTextEdit*>()->blockCount();
    if (lines == lastState) return;
    if (stagesAnswered == halfway) {
      halfwayText = explanation()->findChild<QPlainTextEdit*>()->toPlainText();
      explanationFrame = explanation()->frameGeometry();
      gridArea = gridOnScreen(window);
      lightsArea = lightsOnScreen(window);
      startGreen = model.candidate(10 * guidetest::rc(4, 4) + 8).backColour == nivora::colourGreen;
      shot = window.screen()->grabWindow(0).toImage();
    }
    lastState = lines;
    ++stagesAnswered;
    clickPicture("Pictgo");
  });
  QTimer::singleShot(std::chrono::minutes(3), &window, [&] {
    ADD_FAILURE() << "watchdog: the explanation did not end";
    window.guide().Pictalt_Click();
  });
  QTimer::singleShot(0, &window, [&] {
    user.start();
    window.guide().runGuidedCommand([&] { nivora::guidedForcingChain(window.guide()); });
    done = true;
  });
  while (!done) QTest::qWait(50);
  user.stop();

  EXPECT_TRUE(halfwayText.startsWith(QStringLiteral("FORCING CHAIN - LEVEL 20")));
  EXPECT_TRUE(halfwayText.contains(QStringLiteral("if r4c4=8")));
  EXPECT_FALSE(halfwayText.contains(QStringLiteral("CONTRADICTION"))) << "the chain is still being played";
  EXPECT_TRUE(startGreen);
  EXPECT_TRUE(window.screen()->availableGeometry().contains(explanationFrame)) << "wholly on the screen";
  EXPECT_FALSE(explanationFrame.intersects(gridArea)) << "not over the grid";
  EXPECT_FALSE(explanationFrame.intersects(lightsArea)) << "not over the lights";
  EXPECT_EQ(grid.candidateText[guidetest::rc(4, 4)], "13479") << "the last go applied the step";
  ASSERT_FALSE(shot.isNull());
  QDir().mkpath(QStringLiteral(NIVORA_SCREENSHOT_DIR));
  EXPECT_TRUE(shot.save(QStringLiteral(NIVORA_SCREENSHOT_DIR "/forcing_chain_halfway_x11.png")));
}

}  // namespace
}  // namespace x11test
