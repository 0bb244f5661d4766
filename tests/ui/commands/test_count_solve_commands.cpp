// The count and solve commands, the print command, and the file, solve and count keys of Toolbar2
// with their preconditions and the pencil marks switched off after a key that ran.
#include "ui/commands/command_fixture.h"

namespace uitest {
namespace {

using Messages = std::vector<std::string>;

class CountSolveTest : public CommandTest {
 protected:
  // The digits of the boxes and of the grid state agree cell by cell.
  void expectStateFollowsBoxes() {
    for (int c = 0; c < 81; ++c) {
      const std::string& text = model.Text1(c).text;
      EXPECT_EQ(grid.cellValue[c], text.empty() ? 0 : text[0] - '0') << c;
    }
  }
};

TEST_F(CountSolveTest, TheCountTellsHowManySolutionsTheGivensHave) {
  const std::pair<const char*, Messages> cases[] = {
      {easyPuzzle, {}},
      {twoSolutions, {"2 Solutions"}},
      {noSolution, {"Invalid Puzzle", "0 Solutions"}},
      {over500Solutions, {"More than 500 solutions"}},
  };
  for (const auto& [puzzle, expected] : cases) {
    SCOPED_TRACE(puzzle);
    putPuzzle(puzzle);
    // The grid is not the givens alone: the first given is emptied.
    ASSERT_TRUE(model.writeDigitBox(static_cast<int>(std::string(puzzle).find_first_not_of('.')), ""));
    const auto candidates = grid.candidateMask;
    messages.shown.clear();
    EXPECT_TRUE(model.countCommand());
    EXPECT_EQ(messages.shown, expected);
    EXPECT_EQ(context.CallingRoutine, "");
    // The count leaves the grid as the boxes show it.
    expectStateFollowsBoxes();
    EXPECT_EQ(grid.candidateMask, candidates);
  }
}

TEST_F(CountSolveTest, TheCountOfTheUniquePuzzleLetsTheSolveCommandFillTheGrid) {
  putPuzzle(easyPuzzle);
  ASSERT_TRUE(model.countCommand());
  model.mnupencil_Click();
  ASSERT_TRUE(model.writeDigitBox(0, "9"));  // a wrong digit the solution overwrites
  model.setBoxForeColour(nivora::BoxKind::Text1, 0, nivora::colourWindowText);

  EXPECT_TRUE(model.mnusolve_Click());
  EXPECT_TRUE(messages.shown.empty());
  const std::string solution(grid.solutionDigit.data(), 81);
  for (int c = 0; c < 81; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(model.Text1(c).text, std::string(1, solution[c]));
    EXPECT_EQ(grid.cellValue[c], solution[c] - '0');
    EXPECT_EQ(model.Text1(c).foreColour, easyPuzzle[c] == '.' ? nivora::colourWindowText : nivora::colourRed);
    EXPECT_TRUE(model.Text1(c).visible);
  }
  EXPECT_EQ(grid.filledCount, 81);
  EXPECT_EQ(model.control("txtesposti").text, "81");
  EXPECT_EQ(model.control("txtvuoti").text, "0");
  EXPECT_FALSE(model.pencilMarksShown());

  // A complete grid has nothing left to solve or count.
  for (const nivora::Language language : {nivora::english, nivora::italian}) {
    grid.language = language;
    const std::string completed = language == nivora::english ? "nivora already completed" : "schema già completato";
    messages.shown.clear();
    EXPECT_FALSE(model.mnusolve_Click());
    EXPECT_FALSE(model.countCommand());
    EXPECT_EQ(messages.shown, (Messages{completed, completed}));
  }
}

// Only the solution that the count of this very puzzle found may be written.
TEST_F(CountSolveTest, SolveRefusesWithoutAUniqueSolutionOfThePuzzleInTheGrid) {
  ASSERT_TRUE(open(writeFile("easy.sav", easyPuzzle)));  // its solution is kept
  const std::string before = boxesText();
  const auto refused = [&](nivora::Language language) {
    grid.language = language;
    messages.shown.clear();
    EXPECT_FALSE(model.mnusolve_Click());
    return messages.shown;
  };
  const Messages english{"no unique solution known for this nivora"};
  const Messages italian{"nessuna soluzione unica nota per questo schema"};

  model.mnunew_Click();  // a grid to type into: nothing counted yet
  EXPECT_EQ(refused(nivora::english), english);
  EXPECT_EQ(refused(nivora::italian), italian);
  EXPECT_EQ(boxesText(), emptyGrid);

  ASSERT_TRUE(open(writeFile("two.sav", twoSolutions)));
  EXPECT_EQ(refused(nivora::english), english);
  ASSERT_TRUE(open(writeFile("none.sav", noSolution)));
  EXPECT_EQ(refused(nivora::english), english);
  EXPECT_EQ(boxesText(), noSolution);
  ASSERT_NE(before, noSolution);
}

TEST_F(CountSolveTest, TheSolveAndCountKeysNeedALoadedPuzzleTheMenuItemDoesNot) {
  for (const char* key : {"risolvi", "conta"}) {
    messages.shown.clear();
    model.Toolbar2_ButtonClick(key);
    EXPECT_EQ(messages.shown, Messages{"no puzzle loaded"}) << key;
  }
  messages.shown.clear();
  model.mnusolve_Click();
  EXPECT_EQ(messages.shown, Messages{"no unique solution known for this nivora"});
}

// After a Toolbar2 key that ran the pencil marks are off; after a refusal, a cancel or a failed
// precondition they stay as they were.
TEST_F(CountSolveTest, TheEndOfAToolbarKeySwitchesThePencilMarksOffOnlyWhenTheKeyRan) {
  const std::string easy = writeFile("easy.sav", easyPuzzle);
  dialog.answers.push_back(easy);
  model.Toolbar2_ButtonClick("open");
  EXPECT_EQ(givensText(), easyPuzzle);
  EXPECT_FALSE(model.pencilMarksShown());  // the menu item would leave them shown

  struct Case {
    const char* key;
    std::optional<std::string> answer;  // of the dialog, when the key shows one
    bool ran;
  };
  const Case cases[] = {
      {"conta", {}, true},
      {"print", {}, true},
      {"open", std::nullopt, false},
      {"save", std::nullopt, false},
      {"open", easy, true},
      {"save", path("saved.txt"), true},
      {"new", {}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.key);
    if (!model.pencilMarksShown()) model.mnupencil_Click();
    if (std::string(k.key) == "open" || std::string(k.key) == "save") dialog.answers.push_back(k.answer);
    model.Toolbar2_ButtonClick(k.key);
    EXPECT_EQ(model.pencilMarksShown(), !k.ran);
    EXPECT_TRUE(dialog.answers.empty());
  }

  // A refused count and a refused solve leave the marks shown.
  ASSERT_TRUE(open(easy));
  ASSERT_TRUE(model.mnusolve_Click());
  model.mnupencil_Click();
  messages.shown.clear();
  model.Toolbar2_ButtonClick("conta");
  model.Toolbar2_ButtonClick("risolvi");
  EXPECT_EQ(messages.shown, (Messages{"nivora already completed", "nivora already completed"}));
  EXPECT_TRUE(model.pencilMarksShown());
}

TEST_F(CountSolveTest, TheSaveKeyWritesTheGivensOfASolvedGridAndATypedGridAsTyped) {
  ASSERT_TRUE(open(writeFile("easy.sav", easyPuzzle)));
  ASSERT_TRUE(model.mnusolve_Click());
  const std::string solved = boxesText();
  // While the user chooses the name the boxes show what will be saved.
  std::vector<std::string> shownWhileChoosing;
  dialog.whileShown = [&] { shownWhileChoosing.push_back(boxesText()); };

  // Cancelled, or a file that cannot be written: the solved grid comes back on screen and stays in the state.
  dialog.answers.push_back(std::nullopt);
  model.Toolbar2_ButtonClick("save");
  EXPECT_EQ(boxesText(), solved);
  expectStateFollowsBoxes();
  files.failWrites = true;
  dialog.answers.push_back(path("unwritable.sav"));
  model.Toolbar2_ButtonClick("save");
  files.failWrites = false;
  EXPECT_EQ(boxesText(), solved);
  expectStateFollowsBoxes();

  const std::string givensFile = path("givens.sav");
  dialog.answers.push_back(givensFile);
  model.Toolbar2_ButtonClick("save");
  EXPECT_EQ(shownWhileChoosing, std::vector<std::string>(3, easyPuzzle));
  EXPECT_EQ(readFile(givensFile), std::string(easyPuzzle) + "\r\n");
  EXPECT_EQ(boxesText(), easyPuzzle);
  EXPECT_EQ(givensText(), easyPuzzle);
  expectStateFollowsBoxes();

  // A grid typed into a new blank one has no givens: it is saved as typed.
  model.mnunew_Click();
  for (int c = 0; c < 81; ++c) ASSERT_TRUE(model.writeDigitBox(c, std::string(1, solved[c])));
  const std::string typedFile = path("typed.sav");
  dialog.answers.push_back(typedFile);
  model.Toolbar2_ButtonClick("save");
  EXPECT_EQ(readFile(typedFile), solved + "\r\n");
  EXPECT_EQ(givensText(), solved);
}

TEST_F(CountSolveTest, PrintGoesToThePrinterFromTheMenuAndTheKey) {
  model.mnuprint_Click();
  model.Toolbar2_ButtonClick("print");
  EXPECT_EQ(printer.prints, 2);
  model.setControlVisible("Pictgo", true);
  model.Toolbar2_ButtonClick("print");
  EXPECT_EQ(printer.prints, 2);
}

}  // namespace
}  // namespace uitest
