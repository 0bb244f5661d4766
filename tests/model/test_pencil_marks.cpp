// Pencil marks in the main-window model: the display switch, the refresh, edit mode with typed
// candidates, and painting the background boxes.
#include "model/model_fixture.h"

namespace uitest {
namespace {

using nivora::BoxKind;

TEST_F(ModelTest, ThePencilMarkSwitchHidesTheEmptyDigitBoxesAndShowsThemAgain) {
  putPuzzle(samplePuzzle);
  // With marks shown, only the boxes of givens stay visible; the empty ones give way to the marks.
  model.mnupencil_Click();
  EXPECT_TRUE(model.pencilMarksShown());
  for (int c = 0; c < 81; ++c) EXPECT_EQ(model.Text1(c).visible, !grid.puzzleCells[c].empty()) << c;
  model.mnupencil_Click();
  EXPECT_FALSE(model.pencilMarksShown());
  for (int c = 0; c < 81; ++c) EXPECT_TRUE(model.Text1(c).visible) << c;
}

TEST_F(ModelTest, EditModeFollowsTheKeyAndItsTooltipNamesTheNextClickInTheLanguageOfTheMoment) {
  struct Case {
    nivora::Language language;
    const char* on;
    const char* off;
  };
  for (const Case& k : std::vector<Case>{{nivora::english, "freeze pencil marks", "edit pencil marks"},
                                         {nivora::italian, "blocca candidati", "modifica candidati"}}) {
    // The language is switched only when it differs, so each case starts in its own language.
    if (grid.language != k.language) model.cmdlan_Click();
    model.mnuedit_Click();
    EXPECT_TRUE(model.pencilEditMode);
    EXPECT_TRUE(model.control("modifica").checked);
    // With edit mode on, the tooltip names the next click, freezing; with it off, it names
    // editing.
    EXPECT_EQ(model.control("modifica").toolTip, k.on);
    model.mnuedit_Click();
    EXPECT_FALSE(model.pencilEditMode);
    EXPECT_FALSE(model.control("modifica").checked);
    EXPECT_EQ(model.control("modifica").toolTip, k.off);
  }
}

TEST_F(ModelTest, TypedCandidatesBecomeTheCellsCandidatesAndShowAsMarksWhenEditModeEnds) {
  putPuzzle(samplePuzzle);
  model.mnupencil_Click();
  model.mnuedit_Click();
  const int cell = 0;
  // In edit mode a click on a mark copies the cell's candidate text into its background box, hides
  // its marks and focuses that box.
  model.candidate_Click(10 * cell + 1);
  EXPECT_EQ(model.Text2(cell).text, grid.candidateText[cell]);
  EXPECT_EQ(marksShown(cell), "");
  ASSERT_FALSE(recorder.focus.empty());
  EXPECT_EQ(recorder.focus.back().kind, BoxKind::Text2);
  EXPECT_EQ(recorder.focus.back().index, cell);

  // Typed text is read as a set of digits: the letter is dropped and 3 and 1 are kept once each,
  // in order; mask 10 is 2 + 8, the bits for 1 and 3.
  model.Text2_Change(cell, "3a13");
  EXPECT_EQ(grid.candidateMask[cell], 10);
  EXPECT_EQ(grid.candidateText[cell], "13");

  // An emptied background box leaves its cell with no candidates.
  model.Text2_Change(9, "");  // another cell emptied
  EXPECT_EQ(grid.candidateMask[9], 0);
  EXPECT_EQ(grid.candidateText[9], "");

  // Leaving edit mode redraws the marks from the texts and empties the background box.
  model.mnuedit_Click();
  EXPECT_EQ(marksShown(cell), "13");
  EXPECT_EQ(marksShown(9), "");
  EXPECT_EQ(model.Text2(cell).text, "");
}

TEST_F(ModelTest, TypingIntoABackgroundBoxOutsideEditModeChangesNoCandidate) {
  putPuzzle(samplePuzzle);
  const auto masks = grid.candidateMask;
  // Outside edit mode, typing into a background box leaves every mask as it was.
  model.Text2_Change(0, "1");
  EXPECT_EQ(grid.candidateMask, masks);
}

TEST_F(ModelTest, ARefreshWhileEditingEndsEditModeAndRestoresThePlainCandidates) {
  putPuzzle(samplePuzzle);
  nivora::GridState fresh;
  loadGivens(fresh, *nivora::parsePuzzleText(samplePuzzle));
  model.mnuedit_Click();
  // Typed candidates and a cleared mask, both of which refresh must throw away.
  model.Text2_Change(0, "9");
  grid.candidateMask[20] = 0;
  // refresh ends edit mode, puts back the English edit tooltip, and rebuilds every mask and mark
  // as a fresh load of the same givens would.
  model.Toolbar1_ButtonClick("refresh");
  EXPECT_FALSE(model.pencilEditMode);
  EXPECT_FALSE(model.control("modifica").checked);
  EXPECT_EQ(model.control("modifica").toolTip, "edit pencil marks");
  EXPECT_EQ(grid.candidateMask, fresh.candidateMask);
  for (int c = 0; c < 81; ++c) EXPECT_EQ(marksShown(c), fresh.candidateText[c]) << c;
}

TEST_F(ModelTest, ThePencilKeyEndsEditModeWithoutRedrawingAndIsNotRefusedWhileTheGoLightShows) {
  putPuzzle(samplePuzzle);
  model.mnupencil_Click();
  model.mnuedit_Click();
  // Slot 1 is cell 0's mark 1; clicking it in edit mode fills cell 0's background box with its
  // candidate text.
  model.candidate_Click(1);
  model.setControlVisible("Pictgo", true);
  // The pencil key is not refused while Pictgo shows: it ends edit mode and turns the marks off.
  model.Toolbar1_ButtonClick("pencil");
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(model.pencilEditMode);
  EXPECT_FALSE(model.pencilMarksShown());
  EXPECT_EQ(model.Text2(0).text, grid.candidateText[0]);  // no redraw

  // refresh and modifica are each refused with one message while Pictgo shows, and edit mode stays
  // off.
  for (const char* key : {"refresh", "modifica"}) model.Toolbar1_ButtonClick(key);
  EXPECT_EQ(messages.shown.size(), 2u);
  EXPECT_FALSE(model.pencilEditMode);
}

TEST_F(ModelTest, AClickOnAMarkOutsideEditModeShowsTheDigitBoxAndOpensThePaletteEvenWhileAStepWaits) {
  putPuzzle(samplePuzzle);
  model.mnupencil_Click();
  model.setControlVisible("Pictgo", true);
  // Slot 10*40+3 is mark 3 of cell 40, clicked with marks shown and edit mode off.
  model.candidate_Click(10 * 40 + 3);
  EXPECT_TRUE(model.Text1(40).visible);
  EXPECT_TRUE(model.paletteVisible());
  EXPECT_EQ(model.paletteCell, 40);
  EXPECT_EQ(recorder.focus.back().kind, BoxKind::Text1);
  EXPECT_EQ(recorder.focus.back().index, 40);
  // This path is not refused while the step waits.
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ModelTest, AClickOnABackgroundBoxPaintsItOrOpensThePalette) {
  putPuzzle(samplePuzzle);
  model.mnupencil_Click();
  // Painting, also while a step waits.
  model.colore_Click(0);
  // Button 0 has set a paint colour, yellow as the check below shows, and painting goes ahead even
  // with Pictgo showing.
  model.setControlVisible("Pictgo", true);
  model.Text2_Click(40);
  EXPECT_EQ(model.Text2(40).backColour, nivora::colourYellow);
  EXPECT_FALSE(model.paletteVisible());
  EXPECT_TRUE(messages.shown.empty());
  // Reset ends painting: the click is now refused while the step waits...
  model.colore_Click(8);
  EXPECT_EQ(model.paintColour, 0u);
  model.Text2_Click(40);
  // Without painting the click is refused while Pictgo shows, with one message and no palette.
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_FALSE(model.paletteVisible());
  // ...does nothing in edit mode...
  model.setControlVisible("Pictgo", false);
  model.mnuedit_Click();
  // In edit mode the click neither shows the digit box nor opens the palette.
  model.Text2_Click(40);
  EXPECT_FALSE(model.paletteVisible());
  EXPECT_FALSE(model.Text1(40).visible);
  // ...and otherwise shows the digit box, whitens the cell and opens the palette.
  model.mnuedit_Click();
  model.setBoxBackColour(BoxKind::Text2, 40, nivora::colourGreen);
  // Outside edit mode the click shows the digit box, sets the green background back to normal and
  // opens the palette on the cell.
  model.Text2_Click(40);
  EXPECT_TRUE(model.Text1(40).visible);
  EXPECT_EQ(model.Text2(40).backColour, nivora::colourNormal);
  EXPECT_TRUE(model.paletteVisible());
  EXPECT_EQ(model.paletteCell, 40);
}

TEST_F(ModelTest, PaintingWhiteColoursOneBoxWhileTheResetWhitensEveryBoxAndStopsPainting) {
  model.setBoxBackColour(BoxKind::Text2, 1, nivora::colourGreen);
  model.setBoxBackColour(BoxKind::Text1, 2, nivora::colourYellow);
  model.setBoxBackColour(BoxKind::candidate, 35, nivora::colourRed);
  model.colore_Click(4);
  // Button 4 paints with 0xFFFFFF, which colours only the box clicked.
  EXPECT_EQ(model.paintColour, 0xFFFFFFu);
  model.Text2_Click(1);
  EXPECT_EQ(model.Text2(1).backColour, nivora::colourNormal);
  EXPECT_EQ(model.Text1(2).backColour, nivora::colourYellow);
  EXPECT_EQ(model.candidate(35).backColour, nivora::colourRed);

  // The reset whitens boxes of every kind, not only background boxes, and stops painting.
  model.colore_Click(8);
  EXPECT_EQ(model.paintColour, 0u);
  EXPECT_EQ(model.Text1(2).backColour, nivora::colourNormal);
  EXPECT_EQ(model.candidate(35).backColour, nivora::colourNormal);
}

TEST_F(ModelTest, PickingAColourShowsThePencilMarksFirstAndLeavesThemShown) {
  const std::vector<std::pair<int, nivora::ColourValue>> colours = {
      {0, 0x00FFFF}, {1, 0x0080FF}, {2, 0x00FF00}, {3, 0xFFFF00}, {5, 0xFF8080}, {6, 0xFF00FF}, {7, 0x0000FF}};
  for (const auto& [button, colour] : colours) {
    // Each colour button turns the pencil marks on before setting its colour, and the next button
    // finds them still on.
    model.colore_Click(button);
    EXPECT_TRUE(model.pencilMarksShown()) << button;
    EXPECT_EQ(model.paintColour, colour) << button;
  }
}

}  // namespace
}  // namespace uitest
