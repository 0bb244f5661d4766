// Every road by which a puzzle enters the grid leaves nothing of the puzzle before beside it: a
// program that showed another puzzle, browsed the library and stopped or left waiting a guided step
// shows, after the road, exactly what a fresh program shows after the same road (the level and
// score boxes, the grid id and the library record's fields, the hint line and step digit, and the
// colours of every box).
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "batch/silent_solver.h"
#include "guide/guide_fixture.h"
#include "model/library/library_browser_model.h"
#include "model/library/library_fixture.h"
#include "model/library/library_load.h"
#include "model/log/log_line_click.h"
#include "ui/commands/command_fixture.h"

namespace uitest {
namespace {

using nivora::BoxKind;

// Between two puzzles of a continuous run, the user asks it to stop.
class StopBetweenPuzzles final : public nivora::EventPump {
 public:
  explicit StopBetweenPuzzles(nivora::StopRequest& stop) : stop_(stop) {}
  void processPendingEvents() override { stop_.request(); }

 private:
  nivora::StopRequest& stop_;
};

// A whole program around the main-window model, its guided solving answered by a script.
struct Program : ModelWithServices<TestFileAccess> {
  explicit Program(const std::string& libraryFolder) {
    start();
    context.messageBox = &messages;
    guided.passOnTo = &guide;
    library.setFolder(libraryFolder);
    fillLibrary(*library.store());
  }

  bool open(const std::string& path) {
    dialog.answers.push_back(path);
    return model.mnuopen_Click();
  }
  // The library browser shows record `number` of `level`, drawn as the first.
  void browse(nivora::LibraryBrowserModel& browser, int level, int number) {
    browser.rnd = [] { return 0.0; };
    browser.Form_Load();
    browser.Option1_Click(level);
    browser.setNumeroselezionato(std::to_string(number));
  }
  // The last log line of a single: the step engine shows a single on the grid before it.
  int lastSingleLine() const {
    int line = -1;
    for (const auto& [index, snapshot] : model.session.grading.log.snapshots().all())
      if (model.session.grading.log.line(index).find(" single in ") != std::string::npos) line = index;
    return line;
  }

  guidetest::ScriptedLight light;
  guidetest::RecordedExplanationWindow frmactivity;
  nivora::GuidedSolving guide{model, light, [this]() -> nivora::ExplanationWindow& { return frmactivity; }};
  nivora::LibraryAccess library;
  StopBetweenPuzzles stopAfterOnePuzzle{generating.stop};
};

// What describes the puzzle and its steps, box by box.
std::map<std::string, std::string> describing(const Program& p) {
  std::map<std::string, std::string> shown;
  for (const char* name : {"txtlivello", "txtlivello1", "testototale", "txtprogressivo", "txthint", "Text5",
                           "testolivello", "txtnumeri", "txttotale", "txtsuper", "txtdettaglio", "txtstringa"})
    shown[name] = p.model.control(name).text;
  for (int level = 1; level <= nivora::highestLevel; ++level) {
    const std::string name = "liv_" + std::to_string(level);
    shown[name] = p.model.control(name).text;
  }
  for (int c = 0; c < 81; ++c) {
    shown["Text1_" + std::to_string(c) + " colour"] = std::to_string(p.model.Text1(c).backColour);
    shown["Text2_" + std::to_string(c) + " colour"] = std::to_string(p.model.Text2(c).backColour);
    for (int d = 1; d <= 9; ++d) {
      const int k = nivora::candidateBox(c, d);
      shown["candidate_" + std::to_string(k) + " colour"] = std::to_string(p.model.candidate(k).backColour);
    }
  }
  return shown;
}

// The boxes where two programs differ, with both values.
std::vector<std::string> differences(const Program& used, const Program& fresh) {
  const std::map<std::string, std::string> a = describing(used);
  const std::map<std::string, std::string> b = describing(fresh);
  std::vector<std::string> out;
  for (const auto& [name, value] : a)
    if (b.at(name) != value)
      out.push_back(name + ": \"" + value + "\" where a fresh program shows \"" + b.at(name) + "\"");
  return out;
}

// A road by which a puzzle enters. The used program showed an earlier puzzle (and browsed the
// library when the road brings another puzzle), takes `before`, a guided step, then `enter`; a fresh
// program takes `fresh`, or `enter` when there is none.
struct Road {
  const char* name;
  bool anotherPuzzle;  // false: the road takes up the same puzzle again
  bool runsWhileAStepWaits;
  std::function<void(Program&)> enter;
  std::function<void(Program&)> before = {};
  std::function<void(Program&)> fresh = {};
  bool takesOverTheExplanationWindow = false;  // it shows how its own puzzles were made there
};

class PuzzleEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    earlier = file("earlier.sav", easyPuzzles[2]);
  }

