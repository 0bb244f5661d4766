// The guided colour steps: simple colours (eliminations and contradiction) and X-colours
// (eliminations with and without placements, contradiction of either start), each at its traffic
// light in both languages, with its colours and hint, and what go and stop leave behind.
#include <set>

#include "finders/advanced/colours.h"
#include "guide/colour_fixtures.h"
#include "support/reference_solver.h"

namespace guidetest {
namespace {

using nivora::colourBlue;
using nivora::colourGreen;
using nivora::colourRed;
using nivora::colourYellow;

// The colouring that the simple step paints for putSimpleColoursChain. Digit 1 is on r1c1 and r5c5
// in yellow, and on r1c5 and r5c2 in green. The first contradiction case below grows this chain by
// r2c2.
const MarkColours simpleChain = all({"r1c1", "r5c5"}, colourYellow) + all({"r1c5", "r5c2"}, colourGreen);
// Each of these cells sees a cell of each colour, so whichever colour is true, digit 1 goes from
// it. For example, r4c1 sees yellow r1c1 down column 1 and green r5c2 in block 4. r2c2 sees yellow
// r1c1 in block 1 and green r5c2 down column 2. The order is the order the hint names them after
// go.
const std::vector<std::string> simpleChainCleaned = {"r4c1", "r6c1", "r2c2", "r3c2"};

TEST_F(ColourTest, SimpleColoursEliminationsShowTheChainAndDeleteTheDigitWhereBothColoursAreSeen) {
  // The chain is put afresh for each language, because the first pass deletes its candidates.
  for (const bool italian : {false, true}) {
    SCOPED_TRACE(italian ? "Italian" : "English");
    setLanguage(italian);
    putSimpleColoursChain(model);
    model.setControlText("Text5", "8");  // the step leaves the digit display alone
    // The lambda runs at the single wait, while the step is on show, and go is the answer given
    // there.
    script({then(
        [&] {
          EXPECT_EQ(guide.step().techniqueKey, "colors");
          EXPECT_EQ(hint(), italian ? "COLORI tipo 1, numero 1 è possibile eliminare il numero dalle celle rosse"
                                    : "COLORS type 1, number 1 it is possible to delete the candidate from red cells");
          EXPECT_EQ(model.control("Text5").text, "8");
          // At the wait the chain is shown together with the cells to clean in red.
          EXPECT_EQ(painted(), simpleChain + all({"r4c1", "r6c1", "r2c2", "r3c2"}, colourRed));
          EXPECT_TRUE(grid.stepFound);
        },
        go())});
    guide.mnuposition_Click();
    // After go the hint lists the cleaned cells in the order of simpleChainCleaned. Each is
    // written as two spaces, the label and " , ".
    EXPECT_EQ(hint(),
              std::string(italian ? "eliminato 1 from " : "deleted 1 from ") + "  r4c1 ,   r6c1 ,   r2c2 ,   r3c2 , ");
    for (const std::string& c : simpleChainCleaned) {
      EXPECT_FALSE(holds(grid, c, 1)) << c;
      // The mark controls take ten slots per cell, and the digit picks the slot, so the shown mark
      // of 1 must also be gone.
      EXPECT_FALSE(model.candidate(10 * cellNamed(c) + 1).visible) << c;
    }
    // The chain cells keep 1. So does r4c2: it sees green r5c2 in block 4 and column 2 but no
    // yellow cell, so it is not cleaned.
    for (const char* c : {"r1c1", "r1c5", "r5c5", "r5c2", "r4c2"}) EXPECT_TRUE(holds(grid, c, 1)) << c;
    // Once the step is applied, nothing is left painted.
    EXPECT_TRUE(painted().empty());
  }
}

TEST_F(ColourTest, AStoppedSimpleColourStepChangesNothingAndEndsTheHintCommand) {
  putSimpleColoursChain(model);
  // The masks are copied so that the stop can be checked to leave every candidate as it was.
  const auto masks = grid.candidateMask;
  script({stop()});
  guide.mnuposition_Click();
  EXPECT_EQ(grid.candidateMask, masks);
  EXPECT_TRUE(painted().empty());
  // After a stop the hint keeps the step's header rather than a list of deletions.
  EXPECT_EQ(hint(), "COLORS type 1, number 1 it is possible to delete the candidate from red cells");
  EXPECT_TRUE(grid.stepFound);
  EXPECT_EQ(guide.step().colourResult, 1) << "the X-colours step, which would have searched again, was not tried";
  // Exactly one wait took place: the simple step's.
  EXPECT_EQ(light.blocks, 1);
}

// A simple-colours chain in which two cells of one colour see each other, so the other colour is
// forced.
struct ContradictionCase {
  const char* name;
  std::function<void(nivora::MainWindowModel&)> put;
  // True when the second colour, green, is the forced one and false when yellow is.
  bool greenForced;
  MarkColours chain;
  std::vector<std::string> filled;  // the forced colour's cells, in chain order
};

// The cases are built once and shared by reference across the tests.
const std::vector<ContradictionCase>& contradictionCases() {
  static const std::vector<ContradictionCase> cases = {
      // The chain of putSimpleColoursChain grown by column 2 (r2c2, r5c2): r1c1 and r2c2, both of
      // the first colour, share block 1.
      {"first colour clashes",
       [](auto& m) {
         // Each entry leaves digit 1 in exactly two places of one row or column, which links those
         // two cells. Yellow then holds r1c1, r5c5 and r2c2, and the clash of r1c1 with r2c2
         // forces green.
         putOpenGrid(m, {{1, 'r', 1, {1, 5}}, {1, 'c', 5, {1, 5}}, {1, 'r', 5, {2, 5}}, {1, 'c', 2, {2, 5}}});
       },
       true,
       simpleChain + all({"r2c2"}, colourYellow),
       {"r1c5", "r5c2"}},
      // r1c2 and r2c1, both of the second colour, share block 1.
      {"second colour clashes",
       [](auto& m) {
         // Yellow is r1c1 and green is r1c2 and r2c1. The two green cells share block 1, so yellow
         // is forced and r1c1 alone takes the digit.
         putOpenGrid(m, {{1, 'r', 1, {1, 2}}, {1, 'c', 1, {1, 2}}});
       },
       false,
       all({"r1c1"}, colourYellow) + all({"r1c2", "r2c1"}, colourGreen),
       {"r1c1"}},
  };
  return cases;
}

TEST_F(ColourTest, SimpleColoursContradictionWritesTheDigitIntoEveryCellOfTheForcedColour) {
  for (const bool italian : {false, true}) {
    for (const ContradictionCase& k : contradictionCases()) {
      SCOPED_TRACE(std::string(k.name) + (italian ? " (Italian)" : " (English)"));
      setLanguage(italian);
      k.put(model);
      // The hint names the forced colour, so the words are picked from greenForced.
      const std::string english = k.greenForced ? "green" : "yellow";
      const std::string italianWord = k.greenForced ? "verdi" : "gialle";
      script({then(
          [&] {
            EXPECT_EQ(hint(), italian ? "COLORI tipo 2, il numero 1 è forzato nelle celle " + italianWord
                                      : "COLORS type 2, the number 1 it is forced in " + english + " cells");
            EXPECT_EQ(painted(), k.chain);
            EXPECT_EQ(guide.step().greenForced, k.greenForced);
          },
          go())});
      colourKey();
      std::string entries;
      for (const std::string& c : k.filled) {
        entries += "  " + c + " , ";
        EXPECT_EQ(grid.cellValue[static_cast<std::size_t>(cellNamed(c))], 1) << c;
        EXPECT_TRUE(model.Text1(cellNamed(c)).visible) << c;
        EXPECT_EQ(model.Text1(cellNamed(c)).text, "1") << c;
      }
      EXPECT_EQ(hint(), std::string(italian ? "inserito 1 in " : "entered 1 in ") + entries);
      // The grid starts with no filled cell, so the count equals the forced cells: 2 for the first
      // case and 1 for the second.
      EXPECT_EQ(grid.filledCount, k.filled.size());
      // The empty-cell display then reads 79 and 80 respectively.
      EXPECT_EQ(model.control("txtvuoti").text, std::to_string(81 - k.filled.size()));
      EXPECT_TRUE(painted().empty());
    }
  }
}

// The first case forces green, that is r1c5 and r5c2, and r1c5 is filled by hand before go.
TEST_F(ColourTest, AForcedCellFilledDuringTheWaitKeepsItsDigitAndTheOthersAreStillPlaced) {
  contradictionCases()[0].put(model);
  // At the wait the player writes 7 into r1c5. The ASSERT inside the lambda stops this check if
  // the write is refused.
  script({then([&] { ASSERT_TRUE(model.writeDigitBox(cellNamed("r1c5"), "7")); }, go())});
  colourKey();
  EXPECT_EQ(grid.cellValue[static_cast<std::size_t>(cellNamed("r1c5"))], 7);
  EXPECT_EQ(grid.cellValue[static_cast<std::size_t>(cellNamed("r5c2"))], 1);
  // The count of 2 covers the hand-written 7 and the placed 1.
  EXPECT_EQ(grid.filledCount, 2);
  // Only r5c2 is named, since r1c5 was no longer empty at go.
  EXPECT_EQ(hint(), "entered 1 in   r5c2 , ");
}

TEST_F(ColourTest, AStoppedContradictionPlacesNothingAndTheColouringKeyTriesNoXColours) {
  contradictionCases()[1].put(model);
  script({stop()});
  colourKey();
  EXPECT_EQ(grid.filledCount, 0);
  EXPECT_TRUE(painted().empty());
  EXPECT_EQ(hint(), "COLORS type 2, the number 1 it is forced in yellow cells");
  EXPECT_TRUE(grid.stepFound);
  // colourResult stays at 2, the simple contradiction, so no X-colours search replaced it.
  EXPECT_EQ(guide.step().colourResult, 2);
}

// An X-colours contradiction. The first group is green and the second yellow.
struct XContradictionCase {
  const char* name;
  std::function<void(nivora::MainWindowModel&)> put;
  // The colourResult the search must report: 4 when start 1 is false and 5 when start 2 is false.
  int result;
  MarkColours groups;  // group 1 green, group 2 yellow
  const char* english;
  const char* italian;
  // The one cell that takes the digit at go, taken from the group that is not false.
  const char* target;
};

const std::vector<XContradictionCase>& xContradictionCases() {
  static const std::vector<XContradictionCase> cases = {
      {"start 1 false", putStartOneFalse, 4,
       all({"r1c1", "r2c4", "r3c5"}, colourGreen) + all({"r1c5", "r2c2"}, colourYellow), "yellow", "gialle", "r1c5"},
      {"start 2 false", putStartTwoFalse, 5,
       all({"r1c1", "r2c4"}, colourGreen) + all({"r1c5", "r2c2", "r3c1"}, colourYellow), "green", "verdi", "r1c1"},
  };
  return cases;
}

TEST_F(ColourTest, XColoursContradictionWritesTheDigitIntoTheOtherStartsCellOnly) {
  for (const bool italian : {false, true}) {
    for (const XContradictionCase& k : xContradictionCases()) {
      SCOPED_TRACE(std::string(k.name) + (italian ? " (Italian)" : " (English)"));
      setLanguage(italian);
      k.put(model);
      // The digit display is emptied first, so the check after go shows the step leaves it empty.
      model.setControlText("Text5", "");
      script({then(
          [&] {
            EXPECT_EQ(guide.step().colourResult, k.result);
            EXPECT_EQ(guide.step().techniqueKey, "colors");
            EXPECT_EQ(hint(),
                      italian ? std::string("COLORI X tipo 2, il numero 1 è forzato nelle celle ") + k.italian
                              : std::string("COLORS X type 2, the number 1 it is forced in ") + k.english + " cells");
            EXPECT_EQ(painted(), k.groups);
            EXPECT_TRUE(grid.stepFound);
          },
          go())});
      colourKey();
      // X-colour hints begin with " * ", unlike the simple-colour hints.
      EXPECT_EQ(hint(), std::string(italian ? " * inserito 1 in " : " * entered 1 in ") + "  " + k.target + " , ");
      EXPECT_EQ(grid.cellValue[static_cast<std::size_t>(cellNamed(k.target))], 1);
      // The group holds two or three cells, yet only the target is written.
      EXPECT_EQ(grid.filledCount, 1) << "the rest of the group stays empty";
      EXPECT_EQ(model.control("Text5").text, "");
      EXPECT_TRUE(painted().empty());
    }
  }
}

TEST_F(ColourTest, AStoppedXColourContradictionWhitensItsGroupsAndPlacesNothing) {
  putStartOneFalse(model);
  script({stop()});
  colourKey();
  EXPECT_EQ(grid.filledCount, 0);
  EXPECT_TRUE(painted().empty());
  EXPECT_TRUE(grid.stepFound);
  EXPECT_EQ(hint(), "COLORS X type 2, the number 1 it is forced in yellow cells");
}

// The X-colours elimination as painted: green r1c1 and r2c4, yellow r1c5 and r2c2, and the six
// row-3 cells to clean in red.
const MarkColours xEliminationStep = all({"r1c1", "r2c4"}, colourGreen) + all({"r1c5", "r2c2"}, colourYellow) +
                                     all({"r3c1", "r3c2", "r3c3", "r3c4", "r3c5", "r3c6"}, colourRed);

TEST_F(ColourTest, XColourEliminationsWithoutPlacementsWaitOnceAndDeleteFromEveryCellToClean) {
  for (const bool italian : {false, true}) {
    SCOPED_TRACE(italian ? "Italian" : "English");
    setLanguage(italian);
    putXColourEliminations(model);
    // The flag and the wait count are cleared so that both checks show only what this step does.
    grid.stepFound = false;
    light.blocks = 0;
    script({then(
        [&] {
          EXPECT_EQ(guide.step().colourResult, 3);
          EXPECT_EQ(hint(), italian ? "COLORI-X, è possibile eliminare il candidato dalle celle rosse"
                                    : "X-COLORS,1 may be deleted from red and entered on blue cells ");
          // During the wait the digit display shows the step's digit, 1.
          EXPECT_EQ(model.control("Text5").text, "1");
          EXPECT_EQ(painted(), xEliminationStep);
          // Unlike the simple step, the X-colours step sets the flag only after go.
          EXPECT_FALSE(grid.stepFound) << "set only once the step is applied";
        },
        go())});
    colourKey();
    EXPECT_EQ(light.blocks, 1);
    EXPECT_EQ(hint(), std::string(italian ? " * eliminato il candidato 1 da" : " * deleted number 1 from") +
                          " r3c1,  r3c2,  r3c3,  r3c4,  r3c5,  r3c6, ");
    for (int column = 1; column <= 6; ++column) EXPECT_FALSE(holds(grid, "r3c" + std::to_string(column), 1));
    // r3c7 keeps 1 because it is not among the cells to clean.
    EXPECT_TRUE(holds(grid, "r3c7", 1));
    EXPECT_TRUE(grid.stepFound);
    EXPECT_TRUE(painted().empty());
  }
}

// A stop here keeps the painting, the digit display and the unset flag, unlike a stopped simple
// step.
TEST_F(ColourTest, AStopAtTheFirstLightLeavesTheXColourStepOnTheGridAndTheStepNotFound) {
  putXColourEliminations(model);
  grid.stepFound = false;
  const auto masks = grid.candidateMask;
  script({stop()});
  colourKey();
  EXPECT_EQ(painted(), xEliminationStep);
  EXPECT_EQ(model.control("Text5").text, "1");
  EXPECT_EQ(hint(), "X-COLORS,1 may be deleted from red and entered on blue cells ");
  EXPECT_EQ(grid.candidateMask, masks);
  EXPECT_FALSE(grid.stepFound);
}

// Group 1 r1c1 r5c2, group 2 r1c5 r5c2: r5c2 is common. The cells to clean, as recorded: r4c1 r6c1
// r2c2 (r1c1 with r5c2), r5c5 (r5c2 with r1c5), then every peer of r5c2 that holds 1 (r5c5 and
// r2c2 again, then block 4 outside column 2 and row 5).
const std::vector<std::string> xPlacementCleaned = {"r4c1", "r6c1", "r2c2", "r5c5", "r4c3", "r6c3"};

TEST_F(ColourTest, XColourPlacementsFollowTheDeletionsAfterASecondWaitWhateverItsAnswer) {
  for (const bool italian : {false, true}) {
    SCOPED_TRACE(italian ? "Italian" : "English");
    setLanguage(italian);
    putXColourPlacement(model);
    // The common cell r5c2, the one to be placed, is painted blue. The cells to clean are then
    // overwritten in red.
    MarkColours step = all({"r1c1"}, colourGreen) + all({"r1c5"}, colourYellow) + all({"r5c2"}, colourBlue);
    for (const std::string& c : xPlacementCleaned) step[c] = colourRed;
    std::string deleted = italian ? " * eliminato il candidato 1 da" : " * deleted number 1 from";
    for (const std::string& c : xPlacementCleaned) deleted += " " + c + ", ";
    // There are two waits. Go at the first makes the deletions. At the second, the deletions are
    // done, the painting is still shown and nothing is placed yet. Stop is then answered, and the
    // placement follows anyway.
    script({then([&] { EXPECT_EQ(painted(), step); }, go()), then(
                                                                 [&] {
                                                                   EXPECT_EQ(hint(), deleted);
                                                                   EXPECT_FALSE(holds(grid, "r4c1", 1));
                                                                   EXPECT_EQ(painted(), step) << "still shown";
                                                                   EXPECT_TRUE(grid.stepFound);
                                                                   EXPECT_EQ(grid.filledCount, 0);
                                                                 },
                                                                 stop())});
    colourKey();
    // The placement hint replaces the deletion hint.
    EXPECT_EQ(hint(), std::string(italian ? " * inserito 1 in " : " * placed 1 in ") + " r5c2, ");
    EXPECT_EQ(grid.cellValue[static_cast<std::size_t>(cellNamed("r5c2"))], 1);
    EXPECT_TRUE(model.Text1(cellNamed("r5c2")).visible);
    for (const std::string& c : xPlacementCleaned) EXPECT_FALSE(holds(grid, c, 1)) << c;
    EXPECT_TRUE(painted().empty());
  }
}

TEST_F(ColourTest, NoColourStepLeavesNothingShownAndTheStepFlagAsTheSimpleSearchLeftIt) {
  // A single row-1 link between two cells of digit 1 gives neither a clash nor a cell seeing both
  // colours, so no step is found.
  putOpenGrid(model, {{1, 'r', 1, {1, 5}}});
  colourKey();
  // No step was found, so no wait happened.
  EXPECT_EQ(light.blocks, 0);
  EXPECT_FALSE(grid.stepFound);
  EXPECT_EQ(guide.step().colourResult, 0);
  EXPECT_TRUE(painted().empty());
}

// A puzzle of the project's public-domain collection, part solved: a digit for each filled cell,
// the candidates of each empty one in brackets. Its chain of 7s records twelve cells to clean, one
// of them first after the tenth entry.
constexpr const char* longListPuzzle =
    "305000002010320050009500308000203510030050090041608000408005200050032080200000405";
constexpr const char* longListPosition =
    "3[67]5[789][478][479]1[467]281432[67][69]5[79][67]295[147][1467]3[47]898[67]2[47]351[46][67]32[17]5[147]89[46]"
    "5416987234[679]8[79][67]523115[67]432[69]8[79]2[679]3[1789][1678][179]4[67]5";

// Parses a position string into a puzzle and its candidate marks. For example, "[67]" becomes
// digit '0' with mask digitBit[6] | digitBit[7], while a plain digit gets mask 0.
void putPosition(nivora::MainWindowModel& model, const std::string& position) {
  std::string digits;
  std::vector<int> masks;
  for (std::size_t i = 0; i < position.size(); ++i) {
    if (position[i] != '[') {
      digits.push_back(position[i]);
      masks.push_back(0);
      continue;
    }
    int mask = 0;
    for (++i; position[i] != ']'; ++i) mask |= nivora::digitBit[position[i] - '0'];
    digits.push_back('0');
    masks.push_back(mask);
  }
  // The listed candidates are written after the puzzle is loaded, so they replace whatever marks
  // loading gave those cells. Cells with mask 0 keep theirs.
  uitest::putPuzzleInto(model, digits);
  for (int c = 0; c < 81; ++c)
    if (masks[static_cast<std::size_t>(c)] != 0)
      model.grid().candidateMask[static_cast<std::size_t>(c)] = masks[static_cast<std::size_t>(c)];
  // The grid is refreshed once all masks are written.
  nivora::refreshAfterElimination(model.grid(), &model);
}

// Cells are numbered row by row from 0, so a / 9 is the row and a % 9 the column. A cell never
// sees itself: sees(0, 0) is false, while sees(0, 8) is true through row 1.
bool sees(int a, int b) {
  return a != b && (a / 9 == b / 9 || a % 9 == b % 9 || nivora::cellBlock[a] == nivora::cellBlock[b]);
}

TEST_F(ColourTest, AnEliminationListLongerThanTenEntriesIsAppliedInFull) {
  putPosition(model, longListPosition);
  // The search runs on a copy, so the guided grid is untouched until go.
  nivora::GridState before = grid;
  nivora::ChainTables tables;
  const nivora::ColourSearch found = nivora::searchColours(before, tables);
  ASSERT_EQ(found.colourResult, 1);
  const std::vector<int> listed(found.colourElimCell.begin(), found.colourElimCell.end());
  // The first ten listed entries, or fewer when the list is shorter.
  const std::set<int> firstTen(listed.begin(), listed.begin() + std::min<std::size_t>(10, listed.size()));
  const std::set<int> everyListed(listed.begin(), listed.end());
  // More distinct cells overall than in the first ten shows that at least one cell appears only
  // after the tenth entry.
  ASSERT_GT(everyListed.size(), firstTen.size()) << "the fixture lists a cell first after the tenth entry";

  script({go()});
  colourKey();
  const int d = found.digit;
  const std::string solution = testsupport::referenceSolve(longListPuzzle).solution;
  ASSERT_EQ(solution.size(), 81u);
  int deleted = 0;
  for (int c = 0; c < 81; ++c) {
    // A cell counts as lost when it held the step's digit before and no longer does.
    const bool lost = (before.candidateMask[c] & nivora::digitBit[d]) && !(grid.candidateMask[c] & nivora::digitBit[d]);
    // The digit must go from exactly the listed cells, no more and no fewer.
    EXPECT_EQ(lost, everyListed.count(c) == 1) << nivora::cellLabel(c);
    if (!lost) continue;
    ++deleted;
    // The reference solution confirms that no deleted candidate was a cell's answer.
    EXPECT_NE(solution[static_cast<std::size_t>(c)] - '0', d) << nivora::cellLabel(c) << " keeps its solution";
    bool seesFirst = false, seesSecond = false;
    // chainState splits the chain into its two colours. Each lost cell must see at least one chain
    // cell of each colour.
    for (int i = 0; i < found.chainLength; ++i) {
      if (!sees(c, guide.step().chainCell[i])) continue;
      (guide.step().chainState[i] ? seesFirst : seesSecond) = true;
    }
    EXPECT_TRUE(seesFirst && seesSecond) << nivora::cellLabel(c) << " sees both colours";
  }
  // Each distinct listed cell is deleted once, including the ones past the tenth entry.
  EXPECT_EQ(deleted, static_cast<int>(everyListed.size()));
}

}  // namespace
}  // namespace guidetest
