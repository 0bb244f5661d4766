// The guided unique rectangle (types 1 and 2) and the guided BUG: announcement, go and stop, the
// explanations, and the positions on which they must take no step.
#include <vector>

#include "guide/chain_fixtures.h"
#include "guide/techniques/guided_bug.h"
#include "guide/techniques/guided_unique_rectangle.h"

namespace guidetest {
namespace {

using nivora::colourGreen;
using nivora::colourRed;
using nivora::colourYellow;

// run passes an applier to runGuidedCommand. record wraps a scripted answer so that the
// explanation window's text is saved at that wait before the answer is given.
class GuidedUniquenessTest : public GuideTest {
 protected:
  void run(void (*applier)(nivora::GuidedSolving&)) {
    guide.runGuidedCommand([&] { applier(guide); });
  }
  std::string hint() const { return model.control("txthint").text; }
  std::string marksOf(int cell) const { return grid.candidateText[static_cast<std::size_t>(cell)]; }
  // Language 2 is treated as Italian; cmdlan_Click is called only when the current language
  // differs from the one wanted.
  void setItalian(bool italian) {
    if (italian != (grid.language == 2)) model.cmdlan_Click();
  }
  void putRectangle(const std::vector<int>& fourth) { guidetest::putRectangle(model, fourth); }
  std::vector<std::string> explanationTexts;
  std::function<void()> record(std::function<void()> answer) {
    return then([this] { explanationTexts.push_back(frmactivity.shownText); }, std::move(answer));
  }
};

// The rectangle's corners r1c1, r1c4, r2c1 and r2c4, all painted yellow at the announcement.
const Painted corners{{"Text2 r1c1", colourYellow},
                      {"Text2 r1c4", colourYellow},
                      {"Text2 r2c1", colourYellow},
                      {"Text2 r2c4", colourYellow}};

TEST_F(GuidedUniquenessTest, TypeOneDeletesThePairFromTheFourthCornerAndEntersASingleLeft) {
  struct Case {
    std::vector<int> fourth;
    bool italian;
    const char* action;
    const char* marksLeft;
    int entered;
  };
  // fourth is r2c4's candidate list. Deleting 1 and 2 from 1257 leaves 57 and enters nothing. From
  // 126 it leaves the single 6, which is entered, so r2c4's marks become empty and filledCount
  // rises by one.
  const std::vector<Case> cases = {
      {{1, 2, 5, 7}, false, "deleting 12 from r2c4", "57", 0},
      {{1, 2, 5, 7}, true, "rimuovo12 da r2c4", "57", 0},
      {{1, 2, 6}, false, "inserting 6 in r2c4", "", 6},
      {{1, 2, 6}, true, "inserisco 6 in r2c4", "", 6},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.action);
    setItalian(k.italian);
    putRectangle(k.fourth);
    const int filledBefore = grid.filledCount;
    std::string header;
    Painted painted;
    script({then(
        [&] {
          header = hint();
          painted = paintedBoxes(model);
        },
        go())});
    // One go at the announcement; the header and the painting are captured at that wait, before
    // the step acts.
    run(nivora::guidedUniqueRectangle);
    EXPECT_EQ(header, std::string(k.italian ? "RETTANGOLO UNICO" : "UNIQUE RECTANGLE") + " in r1c1, r1c4, r2c1, r2c4");
    EXPECT_EQ(painted, corners);
    EXPECT_EQ(hint(), k.action);
    EXPECT_EQ(marksOf(rc(2, 4)), k.marksLeft);
    EXPECT_EQ(grid.cellValue[rc(2, 4)], k.entered);
    EXPECT_EQ(grid.filledCount, filledBefore + (k.entered ? 1 : 0));
    // Once the step is done, every painted box has been cleared.
    EXPECT_TRUE(paintedBoxes(model).empty());
  }
}

TEST_F(GuidedUniquenessTest, OnlyGoAfterTheTypeOneExplanationChangesCandidates) {
  // This separator has 51 '=', not the 46 used by the subset lessons.
  const std::string sep(51, '=');
  for (const bool lastGo : {false, true}) {
    SCOPED_TRACE(lastGo ? "go" : "stop");
    explanationTexts.clear();
    putRectangle({1, 2, 6});
    Painted duringExplanation;
    // The explanation has three stages, answered go, stop and then lastGo, and the text is
    // recorded at each. Only the final answer decides, so the stop on the second stage does not
    // end the step.
    script({explain(), record(go()), record(stop()),
            then(
                [&] {
                  explanationTexts.push_back(frmactivity.shownText);
                  duringExplanation = paintedBoxes(model);
                },
                lastGo ? go() : stop())});
    run(nivora::guidedUniqueRectangle);
    ASSERT_EQ(explanationTexts.size(), 3u);
    const std::string heading = joinLines(
        {"UNIQUE RECTANGLE LEVEL 17",
         "If we find four cells with the same 2 candidates that share 2 rows, columns and blocks then we have what "
         "is called a Deadly Pattern.",
         "The 2 candidates can be exchanged without having any invluence at the rest of the puzzle, so we have 2 "
         "solutions, that is illegal",
         sep, "UNIQUE RECTANGLE 12 in r1c1, r1c4, r2c1, r2c4", "if r2c4 is 12, the puzzle would admit two solutions",
         "the first with 1 in r1c1 and r2c4", "the second with 1 in r1c4 and r2c1"});
    EXPECT_EQ(explanationTexts[0], heading);
    EXPECT_EQ(explanationTexts[1], heading + "\r\nwe can, therefore, delete 12 from r2c4");
    EXPECT_EQ(explanationTexts[2], heading + "\r\nwe can, therefore, delete 12 from r2c4\r\nand insert 6 in r2c4");
    // During the explanation r1c1 and r2c4, the cells holding 1 in the first of the two named
    // solutions, turn green, while r1c4 and r2c1 stay yellow.
    Painted diagonal = corners;
    diagonal["Text2 r1c1"] = colourGreen;
    diagonal["Text2 r2c4"] = colourGreen;
    EXPECT_EQ(duringExplanation, diagonal);
    EXPECT_FALSE(frmactivity.shown);
    if (lastGo) {
      // Go enters the single 6 that is left once 1 and 2 are deleted.
      EXPECT_EQ(grid.cellValue[rc(2, 4)], 6);
    } else {
      EXPECT_EQ(grid.cellValue[rc(2, 4)], 0);
      EXPECT_EQ(marksOf(rc(2, 4)), "126") << "the explanation deletes nothing";
    }
  }
}

TEST_F(GuidedUniquenessTest, TypeTwoDeletesTheExtraDigitFromEveryListedCellAndNamesTheRoof) {
  struct Case {
    const char* name;
    void (*put)(CandidateGrid&);
    std::vector<int> cells;  // every cell that loses 5
    const char* lastAction;
    const char* roof;
  };
  // In the first case r2c1 and r2c4 carry the extra 5. They share only row 2 (blocks 1 and 2), so
  // the rest of row 2 loses 5, ending at r2c9. In the second case r1c4 and r2c4 share column 4 and
  // block 2, so rows 3 to 9 of column 4 and the six other block-2 cells lose 5, with r3c4 listed
  // once.
  const std::vector<Case> cases = {
      {"roof on the column partner",
       [](CandidateGrid& g) {
         g.set(rc(1, 1), {1, 2}).set(rc(1, 4), {1, 2}).set(rc(2, 1), {1, 2, 5}).set(rc(2, 4), {1, 2, 5});
       },
       {rc(2, 2), rc(2, 3), rc(2, 5), rc(2, 6), rc(2, 7), rc(2, 8), rc(2, 9)},
       " * deleting 5 from r2c9",
       "r2c1"},
      // Column 4 and the block of r1c4 and r2c4: fourteen entries, r3c4 twice.
      {"roof on the row partner",
       [](CandidateGrid& g) {
         g.set(rc(1, 1), {1, 2}).set(rc(1, 4), {1, 2, 5}).set(rc(2, 1), {1, 2}).set(rc(2, 4), {1, 2, 5});
       },
       {rc(3, 4), rc(4, 4), rc(5, 4), rc(6, 4), rc(7, 4), rc(8, 4), rc(9, 4), rc(1, 5), rc(1, 6), rc(2, 5), rc(2, 6),
        rc(3, 5), rc(3, 6)},
       " * deleting 5 from r3c6",
       "r1c4"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    explanationTexts.clear();
    // The case's corner candidates are written through g, and cell colours are reset so that only
    // the step's own painting is captured.
    CandidateGrid g(model);
    k.put(g);
    model.resetCellColours();
    Painted announced, explained;
    std::string header;
    // The announcement is captured and answered with explain. The first stage is recorded and
    // answered go. The second stage is recorded with its painting and answered go, which performs
    // the deletions.
    script({then(
                [&] {
                  header = hint();
                  announced = paintedBoxes(model);
                },
                explain()),
            record(go()),
            then(
                [&] {
                  explanationTexts.push_back(frmactivity.shownText);
                  explained = paintedBoxes(model);
                },
                go())});
    run(nivora::guidedUniqueRectangle);
    EXPECT_EQ(header, "UNIQUE RECTANGLE Type 2 in r1c1, r1c4, r2c1, r2c4");
    Painted expected = corners;
    for (int c : k.cells) expected["Text2 " + nivora::cellLabel(c)] = colourRed;
    // The red cells are already shown at the announcement, beside the yellow corners.
    EXPECT_EQ(announced, expected);
    ASSERT_EQ(explanationTexts.size(), 2u);
    EXPECT_NE(explanationTexts[0].find("\r\nUNIQUE RECTANGLE type 2, 12 in r1c1, r1c4, r2c1, r2c4"), std::string::npos);
    // roof is the other corner carrying 5; the text says that either it or r2c4 must hold 5.
    EXPECT_TRUE(explanationTexts[1].ends_with("\r\nto avoid an unique rectangle, either " + std::string(k.roof) +
                                              " or r2c4 must contain 5\r\nwe can, therefore, delete 5 from red cells"));
    expected["Text2 r1c1"] = colourGreen;
    expected["Text2 r2c4"] = colourGreen;
    EXPECT_EQ(explained, expected);
    EXPECT_EQ(hint(), k.lastAction);
    for (int c : k.cells) EXPECT_EQ(marksOf(c).find('5'), std::string::npos) << nivora::cellLabel(c);
    // r2c4 keeps its 5 because it is a roof corner and is not among the cleared cells.
    EXPECT_EQ(marksOf(rc(2, 4)), "125");
    // After the step, stepDigit holds the deleted digit, 5.
    EXPECT_EQ(model.step.stepDigit, 5);
    // The corners and every cell that lost 5 are white again.
    EXPECT_TRUE(paintedBoxes(model).empty());
  }
}

TEST_F(GuidedUniquenessTest, StopAndADeadlyPatternLeaveEveryCandidate) {
  // With stop, the step counts as found but r2c4 keeps all of 1257.
  putRectangle({1, 2, 5, 7});
  script({stop()});
  run(nivora::guidedUniqueRectangle);
  EXPECT_TRUE(grid.stepFound);
  EXPECT_EQ(marksOf(rc(2, 4)), "1257");
  EXPECT_TRUE(paintedBoxes(model).empty());

  // Four corners of the pair alone: two solutions, so no step at all.
  putRectangle({1, 2});
  // stepFound is set beforehand so the check shows that the applier clears it; an unchanged
  // light.blocks shows it never waited.
  grid.stepFound = true;
  const int waits = light.blocks;
  run(nivora::guidedUniqueRectangle);
  EXPECT_EQ(light.blocks, waits);
  EXPECT_FALSE(grid.stepFound);
  EXPECT_EQ(marksOf(rc(2, 4)), "12");
}

TEST_F(GuidedUniquenessTest, TheGraveCellTakesItsDigitOnGoOnly) {
  for (const bool go_ : {true, false}) {
    for (const bool italian : {false, true}) {
      SCOPED_TRACE(std::string(go_ ? "go" : "stop") + (italian ? " (Italian)" : " (English)"));
      setItalian(italian);
      putGrave(model);
      std::string header;
      Painted painted;
      script({then(
          [&] {
            header = hint();
            painted = paintedBoxes(model);
          },
          go_ ? go() : stop())});
      run(nivora::guidedBug);
      // The BUG header is identical in both languages.
      EXPECT_EQ(header, "BUG in r1c1");
      EXPECT_EQ(painted, (Painted{{"Text2 r1c1", colourYellow}}));
      // Text5 shows 3, the grave cell's digit, whether the answer is go or stop.
      EXPECT_EQ(model.control("Text5").text, "3");
      EXPECT_TRUE(grid.stepFound);
      EXPECT_TRUE(paintedBoxes(model).empty());
      EXPECT_EQ(grid.cellValue[rc(1, 1)], go_ ? 3 : 0);
      // After stop the hint stays at the header; only go replaces it with the entry line.
      EXPECT_EQ(hint(), go_ ? (italian ? "inserito 3 in r1c1" : "entered 3 in r1c1") : "BUG in r1c1");
    }
  }
}

TEST_F(GuidedUniquenessTest, NoGraveNoStepEvenAfterAnEarlierStep) {
  struct Case {
    const char* name;
    int cell;
    std::vector<int> digits;
  };
  // Each case breaks the position that putGrave builds: giving r5c5 5, 6 and 7 adds a second cell
  // with more than two candidates, and giving r1c1 1 to 4 leaves it with four.
  const std::vector<Case> cases = {
      {"two cells above two candidates", rc(5, 5), {5, 6, 7}},
      {"one cell with four", rc(1, 1), {1, 2, 3, 4}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    putGrave(model);
    grid.candidateMask[static_cast<std::size_t>(k.cell)] = maskOf(k.digits);
    nivora::refreshAfterElimination(grid, &model);
    // stepFound and stepDigit are set as if an earlier step had run. The applier must clear
    // stepFound without waiting, and techniqueKey still reads "bug".
    grid.stepFound = true;
    model.step.stepDigit = 7;
    const int waits = light.blocks;
    run(nivora::guidedBug);
    EXPECT_EQ(light.blocks, waits);
    EXPECT_FALSE(grid.stepFound);
    EXPECT_EQ(model.step.techniqueKey, "bug");
  }
}

TEST_F(GuidedUniquenessTest, TheGraveExplanationHasTwoStagesAndColoursNothing) {
  for (const bool italian : {false, true}) {
    SCOPED_TRACE(italian ? "Italian" : "English");
    setItalian(italian);
    putGrave(model);
    explanationTexts.clear();
    Painted painted;
    // The first stage is recorded and answered go; the second is recorded with its painting and
    // answered stop, so r1c1 stays empty.
    script({explain(), record(go()),
            then(
                [&] {
                  explanationTexts.push_back(frmactivity.shownText);
                  painted = paintedBoxes(model);
                },
                stop())});
    run(nivora::guidedBug);
    const std::string sep(51, '=');
    const std::string heading =
        italian
            ? joinLines({"BUG LEVEL 18",
                         "Se ogni cella insoluta ha solo 2 candidati, in ogni gruppo abbiamo esattamente ogni "
                         "candiato 2 volte, allora abbiamo un Bivalue Universal Grave (BUG).",
                         "Il BUG è un deadly pattern, ha 0 o più di 1 soluzione.",
                         "Se troviamo una situazione dove tutte le celle insolute ad eccezione di una hanno 2 soli "
                         "candidati, tallora dalla cella che ha più di 2 candidati possiamo escludere i candidati "
                         "che portanno al BUG.",
                         sep, "BUG in r1c1", "se r1c1 è differente da 3, lo schema si troba in un BUG"})
            : joinLines({"BUG LEVEL 18",
                         "If every unsolved cell has only 2 possible candidates, in every house there are exactly 2 "
                         "of every candidate, then we have a Bivalue Universal Grave (BUG).",
                         "The BUG is a deadly pattern, it has either zero or more than one solution.",
                         "If we found a situation were all but one unsolved cell has only 2 candidates, then from "
                         "the cell that has more than 2 candidates we can remove the candidates that will create "
                         "a BUG.",
                         sep, "BUG in r1c1", "if r1c1 is different from 3, the puzzle is in a BUG position"});
    ASSERT_EQ(explanationTexts.size(), 2u);
    EXPECT_EQ(explanationTexts[0], heading);
    EXPECT_EQ(explanationTexts[1],
              heading + (italian ? "\r\nposso quindi inserire 3 in r1c1" : "\r\nwe can, therefore, insert 3 in r1c1"));
    // During the explanation only the grave cell is painted, in yellow; no green or red appears.
    EXPECT_EQ(painted, (Painted{{"Text2 r1c1", colourYellow}}));
    EXPECT_FALSE(frmactivity.shown);
    EXPECT_EQ(grid.cellValue[rc(1, 1)], 0);
    EXPECT_EQ(model.control("Text5").text, "3");
  }
}

}  // namespace
}  // namespace guidetest
