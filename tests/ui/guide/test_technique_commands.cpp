// The technique commands through the real window: which appliers each menu item, toolbar key and
// the button run, where a chain stops after a shown step, and the refusals while the go light
// shows. Appliers are stand-ins that record their call and, when told to, show a step.
#include <QToolBar>
#include <map>
#include <set>

#include "guide/technique_commands.h"
#include "guide/technique_table.h"
#include "ui/guide/light_script.h"
#include "ui/window_fixture.h"

namespace guidetest {
namespace {

using nivora::ApplierRef;
using nivora::GuidedSolving;

class TechniqueCommandTest : public uitest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    uitest::putPuzzleInto(model, uitest::samplePuzzle);
    model.runTechniqueCommand = [this](const std::string& name) {
      return nivora::runTechniqueCommand(window.guide(), name, [this](const ApplierRef& ref) {
        return [this, ref](GuidedSolving& guide) { standIn(guide, ref); };
      });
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
    guide.showStep("shown by " + name, "");
  }

  // A click as the user gives it: on the menu item, the toolbar key or the button.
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

  std::vector<std::string> ran;
  std::set<std::string> finds;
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

}  // namespace
}  // namespace guidetest