  std::string file(const std::string& name, const std::string& content) {
    const std::string p = folder.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(p, std::ios::binary) << content;
    return p;
  }
  std::string libraryFolder(const std::string& name) {
    const QString path = folder.filePath(QString::fromStdString(name));
    QDir().mkpath(path);
    return path.toStdString();
  }

  // Every road by which a puzzle enters, for a program that opened `earlier`.
  std::vector<Road> entryRoads();

  QTemporaryDir folder;
  std::string earlier;  // the puzzle file that every program opens first
};

std::vector<Road> PuzzleEntryTest::entryRoads() {
  const std::string easy = file("easy.sav", easyPuzzle);
  const std::string two = file("two.sav", twoSolutions);
  const std::string typed = folder.filePath(QStringLiteral("typed.sav")).toStdString();
  const auto replayLastSingle = [](Program& p) {
    p.light.script.push_back([&p] { p.guide.Pictalt_Click(); });
    nivora::logLineDoubleClicked(p.model, p.lastSingleLine());
  };
  return {
      {"new", true, true, [](Program& p) { p.model.mnunew_Click(); }},
      {"open a graded puzzle", true, true, [easy](Program& p) { ASSERT_TRUE(p.open(easy)); }},
      {"open a puzzle without a grade", true, true, [two](Program& p) { ASSERT_TRUE(p.open(two)); }},
      {"library load", true, true,
       [](Program& p) {
         nivora::LibraryBrowserModel browser(p.model, p.library, p.messages);
         p.browse(browser, 7, 3);
         browser.Command1_Click();
       }},
      {"generate", true, true, [](Program& p) { ASSERT_TRUE(p.model.generateNewPuzzle()); }},
      // Its key is refused while a step waits.
      {"continuous generation, one puzzle",
       true,
       false,
       [](Program& p) {
         const std::filesystem::path store = std::filesystem::path(p.library.folder()) / "continuous";
         std::filesystem::create_directories(store);
         p.generating.library.setFolder(store.string());
         p.generating.betweenPuzzles.chosen = &p.stopAfterOnePuzzle;
         ASSERT_TRUE(p.model.genera_e_conta().has_value());
       },
       {},
       {},
       true},
      // The user types a digit that its row already holds into the earlier puzzle and saves it: the
      // saved puzzle has no solution and no grade; a fresh program opens the saved file.
      {.name = "save",
       .anotherPuzzle = true,
       .runsWhileAStepWaits = true,
       .enter =
           [typed](Program& p) {
             p.dialog.answers.push_back(typed);
             ASSERT_TRUE(p.model.mnusave_Click());
           },
       .before = [](Program& p) { ASSERT_TRUE(p.model.writeDigitBox(0, "8")); },
       .fresh = [typed](Program& p) { ASSERT_TRUE(p.open(typed)); }},
      // Refused while a step waits; a fresh program opens the puzzle first.
      {.name = "replay a logged step",
       .anotherPuzzle = false,
       .runsWhileAStepWaits = false,
       .enter = replayLastSingle,
       .fresh =
           [earlier = earlier, replayLastSingle](Program& p) {
             ASSERT_TRUE(p.open(earlier));
             replayLastSingle(p);
           }},
  };
}

TEST_F(PuzzleEntryTest, EveryRoadShowsThePuzzleThatEnteredAsAFreshProgramDoes) {
  const auto stop = [](Program& p) { p.light.script.push_back([&p] { p.guide.Pictalt_Click(); }); };
  for (const Road& road : entryRoads()) {
    for (const bool stepWaits : {false, true}) {
      if (stepWaits && !road.runsWhileAStepWaits) continue;
      SCOPED_TRACE(std::string(road.name) + (stepWaits ? ", taken while a step waits" : ", after a stopped step"));
      const std::string variant = std::string(road.name) + (stepWaits ? " waiting" : " stopped");
      auto used = std::make_unique<Program>(libraryFolder(variant + " used"));
      ASSERT_TRUE(used->open(earlier));
      nivora::LibraryBrowserModel browser(used->model, used->library, used->messages);
      if (road.anotherPuzzle) used->browse(browser, 5, 2);
      if (road.before) road.before(*used);

      // What the earlier puzzle, the browsed record and the step left on show, just before the road.
      const auto earlierShown = [&] {
        const nivora::MainWindowModel& m = used->model;
        bool coloured = false;
        for (int c = 0; c < 81; ++c) coloured = coloured || m.Text1(c).backColour != nivora::colourNormal;
        const bool step = coloured && !m.control("txthint").text.empty() && !m.control("Text5").text.empty();
        const bool puzzle = !m.control("testototale").text.empty() && !m.control("txtprogressivo").text.empty();
        return step && (puzzle || !road.anotherPuzzle);
      };
      bool shownBefore = false;
      if (stepWaits) {
        used->light.script.push_back([&] {
          shownBefore = earlierShown();
          road.enter(*used);
        });
      } else {
        stop(*used);
      }
      used->guide.mnuposition_Click();
      ASSERT_EQ(used->light.blocks, 1) << "the earlier step waited";
      if (!stepWaits) {
        shownBefore = earlierShown();
        road.enter(*used);
      }
      ASSERT_TRUE(shownBefore) << "the earlier puzzle, record and step were on show";

      auto fresh = std::make_unique<Program>(libraryFolder(variant + " fresh"));
      (road.fresh ? road.fresh : road.enter)(*fresh);
      EXPECT_EQ(differences(*used, *fresh), std::vector<std::string>{});
    }
  }
}

