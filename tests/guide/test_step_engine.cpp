// The hint command and its step engine: which single is shown first, its hint word for word in both
// languages, its colours and fields at the traffic light, and what go and stop leave behind.
#include "guide/guide_fixture.h"

namespace guidetest {
namespace {

using nivora::BoxKind;

// A complete grid with the given cells emptied.
std::string solvedWithout(std::initializer_list<int> cells) {
  // solvedGrid is a complete 81-character grid, and each listed cell becomes '0', which marks it
  // empty.
  std::string text = solvedGrid();
  for (int c : cells) text[static_cast<std::size_t>(c)] = '0';
  return text;
}

// One single to find: the fixture loader, the technique key the engine must report, the digit and
// cell it must pick, and its hint text in each language.
struct SingleCase {
  const char* name;
  std::function<void(nivora::MainWindowModel&)> put;
  const char* key;
  int digit;
  int cell;
  const char* english;
  const char* italian;
};

const std::vector<SingleCase>& singleCases() {
  // The vector is static, so it is built once and shared by every run of the loops that read it.
  static const std::vector<SingleCase> cases = {
      // r1c1 alone empty: the last digit of its block, though it is a hidden and a naked single too.
      {"last digit of a block", [](auto& m) { uitest::putPuzzleInto(m, solvedWithout({0})); }, "findOneMissing", 1, 0,
       "1 last digit in  block , r1c1", "1 unico rimanante nel settore , in r1c1"},
      {"last digit of a row",
       [](auto& m) {
         // Emptying cell 10 (r2c2) as well leaves block 1 with two gaps. Row 1 is then the house
         // that has one digit missing.
         uitest::putPuzzleInto(m, solvedWithout({0, 10}));
       },
       "findOneMissing", 1, 0, "1 last digit in  row , r1c1", "1 unico rimanante nella riga , in r1c1"},
      {"last digit of a column",
       [](auto& m) {
         // Emptying cell 1 (r1c2) leaves both row 1 and block 1 with two gaps, so column 1 is the
         // house with one missing digit.
         uitest::putPuzzleInto(m, solvedWithout({0, 1}));
       },
       "findOneMissing", 1, 0, "1 last digit in  column , r1c1", "1 unico rimanante nella colonna , in r1c1"},
      {"hidden single in a block", [](auto& m) { putFixture(m, Fixture::block); }, "findSingleInBlock", 5, 10,
       "hidden single in block 1, in r2c2", "hidden single nel settore 1, in r2c2"},
      {"hidden single in a row", [](auto& m) { putFixture(m, Fixture::row); }, "findSingleInRow", 5, 40,
       "hidden single in row 5, in r5c5", "hidden single nella riga 5, in r5c5"},
      {"hidden single in a column", [](auto& m) { putFixture(m, Fixture::column); }, "findSingleInColumn", 5, 40,
       "hidden single in column 5, in r5c5", "hidden single nella colonna 5, in r5c5"},
      {"naked single", [](auto& m) { putFixture(m, Fixture::cell); }, "findSingleInCell", 5, 40,
       "naked single in cell r5c5", "naked single nella cella r5c5"},
  };
  return cases;
}

TEST_F(GuideTest, EachSingleIsShownUnderItsKeyWithItsHintColoursAndDigitInBothLanguages) {
  for (const bool italian : {false, true}) {
    for (const SingleCase& k : singleCases()) {
      SCOPED_TRACE(std::string(k.name) + (italian ? " (Italian)" : " (English)"));
      if (italian != (grid.language == nivora::italian)) model.cmdlan_Click();
      model.resetCellColours();
      k.put(model);
      guide.step().singleDigit = 9;  // what an earlier single left
      guide.step().singleCell = 77;
      script({then(
          [&] {
            const nivora::StepFields& s = guide.step();
            EXPECT_EQ(s.techniqueKey, k.key);
            EXPECT_EQ(model.control("txthint").text, italian ? k.italian : k.english);
            EXPECT_EQ(model.control("Text5").text, std::to_string(k.digit));
            EXPECT_EQ(s.stepDigit, k.digit);
            EXPECT_EQ(s.workCell, k.cell);
            // A last-digit step must leave singleDigit and singleCell as they were (9 and 77).
            // Every other single must overwrite them with its own digit and cell.
            const bool lastDigit = std::string(k.key) == "findOneMissing";
            EXPECT_EQ(s.singleDigit, lastDigit ? 9 : k.digit);
            EXPECT_EQ(s.singleCell, lastDigit ? 77 : k.cell);
            // Candidate boxes are numbered 10*cell + digit, so digit 5 in cell 40 is candidate
            // 405.
            EXPECT_EQ(model.candidate(10 * k.cell + k.digit).backColour, nivora::colourGreen);
            EXPECT_EQ(model.Text1(k.cell).backColour, nivora::colourYellow);
            EXPECT_EQ(paintedDigitBoxes().size(), 1u);
            for (const char* light : {"Pictgo", "Pictalt", "Picthelp"}) EXPECT_TRUE(model.control(light).visible);
          },
          stop())});
      guide.mnuposition_Click();
      // An empty script means the engine reached the wait and used up the single scripted answer.
      EXPECT_TRUE(light.script.empty());
    }
  }
}

TEST_F(GuideTest, TheHiddenSinglesSetTheirHouseAndPositionFields) {
  struct Case {
    Fixture fixture;
    int block, row, column, scan;
  };
  // For each case, -1 marks a house field the test does not check; the checked index is counted
  // from 0, so 4 means row, column or block 5.
  for (const Case& k :
       {Case{Fixture::block, 0, -1, -1, 4}, Case{Fixture::row, -1, 4, -1, 4}, Case{Fixture::column, -1, -1, 4, 4}}) {
    // The step fields are cleared first so that values left by the previous case cannot satisfy
    // the checks.
    guide.step() = {};
    putFixture(k.fixture);
    script({stop()});
    guide.mnuposition_Click();
    const nivora::StepFields& s = guide.step();
    if (k.block >= 0) {
      EXPECT_EQ(s.houseBlock, k.block);
    }
    if (k.row >= 0) {
      EXPECT_EQ(s.houseRow, k.row);
    }
    if (k.column >= 0) {
      EXPECT_EQ(s.houseColumn, k.column);
    }
    EXPECT_EQ(s.scanVar, k.scan);
  }
}

TEST_F(GuideTest, GoPlacesTheSingleThroughItsDigitBoxSoTheCountsAndThePeersMarksFollow) {
  putFixture(Fixture::block);
  // Marks are switched on so the test can see the peers' candidate 5 disappear once the digit is
  // placed.
  model.mnupencil_Click();
  model.setControlText("txthint", "");
  const int filled = grid.filledCount;
  const nivora::ColourValue foreColour = model.Text1(10).foreColour;
  script({go()});
  guide.mnuposition_Click();

  EXPECT_EQ(grid.cellValue[10], 5);
  EXPECT_EQ(model.Text1(10).text, "5");
  EXPECT_TRUE(model.Text1(10).visible);
  EXPECT_EQ(model.Text1(10).foreColour, foreColour) << "the fore colour is not the step's to write";
  EXPECT_EQ(grid.filledCount, filled + 1);
  EXPECT_EQ(model.control("txtesposti").text, std::to_string(filled + 1));
  // One more filled cell leaves 81 - (filled + 1) = 80 - filled empty cells.
  EXPECT_EQ(model.control("txtvuoti").text, std::to_string(80 - filled));
  // Cells 11, 12 and 17 share row 2 with cell 10; cells 1 and 73 share column 2; cells 18 and 20
  // share block 1. Cell 30 (r4c4) shares none of these houses, so its candidate 5 stays visible.
  for (int c : {11, 12, 17, 1, 73, 18, 20}) EXPECT_FALSE(model.candidate(10 * c + 5).visible) << c;
  EXPECT_TRUE(model.candidate(10 * 30 + 5).visible);
  EXPECT_EQ(grid.candidateMask[10], 0);
  EXPECT_EQ(model.control("txthint").text, "hidden single in block 1, in r2c2") << "the hint stays after go";
  EXPECT_TRUE(paintedDigitBoxes().empty());
  EXPECT_EQ(model.candidate(10 * 10 + 5).backColour, nivora::colourNormal);
  EXPECT_EQ(guide.step().lightState, 1);
  EXPECT_FALSE(model.goLightVisible());
  EXPECT_EQ(guide.pendingWaits(), 0);
}

TEST_F(GuideTest, StopLeavesGridColoursAndHintAndTheNextHintShowsTheSameSingle) {
  putFixture(Fixture::row);
  // The cell values are copied so the test can show that stop places nothing.
  const auto cells = grid.cellValue;
  script({stop()});
  guide.mnuposition_Click();
  EXPECT_EQ(grid.cellValue, cells);
  EXPECT_EQ(model.Text1(40).text, "");
  EXPECT_EQ(model.Text1(40).backColour, nivora::colourYellow);
  EXPECT_EQ(model.candidate(405).backColour, nivora::colourGreen);
  EXPECT_EQ(model.control("txthint").text, "hidden single in row 5, in r5c5");
  EXPECT_EQ(guide.step().lightState, 2);
  EXPECT_FALSE(model.goLightVisible());

  // A second hint must stop at the same cell 40, which brings the total number of waits to two.
  script({then([&] { EXPECT_EQ(guide.step().workCell, 40); }, stop())});
  guide.mnuposition_Click();
  EXPECT_EQ(light.blocks, 2);
}

TEST_F(GuideTest, WithNothingToShowTheEngineTriesEveryTechniqueAndLeavesTheHintAndColours) {
  // On a solved grid no technique finds a step, the key ends as "impossible", and the hint text
  // and yellow box from before stay as they were.
  uitest::putPuzzleInto(model, solvedGrid());
  model.setControlText("txthint", "what the last step said");
  model.setBoxBackColour(BoxKind::Text1, 3, nivora::colourYellow);
  guide.mnuposition_Click();
  EXPECT_EQ(light.blocks, 0);
  EXPECT_EQ(guide.step().techniqueKey, "impossible");
  EXPECT_EQ(model.control("txthint").text, "what the last step said");
  EXPECT_EQ(model.Text1(3).backColour, nivora::colourYellow);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GuideTest, WithoutAPuzzleTheHintCommandOnlySaysSoFromTheMenuOrTheToolbarKey) {
  // For each language both entry points, the menu and the toolbar key, must show the same
  // no-puzzle message, so two identical messages are expected.
  for (const bool italian : {false, true}) {
    if (italian) model.cmdlan_Click();
    messages.shown.clear();
    guide.mnuposition_Click();
    model.Toolbar1_ButtonClick("suggerisci");
    const std::string text = italian ? "nessun schema caricato" : "no puzzle loaded";
    EXPECT_EQ(messages.shown, (std::vector<std::string>{text, text}));
  }
  EXPECT_EQ(light.blocks, 0);
  EXPECT_EQ(guide.step().techniqueKey, "");
}

TEST_F(GuideTest, TheToolbarKeyRunsTheHintCommand) {
  putFixture(Fixture::cell);
  script({then([&] { EXPECT_EQ(guide.step().techniqueKey, "findSingleInCell"); }, go())});
  model.Toolbar1_ButtonClick("suggerisci");
  EXPECT_EQ(grid.cellValue[40], 5);
}

TEST_F(GuideTest, APencilMarkTypedAgainstItsHousesMakesNoSingle) {
  // Cell 0 holds the given 1. In edit mode, typing 1 as the only pencil mark of cell 1 gives it a
  // mask that holds just digit 1.
  uitest::putPuzzleInto(model, puzzleWith({{0, 1}}));
  model.mnuedit_Click();
  model.Text2_Change(1, "1");  // r1c2 sees the 1 of r1c1
  ASSERT_EQ(grid.candidateMask[1], nivora::digitBit[1]);
  guide.mnuposition_Click();
  // Although that mask has a single digit, no step may be shown. The cell stays empty and its mask
  // ends at 0.
  EXPECT_EQ(light.blocks, 0) << "no naked single of a digit its row holds";
  EXPECT_EQ(grid.cellValue[1], 0);
  EXPECT_EQ(grid.candidateMask[1], 0);
}

}  // namespace
}  // namespace guidetest
