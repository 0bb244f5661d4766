// Start-up and the grid-state procedures of the main-window model: clearGrid, showGivens,
// isPuzzleLoaded, updatetext2, undoToGivens.
#include "model/main_window_texts.h"
#include "model/model_fixture.h"

namespace uitest {
namespace {

using nivora::BoxKind;

TEST_F(ModelTest, StartsInEnglishWithNoPuzzleAndEveryMarkShowingItsDigitBehindAnEmptyDigitBox) {
  EXPECT_EQ(grid.language, nivora::english);
  EXPECT_TRUE(model.control("filetxt").text.empty());
  EXPECT_FALSE(model.control("Pictgo").visible);
  EXPECT_FALSE(model.control("Pictalt").visible);
  EXPECT_FALSE(model.control("Picthelp").visible);
  EXPECT_FALSE(model.paletteVisible());
  EXPECT_FALSE(model.pencilMarksShown());
  EXPECT_FALSE(model.control("Timer2").enabled);
  EXPECT_EQ(model.control("tempotot").text, "0");
  for (int c = 0; c < 81; ++c) {
    // Every digit box starts visible, empty and red.
    EXPECT_TRUE(model.Text1(c).visible);
    EXPECT_EQ(model.Text1(c).text, "");
    EXPECT_EQ(model.Text1(c).foreColour, nivora::colourRed);
    // Candidate boxes are indexed ten per cell: slot 10*c stays hidden, and slots 10*c+1 to 10*c+9
    // show the digits 1 to 9.
    EXPECT_FALSE(model.candidate(10 * c).visible);
    for (int d = 1; d <= 9; ++d) {
      EXPECT_EQ(model.candidate(10 * c + d).text, std::string(1, static_cast<char>('0' + d)));
      EXPECT_TRUE(model.candidate(10 * c + d).visible);
    }
  }
}

TEST_F(ModelTest, IsPuzzleLoadedRefusesInTheCurrentLanguageUntilAPuzzleHasAName) {
  // With no name in filetxt there is no puzzle, and this first refusal is in English.
  EXPECT_FALSE(model.isPuzzleLoaded());
  model.cmdlan_Click();
  EXPECT_FALSE(model.isPuzzleLoaded());
  // Each refusal shows one message in the current language, so the two calls leave two messages,
  // the second one in Italian.
  EXPECT_EQ(messages.shown, (std::vector<std::string>{"no puzzle loaded", "nessun schema caricato"}));
  // Any text in filetxt counts as a loaded puzzle.
  model.setControlText("filetxt", "nuovo schema");
  EXPECT_TRUE(model.isPuzzleLoaded());
  // A check that succeeds adds no message.
  EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(ModelTest, ClearGridResetsThePuzzleStateButLeavesTheGridArraysForTheCaller) {
  putPuzzle(samplePuzzle);
  // Session, log, counter, painting and pencil-mark state are set up here so that what clearGrid
  // resets and what it keeps can be checked field by field.
  ASSERT_TRUE(model.writeDigitBox(0, "5"));
  model.setBoxText(BoxKind::Text2, 3, "12");
  model.setBoxBackColour(BoxKind::Text2, 4, nivora::colourYellow);
  model.setBoxBackColour(BoxKind::candidate, 52, nivora::colourGreen);
  model.mnupencil_Click();
  model.setControlText("txtlivello", "level 3");
  model.setControlText("txtlivello1", "3x1");
  model.setControlText("testototale", " tot. 12");
  model.paintColour = nivora::colourYellow;
  context.CallingRoutine = "conta";
  grid.mixedStarts = true;
  model.step.techniqueKey = "nakedpair";
  model.session.grading.log.appendLine("1 hidden single in row 1, in r1c1");
  model.session.grading.log.snapshots().save(1, nivora::takeSnapshot(grid));
  model.session.grading.stepCounter = 1;
  model.session.grading.stats.puzzleLevel = 4;
  model.session.grading.stats.levelUseCount[4] = 2;
  model.session.grading.stats.difficultyScore = 77;
  model.session.counter.solutionCount = 1;
  // These copies show afterwards that clearGrid leaves the grid arrays as they were.
  const auto cellValues = grid.cellValue;
  const auto masks = grid.candidateMask;
  const auto givens = grid.puzzleCells;

  model.clearGrid();

  EXPECT_EQ(model.session.grading.log.text(), "");
  EXPECT_TRUE(model.session.grading.log.snapshots().empty());
  EXPECT_EQ(model.session.grading.stepCounter, 0);
  EXPECT_EQ(model.session.grading.stats.puzzleLevel, 0);
  EXPECT_EQ(model.session.grading.stats.levelUseCount[4], 0);
  EXPECT_EQ(model.session.grading.stats.difficultyScore, 77) << "the score of the last completed grading stays";
  EXPECT_EQ(model.session.counter.solutionCount, 0);
  EXPECT_EQ(grid.filledCount, 0);
  EXPECT_FALSE(grid.mixedStarts);
  EXPECT_EQ(context.CallingRoutine, "");
  // Painting ends: the paint colour goes back to 0.
  EXPECT_EQ(model.paintColour, 0u);
  // Nothing that described the puzzle or its steps stays for the next one.
  for (const char* box : {"txtlivello", "txtlivello1", "testototale"}) EXPECT_EQ(model.control(box).text, "") << box;
  // Colours painted or set on the boxes before go back to normal.
  EXPECT_EQ(model.Text2(4).backColour, nivora::colourNormal);
  EXPECT_EQ(model.candidate(52).backColour, nivora::colourNormal);
  EXPECT_FALSE(model.ins_data);
  // Every digit box and background box is emptied, and every digit box goes back to red.
  for (int c = 0; c < 81; ++c) {
    EXPECT_EQ(model.Text1(c).text, "");
    EXPECT_EQ(model.Text2(c).text, "");
    EXPECT_EQ(model.Text1(c).foreColour, nivora::colourRed);
  }
  // Kept: the grid arrays, the name, visibility, the step key.
  EXPECT_EQ(grid.cellValue, cellValues);
  EXPECT_EQ(grid.candidateMask, masks);
  EXPECT_EQ(grid.puzzleCells, givens);
  EXPECT_EQ(model.control("filetxt").text, "sample");
  EXPECT_TRUE(model.Text1(1).visible);   // held a given when the marks were shown
  EXPECT_FALSE(model.Text1(3).visible);  // was empty then
  EXPECT_TRUE(model.pencilMarksShown());
  EXPECT_EQ(model.step.techniqueKey, "nakedpair");
}

TEST_F(ModelTest, ClearGridAbandonsAPendingGuidedStepWithStop) {
  // Held by reference so the abandon count can be read after each clearGrid.
  const int& abandoned = guided.abandoned;
  model.clearGrid();  // no wait pending: the light answer is left alone
  EXPECT_EQ(abandoned, 0);
  EXPECT_EQ(model.step.lightState, 0);

  // Showing all three lights makes a step wait on the user.
  for (const char* light : {"Pictgo", "Pictalt", "Picthelp"}) model.setControlVisible(light, true);
  model.clearGrid();
  EXPECT_EQ(abandoned, 1);
  // The wait is answered with stop, lightState 2, the step is counted as abandoned once, and every
  // light is hidden.
  EXPECT_EQ(model.step.lightState, 2);
  EXPECT_FALSE(model.goLightVisible());
  EXPECT_FALSE(model.control("Pictalt").visible);
  EXPECT_FALSE(model.control("Picthelp").visible);
}

TEST_F(ModelTest, ShowGivensRewritesTheDigitBoxesOnlyAndRebuildsTheCandidateMasksFromTheExclusions) {
  putPuzzle(samplePuzzle);
  ASSERT_TRUE(model.writeDigitBox(0, "5"));  // r1c1 is empty in the puzzle
  // This colour must survive, because showGivens rewrites only the box texts.
  model.setBoxForeColour(BoxKind::Text1, 0, nivora::colourWindowText);
  grid.candidateMask[2] = 0;  // r1c3 is empty: an elimination the rebuild forgets
  // Copied to show that showGivens changes no cell value.
  const auto cellValues = grid.cellValue;

  model.showGivens();

  for (int c = 0; c < 81; ++c) EXPECT_EQ(model.Text1(c).text, grid.puzzleCells[c]) << c;
  EXPECT_EQ(grid.cellValue, cellValues);  // the 5 is still in the state
  // Cell 0's box shows the given's empty text again but keeps the colour set above.
  EXPECT_EQ(model.Text1(0).foreColour, nivora::colourWindowText);
  // Masks are rebuilt from the exclusions only: 0 where a cell holds a value, otherwise all digits
  // less its exclusions, so cell 2's cleared mask comes back and cell 0, still holding 5, gets 0.
  for (int c = 0; c < 81; ++c)
    EXPECT_EQ(grid.candidateMask[c], grid.cellValue[c] ? 0 : nivora::allDigits - grid.exclusionMask[c]) << c;
  EXPECT_FALSE(model.ins_data);
}

TEST_F(ModelTest, Updatetext2ShowsExactlyTheCandidatesOfEachCellAndEmptiesTheBackgroundBoxes) {
  // Candidate texts from none to all nine digits go straight into cells 0 to 5, whose background
  // boxes get typed text.
  const std::vector<std::string> texts = {"", "1", "9", "135", "2468", "123456789"};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    grid.candidateText[i] = texts[i];
    model.setBoxText(BoxKind::Text2, static_cast<int>(i), "typed");
  }
  const auto masks = grid.candidateMask;
  model.updatetext2();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(marksShown(static_cast<int>(i)), texts[i]);
    EXPECT_EQ(model.Text2(static_cast<int>(i)).text, "");
  }
  // updatetext2 only redraws; it does not recompute the masks from the texts.
  EXPECT_EQ(grid.candidateMask, masks);
}

TEST_F(ModelTest, UndoToGivensRestoresTheGivensEvenWhereTheUserOverwroteThemAndRebuildsTheCandidates) {
  putPuzzle(samplePuzzle);
  ASSERT_TRUE(model.writeDigitBox(0, "5"));  // an empty cell filled
  // Overwriting one given and erasing another show that the givens are restored from puzzleCells,
  // not read from the boxes.
  ASSERT_TRUE(model.writeDigitBox(1, "4"));  // the given 8 overwritten
  ASSERT_TRUE(model.writeDigitBox(2, ""));   // the given 3 erased
  model.setBoxForeColour(BoxKind::Text1, 1, nivora::colourWindowText);
  // An elimination in the mask that the rebuild must forget.
  grid.candidateMask[9] = 0;  // an elimination, to be forgotten

  model.undoToGivens();

  // A fresh state loaded from the same givens is the expected result.
  nivora::GridState fresh;
  loadGivens(fresh, *nivora::parsePuzzleText(samplePuzzle));
  int givens = 0;
  for (int c = 0; c < 81; ++c) {
    EXPECT_EQ(model.Text1(c).text, grid.puzzleCells[c]) << c;
    if (!grid.puzzleCells[c].empty()) {
      ++givens;
      // Each given's box is red again, including the one set to the window-text colour.
      EXPECT_EQ(model.Text1(c).foreColour, nivora::colourRed) << c;
    }
  }
  EXPECT_EQ(grid.cellValue, fresh.cellValue);
  EXPECT_EQ(grid.candidateMask, fresh.candidateMask);
  EXPECT_EQ(grid.candidateText, fresh.candidateText);
  // The count equals the number of givens, and both count boxes are rewritten from it.
  EXPECT_EQ(grid.filledCount, givens);
  EXPECT_EQ(model.control("txtesposti").text, std::to_string(givens));
  EXPECT_EQ(model.control("txtvuoti").text, std::to_string(81 - givens));
  // The marks are redrawn from the fresh candidate texts.
  for (int c = 0; c < 81; ++c) EXPECT_EQ(marksShown(c), fresh.candidateText[c]) << c;
  EXPECT_FALSE(model.ins_data);
}

TEST_F(ModelTest, UndoToGivensOnAGridWithoutGivensEmptiesEveryCell) {
  // These three digits are written with no puzzle loaded, so no cell has a given.
  for (int c : {0, 40, 80}) ASSERT_TRUE(model.writeDigitBox(c, "7"));
  ASSERT_EQ(grid.filledCount, 3);
  model.undoToGivens();
  EXPECT_EQ(grid.filledCount, 0);
  for (int c = 0; c < 81; ++c) {
    EXPECT_EQ(grid.cellValue[c], 0);
    EXPECT_EQ(model.Text1(c).text, "");
    // Every cell goes back to all nine candidates.
    EXPECT_EQ(grid.candidateMask[c], nivora::allDigits);
  }
  EXPECT_EQ(model.control("txtvuoti").text, "81");
}

TEST_F(ModelTest, TheUndoKeyIsRefusedWhileTheGoLightShowsAndOtherwiseEndsWithThePencilMarksOff) {
  putPuzzle(samplePuzzle);
  ASSERT_TRUE(model.writeDigitBox(0, "5"));
  model.mnupencil_Click();
  model.setControlVisible("Pictgo", true);
  // While Pictgo shows, undo is refused with the English message and the 5 stays.
  model.Toolbar2_ButtonClick("undo");
  EXPECT_EQ(model.Text1(0).text, "5");
  EXPECT_EQ(messages.shown, std::vector<std::string>{"to proceed, click on green traffic light"});

  model.setControlVisible("Pictgo", false);
  // With the light hidden, undo clears the 5, turns the pencil marks off and shows every digit box
  // again, the empty ones included.
  model.Toolbar2_ButtonClick("undo");
  EXPECT_EQ(model.Text1(0).text, "");
  EXPECT_FALSE(model.pencilMarksShown());
  for (int c = 0; c < 81; ++c) EXPECT_TRUE(model.Text1(c).visible);
}

TEST_F(ModelTest, WhileTheGoLightShowsEveryToolbarKeyIsRefusedExceptPencilAndNumero) {
  model.setControlVisible("Pictgo", true);
  // Both key lists are walked from index 1, skipping empty entries.
  for (std::size_t i = 1; i < nivora::toolbar1Keys.size(); ++i) {
    const std::string key = nivora::toolbar1Keys[i];
    if (key.empty()) continue;
    messages.shown.clear();
    model.Toolbar1_ButtonClick(key);
    // On toolbar 1 only pencil and numero escape the refusal; every other key shows exactly one
    // message.
    EXPECT_EQ(messages.shown.size(), key == "pencil" || key == "numero" ? 0u : 1u) << key;
  }
  for (std::size_t i = 1; i < nivora::toolbar2Keys.size(); ++i) {
    const std::string key = nivora::toolbar2Keys[i];
    if (key.empty()) continue;
    messages.shown.clear();
    model.Toolbar2_ButtonClick(key);
    // Every toolbar 2 key is refused with the English message.
    EXPECT_EQ(messages.shown, std::vector<std::string>{"to proceed, click on green traffic light"}) << key;
  }
}

TEST_F(ModelTest, ClosingTheWindowAnswersAPendingWaitWithStop) {
  const int& abandoned = guided.abandoned;
  model.setControlVisible("Pictgo", true);
  // Closing the window while a step waits answers it with stop, lightState 2, and counts one
  // abandoned step.
  model.Form_Unload();
  EXPECT_EQ(model.step.lightState, 2);
  EXPECT_EQ(abandoned, 1);
}

}  // namespace
}  // namespace uitest
