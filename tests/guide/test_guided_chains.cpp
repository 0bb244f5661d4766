// The guided XY-chain, loop and forcing-chain steps: what each shows at the traffic light, what go
// and stop leave, and the explanation that plays the chain node by node, in both languages.
#include <algorithm>
#include <vector>

#include "finders/advanced/forcing_chain.h"
#include "guide/chain_fixtures.h"
#include "guide/techniques/guided_chains.h"

namespace guidetest {
namespace {

using nivora::colourGreen;
using nivora::colourRed;
using nivora::colourYellow;

// Fixture shared by the chain tests. Every applier is run through runGuidedCommand, and the
// language is switched only when it differs from the one asked for.
class GuidedChainTest : public GuideTest {
 protected:
  // The applier is called inside runGuidedCommand. The tests in this file run every guided step
  // this way, including the injected search at 838.
  void run(void (*applier)(nivora::GuidedSolving&)) {
    guide.runGuidedCommand([&] { applier(guide); });
  }
  // The step's announcement text, read from the txthint control.
  std::string hint() const { return model.control("txthint").text; }
  // The cell's pencil-mark text, for example "59" for a cell that keeps 5 and 9.
  std::string marksOf(int cell) const { return grid.candidateText[static_cast<std::size_t>(cell)]; }
  // cmdlan_Click toggles the language, so it is clicked only when the current language is not the
  // one wanted. A language value of 2 is taken as Italian.
  void setItalian(bool italian) {
    if (italian != (grid.language == 2)) model.cmdlan_Click();
  }
};

// What one chain step must show at its light in one language, and which candidate go must remove.
struct AnnouncementCase {
  const char* name;
  void (*put)(nivora::MainWindowModel&);
  void (*applier)(nivora::GuidedSolving&);
  bool italian;
  std::string header;
  std::string stepDigit;  // Text5 ("" when the step writes none)
  Painted painted;
  int start;  // the cell that loses the digit on go
  int digit;
};

// Candidate boxes are keyed by digit and then cell label, as built at 724. The "Text2" keys name a
// cell's pencil-mark box. Each technique is checked in English and in Italian.
std::vector<AnnouncementCase> announcementCases() {
  // In the XY-chain, 5 is green at both ends of the chain (r1c5 and r3c2) and red in r1c1, which
  // loses it. The three chain cells are yellow.
  const Painted chainBoxes{{"5 r1c5", colourGreen},      {"5 r1c1", colourRed},        {"5 r3c2", colourGreen},
                           {"Text2 r1c5", colourYellow}, {"Text2 r3c5", colourYellow}, {"Text2 r3c2", colourYellow}};
  // In the loop, the 8 of r3c8 is red and the four other cells of the loop are yellow.
  const Painted loopBoxes{{"8 r3c8", colourRed},
                          {"Text2 r3c3", colourYellow},
                          {"Text2 r2c3", colourYellow},
                          {"Text2 r1c1", colourYellow},
                          {"Text2 r1c7", colourYellow}};
  // In the net, the start candidate, 5 in r1c1, is green and the net's three other cells are
  // yellow.
  const Painted netBoxes{{"5 r1c1", colourGreen},
                         {"Text2 r1c5", colourYellow},
                         {"Text2 r3c5", colourYellow},
                         {"Text2 r3c2", colourYellow}};
  // The forcing-chain cases expect Text5 to stay empty, because that step writes no digit there.
  return {
      {"XY-chain", putChain, nivora::guidedXYChain, false, "XY CHAIN, 5 , or in r1c5 , or in r3c2", "5", chainBoxes,
       rc(1, 1), 5},
      {"XY-chain", putChain, nivora::guidedXYChain, true, "CATENA XY 5 , o in r1c5 , o in r3c2", "5", chainBoxes,
       rc(1, 1), 5},
      {"loop", putLoop, nivora::guidedLoops, false, "LOOP, contradiction found number 8 , r3c8", "8", loopBoxes,
       rc(3, 8), 8},
      {"loop", putLoop, nivora::guidedLoops, true, "LOOP, trovata contradizione, numero 8 , r3c8", "8", loopBoxes,
       rc(3, 8), 8},
      {"forcing chain", putNet, nivora::guidedForcingChain, false, "FORCING CHAIN, contradiction found number 5 , r1c1",
       "", netBoxes, rc(1, 1), 5},
      {"forcing chain", putNet, nivora::guidedForcingChain, true,
       "CATENA FORZATA, trovata contradizione, numero 5 , r1c1", "", netBoxes, rc(1, 1), 5},
  };
}

TEST_F(GuidedChainTest, EachChainIsAnnouncedWithItsHeaderAndColoursAndGoDeletesTheStartCandidate) {
  for (const AnnouncementCase& k : announcementCases()) {
    SCOPED_TRACE(std::string(k.name) + (k.italian ? " (Italian)" : " (English)"));
    setItalian(k.italian);
    k.put(model);
    // Each case starts from white boxes, an empty Text5 and mixedStarts cleared. This keeps state
    // from the previous case out of the checks, and the check at 464 sees only what the step
    // itself wrote.
    model.resetCellColours();
    model.setControlText("Text5", "");
    grid.mixedStarts = false;
    // The start cell's mask is taken before the step so that 466 can check that exactly one bit
    // was cleared.
    const int maskBefore = grid.candidateMask[static_cast<std::size_t>(k.start)];
    std::string hintAtWait;
    Painted paintedAtWait;
    // The hint and the boxes are captured while the light waits, and then go is answered.
    script({then(
        [&] {
          hintAtWait = hint();
          paintedAtWait = paintedBoxes(model);
        },
        go())});
    run(k.applier);
    EXPECT_EQ(hintAtWait, k.header);
    EXPECT_EQ(paintedAtWait, k.painted);
    EXPECT_EQ(model.control("Text5").text, k.stepDigit);
    EXPECT_TRUE(grid.stepFound);
    // Go clears only the step's digit. For example, the XY-chain leaves r1c1's mask without the
    // bit for 5 and with every other bit unchanged.
    EXPECT_EQ(grid.candidateMask[static_cast<std::size_t>(k.start)], maskBefore & ~nivora::digitBit[k.digit]);
    // The displayed pencil marks lose the digit as well, not only the mask.
    EXPECT_EQ(marksShown(k.start).find(static_cast<char>('0' + k.digit)), std::string::npos);
    EXPECT_EQ(hint(), k.header) << "go writes no action text";
    // Go whitens what the step coloured; the forcing chain leaves its start box green (hidden).
    const Painted left = paintedBoxes(model);
    // After go, the forcing chain keeps its green start box, while the other two steps clear every
    // box.
    if (k.applier == nivora::guidedForcingChain)
      EXPECT_EQ(left, (Painted{{"5 r1c1", colourGreen}}));
    else
      EXPECT_TRUE(left.empty());
  }
}

// What stop must leave for one chain step: the boxes that stay painted, and mixedStarts after it
// was set beforehand.
struct StopCase {
  const char* name;
  void (*put)(nivora::MainWindowModel&);
  void (*applier)(nivora::GuidedSolving&);
  Painted left;
  bool mixedStartsAfter;  // with mixedStarts set before the step
};

// Stop leaves every mask unchanged and still counts the step as found. The XY-chain and the loop
// keep their colours and mixedStarts; the net clears both.
TEST_F(GuidedChainTest, StopDeletesNothingAndLeavesEachStepsColours) {
  const std::vector<StopCase> cases = {
      {"XY-chain", putChain, nivora::guidedXYChain,
       Painted{{"5 r1c5", colourGreen},
               {"5 r1c1", colourRed},
               {"5 r3c2", colourGreen},
               {"Text2 r1c5", colourYellow},
               {"Text2 r3c5", colourYellow},
               {"Text2 r3c2", colourYellow}},
       true},
      {"loop", putLoop, nivora::guidedLoops,
       Painted{{"8 r3c8", colourRed},
               {"Text2 r3c3", colourYellow},
               {"Text2 r2c3", colourYellow},
               {"Text2 r1c1", colourYellow},
               {"Text2 r1c7", colourYellow}},
       true},
      // The net's mixed starts are cleared when it is shown, whatever the answer; its backgrounds go white.
      {"forcing chain", putNet, nivora::guidedForcingChain, Painted{{"5 r1c1", colourGreen}}, false},
  };
  for (const StopCase& k : cases) {
    SCOPED_TRACE(k.name);
    k.put(model);
    model.resetCellColours();
    // mixedStarts is set before each step so that a false result at 517 can only come from the
    // step itself.
    grid.mixedStarts = true;
    // This copies all 81 masks. Stop has to leave each of them unchanged.
    const auto masksBefore = grid.candidateMask;
    script({stop()});
    run(k.applier);
    EXPECT_EQ(grid.candidateMask, masksBefore);
    EXPECT_EQ(paintedBoxes(model), k.left);
    // A shown step is found even when it is refused.
    EXPECT_TRUE(grid.stepFound);
    EXPECT_EQ(grid.mixedStarts, k.mixedStartsAfter);
  }
}

// On a position without a chain, each step records its technique key without showing anything. The
// XY-chain leaves stepFound as it was, while the loop and the forcing chain set it to false.
TEST_F(GuidedChainTest, WithoutAChainOnlyTheLoopStepClearsAnEarlierFoundStep) {
  struct Case {
    void (*applier)(nivora::GuidedSolving&);
    const char* key;
    bool before;
    bool after;
  };
  for (const Case& k : std::vector<Case>{{nivora::guidedXYChain, "xychain", true, true},
                                         {nivora::guidedXYChain, "xychain", false, false},
                                         {nivora::guidedLoops, "links", true, false},
                                         {nivora::guidedForcingChain, "xlinks", true, false}}) {
    SCOPED_TRACE(k.key);
    // A CandidateGrid with no set calls gives the position on which none of the three steps finds
    // a chain; 536 expects no wait.
    CandidateGrid open(model);
    grid.stepFound = k.before;
    run(k.applier);
    EXPECT_EQ(light.blocks, 0) << "nothing is shown";
    EXPECT_EQ(model.step.techniqueKey, k.key);
    EXPECT_EQ(grid.stepFound, k.after);
    EXPECT_TRUE(paintedBoxes(model).empty());
  }
}

// One stage of an explanation: the line it adds and the boxes coloured while it waits.
struct Stage {
  // The lines this stage adds to the text of the stages before it.
  std::vector<std::string> lines;
  // The boxes painted while this stage waits. They are cumulative, not only the boxes the stage
  // adds.
  Painted painted;
};

// Expected text and colours of a whole explanation. The heading comes before every stage, and
// start and digit name the candidate that a final go deletes.
struct ExplanationCase {
  const char* name;
  void (*put)(nivora::MainWindowModel&);
  void (*applier)(nivora::GuidedSolving&);
  bool italian;
  std::vector<std::string> heading;  // title, definitions, separator
  std::vector<Stage> stages;
  int start;
  int digit;
};

std::vector<ExplanationCase> explanationCases() {
  // The separator at the end of each heading, 46 '=' characters.
  const std::string sep(46, '=');
  // XY-chain nodes turn green one at a time (7 r1c5, 2 r3c5, 5 r3c2). The conclusion then adds 5
  // r1c1 in red.
  const Painted xyFirst{{"7 r1c5", colourGreen}};
  const Painted xySecond{{"7 r1c5", colourGreen}, {"2 r3c5", colourGreen}};
  const Painted xyThird{{"7 r1c5", colourGreen}, {"2 r3c5", colourGreen}, {"5 r3c2", colourGreen}};
  Painted xyLast = xyThird;
  xyLast["5 r1c1"] = colourRed;
  // Loop nodes alternate in colour: each "=" node is green and each "<>" node is red, starting
  // from the hypothesis 8 in r3c8 in green. The conclusion stage repeats loop4.
  const Painted loopStart{{"8 r3c8", colourGreen}};
  Painted loop1 = loopStart;
  loop1["8 r3c3"] = colourRed;
  Painted loop2 = loop1;
  loop2["8 r2c3"] = colourGreen;
  Painted loop3 = loop2;
  loop3["8 r1c1"] = colourRed;
  Painted loop4 = loop3;
  loop4["8 r1c7"] = colourGreen;
  // Heading lines are compared character for character with the shown text, so their spelling and
  // spacing have to match exactly.
  const std::vector<std::string> xyEnglish{
      "XY CHAIN - LEVEL 19", "A XY-Chain is a chain of cells which each contain only 2 candidates.",
      "cell that is seen by both the start and the end of the chain CAN NOT contain the common candidate.", sep};
  const std::vector<std::string> xyItalian{
      "XY CHAIN - LEVEL 19", "La catena XY è una catena di celle contenenti solo 2 candidati.",
      "Le celle che vedono l'inizio e la fine della catena NON POSSONO contenere il candidato in comune.", sep};
  return {
      {"XY-chain",
       putChain,
       nivora::guidedXYChain,
       false,
       xyEnglish,
       {{{"if r1c5 = 7"}, xyFirst},
        {{"r3c5 = 2"}, xySecond},
        {{"r3c2 = 5"}, xyThird},
        {{"therefore, 5 or in r1c5 or in r3c2", "I can delete 5 from r1c1"}, xyLast}},
       rc(1, 1),
       5},
      {"XY-chain",
       putChain,
       nivora::guidedXYChain,
       true,
       xyItalian,
       {{{"se r1c5 = 7"}, xyFirst},
        {{"r3c5 = 2"}, xySecond},
        {{"r3c2 = 5"}, xyThird},
        {{"perciò, 5 o in r1c5 o in r3c2", "Posso eliminare 5 da r1c1"}, xyLast}},
       rc(1, 1),
       5},
      {"loop",
       putLoop,
       nivora::guidedLoops,
       false,
       {"LOOPS - LEVEL 19",
        "We must find a chain that, based on an  hypothesis brings to the opposite of the hypothesis itself", sep},
       {{{"if r3c8=8"}, loopStart},
        {{"r3c3 <> 8"}, loop1},
        {{"r2c3 = 8"}, loop2},
        {{"r1c1 <> 8"}, loop3},
        {{"r1c7 = 8"}, loop4},
        {{"r3c8<>8", "CONTRADICTING THE HYPOTESHIS", "therefore, I can delete 8 from r3c8"}, loop4}},
       rc(3, 8),
       8},
      {"loop",
       putLoop,
       nivora::guidedLoops,
       true,
       {"LOOPS - LIVELLO 19",
        "Si deve trovare una cella nella quale ipotizzando un particolare candidato si ottiene, attraverso una "
        "catena di conseguenze, alla negazione della ipotesi fatta",
        sep},
       {{{"se r3c8=8"}, loopStart},
        {{"r3c3 <> 8"}, loop1},
        {{"r2c3 = 8"}, loop2},
        {{"r1c1 <> 8"}, loop3},
        {{"r1c7 = 8"}, loop4},
        {{"r3c8<>8", "CONTRADDICE L'IPOTESI", "quindi posso eliminare 8 da r3c8"}, loop4}},
       rc(3, 8),
       8},
  };
}

// Each stage of the explanation must show the heading followed by every line up to that stage,
// with the matching colours. Only the answer at the last stage decides whether the digit is
// deleted.
TEST_F(GuidedChainTest, TheExplanationPlaysTheChainNodeByNodeAndTheLastAnswerDecides) {
  for (const ExplanationCase& k : explanationCases()) {
    for (const bool lastGo : {true, false}) {
      SCOPED_TRACE(std::string(k.name) + (k.italian ? " (Italian)" : " (English)") + (lastGo ? " go" : " stop"));
      setItalian(k.italian);
      k.put(model);
      model.resetCellColours();
      const int maskBefore = grid.candidateMask[static_cast<std::size_t>(k.start)];
      std::vector<std::string> texts;
      std::vector<Painted> painted;
      // Runs at each stage's wait and records the window text and the painted boxes at that
      // moment.
      auto probe = [&] {
        texts.push_back(frmactivity.shownText);
        painted.push_back(paintedBoxes(model));
      };
      // Stops in the early stages only move the explanation on.
      script({explain()});
      for (std::size_t i = 0; i < k.stages.size(); ++i) {
        const bool last = i + 1 == k.stages.size();
        // Stages before the last alternate go and stop, starting with go at i = 0. For the
        // XY-chain's four stages the answers are go, stop, go and then the answer under test.
        script({then(probe, last ? (lastGo ? go() : stop()) : (i % 2 ? stop() : go()))});
      }
      run(k.applier);
      // There is exactly one probe per stage. An explanation that ended early, or that waited
      // again, changes this count.
      ASSERT_EQ(texts.size(), k.stages.size());
      std::vector<std::string> expected = k.heading;
      // The expected text accumulates. For example, stage 2 of the English XY-chain is the four
      // heading lines plus "if r1c5 = 7" and "r3c5 = 2", joined with CRLF.
      for (std::size_t i = 0; i < k.stages.size(); ++i) {
        SCOPED_TRACE("stage " + std::to_string(i + 1));
        for (const std::string& l : k.stages[i].lines) expected.push_back(l);
        std::string joined;
        for (const std::string& l : expected) joined += (joined.empty() ? "" : "\r\n") + l;
        EXPECT_EQ(texts[i], joined);
        EXPECT_EQ(painted[i], k.stages[i].painted);
      }
      // Once the explanation ends, the window is hidden, the boxes are white and the step is
      // found. The mask loses the digit only when the last answer was go.
      EXPECT_FALSE(frmactivity.shown);
      EXPECT_TRUE(paintedBoxes(model).empty());
      EXPECT_TRUE(grid.stepFound);
      EXPECT_EQ(grid.candidateMask[static_cast<std::size_t>(k.start)],
                lastGo ? maskBefore & ~nivora::digitBit[k.digit] : maskBefore);
    }
  }
}

// The net is played node by node in both languages. Each node line says "=" or "<>" and paints the
// candidate green or red, and the conclusion names the candidate that appears in both states.
TEST_F(GuidedChainTest, TheForcingChainExplanationPlaysTheNetAndNamesTheCandidateThatClashes) {
  for (const bool italian : {false, true}) {
    SCOPED_TRACE(italian ? "Italian" : "English");
    setItalian(italian);
    putNet(model);
    model.resetCellColours();
    std::vector<std::string> texts;
    std::vector<Painted> painted;
    auto probe = [&] {
      texts.push_back(frmactivity.shownText);
      painted.push_back(paintedBoxes(model));
    };
    script({explain()});
    // The net is known only after the search; the script is long enough for any net below 40
    // nodes and the surplus is dropped afterwards.
    for (int i = 0; i < 41; ++i) script({then(probe, stop())});
    run(nivora::guidedForcingChain);
    // Answers that were not used are dropped so they cannot answer a wait in the next iteration.
    light.script.clear();
    const nivora::ChainTables& t = model.step.chains;
    const int last = t.netNodeCount;
    ASSERT_GE(last, 2);
    // For this net, last is 4, which gives six texts: the hypothesis at 0, nodes 1 to 4, and the
    // conclusion at 5.
    ASSERT_EQ(static_cast<int>(texts.size()), last + 2);
    // The net: 5 in r1c1 forces 7 in r1c5 and 2 in r3c2, so 2 both in and out of r3c5.
    EXPECT_EQ(t.chainScore, 4);
    EXPECT_EQ(last, 4);
    const std::string sep(46, '=');
    std::vector<std::string> expected =
        italian ? std::vector<std::string>{"CATENA FORZATA - LIVELLO 20",
                                           "Si deve trovare una catena di conseguenze che porti ad una contraddizione",
                                           sep, "se r1c1=5"}
                : std::vector<std::string>{"FORCING CHAIN - LEVEL 20",
                                           "We must find a chain that brings to a contradiction", sep, "if r1c1=5"};
    // Node 0 is the start candidate, 5 in r1c1, shown green from the first stage on.
    Painted boxes{{"5 r1c1", colourGreen}};
    auto joined = [&] {
      std::string s;
      for (const std::string& l : expected) s += (s.empty() ? "" : "\r\n") + l;
      return s;
    };
    EXPECT_EQ(texts[0], joined());
    EXPECT_EQ(painted[0], boxes);
    // Node k adds "cell = digit" or "cell <> digit" and paints that candidate green or red, taken
    // from the chain tables at index k.
    for (int k = 1; k <= last; ++k) {
      SCOPED_TRACE("node " + std::to_string(k));
      const bool on = t.bestChainState[static_cast<std::size_t>(k)];
      const std::string at = nivora::cellLabel(t.bestChainCell[static_cast<std::size_t>(k)]);
      const std::string digit = std::to_string(t.bestChainDigit[static_cast<std::size_t>(k)]);
      expected.push_back(at + (on ? " = " : " <> ") + digit);
      boxes[digit + " " + at] = on ? colourGreen : colourRed;
      EXPECT_EQ(texts[static_cast<std::size_t>(k)], joined());
      EXPECT_EQ(painted[static_cast<std::size_t>(k)], boxes);
    }
    // The last node repeats an earlier candidate with the opposite state.
    const auto lastCell = t.bestChainCell[static_cast<std::size_t>(last)];
    const auto lastDigit = t.bestChainDigit[static_cast<std::size_t>(last)];
    bool clashes = false;
    // The scan includes node 0. The last node has to match an earlier node in cell and digit but
    // with the opposite state.
    for (int k = 0; k < last; ++k)
      clashes |= t.bestChainCell[static_cast<std::size_t>(k)] == lastCell &&
                 t.bestChainDigit[static_cast<std::size_t>(k)] == lastDigit &&
                 t.bestChainState[static_cast<std::size_t>(k)] != t.bestChainState[static_cast<std::size_t>(last)];
    EXPECT_TRUE(clashes);
    EXPECT_EQ(nivora::cellLabel(lastCell) + " " + std::to_string(lastDigit), "r3c5 2");
    if (italian) {
      expected.insert(expected.end(), {"CONTRADDIZIONE", "cell r3c5 è allo stesso tempo = e <> 2",
                                       "posso, perciò, eliminare 5 da r1c1"});
    } else {
      expected.insert(expected.end(), {"CONTRADICTION", "cell r3c5 is at the same time = and <> 2",
                                       "therefore, I can delete 5 from r1c1"});
    }
    // The conclusion adds three lines to the text, while its colours stay exactly as they were at
    // the last node.
    EXPECT_EQ(texts.back(), joined());
    EXPECT_EQ(painted.back(), painted[static_cast<std::size_t>(last)]);
    EXPECT_FALSE(frmactivity.shown);
    EXPECT_TRUE(paintedBoxes(model).empty());
    // Every answer was stop, so r1c1 keeps both 5 and 9.
    EXPECT_EQ(marksOf(rc(1, 1)), "59") << "the last answer was stop";
  }
}

// A forcing chain answered with go adds one log line. That line is empty and has no snapshot, and
// the step counter moves to the index of the line.
TEST_F(GuidedChainTest, TheForcingChainLeavesAnEmptyLogLineWithoutASnapshot) {
  putNet(model);
  const int linesBefore = model.session.grading.log.lineCount();
  const int counterBefore = model.session.grading.stepCounter;
  script({go()});
  run(nivora::guidedForcingChain);
  const nivora::ActivityLog& log = model.session.grading.log;
  ASSERT_EQ(log.lineCount(), linesBefore + 1);
  EXPECT_EQ(log.line(log.lastLine()), "");
  EXPECT_FALSE(log.snapshots().find(log.lastLine()).has_value());
  EXPECT_EQ(model.session.grading.stepCounter, counterBefore + 1);
  EXPECT_EQ(model.session.grading.stepCounter, log.lastLine());
}

// The smallest net score over every candidate that is not its cell's solution digit; 80 when no
// assumption meets a contradiction.
int smallestNetScore(const nivora::GridState& grid) {
  // 80 is the starting value; any net a candidate yields can only lower it through std::min.
  int smallest = 80;
  for (int c = 0; c < 81; ++c)
    for (int d = 1; d <= 9; ++d) {
      // Digits that are no longer candidates of the cell are skipped.
      if (!(grid.candidateMask[static_cast<std::size_t>(c)] & nivora::digitBit[d])) continue;
      // solutionDigit holds characters, so d is compared as '0' + d. A cell's true digit is
      // skipped because assuming it does not lead to the contradictions this minimum measures.
      if (grid.solutionDigit[static_cast<std::size_t>(c)] == '0' + d) continue;
      // Fresh tables for each assumption, so no net carries anything over from the one before it.
      nivora::ChainTables t;
      nivora::buildForcingNet(grid, t, d, static_cast<nivora::CellIndex>(c));
      smallest = std::min(smallest, t.chainScore);
    }
  return smallest;
}

// A smallest net of 19 cells is still shown, and r4c4 loses 8. When every net has at least 20
// cells, nothing is shown, nothing changes and stepFound is cleared.
TEST_F(GuidedChainTest, AMeasuredNetOfNineteenCellsIsShownAndNoneWhenEveryNetIsLarger) {
  struct Case {
    const char* name;
    void (*put)(nivora::MainWindowModel&);
    bool shown;
  };
  for (const Case& k : std::vector<Case>{{"at the limit", putNetAtTheLimit, true},
                                         {"beyond the limit", putNetsBeyondTheLimit, false}}) {
    SCOPED_TRACE(k.name);
    k.put(model);
    // The position holds what its name says: the smallest net has 19 cells, or more than 19.
    if (k.shown)
      ASSERT_EQ(smallestNetScore(grid), 19);
    else
      ASSERT_GE(smallestNetScore(grid), 20);
    // stepFound is set first so that a false result at 804 shows that the step cleared it.
    grid.stepFound = true;
    const auto masksBefore = grid.candidateMask;
    // Blocks are counted from this point because the fixture keeps its count across iterations.
    const int waitsBefore = light.blocks;
    std::string hintAtWait;
    if (k.shown) script({then([&] { hintAtWait = hint(); }, go())});
    run(nivora::guidedForcingChain);
    EXPECT_EQ(light.blocks - waitsBefore, k.shown ? 1 : 0);
    EXPECT_EQ(grid.stepFound, k.shown);
    if (k.shown) {
      EXPECT_EQ(hintAtWait, "FORCING CHAIN, contradiction found number 8 , r4c4");
      EXPECT_EQ(model.step.chains.chainScore, 19);
      // Go removes only 8 from r4c4, which leaves 1, 3, 4, 7 and 9.
      EXPECT_EQ(marksOf(rc(4, 4)), "13479");
    } else {
      EXPECT_EQ(grid.candidateMask, masksBefore);
      EXPECT_TRUE(paintedBoxes(model).empty());
    }
  }
}

// The score a handed net claims; the net itself is the small one of the net position.
int handedScore = 0;

// Runs the real search on the net position and then overwrites only its score. The net stays the
// same while the step sees whatever score the case hands it.
void searchHandingAScore(nivora::GuidedSolving& guide, nivora::ChainTables& t) {
  nivora::searchForcingChain(guide.grid(), t);
  t.chainScore = handedScore;
}

// Scores from 1 to 19 inclusive are accepted. 0, 20 and 80 are refused: nothing is shown,
// stepFound is cleared, the hint stays blank and no box is painted.
TEST_F(GuidedChainTest, TheStepTakesANetOnlyWhenItsScoreIsFromOneToNineteen) {
  struct Case {
    int score;
    bool shown;
  };
  for (const Case& k : std::vector<Case>{{0, false}, {1, true}, {4, true}, {19, true}, {20, false}, {80, false}}) {
    SCOPED_TRACE("score " + std::to_string(k.score));
    putNet(model);
    model.resetCellColours();
    // stepFound is set and the hint is blanked so that a refused net shows up as stepFound going
    // false and the hint staying "".
    grid.stepFound = true;
    model.setControlText("txthint", "");
    handedScore = k.score;
    const int waitsBefore = light.blocks;
    // A stop is scripted only when a wait is expected, so a refused net never meets a scripted
    // answer.
    if (k.shown) script({stop()});
    // guidedForcingChainWith takes the search function, which lets searchHandingAScore take the
    // place of the usual search.
    guide.runGuidedCommand([&] { nivora::guidedForcingChainWith(guide, searchHandingAScore); });
    EXPECT_EQ(light.blocks - waitsBefore, k.shown ? 1 : 0);
    EXPECT_EQ(grid.stepFound, k.shown);
    EXPECT_EQ(hint(), k.shown ? "FORCING CHAIN, contradiction found number 5 , r1c1" : "");
    EXPECT_EQ(paintedBoxes(model).empty(), !k.shown) << "a shown net leaves its start box green";
  }
}

}  // namespace
}  // namespace guidetest