// The user chose an empty cell of the earlier puzzle (its digit box took the keyboard focus and
// the digit palette opened around it), and an explanation of a step of it is on show. Once another
// puzzle entered, neither a key nor a click on the palette reaches that cell, and the explanation
// is out of sight.
TEST_F(PuzzleEntryTest, NoChosenCellOrExplanationOfTheEarlierPuzzleOutlastsTheRoad) {
  const int chosenCell = 3;
  ASSERT_EQ(easyPuzzles[2][chosenCell], '.');
  for (const Road& road : entryRoads()) {
    if (!road.anotherPuzzle) continue;
    SCOPED_TRACE(road.name);
    auto used = std::make_unique<Program>(libraryFolder(std::string(road.name) + " chosen cell"));
    ASSERT_TRUE(used->open(earlier));
    if (road.before) road.before(*used);
    used->model.candidate_Click(nivora::candidateBox(chosenCell, 1));
    used->frmactivity.setText("an explanation of the earlier puzzle");
    used->frmactivity.show();
    ASSERT_TRUE(used->recorder.focused.has_value());
    ASSERT_TRUE(used->model.paletteVisible());

    road.enter(*used);
    EXPECT_FALSE(used->recorder.focused.has_value()) << "a box of the grid keeps the focus";
    EXPECT_FALSE(used->model.paletteVisible());
    if (!road.takesOverTheExplanationWindow) {
      EXPECT_FALSE(used->frmactivity.shown);
    }
  }
}

// A message box that notes the pencil marks on show whenever a message is up.
class MarksWhileAMessageIsUp final : public nivora::MessageBoxService {
 public:
  explicit MarksWhileAMessageIsUp(const nivora::MainWindowModel& model) : model_(model) {}
  void show(const std::string& text) override {
    std::array<std::string, 81> marks;
    for (int c = 0; c < 81; ++c)
      for (int d = 1; d <= 9; ++d)
        if (model_.candidate(nivora::candidateBox(c, d)).visible) marks[c].push_back(static_cast<char>('0' + d));
    seen.emplace_back(text, marks);
  }
  bool ask(const std::string&) override { return false; }
  std::vector<std::pair<std::string, std::array<std::string, 81>>> seen;

 private:
  const nivora::MainWindowModel& model_;
};

// A puzzle that no technique solves enters while the pencil marks of another show: while the
// message that says so is up, every mark on show is a candidate of the new puzzle.
TEST_F(PuzzleEntryTest, WhileTheStuckMessageIsUpNoMarkOfTheEarlierPuzzleShows) {
  const std::string stuck = "7.....4...2..7..8...3..8..9...5..3...6..2..9...1..7..6...3..9...3..4..6...9..1..5";
  const std::string stuckFile = file("stuck.sav", stuck);
  nivora::GridState fresh;
  nivora::loadGivens(fresh, *nivora::parsePuzzleText(stuck));
  const std::pair<const char*, std::function<void(Program&)>> roads[] = {
      {"open", [&](Program& p) { ASSERT_TRUE(p.open(stuckFile)); }},
      {"library load",
       [&](Program& p) {
         nivora::LibraryRecord record = makeRecord(21, 1, stuck, 2101);
         record.id = p.library.store()->append(record);
         nivora::libreria(p.model, p.library.gradeSink(), {21, 1, record});
       }},
  };
  for (const auto& [name, enter] : roads) {
    SCOPED_TRACE(name);
    auto used = std::make_unique<Program>(libraryFolder(std::string(name) + " stuck"));
    ASSERT_TRUE(used->open(earlier));
    if (!used->model.pencilMarksShown()) used->model.mnupencil_Click();
    MarksWhileAMessageIsUp watcher(used->model);
    used->context.messageBox = &watcher;
    enter(*used);
    const auto message = std::find_if(watcher.seen.begin(), watcher.seen.end(), [](const auto& seen) {
      return seen.first == nivora::stuckMessage(nivora::english);
    });
    ASSERT_NE(message, watcher.seen.end()) << "the stuck message";
    for (int c = 0; c < 81; ++c) {
      SCOPED_TRACE(c);
      for (const char d : message->second[c])
        EXPECT_NE(fresh.candidateText[c].find(d), std::string::npos) << d << " is no candidate of the new puzzle";
    }
  }
}

}  // namespace
}  // namespace uitest
