// The four singles explainers: their lessons word for word in both languages, the digit boxes they
// paint, and what they leave when the step is answered.
#include "guide/guide_fixture.h"

namespace guidetest {
namespace {

using nivora::BoxKind;
using nivora::colourGreen;
using nivora::colourMagenta;
using nivora::colourRed;
using nivora::colourYellow;

std::string lines(std::initializer_list<std::string> ls) {
  // Lines are joined with "\r\n" and no separator is added before the first or after the last, so
  // {"a", "b"} gives "a\r\nb".
  std::string text;
  for (const std::string& l : ls) text += (text.empty() ? "" : "\r\n") + l;
  return text;
}

// Forty-six '=' characters: the rule line that each lesson puts between its general text and the
// case-specific reasoning.
const std::string separator(46, '=');

// One expected lesson: the puzzle fixture to load, the language to run in, and the full text the
// explainer must show.
struct LessonCase {
  Fixture fixture;
  bool italian;
  std::string text;
};

// Eight cases: block, row, column and cell fixtures, each in English and Italian. The strings are
// compared exactly, so spelling, spacing and trailing blanks must stay as they are written here.
std::vector<LessonCase> lessons() {
  return {
      {Fixture::block, false,
       lines({" HIDDEN SINGLE in the block", "most of the times is coincidimg with ",
              "CROSS-HATCHING - number forced by the position of similar-LEVEL 0",
              "Is the simplest technique of Nivora. By definition, inside a house (block, row, column), all number "
              "from 1 to 9  must be contained .",
              "The position of similar can therefore force the position of a number in a particular cell.", separator,
              "the number 5 is already placed in the ", "row 1, ", "column 1, ",
              "in r2c3 already deleted by previous steps", "in r3c2 already deleted by previous steps",
              "in r3c3 already deleted by previous steps", "therefore in the block 1 the only possible position",
              "is the yellow cell r2c2"})},
      {Fixture::block, true,
       lines({"HIDDEN SINGLE nel settore", "la maggior parte delle volte coincide con",
              "NUMERI OBBLIGATI DALLA POSIZIONE DEI SIMILI - LIVELLO 0",
              "E' la tecnica più semplice del Nivora. Per definizione, in un gruppo (settore riga o cella), ogni "
              "candidato deve essere contenuto una ed una sola volta.",
              "La posizione dei suoi simili può quindi determinare il collocamento di un candidato in una detrminata "
              "cella.",
              separator, "il numero 5 è già presente nella ", "riga 1, ", "colonna 1, ",
              "in r2c3 già eliminato da tecniche precedenti", "in r3c2 già eliminato da tecniche precedenti",
              "in r3c3 già eliminato da tecniche precedenti", "quindi nel settore 1 l'unica cella che può occupare",
              "è la cella gialla r2c2"})},
      {Fixture::row, false,
       lines({"HIDDEN SINGLE - LEVEL 1",
              "We must find a candidate in a house (block, row, column), that can not be placed in any other cell of "
              "the same house.",
              separator, "in the row 5 the number 5", "is impossible in r5c2", "because already present in the block 4",
              "is impossible in r5c3", "because already present in the block 4", "is impossible in r5c4",
              "because already present in the column 4", "is impossible in r5c6",
              "because already deleted by previous steps ", "is impossible in r5c7",
              "because already present in the column 7", "is impossible in r5c9",
              "because already deleted by previous steps ", "therefore in the row 5 the only possible position",
              "is the yellow cell r5c5"})},
      {Fixture::row, true,
       lines({"HIDDEN SINGLE - LIVELLO 1",
              "Si tratta di trovare un candidato in un gruppo (settore riga o cella), che non possa essere attribuito "
              "a nessuna altra cella della stesso gruppo.",
              separator, "nella riga 5 il numero 5", "non può stare nella cella r5c2",
              "perchè già presente nel settore 4", "non può stare nella cella r5c3",
              "perchè già presente nel settore 4", "non può stare nella cella r5c4",
              "perchè già presente nella colonna 4", "non può stare nella cella r5c6",
              "perchè già eliminato da tecniche precedenti ", "non può stare nella cella r5c7",
              "perchè già presente nella colonna 7", "non può stare nella cella r5c9",
              "perchè già eliminato da tecniche precedenti ", "quindi nella riga 5 l'unica cella che può occupare",
              "è la cella gialla r5c5"})},
      {Fixture::column, false,
       lines({"HIDDEN SINGLE - LEVEL 1",
              "We must find a candidate in a house (block, row, column), that can not be placed in any other cell of "
              "the same house.",
              separator, "in the column 5 the number 5", "is impossible in r2c5",
              "because already present in the block 2", "is impossible in r3c5",
              "because already present in the block 2", "is impossible in r4c5", "because already present in the row 4",
              "is impossible in r6c5", "because already deleted by previous steps ", "is impossible in r7c5",
              "because already present in the row 7", "is impossible in r9c5",
              "because already deleted by previous steps ", "therefore in the column 5 the only possible position",
              "is the yellow cell r5c5"})},
      {Fixture::column, true,
       lines({"HIDDEN SINGLE - LIVELLO 1",
              "Si tratta di trovare un candidato in un gruppo (settore riga o cella), che non possa essere attribuito "
              "a nessuna altra cella della stesso gruppo.",
              separator, "nella colonna 5 il numero 5", "non può stare nella cella r2c5",
              "perchè già presente nel settore 2", "non può stare nella cella r3c5",
              "perchè già presente nel settore 2", "non può stare nella cella r4c5", "perchè già presente nella riga 4",
              "non può stare nella cella r6c5", "perchè già eliminato da tecniche precedenti ",
              "non può stare nella cella r7c5", "perchè già presente nella riga 7", "non può stare nella cella r9c5",
              "perchè già eliminato da tecniche precedenti ", "quindi nella colonna 5 l'unica cella che può occupare",
              "è la cella gialla r5c5"})},
      {Fixture::cell, false,
       lines({"NAKED SINGLE - LEVELL 2", "We must find a cell where only one candidate is possible.", separator,
              "in the cell r5c5", "the number 1 is impossible because already present in r4c4",
              "the number 2 is impossible because already present in r5c1",
              "the number 3 is impossible because already present in r1c5",
              "the number 4 is impossible because already present in r6c6",
              "the number 6 because already deleted by previous steps ",
              "the number 7 is impossible because already present in r9c5",
              "the number 8 because already deleted by previous steps ",
              "the number 9 is impossible because already present in r4c6",
              "therefore the only possible number for the cell r5c5", "is the number 5"})},
      {Fixture::cell, true,
       lines(
           {"NAKED SINGLE - LIVELLO 2", "Si tratta di trovare una cella dove è possibile solo un candidato.", separator,
            "nella cella r5c5", "il numero 1 non può stare perchè già presente in r4c4",
            "il numero 2 non può stare perchè già presente in r5c1",
            "il numero 3 non può stare perchè già presente in r1c5",
            "il numero 4 non può stare perchè già presente in r6c6", "il numero 6 già eliminato da tecniche precedenti",
            "il numero 7 non può stare perchè già presente in r9c5", "il numero 8 già eliminato da tecniche precedenti",
            "il numero 9 non può stare perchè già presente in r4c6",
            "quindi l'unico numero possibile per la cella r5c5", "è il numero 5"})},
  };
}

TEST_F(GuideTest, EachSinglesExplainerWritesItsLessonWordForWordInBothLanguages) {
  for (const LessonCase& k : lessons()) {
    // SCOPED_TRACE names the fixture number and the language, so a failing comparison shows which
    // of the eight lessons it came from.
    SCOPED_TRACE(std::to_string(static_cast<int>(k.fixture)) + (k.italian ? " Italian" : " English"));
    // cmdlan_Click switches the language, so it is called only when the current language differs
    // from the one the case needs.
    if (k.italian != (grid.language == nivora::italian)) model.cmdlan_Click();
    // Colours are reset so that paint left by the previous case does not carry into this one.
    model.resetCellColours();
    putFixture(k.fixture);
    std::string atTheWait;
    // The script asks for the explanation at the traffic light, copies the text the activity
    // window shows while it waits, and then answers stop.
    script({explain(), then([&] { atTheWait = frmactivity.shownText; }, stop())});
    guide.mnuposition_Click();
    EXPECT_EQ(atTheWait, k.text);
  }
}

// The digit boxes that are painted while the explanation waits.
std::map<int, nivora::ColourValue> paintOf(std::initializer_list<int> green,
                                           std::initializer_list<std::vector<int>> red,
                                           std::initializer_list<int> magenta, int yellow) {
  // Red houses are painted first, then green, magenta and yellow overwrite them. A cell that
  // belongs to a red house and is also a green one ends green; for example, cell 4 is in row 0 but
  // is listed as green for the block case.
  std::map<int, nivora::ColourValue> paint;
  for (const std::vector<int>& house : red)
    for (int c : house) paint[c] = colourRed;
  for (int c : green) paint[c] = colourGreen;
  for (int c : magenta) paint[c] = colourMagenta;
  paint[yellow] = colourYellow;
  return paint;
}

std::vector<int> rowCells(int r) {
  std::vector<int> cells;
  // Cells are numbered 9*row + column from 0, so rowCells(4) gives 36 to 44.
  for (int c = 0; c < 9; ++c) cells.push_back(9 * r + c);
  return cells;
}
std::vector<int> columnCells(int c) {
  std::vector<int> cells;
  // columnCells(3) gives 3, 12, 21, and so on up to 75.
  for (int r = 0; r < 9; ++r) cells.push_back(9 * r + c);
  return cells;
}
std::vector<int> blockCellsOf(int b) {
  std::vector<int> cells;
  // Block membership comes from the nivora::blockCells table rather than from arithmetic.
  for (int k = 0; k < 9; ++k) cells.push_back(nivora::blockCells[b][k]);
  return cells;
}

TEST_F(GuideTest, TheExplainersPaintTheDigitBoxesThatProveTheSingle) {
  struct Case {
    Fixture fixture;
    std::map<int, nivora::ColourValue> paint;
  };
  const std::vector<Case> cases = {
      {Fixture::block, paintOf({4, 36}, {rowCells(0), columnCells(0)}, {11, 19, 20}, 10)},
      {Fixture::row, paintOf({29, 3, 60}, {blockCellsOf(3), columnCells(3), columnCells(6)}, {41, 44}, 40)},
      {Fixture::column, paintOf({21, 27, 60}, {blockCellsOf(1), rowCells(3), rowCells(6)}, {49, 76}, 40)},
      {Fixture::cell, paintOf({30, 36, 4, 50, 76, 32}, {}, {}, 40)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.fixture));
    model.resetCellColours();
    putFixture(k.fixture);
    std::map<int, nivora::ColourValue> painted;
    script({explain(), then([&] { painted = paintedDigitBoxes(); }, go())});
    guide.mnuposition_Click();
    EXPECT_EQ(painted, k.paint);
    EXPECT_TRUE(paintedDigitBoxes().empty());
  }
}

TEST_F(GuideTest, AfterTheLessonTheWindowHidesThePencilMarksStayHiddenAndTheBackgroundBoxesFollowTheExplainer) {
  // The row and block explainers leave the background boxes alone; the column and cell explainers
  // whiten them too.
  for (const auto& [fixture, whitens] : std::vector<std::pair<Fixture, bool>>{
           {Fixture::block, false}, {Fixture::row, false}, {Fixture::column, true}, {Fixture::cell, true}}) {
    SCOPED_TRACE(static_cast<int>(fixture));
    putFixture(fixture);
    // Marks are made visible before each run, because the test must show the lesson hides them
    // even when they start shown.
    if (!model.pencilMarksShown()) model.mnupencil_Click();
    // Background box 70 is painted blue so the check at the end can tell which explainers reset it
    // to colourNormal.
    model.setBoxBackColour(BoxKind::Text2, 70, nivora::colourBlue);
    bool shownAtTheWait = false;
    bool marksAtTheWait = true;
    script({explain(), then(
                           [&] {
                             // These values are taken during the wait: the window must be shown
                             // and the marks already hidden at that point.
                             shownAtTheWait = frmactivity.shown;
                             marksAtTheWait = model.pencilMarksShown();
                           },
                           go())});
    guide.mnuposition_Click();
    EXPECT_TRUE(shownAtTheWait);
    EXPECT_FALSE(marksAtTheWait);
    EXPECT_FALSE(frmactivity.shown);
    EXPECT_FALSE(model.pencilMarksShown());
    EXPECT_EQ(model.Text2(70).backColour, whitens ? nivora::colourNormal : nivora::colourBlue);
  }
}

TEST_F(GuideTest, StopInTheBlockLessonLeavesItOnScreenWithItsColoursAndAbandonsTheSingle) {
  // On stop the block lesson keeps its window open and its paint exactly as it was during the
  // wait, and cell 10 stays empty.
  putFixture(Fixture::block);
  std::map<int, nivora::ColourValue> atTheWait;
  script({explain(), then([&] { atTheWait = paintedDigitBoxes(); }, stop())});
  guide.mnuposition_Click();
  EXPECT_TRUE(frmactivity.shown);
  EXPECT_EQ(paintedDigitBoxes(), atTheWait);
  EXPECT_EQ(grid.cellValue[10], 0);

  // The other lessons end the same way on stop as on go.
  model.resetCellColours();
  // The window is marked hidden and the colours reset, so the row case must show for itself that
  // it closes the window and clears the paint on stop.
  frmactivity.shown = false;
  putFixture(Fixture::row);
  script({explain(), stop()});
  guide.mnuposition_Click();
  EXPECT_FALSE(frmactivity.shown);
  EXPECT_EQ(paintedDigitBoxes(), (std::map<int, nivora::ColourValue>{}));
  EXPECT_EQ(grid.cellValue[40], 0);
}

TEST_F(GuideTest, TheExplainersNoteTheSinglesHousesAndTheirText) {
  // Cell r5c5 is cell 40, which lies in block, row and column 4 counted from 0; the explainer must
  // store all three and the text it showed.
  putFixture(Fixture::cell);
  script({explain(), go()});
  guide.mnuposition_Click();
  EXPECT_EQ(guide.step().houseBlock, 4);
  EXPECT_EQ(guide.step().houseRow, 4);
  EXPECT_EQ(guide.step().houseColumn, 4);
  EXPECT_EQ(guide.step().explanationText, frmactivity.shownText);
}

}  // namespace
}  // namespace guidetest
