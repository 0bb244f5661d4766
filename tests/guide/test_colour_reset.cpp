// The colour reset: every digit, background and pencil-mark box of the grid back to white, and
// nothing else of the boxes touched.
#include "guide/guide_fixture.h"

namespace guidetest {
namespace {

using nivora::BoxKind;

// Paints digit, background and pencil-mark boxes, including a mark of a cell holding a given, then
// checks that the reset whitens them while texts, visibility and foreground colours stay.
TEST_F(GuideTest, TheColourResetWhitensAllBoxesAndKeepsTextsVisibilityAndForeColours) {
  uitest::putPuzzleInto(model, uitest::samplePuzzle);
  model.mnupencil_Click();
  // A pencil mark's index is 10 * cell + digit, so 10 * 1 + 8 is mark 8 of cell 1.
  ASSERT_FALSE(model.candidate(10 * 1 + 8).visible);  // r1c2 holds a given: its marks are hidden
  const std::vector<std::pair<BoxKind, int>> painted = {{BoxKind::Text1, 1},
                                                        {BoxKind::Text1, 80},
                                                        {BoxKind::Text2, 0},
                                                        {BoxKind::Text2, 40},
                                                        {BoxKind::candidate, 10 * 1 + 8},
                                                        {BoxKind::candidate, 10 * 0 + 1},
                                                        {BoxKind::candidate, 809}};
  for (const auto& [kind, index] : painted) model.setBoxBackColour(kind, index, nivora::colourMagenta);
  // With digit 0, index 70 is outside the marks 1 to 9 the loops check, and the last check expects
  // its red to survive.
  model.setBoxBackColour(BoxKind::candidate, 10 * 7, nivora::colourRed);  // a cell's design box, never a mark
  // These are copies taken before the reset, so the fields it must not touch can be compared
  // afterwards.
  std::vector<nivora::BoxState> text1, text2, marks;
  for (int c = 0; c < 81; ++c) {
    text1.push_back(model.Text1(c));
    text2.push_back(model.Text2(c));
  }
  // 810 is 81 cells times 10 slots, which also covers the slot-0 boxes.
  for (int k = 0; k < 810; ++k) marks.push_back(model.candidate(k));

  model.resetCellColours();

  for (int c = 0; c < 81; ++c) {
    EXPECT_EQ(model.Text1(c).backColour, nivora::colourNormal) << c;
    EXPECT_EQ(model.Text2(c).backColour, nivora::colourNormal) << c;
    EXPECT_EQ(model.Text1(c).text, text1[c].text);
    EXPECT_EQ(model.Text1(c).foreColour, text1[c].foreColour);
    EXPECT_EQ(model.Text1(c).visible, text1[c].visible);
    EXPECT_EQ(model.Text2(c).text, text2[c].text);
    for (int d = 1; d <= 9; ++d) {
      EXPECT_EQ(model.candidate(10 * c + d).backColour, nivora::colourNormal) << 10 * c + d;
      EXPECT_EQ(model.candidate(10 * c + d).visible, marks[10 * c + d].visible);
    }
  }
  EXPECT_EQ(model.Text1(1).foreColour, nivora::colourRed) << "a given keeps its red digit";
  EXPECT_EQ(model.candidate(70).backColour, nivora::colourRed);
}

TEST_F(GuideTest, TheResetButtonClearsAStepsColoursInsideItsWaitWhichGoesOn) {
  putFixture(Fixture::row);
  script({[&] {
            model.colore_Click(8);
            EXPECT_TRUE(paintedDigitBoxes().empty());
            // 405 = 10 * 40 + 5 is mark 5 of cell 40 (r5c5), the cell whose value the test later
            // checks for 5.
            EXPECT_EQ(model.candidate(405).backColour, nivora::colourNormal);
            EXPECT_TRUE(model.goLightVisible());
          },
          go()});
  // After the scripted wait, the light must have blocked twice and cell 40 must hold 5.
  guide.mnuposition_Click();
  EXPECT_EQ(light.blocks, 2);
  EXPECT_EQ(grid.cellValue[40], 5);
}

}  // namespace
}  // namespace guidetest
