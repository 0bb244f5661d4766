// A forcing chain explained in the real window on the offscreen platform: the marks the chain has
// reached are coloured on screen in the middle of its explanation, and a screenshot is kept.
#include <QDir>
#include <QPlainTextEdit>

#include "guide/chain_fixtures.h"
#include "guide/techniques/guided_chains.h"
#include "ui/guide/light_script.h"
#include "ui/window_fixture.h"

namespace guidetest {
namespace {

// Runs guidedForcingChain through the window's guide while a LightScript answers each
// traffic-light wait in turn: a help click, two goes, then a capture of the explanation text, two
// mark colours and the combined screenshot before another go, and three final goes. The captures
// are stored in locals and checked only after runGuidedCommand returns.
class GuidedChainWindowTest : public uitest::WindowTest {
 protected:
  void click(const char* picture) { LightScript::click(window, picture); }
};

TEST_F(GuidedChainWindowTest, AForcingChainExplainedHalfwayShowsTheNodesReachedSoFar) {
  putNet(model);
  model.mnupencil_Click();
  QString halfway;
  QImage combined;
  bool startGreen = false;
  bool secondNodeGreen = false;
  // One answer per wait; LightScript fails the test when answers go unused or a wait is left
  // unanswered.
  LightScript light(window, {[&] { click("Picthelp"); }, [&] { click("Pictgo"); }, [&] { click("Pictgo"); },
                             [&] {
                               halfway = explanationText();
                               startGreen = background(mark(10 * rc(1, 1) + 5)) == QColor(Qt::green);
                               const nivora::ChainTables& t = model.step.chains;
                               // Mark boxes are numbered 10 × cell + digit, the same scheme used
                               // for digit 5 of r1c1 just above.
                               const int second = 10 * t.bestChainCell[2] + t.bestChainDigit[2];
                               // A node whose state is set must be green; any other node must be
                               // red.
                               secondNodeGreen = background(mark(second)) ==
                                                 (t.bestChainState[2] ? QColor(Qt::green) : QColor(Qt::red));
                               combined = mainWithLesson();
                               click("Pictgo");
                             },
                             [&] { click("Pictgo"); }, [&] { click("Pictgo"); }, [&] { click("Pictgo"); }});
  // Blocks inside nested waits until the scripted answers have played the whole chain.
  window.guide().runGuidedCommand([&] { nivora::guidedForcingChain(window.guide()); });

  EXPECT_TRUE(halfway.startsWith(QStringLiteral("FORCING CHAIN - LEVEL 20")));
  EXPECT_TRUE(halfway.contains(QStringLiteral("if r1c1=5")));
  EXPECT_FALSE(halfway.contains(QStringLiteral("CONTRADICTION"))) << "the chain is still being played";
  EXPECT_TRUE(startGreen);
  EXPECT_TRUE(secondNodeGreen);
  // After the last go, 9 is the only mark left in r1c1.
  EXPECT_EQ(marksOnScreen(rc(1, 1)), "9") << "the last go applied the step";
  ASSERT_FALSE(combined.isNull());
  QDir().mkpath(QStringLiteral(NIVORA_SCREENSHOT_DIR));
  EXPECT_TRUE(combined.save(QStringLiteral(NIVORA_SCREENSHOT_DIR "/guided_forcing_chain_halfway.png")));
}

}  // namespace
}  // namespace guidetest
