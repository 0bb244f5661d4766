// The technique commands through the real window: which appliers each menu item, toolbar key and
// the button run, where a chain stops after a shown step, and the refusals while the go light
// shows, first with stand-ins that record their call and, when told to, show a step; then the
// chain commands with the real appliers on positions where a chain or uniqueness step is next.
#include <QToolBar>
#include <map>
#include <set>

#include "guide/chain_fixtures.h"
#include "guide/technique_commands.h"
#include "guide/technique_table.h"
#include "ui/guide/light_script.h"
#include "ui/window_fixture.h"

namespace guidetest {
namespace {

using nivora::ApplierRef;
using nivora::GuidedSolving;

// A click as the user gives it: on the menu item, the toolbar key or the button.
class CommandWindowTest : public uitest::WindowTest {
 protected:
  void clickCommand(const std::string& name) {
    if (name == "cmdimpossibili") {
      QTest::mouseClick(find<QPushButton>("cmdimpossibili"), Qt::LeftButton);
    } else if (name.rfind("mnu", 0) == 0) {
      find<QAction>(QString::fromStdString(name))->trigger();
    } else {
      QAction* key = find<QAction>(QString::fromStdString(name));
      QWidget* button = find<QToolBar>("Toolbar1")->widgetForAction(key);
      ASSERT_NE(button, nullptr) << name;
      QTest::mouseClick(button, Qt::LeftButton);
    }
  }
};

class TechniqueCommandTest : public CommandWindowTest {
 protected:
  void SetUp() override {
    CommandWindowTest::SetUp();
    uitest::putPuzzleInto(model, uitest::samplePuzzle);
    standInAppliers = [this](const ApplierRef& ref) {
      return [this, ref](GuidedSolving& guide) { standIn(guide, ref); };
    };
  }

  static std::string nameOf(const ApplierRef& ref) {
    return std::string(ref.key) + (ref.occurrence ? "#" + std::to_string(ref.occurrence) : "");
  }

  // Records the call; an applier told to find shows a step, setting stepFound before its wait as
  // the triple applier does.
  void standIn(GuidedSolving& guide, const ApplierRef& ref) {
    const std::string name = nameOf(ref);
    ran.push_back(name);
    if (!finds.count(name)) return;
    guide.grid().stepFound = true;
    if (beforeItsWait) beforeItsWait(name);
    answers.push_back(guide.showStep("shown by " + name, ""));
  }

