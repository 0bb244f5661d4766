// The guided Nishio step: its announcement, go and stop, and the explanation that plays the
// assumption and the forced singles into the grid and then puts the grid back exactly.
#include <array>
#include <vector>

#include "guide/chain_fixtures.h"
#include "guide/technique_commands.h"
#include "guide/techniques/guided_nishio.h"

namespace guidetest {
namespace {

using nivora::colourGreen;
using nivora::colourRed;
using nivora::colourYellow;

// Everything of the grid a user can see or the solver reads.
struct GridPicture {
  std::array<std::int32_t, 81> values{};
  std::array<std::int32_t, 81> masks{};
  std::array<std::string, 81> candidateTexts;
  std::array<std::string, 81> marks;
  std::array<std::string, 81> digitBoxes;
  std::array<bool, 81> digitBoxVisible{};
  int filled = 0;
  // The two counter boxes as shown, alongside the grid's own filled count.
  std::string filledText, emptyText;
  // The defaulted comparison checks every field, so one differing value, mask, text or visibility
  // in any of the 81 cells fails the equality.
  bool operator==(const GridPicture&) const = default;
};

class GuidedNishioTest : public GuideTest {
 protected:
  void run() {
    // Runs the technique inside runGuidedCommand, which plays the scripted answers at each wait.
    guide.runGuidedCommand([&] { nivora::guidedNishio(guide); });
  }
  // Builds the comparable snapshot cell by cell; the index is cast once because the arrays take
  // size_t.
  GridPicture picture() const {
    GridPicture p;
    for (int c = 0; c < 81; ++c) {
      const auto i = static_cast<std::size_t>(c);
      p.values[i] = grid.cellValue[i];
      p.masks[i] = grid.candidateMask[i];
      p.candidateTexts[i] = grid.candidateText[i];
      p.marks[i] = marksShown(c);
      p.digitBoxes[i] = model.Text1(c).text;
      p.digitBoxVisible[i] = model.Text1(c).visible;
    }
    p.filled = grid.filledCount;
    p.filledText = model.control("txtesposti").text;
    p.emptyText = model.control("txtvuoti").text;
    return p;
  }
  void setItalian(bool italian) {
    // Language 2 counts as Italian here. cmdlan_Click switches the language, so it is clicked only
    // when the current one differs.
    if (italian != (grid.language == 2)) model.cmdlan_Click();
  }
};

TEST_F(GuidedNishioTest, TheAssumptionIsAnnouncedAndGoAloneRemovesIt) {
  // Four runs: go and stop, each in both languages.
  for (const bool go_ : {true, false}) {
    for (const bool italian : {false, true}) {
      SCOPED_TRACE(std::string(go_ ? "go" : "stop") + (italian ? " (Italian)" : " (English)"));
      setItalian(italian);
      putNet(model);
      model.resetCellColours();
      std::string hint;
      Painted painted;
      // At the only wait the hint and the painted boxes are copied, because after run returns the
      // boxes are white again.
      script({then(
          [&] {
            hint = model.control("txthint").text;
            painted = paintedBoxes(model);
          },
          go_ ? go() : stop())});
      run();
      EXPECT_EQ(hint, italian ? "CATENA NISHIO - Se r1c1=5" : "NISHIO CHAIN - If r1c1=5");
      // The assumed cell r1c1 is red, and the two chain cells r1c5 and r3c2 are yellow.
      EXPECT_EQ(painted,
                (Painted{{"Text2 r1c1", colourRed}, {"Text2 r1c5", colourYellow}, {"Text2 r3c2", colourYellow}}));
      // Both answers leave the step found with key "impossible"; only go takes 5 out of r1c1,
      // turning "59" into "9".
      EXPECT_EQ(model.step.techniqueKey, "impossible");
      EXPECT_TRUE(grid.stepFound);
      EXPECT_EQ(grid.candidateText[rc(1, 1)], go_ ? "9" : "59");
      EXPECT_EQ(marksShown(rc(1, 1)), go_ ? "9" : "59");
      EXPECT_EQ(model.control("txthint").text, hint);
      EXPECT_TRUE(paintedBoxes(model).empty());
    }
  }
}

TEST_F(GuidedNishioTest, TheExplanationPlaysEveryDigitAndRestoresTheGridWhateverTheAnswer) {
  // Fifty-one equals signs close the lesson heading.
  const std::string sep(51, '=');
  const std::vector<std::string> heading{
      "TECHNIQUE NISHIO  LEVEL 21", "a chain of consequences that brings to a contradiction",
      "a number is not any more possible in a house ", "or in an empty cell NO CANDIDATE is any more possible", sep};
  // Each stage paints a cell's candidate box (Text2) and its digit box (Text1): red for the
  // assumption, yellow and green for each forced single.
  const Painted stage1{{"Text2 r1c1", colourRed}, {"Text1 r1c1", colourRed}};
  Painted stage2 = stage1;
  stage2.insert({{"Text2 r1c5", colourYellow}, {"Text1 r1c5", colourGreen}});
  Painted stage3 = stage2;
  stage3.insert({{"Text2 r3c2", colourYellow}, {"Text1 r3c2", colourGreen}});
  // Only the last answer decides whether 5 leaves r1c1; the earlier answers alternate stop and go
  // to show they change nothing.
  for (const bool lastGo : {true, false}) {
    SCOPED_TRACE(lastGo ? "go" : "stop");
    putNet(model);
    model.resetCellColours();
    const GridPicture before = picture();
    struct Seen {
      std::string text;
      Painted painted;
      int r1c1, r1c5, r3c2;
      std::string filled;
    };
    std::vector<Seen> seen;
    // At each wait, records the text, the painting, the values of the three chain cells and the
    // filled counter.
    auto probe = [&] {
      seen.push_back({frmactivity.shownText, paintedBoxes(model), grid.cellValue[rc(1, 1)], grid.cellValue[rc(1, 5)],
                      grid.cellValue[rc(3, 2)], model.control("txtesposti").text});
    };
    script(
        {explain(), then(probe, stop()), then(probe, go()), then(probe, stop()), then(probe, lastGo ? go() : stop())});
    run();
    // Four waits: one each for the assumption and the two chain lines, then one after the
    // contradiction.
    ASSERT_EQ(seen.size(), 4u);
    auto text = [&](std::initializer_list<std::string> lines) {
      std::string s;
      // Heading lines are joined by CRLF with none in front, and each chain line then adds a CRLF
      // before itself.
      for (const std::string& l : heading) s += (s.empty() ? "" : "\r\n") + l;
      for (const std::string& l : lines) s += "\r\n" + l;
      return s;
    };
    EXPECT_EQ(seen[0].text, text({"If r1c1=5"}));
    EXPECT_EQ(seen[1].text, text({"If r1c1=5", "r1c5=7"}));
    EXPECT_EQ(seen[2].text, text({"If r1c1=5", "r1c5=7", "r3c2=2", " IMPOSSIBLE - also r3c5=2"}));
    EXPECT_EQ(seen[3].text, seen[2].text);
    EXPECT_EQ(seen[0].painted, stage1);
    EXPECT_EQ(seen[1].painted, stage2);
    EXPECT_EQ(seen[2].painted, stage3);
    // Each digit shows one stage after its line.
    EXPECT_EQ((std::array<int, 3>{seen[0].r1c1, seen[0].r1c5, seen[0].r3c2}), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ((std::array<int, 3>{seen[1].r1c1, seen[1].r1c5, seen[1].r3c2}), (std::array<int, 3>{5, 0, 0}));
    EXPECT_EQ((std::array<int, 3>{seen[2].r1c1, seen[2].r1c5, seen[2].r3c2}), (std::array<int, 3>{5, 7, 0}));
    // At the fourth wait all three digits are in the grid and the counter reads "3".
    EXPECT_EQ((std::array<int, 3>{seen[3].r1c1, seen[3].r1c5, seen[3].r3c2}), (std::array<int, 3>{5, 7, 2}));
    EXPECT_EQ(seen[3].filled, "3");
    EXPECT_TRUE(frmactivity.shown) << "the explanation stays on screen";
    // On go a removal line is appended; on stop the text stays as it was at the third wait.
    EXPECT_EQ(frmactivity.shownText,
              lastGo ? text({"If r1c1=5", "r1c5=7", "r3c2=2", " IMPOSSIBLE - also r3c5=2", " removed 5 from r1c1"})
                     : seen[2].text);
    EXPECT_TRUE(paintedBoxes(model).empty()) << "the assumption's digit box is white again too";
    EXPECT_FALSE(model.ins_data);
    // Everything played into the grid is put back. Go differs only in that 5 leaves r1c1's mask,
    // text and marks.
    GridPicture expected = before;
    if (lastGo) {
      expected.masks[rc(1, 1)] &= ~nivora::digitBit[5];
      expected.candidateTexts[rc(1, 1)] = "9";
      expected.marks[rc(1, 1)] = "9";
    }
    EXPECT_EQ(picture(), expected);
  }
}

TEST_F(GuidedNishioTest, TheContradictionLineNamesTheHouseOrTheEmptyCell) {
  struct Case {
    bool house;
    const char* kind;
    bool italian;
    const char* line;
  };
  const std::vector<Case> cases = {
      {true, "row", false, "7 no more possible in row 4"},
      {true, "row", true, "7 non piu' possibile in riga 4"},
      {true, "column", false, "7 no more possible in column 4"},
      {true, "column", true, "7 non piu' possibile in colonna 4"},
      {true, "block", false, "7 no more possible in block 4"},
      {true, "block", true, "7 non piu' possibile in settore 4"},
      {false, "cell", false, " IMPOSSIBLE - also r4c4=7"},
      {false, "cell", true, "IMPOSSIBILE - anche r4c4=7"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.kind) + (k.italian ? " (Italian)" : " (English)"));
    setItalian(k.italian);
    // A minimal setup: r1c1 holds 5 and 9, r1c5 holds 5 and 7, and the chain tables below are
    // filled by hand rather than by a search.
    CandidateGrid(model).set(rc(1, 1), {5, 9}).set(rc(1, 5), {5, 7});
    nivora::ChainTables& t = model.step.chains;
    // Reset, so no field from the previous case carries over.
    t = {};
    t.chainScore = 1;
    t.nishioCell = rc(1, 1);
    t.bestDigit = 5;
    t.nishioChainCell = {rc(1, 5)};
    t.nishioChainDigit = {7};
    t.nishioHouseContradiction = k.house;
    t.nishioContradictionKind = k.kind;
    // Index 3 appears as 4 in the expected lines, since houses count from 1; the cell case uses
    // r4c4 instead.
    t.nishioContradictionIndex = 3;
    t.nishioContradictionDigit = 7;
    t.nishioContradictionCell = rc(4, 4);
    std::string lastLine;
    script({go(),
            then(
                [&] {
                  const std::string& s = frmactivity.shownText;
                  // Keeps only what follows the last CRLF, which at this wait is the contradiction
                  // line.
                  lastLine = s.substr(s.rfind("\r\n") + 2);
                },
                go()),
            stop()});
    guide.runGuidedCommand([&] { nivora::explainNishio(guide); });
    // The English cell line starts with a space; the Italian one does not.
    EXPECT_EQ(lastLine, k.line);
    // Both the assumed digit and the chained digit are taken back out of the grid.
    EXPECT_EQ(grid.cellValue[rc(1, 1)], 0);
    EXPECT_EQ(grid.cellValue[rc(1, 5)], 0);
  }
}

// While the explanation keeps its assumption in the grid, that grid is not the puzzle's: the hint
// command, the explain picture (which would explain the step again from that grid) and every
// technique command (the Techniques menu items, the technique keys, the button) answer with the traffic light's refusal
// and leave the grid, the hint and the step as they were.
TEST_F(GuidedNishioTest, CommandsGivenWhileTheAssumptionIsInTheGridAreRefusedAndChangeNothing) {
  // mnuposition and Picthelp, plus every technique command by name.
  std::vector<std::string> commands{"mnuposition", "Picthelp"};
  for (const nivora::TechniqueCommand& c : nivora::techniqueCommands()) commands.emplace_back(c.name);
  struct Seen {
    GridPicture grid;
    std::string hint, text5;
    std::string key, explanation;
    int stepDigit = 0, workCell = 0, nishioCell = 0, chainScore = 0;
    bool stepFound = false;
    bool operator==(const Seen&) const = default;
  };
  // Collects the grid snapshot, the hint, Text5 and the step fields, compared before and after the
  // command.
  const auto seen = [&] {
    const nivora::StepFields& s = guide.step();
    return Seen{picture(),
                model.control("txthint").text,
                model.control("Text5").text,
                s.techniqueKey,
                s.explanationText,
                s.stepDigit,
                s.workCell,
                s.chains.nishioCell,
                s.chains.chainScore,
                grid.stepFound};
  };
  for (const bool italian : {false, true}) {
    for (const std::string& command : commands) {
      SCOPED_TRACE(command + (italian ? " (Italian)" : " (English)"));
      setItalian(italian);
      putNet(model);
      model.resetCellColours();
      messages.shown.clear();
      Seen before, after;
      int waitsBefore = 0, waitsAfter = 0;
      // After explain and a stop at the first line, r1c1 holds 5 at the second wait, so the
      // command is given there.
      script({explain(), stop(),
              then(
                  [&] {
                    ASSERT_EQ(grid.cellValue[rc(1, 1)], 5) << "the assumption is in the grid";
                    before = seen();
                    // light.blocks counts the waits; if the command leaves it unchanged, it showed
                    // no step.
                    waitsBefore = light.blocks;
                    // Technique commands are expected to report true even when they are refused.
                    if (command == "mnuposition")
                      model.guided().mnuposition_Click();
                    else if (command == "Picthelp")
                      guide.Picthelp_Click();
                    else
                      EXPECT_TRUE(model.guided().runTechniqueCommand(command));
                    waitsAfter = light.blocks;
                    after = seen();
                  },
                  stop()),
              stop(), stop(),
              // Answers for the waits a command that ran anyway would start.
              stop(), stop(), stop(), stop()});
      run();
      // Unused spare answers are dropped so that they do not carry into the next command.
      light.script.clear();
      // Exactly one message, the refusal, in the current language.
      EXPECT_EQ(messages.shown, std::vector<std::string>{italian ? "per procedere, cliccare sul semaforo verde"
                                                                 : "to proceed, click on green traffic light"});
      EXPECT_EQ(waitsAfter, waitsBefore) << "no step was shown";
      EXPECT_TRUE(after == before) << "the grid, the hint or the step changed";
      EXPECT_EQ(grid.cellValue[rc(1, 1)], 0) << "the grid was put back";
    }
  }
  // Once the grid is put back, the commands run again.
  messages.shown.clear();
  // After the last run the grid is back, so a technique command shows no refusal.
  model.guided().runTechniqueCommand("mnuxwing");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GuidedNishioTest, APuzzleOpenedDuringTheExplanationStaysIntact) {
  putNet(model);
  GridPicture loaded;
  // At the second explanation wait, a plain action loads a new puzzle over the assumption and
  // snapshots it.
  script({explain(), go(), [&] {
            model.clearGrid();
            uitest::putPuzzleInto(model, uitest::samplePuzzle);
            loaded = picture();
          }});
  run();
  // The explanation ends without putting its old grid back over the loaded puzzle.
  EXPECT_EQ(picture(), loaded);
  EXPECT_EQ(grid.cellValue[rc(1, 1)], 0);
  EXPECT_EQ(light.script.size(), 0u);
}

// A puzzle that enters takes the explanation of the step before out of sight: a finished one,
// which stays on show beside the grid until then, and one that waits at the light alike.
TEST_F(GuidedNishioTest, APuzzleThatEntersClosesTheExplanation) {
  for (const bool finished : {true, false}) {
    SCOPED_TRACE(finished ? "finished" : "waiting");
    putNet(model);
    bool shownWhileWaiting = false;
    if (finished) {
      // explain and four go answers play the explanation to its end, where it stays on show.
      script({explain(), go(), go(), go(), go()});
    } else {
      // The waiting variant: a new puzzle is opened at the second explanation wait while the text
      // is on screen.
      script({explain(), go(), [&] {
                shownWhileWaiting = frmactivity.shown;
                model.mnunew_Click();
              }});
    }
    run();
    if (finished) {
      ASSERT_TRUE(frmactivity.shown);
      // A finished explanation closes only when the new puzzle comes in.
      model.mnunew_Click();
    } else {
      ASSERT_TRUE(shownWhileWaiting);
    }
    // Either way the explanation is hidden and the script is used up.
    EXPECT_FALSE(frmactivity.shown);
    EXPECT_EQ(light.script.size(), 0u);
  }
}

}  // namespace
}  // namespace guidetest
