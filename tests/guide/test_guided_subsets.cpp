// The guided naked and hidden pairs, triples and quads with their explanations: the pattern shown
// at the light, what go and stop leave, the lessons word for word in both languages.
#include "guide/elimination_fixture.h"
#include "guide/technique_commands.h"

namespace guidetest {
namespace {

using nivora::CandidateList;

// Separator of 46 '=' that each expected lesson text places between the technique's heading and
// its worked stage, joined on both sides by \r\n.
const std::string rule = std::string(46, '=');

// The digits taken from each cell, cell by cell.
CandidateList digitsFrom(std::initializer_list<int> cells, std::initializer_list<int> digits) {
  CandidateList list;
  // Cell-major order: digitsFrom({2, 3}, {3, 7}) gives (2,3), (2,7), (3,3), (3,7), the order in
  // which the expected deletions are built.
  for (int c : cells)
    for (int d : digits) list.push_back({c, d});
  return list;
}

// Renders each entry as digit, link, lead, then the 1-based row and column, each entry followed by
// " , ", the last one included. For cell 20, digit 3 and link " from": 20 / 9 = 2 and 20 % 9 = 2,
// so "3 from r3c3 , ". A link with no leading space, such as "da", gives "3da r3c3 , ".
std::string entries(const CandidateList& list, const std::string& link, const std::string& lead = " r") {
  std::string s;
  for (const auto& e : list)
    s += std::to_string(e.digit) + link + lead + std::to_string(e.cell / 9 + 1) + "c" + std::to_string(e.cell % 9 + 1) +
         " , ";
  return s;
}

// Each put method starts from emptyGrid() and narrows the candidates of cells given as 0-based
// indices row * 9 + column, so cell 0 is r1c1, cell 40 is r5c5 and cell 80 is r9c9.
class SubsetStepTest : public EliminationTest {
 protected:
  // r1c1 and r1c2 hold only 3 and 7: a naked pair of row 1 and block 1.
  void putRowAndBlockPair() {
    emptyGrid();
    keepOnly(0, "37");
    keepOnly(1, "37");
  }
  // 1 and 2 only in r7c7 and r9c9 of block 9, and 1 and 3 only in r1c1 and r1c2 of row 1.
  void putHiddenPairs() {
    emptyGrid();
    // Cells 61, 62, 69, 70, 71, 78 and 79 are block 9 without 60 (r7c7) and 80 (r9c9), so 1 and 2
    // remain only in those two cells of the block.
    strip({61, 62, 69, 70, 71, 78, 79}, 1);
    strip({61, 62, 69, 70, 71, 78, 79}, 2);
    // Cells 2 to 8 are row 1 without r1c1 and r1c2, so 1 and 3 remain only there too; the tests
    // expect the block-9 pair of 1 and 2 to be reported first.
    strip({2, 3, 4, 5, 6, 7, 8}, 1);
    strip({2, 3, 4, 5, 6, 7, 8}, 3);
  }
  // Column 5: r1c5 37, r5c5 79, r9c5 39: a naked triple 379.
  void putNakedTriple() {
    emptyGrid();
    // Cells 4, 40 and 76 are column 5 at rows 1, 5 and 9; together they hold only 3, 7 and 9,
    // although no single cell holds all three.
    keepOnly(4, "37");
    keepOnly(40, "79");
    keepOnly(76, "39");
  }
  // Row 9: 1, 2, 3 and 4 only in r9c1, r9c3, r9c5 and r9c7: a hidden quad.
  void putHiddenQuad() {
    emptyGrid();
    // Row 9 is cells 72 to 80; stripping 1 to 4 from 73, 75, 77, 79 and 80 leaves those digits
    // only in 72, 74, 76 and 78. Those four cells still hold 5 to 9, the digits that go removes.
    for (int d = 1; d <= 4; ++d) strip({73, 75, 77, 79, 80}, d);
  }
  // Row 3: r3c1 1234, r3c3 123, r3c5 234, r3c7 134: a naked quad.
  void putNakedQuad() {
    emptyGrid();
    // Cells 18, 20, 22 and 24 are r3c1, r3c3, r3c5 and r3c7; between them their lists hold only 1
    // to 4.
    keepOnly(18, "1234");
    keepOnly(20, "123");
    keepOnly(22, "234");
    keepOnly(24, "134");
  }
};

// Row then block deletions of the pair 37 at r1c1 r1c2.
CandidateList pairDeletions() {
  // Cells 2 to 8 are the rest of row 1, and 9, 10, 11, 18, 19 and 20 the rest of block 1. r1c3
  // (cell 2) belongs to both but is listed once, so each removed candidate counts a single time:
  // 13 cells times 2 digits = 26 entries.
  CandidateList list = digitsFrom({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 19, 20}, {3, 7});
  // Sorts by cell, then by digit, so the expected list has one fixed order for the equality check
  // against removedSince.
  std::sort(list.begin(), list.end(),
            [](const auto& a, const auto& b) { return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit; });
  return list;
}

TEST_F(SubsetStepTest, ANakedPairSharingRowAndBlockIsOneStepWithYellowCellsInBothLanguages) {
  for (const bool italian : {false, true}) {
    SCOPED_TRACE(italian ? "Italian" : "English");
    setLanguage(italian);
    putRowAndBlockPair();
    // Snapshot of every candidate mask, so that removedSince can list exactly what the step took
    // away.
    const auto before = grid.candidateMask;
    script({then(
        [&] {
          EXPECT_EQ(guide.step().techniqueKey, "nakedpair");
          EXPECT_EQ(guide.step().houseKind, "row");
          EXPECT_EQ(model.control("txthint").text,
                    italian ? "COPPIA NUDA 37 nelle celle r1c1 , r1c2" : "NAKED PAIR 37, cells r1c1 , r1c2");
          EXPECT_EQ(model.control("Text5").text, "37");
          EXPECT_EQ(model.Text2(0).backColour, nivora::colourYellow);
          EXPECT_EQ(model.Text2(1).backColour, nivora::colourYellow);
          // At the announcement only the two pair cells are yellow; no candidate box is painted
          // yet.
          EXPECT_TRUE(paintedCandidates().empty());
        },
        go())});
    // The scripted lambda runs while the step waits at its announcement, then answers go, and the
    // deletions follow.
    nivora::runTechniqueCommand(guide, "nakedpair");
    // The single scripted answer was consumed, so the step waited exactly once.
    EXPECT_TRUE(light.script.empty());
    // Row first, then the block; r1c3 lies in both and loses each digit once.
    const CandidateList row = digitsFrom({2, 3, 4, 5, 6, 7, 8}, {3, 7});
    const CandidateList block = digitsFrom({9, 10, 11, 18, 19, 20}, {3, 7});
    EXPECT_EQ(model.control("txthint").text,
              (italian ? "eliminato " : "deleted ") + entries(row, " from", " r") + entries(block, " from", " r"));
    EXPECT_EQ(removedSince(before), pairDeletions());
    EXPECT_TRUE(grid.stepFound);
    EXPECT_TRUE(allWhite());
  }
}

TEST_F(SubsetStepTest, StopOnANakedPairChangesNothingAndTheEngineGoesOn) {
  putRowAndBlockPair();
  const auto before = grid.candidateMask;
  // A single stop answers the announcement, with no explanation opened.
  script({stop()});
  nivora::runTechniqueCommand(guide, "mnunakedpair");
  EXPECT_EQ(grid.candidateMask, before);
  // Stop leaves stepFound false and the masks untouched. No language is set here, so the hint is
  // compared with the English announcement.
  EXPECT_FALSE(grid.stepFound);
  EXPECT_EQ(model.control("txthint").text, "NAKED PAIR 37, cells r1c1 , r1c2");
  EXPECT_TRUE(allWhite());
}

// The lesson shows one stage per house that the pair shares, row first and block second, and each
// stage is answered in turn. Only the answer to the last stage decides whether the deletions
// happen.
TEST_F(SubsetStepTest, TheNakedPairLessonHasARowStageAndABlockStageAndTheLastAnswerDecides) {
  const std::string englishHead =
      "NAKED PAIR - LEVEL 4\r\nIf two cells in a house (block, row, column), contain exactly the same two candidates, "
      "then we can delete the two candidates from all the other cells of the house\r\n" +
      rule;
  const std::string italianHead =
      "DOPPIA NUDA - LIVELLO 4\r\nSe due celle di un gruppo (settore riga o colonna), contengono esattamente gli "
      "stessi "
      "due candidati, allora possiamo eliminare i due candidati da tutte le altre celle del gruppo\r\n" +
      rule;
  // Builds one house's stage. In Italian the house name doubles as a prefix ("nella riga ") and
  // italianOf gives the "della riga 1" form; English passes "row" or "block". red lists that
  // house's candidates shown in red.
  auto stage = [](bool italian, const std::string& house, const std::string& italianHouse, const std::string& italianOf,
                  const CandidateList& red) {
    if (italian)
      return "\r\n" + italianHouse +
             "1 le celle r1c1 e r1c2 (colorate in giallo)\r\ncontengono solamente 37\r\nNe "
             "consegue che " +
             italianHouse +
             "1 i numeri 3 e 7 devono stare obbligatoriamente in una delle due celle gialle\r\npossiamo "
             "quindi eliminare i due candidati da ogni altra cella " +
             italianOf + "1\r\nnel nostro caso li possiamo  eliminare dalle celle rosse: \r\n" +
             entries(red, " da", " r");
    return "\r\nin the " + house + " 1 the yellow cells r1c1 and r1c2\r\ncontain only 37\r\ntherefore in the " + house +
           " 1 the numbers 3 e 7 are forced in one of the two yellow cells\r\nwe can delete the two candidates from "
           "any "
           "other cell of the " +
           house + " 1\r\nin our case we can delete them from red cells: \r\n" + entries(red, " from", " r");
  };
  const CandidateList row = digitsFrom({2, 3, 4, 5, 6, 7, 8}, {3, 7});
  // Unlike the hint's block list, the lesson's block stage names r1c3 (cell 2) again, even though
  // the row stage already listed it.
  const CandidateList block = digitsFrom({2, 9, 10, 11, 18, 19, 20}, {3, 7});
  for (const bool italian : {false, true}) {
    for (const bool goAtTheEnd : {true, false}) {
      SCOPED_TRACE(std::string(italian ? "Italian" : "English") + (goAtTheEnd ? ", go" : ", stop"));
      setLanguage(italian);
      putRowAndBlockPair();
      const auto before = grid.candidateMask;
      const std::string rowText =
          (italian ? italianHead : englishHead) + stage(italian, "row", "nella riga ", "della riga ", row);
      // The block stage is appended to the row stage, so the window text grows instead of being
      // replaced.
      const std::string bothText = rowText + "\r\n" + stage(italian, "block", "nel settore ", "del settore ", block);
      // explain() opens the lesson at the announcement; the two then entries answer the row stage
      // and the block stage.
      script({explain(),
              then(
                  [&] {
                    EXPECT_EQ(frmactivity.shownText, rowText);
                    EXPECT_EQ(paintedCandidates(), boxesOf(row, nivora::colourRed));
                  },
                  go()),
              then(
                  [&] {
                    EXPECT_EQ(frmactivity.shownText, bothText);
                    auto red = boxesOf(row, nivora::colourRed);
                    // The block's red boxes are merged into the row's; r1c3's boxes occur in both
                    // with the same colour, so the map keeps them once.
                    for (const auto& [box, colour] : boxesOf(block, nivora::colourRed)) red[box] = colour;
                    EXPECT_EQ(paintedCandidates(), red);
                    // The first stage's go decided nothing: the hint still names the pair.
                    EXPECT_EQ(model.control("txthint").text,
                              italian ? "COPPIA NUDA 37 nelle celle r1c1 , r1c2" : "NAKED PAIR 37, cells r1c1 , r1c2");
                  },
                  goAtTheEnd ? go() : stop())});
      nivora::runTechniqueCommand(guide, "mnunakedpair");
      EXPECT_TRUE(light.script.empty());
      EXPECT_FALSE(frmactivity.shown);
      EXPECT_TRUE(allWhite());
      // Go at the end removes the same 26 candidates as go at the announcement. Stop removes none,
      // despite the go that closed the row stage.
      EXPECT_EQ(removedSince(before), goAtTheEnd ? pairDeletions() : CandidateList{});
      if (!goAtTheEnd) {
        EXPECT_EQ(model.control("txthint").text,
                  italian ? "COPPIA NUDA 37 nelle celle r1c1 , r1c2" : "NAKED PAIR 37, cells r1c1 , r1c2");
      }
    }
  }
}

TEST_F(SubsetStepTest, AHiddenPairOfSmallerDigitsComesFirstAndGoLeavesItsCellsOnlyThePair) {
  for (const bool italian : {false, true}) {
    SCOPED_TRACE(italian ? "Italian" : "English");
    setLanguage(italian);
    putHiddenPairs();
    const auto before = grid.candidateMask;
    // Boxes are numbered 10 * cell + digit, so 601, 602, 801 and 802 are digits 1 and 2 of r7c7
    // (cell 60) and r9c9 (cell 80).
    std::map<int, nivora::ColourValue> green;
    for (int box : {601, 602, 801, 802}) green[box] = nivora::colourGreen;
    script({then(
        [&] {
          EXPECT_EQ(guide.step().techniqueKey, "hiddenpair");
          // The block-9 pair of 1 and 2 is announced, not the row-1 pair of 1 and 3.
          EXPECT_EQ(guide.step().houseKind, "block");
          EXPECT_EQ(model.control("txthint").text,
                    italian ? "COPPIA NASCOSTA 12 nelle celle r7c7 , r9c9" : "HIDDEN PAIR 12, cells r7c7 , r9c9");
          EXPECT_EQ(paintedCandidates(), green);
        },
        go())});
    nivora::runTechniqueCommand(guide, "hidden");
    EXPECT_TRUE(light.script.empty());
    // Go strips 3 to 9 from both cells: 2 cells times 7 digits = 14 removals, which leaves each
    // cell with only 1 and 2.
    EXPECT_EQ(removedSince(before), digitsFrom({60, 80}, {3, 4, 5, 6, 7, 8, 9}));
    // After go the hint reads "entered 12", naming the kept pair rather than the 14 removed
    // candidates.
    EXPECT_EQ(model.control("txthint").text, italian ? "inserito 12 in r7c7 , r9c9" : "entered 12 in r7c7 , r9c9");
    EXPECT_TRUE(grid.stepFound);
    EXPECT_TRUE(allWhite());
  }
}

TEST_F(SubsetStepTest, TheHiddenPairLessonInBothLanguages) {
  const std::string english =
      "HIDDEN PAIR - LEVEL 5\r\nIf in 2 cells of a house (block, row, column) is contained an identical pair of "
      "candidates and no other cell of the house contain the 2 candidates, then we can delete all the other "
      "candidates from these 2 cells.\r\n" +
      rule +
      "\r\nin the block 9 the green cells r7c7 e r9c9\r\nare the only ones to contain the candidates 1 and 2\r\n"
      "Therefore one cell must contain 1\r\nand the other must contain 2 or vice versa\r\nwe can delete from the 2 "
      "cells  \r\nany other candidate different from  1 and 2";
  const std::string italian =
      "DOPPIA NASCOSTA - LIVELLO 5\r\nSe in due celle di un gruppo (settore riga o colonna) è contenuta una coppia "
      "identica di candidati e nessuna altra cella del gruppo contiene i due candidati, allora possiamo escludere "
      "tutti gli altri candidati da queste due celle.\r\n" +
      rule +
      "\r\nnel settore 9 le celle r7c7 e r9c9 (colorate in verde)\r\nsono le uniche a contenere i candidati 1 e 2\r\n"
      "Ne consegue che una cella dovrà contenere il 1\r\ne l'altra  dovrà contenere il 2 o viceversa\r\npossiamo "
      "quindi eliminare dalle due celle  \r\nogni altro candidato diverso da  1 e 2";
  for (const bool inItalian : {false, true}) {
    setLanguage(inItalian);
    putHiddenPairs();
    const auto before = grid.candidateMask;
    // The hidden-pair lesson has a single stage, and the stop that answers it leaves every mask as
    // it was.
    script({explain(), then([&] { EXPECT_EQ(frmactivity.shownText, inItalian ? italian : english); }, stop())});
    nivora::runTechniqueCommand(guide, "mnuhidden");
    EXPECT_TRUE(light.script.empty());
    EXPECT_EQ(grid.candidateMask, before);
    EXPECT_FALSE(frmactivity.shown);
    EXPECT_TRUE(allWhite());
    // Nothing was deleted: the hint keeps the header, not the lesson's "deleted ..." line.
    EXPECT_EQ(model.control("txthint").text,
              inItalian ? "COPPIA NASCOSTA 12 nelle celle r7c7 , r9c9" : "HIDDEN PAIR 12, cells r7c7 , r9c9");
  }
}

TEST_F(SubsetStepTest, APalettePickIntoAHiddenPairCellDuringTheWaitIsNotUndoneByGo) {
  putHiddenPairs();
  script({then(
      [&] {
        // While the step waits, a click on box 601 and then on palette digit 1 enters 1 in r7c7.
        // On failure, ASSERT_EQ inside the lambda only leaves the lambda.
        model.candidate_Click(601);
        model.Picture1_Click(1);
        ASSERT_EQ(grid.cellValue[60], 1);
      },
      go())});
  nivora::runTechniqueCommand(guide, "hidden");
  // After go, r7c7 has no candidates at all, so the digit entered during the wait is not
  // overwritten by the pair 1 and 2.
  EXPECT_EQ(grid.candidateMask[60], 0);
}

TEST_F(SubsetStepTest, ANakedTripleIsShownWithNineGreenBoxesAndGoEmptiesItsDigitsFromTheColumn) {
  // Cells 13, 22, 31, 49, 58 and 67 are column 5 without the triple's cells 4, 40 and 76; each
  // loses 3, 7 and 9, which makes 18 removals.
  const CandidateList deleted = digitsFrom({13, 22, 31, 49, 58, 67}, {3, 7, 9});
  for (const bool italian : {false, true}) {
    SCOPED_TRACE(italian ? "Italian" : "English");
    setLanguage(italian);
    putNakedTriple();
    const auto before = grid.candidateMask;
    std::map<int, nivora::ColourValue> green;
    // Nine boxes, three cells times three digits; for r5c5 (cell 40) and digit 7 the box is 407.
    for (int c : {4, 40, 76})
      for (int d : {3, 7, 9}) green[10 * c + d] = nivora::colourGreen;
    script({then(
        [&] {
          EXPECT_EQ(guide.step().techniqueKey, "findtriple");
          EXPECT_TRUE(grid.stepFound);
          // The expected Italian header has two spaces after "TRIPLA NUDA", and the comparison is
          // exact.
          EXPECT_EQ(model.control("txthint").text, italian ? "TRIPLA NUDA  379 nelle celle r1c5 , r5c5 , r9c5"
                                                           : "NAKED TRIPLE 379, cells r1c5 , r5c5 , r9c5");
          EXPECT_EQ(model.control("Text5").text, "379");
          EXPECT_EQ(paintedCandidates(), green);
        },
        go())});
    // The "nakedtriple" command reports its step under the technique key "findtriple".
    nivora::runTechniqueCommand(guide, "nakedtriple");
    EXPECT_TRUE(light.script.empty());
    EXPECT_EQ(removedSince(before), deleted);
    // Here entries uses its default lead " r" with the link " from".
    EXPECT_EQ(model.control("txthint").text, (italian ? "eliminato " : "deleted ") + entries(deleted, " from"));
    EXPECT_TRUE(allWhite());
  }
}

TEST_F(SubsetStepTest, StopOnATripleEndsTheKeyBeforeTheQuadAndChangesNothing) {
  putNakedTriple();
  const auto before = grid.candidateMask;
  script({stop()});
  nivora::runTechniqueCommand(guide, "nakedtriple");
  EXPECT_EQ(grid.candidateMask, before);
  // Stop on the triple leaves stepFound true, whereas stop on the naked pair left it false.
  EXPECT_TRUE(grid.stepFound);
  EXPECT_EQ(guide.step().techniqueKey, "findtriple");  // the quad applier was not reached
  EXPECT_TRUE(allWhite());
}

TEST_F(SubsetStepTest, TheNakedTripleLessonListsTheRedCandidatesCellByCell) {
  const CandidateList deleted = digitsFrom({13, 22, 31, 49, 58, 67}, {3, 7, 9});
  const std::string english =
      "NAKED TRIPLE - LEVEL 6\r\nIf 3 cells in a house (block, row, column), contain exactly the same 3 candidates, "
      "then we can delete the 3 candidates from all the cells of the house\r\n" +
      rule +
      "\r\nin the column 5 the green cells r1c5 e r5c5 e r9c5\r\ncontain only 379\r\nTherefore in the column 5 i "
      "numeri 379 are forced in one of the 3 green cells\r\nwe can delete the 3 candidates from any other cell of the "
      "column 5\r\nin our case we can delete: \r\n" +
      entries(deleted, " from");
  const std::string italian =
      "TRIPLA NUDA - LIVELLO 6\r\nSe tre celle di un gruppo (settore riga o colonna), contengono esattamente gli "
      "stessi tre candidati, allora possiamo eliminare i tre candidati da tutte le altre celle del gruppo\r\n" +
      rule +
      "\r\nnella colonna 5 le celle r1c5 e r5c5 e r9c5 (colorate in verde)\r\ncontengono solamente 3 e 7 e 9\r\nNe "
      "consegue che nella colonna 5 i numeri 3 e 7 e 9 devono stare obbligatoriamente in una delle tre celle "
      "verdi\r\npossiamo quindi eliminare i tre candidati da ogni altra cella della colonna 5\r\nnel nostro caso li "
      "possiamo  eliminare dalle celle rosse: \r\n" +
      entries(deleted, " da");
  for (const bool inItalian : {false, true}) {
    setLanguage(inItalian);
    putNakedTriple();
    const auto before = grid.candidateMask;
    script({explain(), then(
                           [&] {
                             EXPECT_EQ(frmactivity.shownText, inItalian ? italian : english);
                             // The lesson's picture shows the 18 deleted candidates in red and the
                             // triple's nine boxes in green.
                             auto painted = boxesOf(deleted, nivora::colourRed);
                             for (int c : {4, 40, 76})
                               for (int d : {3, 7, 9}) painted[10 * c + d] = nivora::colourGreen;
                             EXPECT_EQ(paintedCandidates(), painted);
                           },
                           go())});
    nivora::runTechniqueCommand(guide, "mnutriplet");  // then the quad, which finds nothing
    EXPECT_TRUE(light.script.empty());
    EXPECT_EQ(removedSince(before), deleted);
    EXPECT_FALSE(frmactivity.shown);
    EXPECT_TRUE(allWhite());
  }
}

TEST_F(SubsetStepTest, AHiddenQuadLeavesItsFourCellsOnlyItsDigits) {
  for (const bool italian : {false, true}) {
    SCOPED_TRACE(italian ? "Italian" : "English");
    setLanguage(italian);
    putHiddenQuad();
    const auto before = grid.candidateMask;
    script({then(
        [&] {
          EXPECT_EQ(guide.step().techniqueKey, "findquad");
          EXPECT_EQ(model.control("txthint").text,
                    italian ? "QUADRUPLA NASCOSTA  1234 nelle celle r9c1 , r9c3 , r9c5 , r9c7"
                            : "HIDDEN QUAD 1234, cells r9c1 , r9c3 , r9c5 , r9c7");
          // 4 cells times 4 digits = 16 painted boxes.
          EXPECT_EQ(paintedCandidates().size(), 16u);
        },
        go())});
    nivora::runTechniqueCommand(guide, "nakedtriple");  // no triple: the key goes on to the quad
    EXPECT_TRUE(light.script.empty());
    // Go removes 5 to 9 from r9c1, r9c3, r9c5 and r9c7: 4 cells times 5 digits = 20 removals.
    EXPECT_EQ(removedSince(before), digitsFrom({72, 74, 76, 78}, {5, 6, 7, 8, 9}));
    EXPECT_EQ(model.control("txthint").text,
              italian ? "inserito 1234 in r9c1 , r9c3 , r9c5 , r9c7" : "entered 1234 in r9c1 , r9c3 , r9c5 , r9c7");
  }
}

TEST_F(SubsetStepTest, TheItalianNakedQuadLessonOfARowLeavesAnEmptyLineBeforeTheRedListing) {
  // Cells 19, 21, 23, 25 and 26 are row 3 without the quad's four cells; each loses 1 to 4, which
  // makes 20 removals.
  const CandidateList deleted = digitsFrom({19, 21, 23, 25, 26}, {1, 2, 3, 4});
  // The Italian intro ends in ": \r\n\r\n", an empty line before the listing, while the English
  // one ends in a single \r\n. Both lessons pass the link with no leading space, so entries read
  // like "1da r3c2 , ".
  const std::string italian =
      "QUADRUPLA NUDA - LIVELLO 7\r\nSe 4 celle di un gruppo (settore riga o colonna), contengono esattamente gli "
      "stessi 4 candidati, allora possiamo eliminare i 4 candidati da tutte le altre celle del gruppo\r\n" +
      rule +
      "\r\nnella riga 3 le celle r3c1 e r3c3 e r3c5 e r3c7 (colorate in verde)\r\nsono le uniche a contenere i "
      "candidati 1234\r\nNe consegue che nella riga 3 i numeri 1234 devono stare obbligatoriamente in una delle 4 "
      "celle verdi\r\npossiamo quindi eliminare i 4 candidati da ogni altra cella della riga 3\r\nnel nostro caso li "
      "possiamo  eliminare dalle celle rosse: \r\n\r\n" +
      entries(deleted, "da");
  const std::string english =
      "NAKED QUAD - LEVEL 7\r\nIf 4 cells in a house (block, row, column), contain exactly the same 4 candidates, "
      "then we can delete the 4 candidates from all the cells of the house\r\n" +
      rule +
      "\r\nin the row 3 the green cells r3c1, r3c3, r3c5, r3c7\r\ncontain only 1234\r\nTherefore in the row 3 i "
      "numeri 1234 are forced in one of the 4 green cells\r\nwe can delete the 4 candidates from any other cell of "
      "the row 3\r\nin our case we can delete them from: \r\n" +
      entries(deleted, "from");
  for (const bool inItalian : {false, true}) {
    setLanguage(inItalian);
    putNakedQuad();
    const auto before = grid.candidateMask;
    script({explain(), then([&] { EXPECT_EQ(frmactivity.shownText, inItalian ? italian : english); }, go())});
    // The command looks for a triple first. No three of r3c1, r3c3, r3c5 and r3c7 hold just three
    // digits (r3c3, r3c5 and r3c7 together span 1234), so it goes on to the quad, as "findquad"
    // confirms.
    nivora::runTechniqueCommand(guide, "nakedtriple");
    EXPECT_TRUE(light.script.empty());
    EXPECT_EQ(guide.step().techniqueKey, "findquad");
    EXPECT_EQ(removedSince(before), deleted);
    // The hint after go uses " from" with a leading space, unlike the lesson's listing.
    EXPECT_EQ(model.control("txthint").text, (inItalian ? "eliminato " : "deleted ") + entries(deleted, " from"));
  }
}

}  // namespace
}  // namespace guidetest
