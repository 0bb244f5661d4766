// Every command the user can give, in every state a guided step, the Nishio explanation, a
// continuous run or a wait for the library leaves the window in: no command corrupts the puzzle (the grid, its digit
// boxes, a saved file), none is accepted and then thrown away, and a refused one answers with the message of what is in
// progress and changes nothing.
#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "batch/snapshot_store.h"
#include "guide/chain_fixtures.h"
#include "guide/techniques/guided_nishio.h"
#include "model/files/puzzle_file_reader.h"
#include "model/library/library_browser_model.h"
#include "model/library/library_fixture.h"
#include "model/log/log_line_click.h"
#include "model/log/log_window_texts.h"
#include "model/main_window_texts.h"

namespace guidetest {
namespace {

using nivora::MainWindowModel;

// Files kept in memory; every write is recorded.
class MemoryFiles final : public nivora::PuzzleFileAccess {
 public:
  bool read(const std::string& fileName, const std::function<bool(std::string_view)>& consume) override {
    const auto it = files.find(fileName);
    if (it == files.end()) return false;
    consume(it->second);
    return true;
  }
  bool replace(const std::string& fileName, std::string_view content) override {
    files[fileName] = std::string(content);
    written.emplace_back(fileName, std::string(content));
    return true;
  }
  bool exists(const std::string& fileName) override { return files.contains(fileName); }
  std::map<std::string, std::string> files;
  std::vector<std::pair<std::string, std::string>> written;
};

class StillTimeOfDay final : public nivora::TimeOfDay {
 public:
  double secondsSinceMidnight() const override { return 3600.0; }
};

// The main window with guided solving, a library in the folder given and files in memory.
struct Window : uitest::ModelWithServices<MemoryFiles> {
  // The library's waits for another program's lock last long enough for the window to answer.
  explicit Window(const std::string& libraryFolder) : ModelWithServices(60'000) {
    guided.passOnTo = &guide;
    context.messageBox = &messages;
    generating.library.setFolder(libraryFolder);
    generating.clock.chosen = &still;
    generating.betweenPuzzles.chosen = &betweenPuzzles;
    start();
    model.cmdlan_Click();  // Italian: the log's refusal has words of its own there
  }
  StillTimeOfDay still;
  uitest::CallbackPump betweenPuzzles;
  ScriptedLight light;
  RecordedExplanationWindow frmactivity;
  nivora::GuidedSolving guide{model, light, [this]() -> nivora::ExplanationWindow& { return frmactivity; }};
  nivora::RecordingMessageBox browserMessages;
  nivora::LibraryBrowserModel browser{model, generating.library, browserMessages};
  int logLine = 0;  // a line of the log with a snapshot of the position
};

enum class State { idle, stepWaits, explanationStarts, hypothesisPlayed, lastStage, continuousRun, libraryWaits };

const char* nameOf(State s) {
  switch (s) {
    case State::idle:
      return "idle";
    case State::stepWaits:
      return "stepWaits";
    case State::explanationStarts:
      return "explanationStarts";
    case State::hypothesisPlayed:
      return "hypothesisPlayed";
    case State::lastStage:
      return "lastStage";
    case State::continuousRun:
      return "continuousRun";
    case State::libraryWaits:
      return "libraryWaits";
  }
  return "";
}

using States = std::set<State>;
// The go light shows: a step waits, and so does every stage of its explanation.
const States lightShows{State::stepWaits, State::explanationStarts, State::hypothesisPlayed, State::lastStage};
// The Nishio explanation holds a copy of the grid that it puts back when it ends.
const States explaining{State::explanationStarts, State::hypothesisPlayed, State::lastStage};
// The assumption is in the grid.
const States hypothesis{State::hypothesisPlayed, State::lastStage};
const States running{State::continuousRun};
// The library browser waits for another program's lock on the library.
const States libraryWaiting{State::libraryWaits};

States operator|(States a, const States& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// A cell empty in the position and its solution digit, for the commands that write one.
constexpr int typedCell = rc(1, 2);

struct UserCommand {
  const char* name;
  std::function<void(Window&)> give;
  States refusedIn;
  bool fromTheLog = false;  // refused with the log's words
  std::function<void(Window&)> prepare = nullptr;
};

int solutionAt(const Window& w, int c) { return w.grid.solutionDigit[static_cast<std::size_t>(c)] - '0'; }

std::string digitOf(const Window& w, int c) {
  return std::string(1, w.grid.solutionDigit[static_cast<std::size_t>(c)]);
}

// The candidates of the typed cell but one that is not its solution.
std::string fewerCandidates(const Window& w) {
  std::string digits = w.grid.candidateText[typedCell];
  const std::size_t other = digits.find_first_not_of(digitOf(w, typedCell));
  if (other != std::string::npos) digits.erase(other, 1);
  return digits;
}

const std::vector<UserCommand>& userCommands() {
  static const std::vector<UserCommand> commands{
      {"the hint key", [](Window& w) { w.model.Toolbar1_ButtonClick("suggerisci"); }, lightShows | running},
      {"the hint menu item", [](Window& w) { w.model.guided().mnuposition_Click(); }, explaining | running},
      {"a technique key", [](Window& w) { w.model.Toolbar1_ButtonClick("xwing"); }, lightShows | running},
      {"a Techniques menu item", [](Window& w) { w.model.guided().runTechniqueCommand("mnuchain"); },
       explaining | running},
      {"the button cmdimpossibili", [](Window& w) { w.model.guided().runTechniqueCommand("cmdimpossibili"); },
       explaining | running},
      {"the explain picture", [](Window& w) { w.guide.Picthelp_Click(); }, explaining | running},
      {"a typed digit", [](Window& w) { w.model.typeIntoDigitBox(typedCell, digitOf(w, typedCell)); },
       explaining | running},
      {"a pencil-mark click and a palette digit",
       [](Window& w) {
         w.model.candidate_Click(10 * typedCell + solutionAt(w, typedCell));
         if (w.model.paletteVisible()) w.model.Picture1_Click(solutionAt(w, typedCell));
       },
       explaining | running},
      {"a digit of a palette opened before", [](Window& w) { w.model.Picture1_Click(solutionAt(w, typedCell)); },
       explaining | running, false, [](Window& w) { w.model.candidate_Click(10 * typedCell + 1); }},
      {"typed candidates", [](Window& w) { w.model.Text2_Change(typedCell, fewerCandidates(w)); }, explaining | running,
       false, [](Window& w) { w.model.mnuedit_Click(); }},
      {"a click on a digit box", [](Window& w) { w.model.Text1_Click(typedCell); }, lightShows | running},
      {"a click on a background box", [](Window& w) { w.model.Text2_Click(typedCell); }, lightShows | running},
      {"the solve menu item", [](Window& w) { w.model.mnusolve_Click(); }, explaining | running},
      {"the solve key", [](Window& w) { w.model.Toolbar2_ButtonClick("risolvi"); }, lightShows | running},
      {"the save menu item",
       [](Window& w) {
         w.dialog.answers.push_back("saved.txt");
         w.model.mnusave_Click();
       },
       hypothesis | running},
      {"the save key",
       [](Window& w) {
         w.dialog.answers.push_back("saved by key.txt");
         w.model.Toolbar2_ButtonClick("save");
       },
       lightShows | running},
      {"the count key", [](Window& w) { w.model.Toolbar2_ButtonClick("conta"); }, lightShows | running},
      {"the print menu item", [](Window& w) { w.model.mnuprint_Click(); }, hypothesis},
      {"the print key", [](Window& w) { w.model.Toolbar2_ButtonClick("print"); }, lightShows},
      {"the new menu item", [](Window& w) { w.model.mnunew_Click(); }, running},
      {"the new key", [](Window& w) { w.model.Toolbar2_ButtonClick("new"); }, lightShows | running},
      {"the open menu item",
       [](Window& w) {
         w.dialog.answers.push_back("other.txt");
         w.model.mnuopen_Click();
       },
       running},
      {"the open key",
       [](Window& w) {
         w.dialog.answers.push_back("other.txt");
         w.model.Toolbar2_ButtonClick("open");
       },
       lightShows | running},
      {"the generate menu item", [](Window& w) { w.model.generateNewPuzzle(); }, running | libraryWaiting},
      {"the generate key", [](Window& w) { w.model.Toolbar2_ButtonClick("genera"); },
       lightShows | running | libraryWaiting},
      {"the continuous key", [](Window& w) { w.model.Toolbar2_ButtonClick("continuo"); }, lightShows | libraryWaiting},
      {"a library load", [](Window& w) { w.browser.Command1_Click(); }, running | libraryWaiting, false,
       [](Window& w) {
         w.browser.Form_Load();
         w.browser.Option1_Click(7);
       }},
      {"the library key", [](Window& w) { w.model.Toolbar2_ButtonClick("libreria"); }, lightShows},
      {"the library menu item", [](Window& w) { w.model.openLibrary(); }, {}},
      {"the undo key", [](Window& w) { w.model.Toolbar2_ButtonClick("undo"); }, lightShows | running},
      {"the refresh menu item", [](Window& w) { w.model.mnurefresh_Click(); }, explaining | running},
      {"the refresh key", [](Window& w) { w.model.Toolbar1_ButtonClick("refresh"); }, lightShows | running},
      {"the edit key", [](Window& w) { w.model.Toolbar1_ButtonClick("modifica"); }, lightShows},
      {"the edit menu item", [](Window& w) { w.model.mnuedit_Click(); }, {}},
      {"the pencil key", [](Window& w) { w.model.Toolbar1_ButtonClick("pencil"); }, {}},
      {"the pencil menu item", [](Window& w) { w.model.mnupencil_Click(); }, {}},
      {"the step-digit key", [](Window& w) { w.model.Toolbar1_ButtonClick("numero"); }, {}},
      {"the activity key", [](Window& w) { w.model.Toolbar1_ButtonClick("activity"); }, lightShows},
      {"the activity menu item", [](Window& w) { w.model.mnuactivity_Click(); }, {}},
      {"the language switch", [](Window& w) { w.model.cmdlan_Click(); }, {}},
      {"a paint colour and a painted cell",
       [](Window& w) {
         w.model.colore_Click(1);
         w.model.Text2_Click(typedCell);
       },
       {}},
      {"the colour reset", [](Window& w) { w.model.colore_Click(8); }, {}},
      {"the clock", [](Window& w) { w.model.picstart_Click(); }, {}},
      {"a double-click in the log", [](Window& w) { nivora::logLineDoubleClicked(w.model, w.logLine); },
       lightShows | running, true},
      {"the log replay", [](Window& w) { w.model.guided().ritrova(w.logLine); }, lightShows | running, true},
  };
  return commands;
}

// What a refused command must leave as it was.
struct Situation {
  std::array<std::int32_t, 82> values{};
  std::array<std::int32_t, 81> masks{};
  std::array<std::string, 81> digitBoxes;
  std::array<std::string, 81> backgroundBoxes;
  std::array<std::string, 82> givens;
  std::string puzzleName, hint;
  std::size_t saved = 0;
  int printed = 0;
  bool operator==(const Situation&) const = default;
};

Situation situationOf(const Window& w) {
  Situation s;
  s.values = w.grid.cellValue;
  for (int c = 0; c < 81; ++c) {
    const auto i = static_cast<std::size_t>(c);
    s.masks[i] = w.grid.candidateMask[i];
    s.digitBoxes[i] = w.model.Text1(c).text;
    s.backgroundBoxes[i] = w.model.Text2(c).text;
  }
  s.givens = w.grid.puzzleCells;
  s.puzzleName = w.model.control("filetxt").text;
  s.hint = w.model.control("txthint").text;
  s.saved = w.files.written.size();
  s.printed = w.printer.prints;
  return s;
}

std::vector<std::string> everyRefusal() {
  std::vector<std::string> texts;
  for (const nivora::Language l : {nivora::english, nivora::italian})
    texts.insert(texts.end(), {nivora::refusalWhileGoText(l), nivora::logRefusalWhileGoText(l),
                               nivora::refusalWhileGeneratingText(l), nivora::refusalWhileLibraryInUseText(l)});
  return texts;
}

class CommandGateTable : public ::testing::TestWithParam<State> {
 protected:
  void SetUp() override {
    nivora::LibraryAccess library(folder.path());
    ASSERT_NE(library.store(), nullptr);
    uitest::fillLibrary(*library.store());
  }

  struct Given {
    bool given = false;
    std::array<char, 82> solution{};  // of the puzzle of the state
    int forced = 0;                   // the digits the Nishio assumption forces
    Situation atStart, before, after;
    std::vector<std::string> messages;
    // In a continuous run, when the next puzzle shows: whether the digit palette is open and a cell
    // keeps the keyboard focus.
    bool nextPuzzleShown = false, paletteOnNextPuzzle = false, focusOnNextPuzzle = false;
  };

  // Puts the position, reaches the state and gives the command there; every wait left is answered
  // with stop.
  Given giveInState(Window& w, const UserCommand& command) {
    putNetsBeyondTheLimit(w.model);
    w.model.session.counter.solutionCount = 1;  // solve may write the solution
    nivora::ActivityLog& log = w.model.session.grading.log;
    w.logLine = log.appendLine("a step");
    log.snapshots().save(w.logLine, nivora::takeSnapshot(w.grid));
    w.files.files["other.txt"] = uitest::samplePuzzle;
    if (command.prepare) command.prepare(w);

    Given g;
    g.atStart = situationOf(w);
    g.solution = w.grid.solutionDigit;
    const auto give = [&] {
      g.before = situationOf(w);
      w.messages.shown.clear();
      w.browserMessages.shown.clear();
      command.give(w);
      g.after = situationOf(w);
      g.messages = w.messages.shown;
      g.messages.insert(g.messages.end(), w.browserMessages.shown.begin(), w.browserMessages.shown.end());
      g.given = true;
    };
    const auto stopTheRest = [&w] {
      for (int k = 0; k < 40; ++k) w.light.script.push_back([&w] { w.guide.Pictalt_Click(); });
    };
    const State state = GetParam();
    // Another program's hold on the library, while the browser waits for it.
    std::optional<SQLite::Database> holder;
    const auto releaseTheLibrary = [&holder] {
      if (holder) holder->exec("ROLLBACK");
      holder.reset();
    };
    // A run started by a command ends after its first puzzle; the run of the state gives the
    // command between its first two puzzles and ends after the second. The wait for the library
    // gives the command while the window answers there, then the library is free.
    w.betweenPuzzles.run = [&] {
      if (state == State::libraryWaits) {
        if (!g.given && w.model.gate().inProgress(nivora::Activity::libraryInUse)) give();
        releaseTheLibrary();
        return;
      }
      if (state == State::continuousRun && !g.given) {
        give();
        return;
      }
      if (state == State::continuousRun && !g.nextPuzzleShown) {
        g.nextPuzzleShown = true;
        g.paletteOnNextPuzzle = w.model.paletteVisible();
        g.focusOnNextPuzzle = w.recorder.focused.has_value();
      }
      w.model.endContinuousRun();
    };
    const auto nishio = [&w] { w.guide.runGuidedCommand([&w] { nivora::guidedNishio(w.guide); }); };
    switch (state) {
      case State::idle:
        stopTheRest();
        give();
        break;
      case State::stepWaits:
        w.light.script.push_back([&] {
          give();
          w.guide.Pictalt_Click();
        });
        stopTheRest();
        nishio();
        break;
      case State::explanationStarts:
      case State::hypothesisPlayed:
      case State::lastStage:
        w.light.script.push_back([&] {
          // The explanation waits before the assumption, after it and after each forced digit.
          g.forced = w.model.step.chains.chainScore;
          const int stage = state == State::explanationStarts ? 0 : state == State::hypothesisPlayed ? 1 : g.forced + 1;
          for (int k = 0; k < stage; ++k) w.light.script.push_back([&w] { w.guide.Pictgo_Click(); });
          w.light.script.push_back([&] {
            give();
            w.guide.Pictalt_Click();
          });
          stopTheRest();
          w.guide.Picthelp_Click();
        });
        nishio();
        break;
      case State::continuousRun:
        stopTheRest();
        w.model.genera_e_conta();
        break;
      case State::libraryWaits:
        stopTheRest();
        holder.emplace(w.generating.library.path(), SQLite::OPEN_READWRITE);
        holder->exec("BEGIN EXCLUSIVE");
        w.browser.Form_Load();
        w.browser.Option1_Click(7);
        releaseTheLibrary();
        break;
    }
    w.light.script.clear();
    w.dialog.answers.clear();
    return g;
  }

  uitest::TempFolder folder;
};

TEST_P(CommandGateTable, NoCommandCorruptsThePuzzleAndARefusedOneChangesNothing) {
  const State state = GetParam();
  const std::vector<std::string> refusals = everyRefusal();
  for (const UserCommand& command : userCommands()) {
    SCOPED_TRACE(command.name);
    Window w(folder.path());
    const Given g = giveInState(w, command);
    ASSERT_TRUE(g.given) << "the state was not reached";
    // The explanation's states are the ones named: the assumption, then the digits it forces, are in
    // the grid when the command is given.
    const auto filled = [](const Situation& s) {
      return std::count_if(s.values.begin(), s.values.end(), [](int v) { return v != 0; });
    };
    if (explaining.contains(state)) {
      const int played = state == State::explanationStarts ? 0 : state == State::hypothesisPlayed ? 1 : 1 + g.forced;
      EXPECT_EQ(filled(g.before), filled(g.atStart) + played);
    }
    const std::array<std::string, 82> givens = g.atStart.givens;
    const std::array<char, 82>& solution = g.solution;

    if (command.refusedIn.contains(state)) {
      const std::string expected = state == State::continuousRun ? nivora::refusalWhileGeneratingText(nivora::italian)
                                   : state == State::libraryWaits
                                       ? nivora::refusalWhileLibraryInUseText(nivora::italian)
                                   : command.fromTheLog ? nivora::logRefusalWhileGoText(nivora::italian)
                                                        : nivora::refusalWhileGoText(nivora::italian);
      EXPECT_EQ(g.messages, std::vector<std::string>{expected});
      EXPECT_TRUE(g.after == g.before) << "a refused command changed the grid, its boxes, the puzzle or a file";
      // Once the state ends, the grid is as it was before it began.
      if (state != State::continuousRun) {
        const Situation end = situationOf(w);
        EXPECT_EQ(end.values, g.atStart.values);
        EXPECT_EQ(end.digitBoxes, g.atStart.digitBoxes);
        EXPECT_EQ(end.givens, g.atStart.givens);
      }
    } else {
      for (const std::string& m : g.messages)
        EXPECT_EQ(std::find(refusals.begin(), refusals.end(), m), refusals.end()) << "refused: " << m;
    }

    // Whatever the command did, the next puzzle of a run shows with no palette and no cell in focus.
    if (state == State::continuousRun) {
      EXPECT_TRUE(g.nextPuzzleShown);
      EXPECT_FALSE(g.paletteOnNextPuzzle) << "the palette stayed open on the next puzzle";
      EXPECT_FALSE(g.focusOnNextPuzzle) << "a cell kept the focus on the next puzzle";
    }

    EXPECT_EQ(w.guide.pendingWaits(), 0);
    EXPECT_FALSE(w.model.goLightVisible());
    EXPECT_FALSE(w.model.ins_data);

    // What a continuous run leaves in the grid is the run's to say (its own tests); the checks below
    // are of the guided states.
    if (w.generating.windows.shown > 0) continue;
    // Whatever ran, the digit boxes show the grid, and the grid holds the puzzle's givens.
    const bool samePuzzle = w.grid.puzzleCells == givens;
    for (int c = 0; c < 81; ++c) {
      const auto i = static_cast<std::size_t>(c);
      const int value = w.grid.cellValue[i];
      EXPECT_EQ(w.model.Text1(c).text, value == 0 ? "" : std::to_string(value)) << "cell " << c;
      if (!w.grid.puzzleCells[i].empty()) {
        EXPECT_EQ(std::to_string(value), w.grid.puzzleCells[i]) << "cell " << c;
      }
      // On the puzzle of the state, every digit is its solution's: no assumption stayed.
      if (samePuzzle && value != 0) {
        EXPECT_EQ(value, solution[i] - '0') << "cell " << c;
      }
    }
    // A saved file holds the puzzle's digits, never an assumption.
    for (const auto& [name, content] : w.files.written) {
      const nivora::PuzzleFileReading read = nivora::readPuzzleFile(name, content, nivora::english);
      ASSERT_TRUE(read.givens.has_value()) << name;
      for (int c = 0; c < 81; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const int digit = (*read.givens)[i];
        if (digit != 0) {
          EXPECT_EQ(digit, solution[i] - '0') << name << " cell " << c;
        }
        if (!givens[i].empty()) {
          EXPECT_EQ(std::to_string(digit), givens[i]) << name << " cell " << c;
        }
      }
    }
    // What a command that ran wrote into the grid stays once the state ends.
    if (!command.refusedIn.contains(state) && samePuzzle) {
      for (int c = 0; c < 81; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (g.after.digitBoxes[i] != g.before.digitBoxes[i]) {
          EXPECT_EQ(w.model.Text1(c).text, g.after.digitBoxes[i]) << "input thrown away in cell " << c;
        }
        if (g.after.masks[i] != g.before.masks[i] && w.grid.cellValue[i] == 0) {
          EXPECT_EQ(w.grid.candidateMask[i], g.after.masks[i]) << "candidates thrown away in cell " << c;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryState, CommandGateTable,
                         ::testing::Values(State::idle, State::stepWaits, State::explanationStarts,
                                           State::hypothesisPlayed, State::lastStage, State::continuousRun,
                                           State::libraryWaits),
                         [](const ::testing::TestParamInfo<State>& info) { return std::string(nameOf(info.param)); });

}  // namespace
}  // namespace guidetest