  std::vector<std::string> ran;
  std::set<std::string> finds;
  std::vector<nivora::LightAnswer> answers;
  std::function<void(const std::string&)> beforeItsWait;  // what the user does while no wait is open
};

struct CommandCase {
  const char* command;
  std::set<std::string> finds;  // appliers that show a step, answered with stop
  std::vector<std::string> ran;
};

TEST_F(TechniqueCommandTest, EachCommandRunsTheAppliersOfItsRowAndChainsStopAtAShownStep) {
  const std::vector<CommandCase> cases = {
      // The menu: one or two techniques, both always run.
      {"mnurestricted", {}, {"intersections"}},
      {"mnunakedpair", {}, {"nakedpair"}},
      {"mnuhidden", {}, {"hiddenpair"}},
      {"mnutriplet", {}, {"findtriple", "findquad"}},
      {"mnutriplet", {"findtriple"}, {"findtriple", "findquad"}},
      {"mnuxy", {"findxywing"}, {"findxywing", "findxyzwing"}},
      {"mnuxwing", {}, {"findxwing"}},
      {"mnusword", {"findswordfish"}, {"findswordfish", "findjellyfish"}},
      {"mnucolori", {"colors"}, {"colors", "colors#1"}},
      {"mnuchain", {"links"}, {"links", "impossible"}},
      // The toolbar keys: a chain goes on only while no step was shown.
      {"obbligate", {}, {"intersections"}},
      {"nakedpair", {}, {"nakedpair"}},
      {"hidden", {}, {"hiddenpair"}},
      {"nakedtriple", {}, {"findtriple", "findquad"}},
      {"nakedtriple", {"findtriple"}, {"findtriple"}},
      {"xywing", {}, {"findxywing", "findxyzwing"}},
      {"xywing", {"findxywing"}, {"findxywing"}},
      {"xwing", {}, {"findxwing"}},
      {"sword", {}, {"findswordfish", "findjellyfish"}},
      {"sword", {"findswordfish"}, {"findswordfish"}},
      {"colori", {}, {"colors", "colors#1"}},
      {"colori", {"colors"}, {"colors"}},
      {"chain", {}, {"links", "xlinks", "impossible"}},
      {"chain", {"links"}, {"links"}},
      {"chain", {"xlinks"}, {"links", "xlinks"}},
      // The button.
      {"cmdimpossibili", {}, {"bug", "ur"}},
      {"cmdimpossibili", {"bug"}, {"bug"}},
  };
  for (const CommandCase& k : cases) {
    SCOPED_TRACE(std::string(k.command) + " with " + std::to_string(k.finds.size()) + " finding");
    ran.clear();
    finds = k.finds;
    grid.stepFound = true;  // what an earlier step left: a chain clears it before its first applier
    {
      LightScript light(window, {});
      for (std::size_t i = 0; i < k.finds.size(); ++i) light.append([this] { LightScript::click(window, "Pictalt"); });
      clickCommand(k.command);
    }
    EXPECT_EQ(ran, k.ran);
    EXPECT_TRUE(messages.shown.empty());
  }
}

// Two steps in a row, answered quickly: the second click on a light comes within the double-click
// time, as a double-click. It answers the open wait like any click; a click given while no wait is
// open is not kept for the next one.
TEST_F(TechniqueCommandTest, ASecondQuickClickOnALightAnswersTheNextStepAndNoneIsKeptForALaterWait) {
  using nivora::LightAnswer;
  auto click = [this](const char* picture) { return [this, picture] { LightScript::click(window, picture); }; };
  auto doubleClick = [this](const char* picture) {
    return [this, picture] { QTest::mouseDClick(find<QLabel>(picture), Qt::LeftButton); };
  };
  struct Case {
    const char* name;
    std::function<void()> first, second;
    const char* betweenTheWaits;  // a light double-clicked before the second wait opens, or none
    std::vector<LightAnswer> answers;
  };
  const std::vector<Case> cases = {
      {"go, then go quickly", click("Pictgo"), doubleClick("Pictgo"), nullptr, {LightAnswer::go, LightAnswer::go}},
      {"go, then stop quickly", click("Pictgo"), doubleClick("Pictalt"), nullptr, {LightAnswer::go, LightAnswer::stop}},
      {"stop, then stop quickly",
       click("Pictalt"),
       doubleClick("Pictalt"),
       nullptr,
       {LightAnswer::stop, LightAnswer::stop}},
      {"go before the second wait opens, then stop",
       click("Pictalt"),
       click("Pictalt"),
       "Pictgo",
       {LightAnswer::stop, LightAnswer::stop}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ran.clear();
    answers.clear();
    finds = {"findtriple", "findquad"};
    beforeItsWait = [&](const std::string& applier) {
      if (k.betweenTheWaits && applier == "findquad") doubleClick(k.betweenTheWaits)();
    };
    {
      LightScript light(window, {k.first, k.second});
      clickCommand("mnutriplet");
    }
    EXPECT_EQ(answers, k.answers);
    EXPECT_FALSE(model.goLightVisible());
  }
}

TEST_F(TechniqueCommandTest, WhileTheGoLightShowsTheKeysAreRefusedAndTheMenuAndTheButtonRunInsideTheWait) {
  finds = {"findxwing"};
  std::vector<std::string> ranInsideTheWait;
  {
    LightScript light(window, {[&] {
                        clickCommand("nakedtriple");
                        clickCommand("chain");
                        EXPECT_EQ(ran, std::vector<std::string>{"findxwing"});
                        EXPECT_EQ(messages.shown,
                                  (std::vector<std::string>(2, "to proceed, click on green traffic light")));
                        clickCommand("mnutriplet");
                        clickCommand("cmdimpossibili");
                        ranInsideTheWait = ran;
                        LightScript::click(window, "Pictgo");
                      }});
    clickCommand("mnuxwing");  // its step waits; the others are clicked during that wait
  }
  EXPECT_EQ(ranInsideTheWait, (std::vector<std::string>{"findxwing", "findtriple", "findquad", "bug", "ur"}));
  EXPECT_FALSE(model.goLightVisible());
}

TEST_F(TechniqueCommandTest, EveryRowNamesAnApplierOfTheTechniqueTable) {
  // A row naming a key the table lacks would never reach its technique once that is built.
  std::map<std::string, int> occurrences;
  for (const auto& entry : nivora::engineAppliers()) ++occurrences[entry.key];
  for (const auto& command : nivora::techniqueCommands())
    for (const ApplierRef& ref : command.appliers) {
      if (!ref.key) continue;
      SCOPED_TRACE(std::string(command.name) + " -> " + ref.key);
      EXPECT_LT(ref.occurrence, occurrences[ref.key]);
    }
}

// One step as the user sees it at the light: its technique, hint and coloured boxes.
struct ShownStep {
  std::string key;
  std::string hint;
  Painted painted;
  bool operator==(const ShownStep&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ShownStep& s) {
  out << s.key << " \"" << s.hint << "\"";
  for (const auto& [box, colour] : s.painted) out << " [" << box << " " << colour << "]";
  return out;
}

class ChainCommandTest : public CommandWindowTest {
 protected:
  // Clicks the command and answers each step it shows in turn; the steps shown.
  std::vector<ShownStep> runCommand(const std::string& name, const std::vector<bool>& goAnswers) {
    std::vector<ShownStep> shown;
    LightScript light(window, {});
    for (const bool go : goAnswers)
      light.append([this, go, &shown] {
        shown.push_back({model.step.techniqueKey, model.control("txthint").text, paintedBoxes(model)});
        LightScript::click(window, go ? "Pictgo" : "Pictalt");
      });
    clickCommand(name);
    return shown;
  }
};

struct ChainCommandCase {
  const char* command;
  const char* position;
  void (*put)(nivora::MainWindowModel&);
  std::vector<bool> goAnswers;  // one per step the command shows
  std::vector<ShownStep> shown;
  std::string lastTried;  // the key of the last applier the command ran
  int cell;               // where the first step acts
  std::string marksAfter;
  int digitAfter;
};

void putRectangleWithFourCandidates(nivora::MainWindowModel& model) { putRectangle(model, {1, 2, 5, 7}); }

TEST_F(ChainCommandTest, TheChainCommandsShowTheRealStepsAndTheKeyAndButtonStopAtTheFirst) {
  const ShownStep loop{"links",
                       "LOOP, contradiction found number 5 , r1c1",
                       {{"5 r1c1", nivora::colourRed},
                        {"Text2 r1c5", nivora::colourYellow},
                        {"Text2 r3c5", nivora::colourYellow},
                        {"Text2 r3c2", nivora::colourYellow}}};
  const ShownStep net{"xlinks",
                      "FORCING CHAIN, contradiction found number 5 , r1c1",
                      {{"5 r1c1", nivora::colourGreen},
                       {"Text2 r1c5", nivora::colourYellow},
                       {"Text2 r3c5", nivora::colourYellow},
                       {"Text2 r3c2", nivora::colourYellow}}};
  const ShownStep nishio{
      "impossible",
      "NISHIO CHAIN - If r1c1=5",
      {{"Text2 r1c1", nivora::colourRed}, {"Text2 r1c5", nivora::colourYellow}, {"Text2 r3c2", nivora::colourYellow}}};
  const ShownStep grave{"bug", "BUG in r1c1", {{"Text2 r1c1", nivora::colourYellow}}};
  const ShownStep rectangle{"ur",
                            "UNIQUE RECTANGLE in r1c1, r1c4, r2c1, r2c4",
                            {{"Text2 r1c1", nivora::colourYellow},
                             {"Text2 r1c4", nivora::colourYellow},
                             {"Text2 r2c1", nivora::colourYellow},
                             {"Text2 r2c4", nivora::colourYellow}}};
  const std::vector<ChainCommandCase> cases = {
      // The toolbar key: the loop ends it whatever the answer; without a loop the net does.
      {"chain", "chain", putChain, {true}, {loop}, "links", rc(1, 1), "9", 0},
      {"chain", "chain", putChain, {false}, {loop}, "links", rc(1, 1), "59", 0},
      {"chain", "net", putNet, {true}, {net}, "xlinks", rc(1, 1), "9", 0},
      {"chain", "net", putNet, {false}, {net}, "xlinks", rc(1, 1), "59", 0},
      // The menu item runs the Nishio step after the loops whatever they did.
      {"mnuchain", "net", putNet, {true}, {nishio}, "impossible", rc(1, 1), "9", 0},
      // The button: the grave's digit ends it; without a grave the rectangle is shown.
      {"cmdimpossibili", "grave", putGrave, {true}, {grave}, "bug", rc(1, 1), "", 3},
      {"cmdimpossibili", "grave", putGrave, {false}, {grave}, "bug", rc(1, 1), "123", 0},
      {"cmdimpossibili", "rectangle", putRectangleWithFourCandidates, {true}, {rectangle}, "ur", rc(2, 4), "57", 0},
  };
  for (const ChainCommandCase& k : cases) {
    SCOPED_TRACE(std::string(k.command) + " on the " + k.position + (k.goAnswers.front() ? ", go" : ", stop"));
    k.put(model);
    model.resetCellColours();
    grid.stepFound = true;  // what an earlier step left
    EXPECT_EQ(runCommand(k.command, k.goAnswers), k.shown);
    EXPECT_EQ(model.step.techniqueKey, k.lastTried);
    EXPECT_TRUE(grid.stepFound);
    EXPECT_EQ(grid.candidateText[static_cast<std::size_t>(k.cell)], k.marksAfter);
    EXPECT_EQ(grid.cellValue[static_cast<std::size_t>(k.cell)], k.digitAfter);
  }
}

TEST_F(ChainCommandTest, TheMenuItemRunsTheNishioStepEvenAfterAShownLoop) {
  putChain(model);
  model.resetCellColours();
  const std::vector<ShownStep> shown = runCommand("mnuchain", {false, false});
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].key, "links");
  EXPECT_EQ(shown[0].hint, "LOOP, contradiction found number 5 , r1c1");
  EXPECT_EQ(shown[1].key, "impossible");
  EXPECT_EQ(shown[1].hint, "NISHIO CHAIN - If r1c1=5");
  EXPECT_EQ(grid.candidateMask[rc(1, 1)], maskOf({5, 9})) << "both were stopped";
}

TEST_F(ChainCommandTest, TheKeyReachesTheNishioStepOnlyWhenNoLoopAndNoNetOfFewerThanTwentyCellsApplies) {
  putNetsBeyondTheLimit(model);
  const std::vector<ShownStep> shown = runCommand("chain", {true});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].key, "impossible");
  EXPECT_EQ(shown[0].hint, "NISHIO CHAIN - If r6c3=8");
  EXPECT_EQ(grid.candidateText[rc(6, 3)].find('8'), std::string::npos) << "go took 8 from r6c3";
}

}  // namespace
}  // namespace guidetest
