// What a double-click on a line of the activity log does, without widgets.
#include "model/log/log_line_click.h"
#include "model/log/log_window_texts.h"
#include "model/model_fixture.h"

namespace uitest {
namespace {

class LogClickTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // Line 0 empty; a step with its snapshot, its detail line, a second step with its snapshot,
    // and a line without a snapshot (as a stuck grading or a generated puzzle writes).
    nivora::ActivityLog& log = model.session.grading.log;
    log.snapshots().save(log.appendLine("step A"), nivora::takeSnapshot(grid));
    log.appendLine(" *detail");
    log.appendToLast("  r1c1 , ");
    log.snapshots().save(log.appendLine("step C"), nivora::takeSnapshot(grid));
    log.appendLine("no snapshot");
  }
  std::vector<int>& replayed = guided.replayed;
};

TEST_F(LogClickTest, AStepLineWithASnapshotIsHandedToTheReplayWithItsIndex) {
  struct Case {
    int line;
    std::vector<int> replayed;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {1, {1}, {}}, {2, {}, {"select a line without initial asterisk"}}, {3, {3}, {}},  // the last step line
      {0, {}, {}},  // the empty first line has no snapshot
      {4, {}, {}},
  };
  for (const Case& c : cases) {
    replayed.clear();
    messages.shown.clear();
    model.logIndex = -1;
    nivora::logLineDoubleClicked(model, c.line);
    EXPECT_EQ(replayed, c.replayed) << "line " << c.line;
    EXPECT_EQ(messages.shown, c.messages) << "line " << c.line;
    EXPECT_EQ(model.logIndex, c.line);
  }
}

TEST_F(LogClickTest, WhileTheGoLightShowsTheDoubleClickIsRefusedInTheCurrentLanguage) {
  model.setControlVisible("Pictgo", true);
  model.logIndex = 7;
  nivora::logLineDoubleClicked(model, 1);
  model.cmdlan_Click();
  nivora::logLineDoubleClicked(model, 2);
  EXPECT_EQ(messages.shown, (std::vector<std::string>{"to proceed, click on green traffic light",
                                                      "per continuare click sul semaforo verde"}));
  EXPECT_EQ(model.logIndex, 7);
  EXPECT_TRUE(replayed.empty());
}

TEST_F(LogClickTest, TheDetailLineMessageIsItalianInItalian) {
  model.cmdlan_Click();
  nivora::logLineDoubleClicked(model, 2);
  EXPECT_EQ(messages.shown, std::vector<std::string>{"selezionare una linea senza l'asterisco iniziale"});
}

TEST_F(LogClickTest, AClearedGridLeavesNoLineToReplay) {
  model.clearGrid();
  nivora::logLineDoubleClicked(model, 1);
  EXPECT_TRUE(replayed.empty());
}

TEST_F(LogClickTest, TheMenuItemAndTheToolbarKeyShowAndHideTheWindow) {
  model.mnuactivity_Click();
  EXPECT_TRUE(model.control("mnuactivity").checked);
  model.Toolbar1_ButtonClick("activity");
  EXPECT_FALSE(model.control("mnuactivity").checked);
  model.setControlVisible("Pictgo", true);
  model.Toolbar1_ButtonClick("activity");  // refused
  model.mnuactivity_Click();               // the menu item runs inside the wait
  EXPECT_EQ(windows.logShown, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(messages.shown, std::vector<std::string>{"to proceed, click on green traffic light"});
}

}  // namespace
}  // namespace uitest
