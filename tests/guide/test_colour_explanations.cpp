// The colour explanation in its five cases: each stage's text and the pencil-mark colours shown at
// its traffic light, in both languages, the number of stages, and what the last answer decides.
#include "guide/colour_fixtures.h"

namespace guidetest {
namespace {

using nivora::colourBlue;
using nivora::colourGreen;
using nivora::colourRed;
using nivora::colourYellow;

// One recorded stage: the explanation window's text, the pencil-mark colours painted at that
// moment, and whether the window was visible.
struct Stage {
  std::string text;
  MarkColours colours;
  bool shown;
};

// The lines of a text joined as the explanation joins them.
std::string lines(std::initializer_list<std::string> parts) {
  // Parts are joined with "\r\n" between them, none before the first or after the last:
  // lines({"a", "b"}) gives "a\r\nb".
  std::string text;
  for (const std::string& p : parts) text += (text.empty() ? "" : "\r\n") + p;
  return text;
}

// Grows a stage's text by one line, so the tests can write each stage as the previous stage's text
// plus what it adds, e.g. header(1, false) / "r1c1= yellow".
std::string operator/(const std::string& text, const std::string& line) { return text + "\r\n" + line; }

// The rule of 46 '=' characters that each header puts just before its CANDIDATE line.
const std::string separator(46, '=');

// The headers of the cases, word for word.
std::string header(int caseNumber, bool italian) {
  // Italian headers, compared whole against the window text, so every space, accent and spelling
  // is kept exactly as the window writes it.
  if (italian) {
    const std::string find =
        "Si devono cercare coppie di celle all'interno di un gruppo (settore, riga o colonna) che contengano "
        "univocamente lo stesso candidato";
    const std::string either =
        "Quando ci sono due celle all'interno del gruppo l'una o l'altra delle celle deve contenere il candidato.";
    const std::string intersections =
        "Il candidato può essere eliminato dalle intersezioni tra righe e colonne di due celle di colore diverso.";
    const std::string twice = "Uno stesso colore non può comparire 2 volte nello stesso gruppo";
    const std::string firstOrSecond = "O il candidato sta nelle primo gruppo o nel secondo.";
    // Case 1 is simple colours, 2 simple-colour contradiction, 3 X-colours; any other number falls
    // to the X-colour contradiction, which the tests ask for as 4.
    switch (caseNumber) {
      case 1:
        return lines({"COLORI  SEMPLICI - LIVELLO 13", find, either,
                      " Le due celle vengono colorate con giallo e verde.",
                      "Se il candidato sta nelle celle gialle, non sta nelle celle verdi e viceversa.", intersections,
                      separator, "CANDIDATO = 1"});
      case 2:
        // Only this header ends the shared search sentence with a full stop.
        return lines({" TECNICA  CONTRADDIZIONE COLORI - LIVELLO 14", find + ".", either,
                      "Le due celle vengono colorate con giallo e verde.",
                      "Se il candidato sta nelle celle gialle, non sta nelle celle azzurre e viceversa.", twice,
                      "Se compare una situazione simile possiamo escludere il candidato dal gruppo del colore ed "
                      "assegnarlo a tutte le celle dell'altro colore.",
                      separator, "CANDIDATO = 1"});
      case 3:
        return lines({" TECNICA COLORI-X - LIVELLO 15", "E' una variante della tecnica dei colori", find,
                      "Si costruiscono due gruppi di colore. il primo basato sul presupposto che il candidato stia "
                      "nella prima cella, il secondo sul presupposto che il candidato stia nella seconda cella.",
                      firstOrSecond, intersections, separator, "CANDIDATO = 1"});
      default:
        return lines({" TECNICA COLORI-X - CONTRADDIZIONE  - LIVELLO 16", "E'una variante della tecnica dei colori",
                      find,
                      "Si costruiscono due gruppi di colore. il primo basato sul presupposto che il candidato stia "
                      "nella prima cella, il secondo sul presupposto che il candidato stia nella prima cella.",
                      firstOrSecond, twice,
                      "Se compare una situazione simile possiamo escludere il candidato dal tutte le celle del colore "
                      "ed assegnarlo a tutte le celle dell'altro colore.",
                      "Questa tecnica è coincidente con una catena NISHIO, prima di arrivare ad un gruppo con due "
                      "celle dello stesso colore, possiamo trovare un gruppo dove il candidato non è più possibile.",
                      separator, "CANDIDATO = 1"});
    }
  }
  // English headers, reached when italian is false; shared sentences are built once and placed in
  // each case's order, so a change to one reaches every case using it.
  const std::string find =
      "We must find inside a house (block, row, column) 2 cells that contain unequivocally the same candidate";
  const std::string oneTrue =
      "When a house contains only 2 candidates for a number, one of them must be true and the other must be false.";
  const std::string twoColours = "The 2 cells containing the candidate are colored with 2 different colors.";
  const std::string extension = "It is an extension of simple colors tecnique";
  const std::string groups =
      "We build 2 groups of 2 colors, the first based on the number on the first cell, the second basd on the number "
      "on the second cell.";
  const std::string groupColours = "The 2 groups of cells are colored with 2 different colors.";
  const std::string firstGroup =
      "If the candidate is contained in first group, then it is NOT contained in the second group , and vice versa.";
  const std::string intersections =
      "The candidate may be deleted from intersections of rows and columns of differently colored cells .";
  const std::string common = "If the two groups have common cells, then the candidate must be true in the common cells";
  const std::string once = "A colors CAN NOT appear more than once in a house";
  const std::string similar =
      "If we find a similar situation we can delete the candidate from the color group and place it on all the cell of "
      "the other color.";
  // Same numbering as the Italian switch.
  switch (caseNumber) {
    case 1:
      return lines({" SIMPLE COLORS - LEVEL 13", find, oneTrue, twoColours, "In our case yellow and green.",
                    "If the candidate is contained in yellow cells, then it is NOT contained in green cells , and vice "
                    "versa.",
                    intersections, separator, "CANDIDATE = 1"});
    case 2:
      return lines({"SIMPLE COLORS CONTRADICTION - LEVEL 14", find, oneTrue, twoColours,
                    "In our case yellow and green.", once, similar, separator, "CANDIDATE = 1"});
    case 3:
      return lines({" TECHNIQUE X-COLORS - LEVEL 15", extension, find, oneTrue, groups, groupColours, firstGroup,
                    intersections, common, separator, "CANDIDATE = 1"});
    default:
      return lines({" TECHNIQUE X-COLORS - CONTRADICTION - LEVEL 16", extension, find, oneTrue, groups, groupColours,
                    firstGroup, common, once, similar,
                    "This technique is coinciding with a NISHIO CHAIN, before arriving to a house with 2 cells of the "
                    "same colors, we can find a house where the candidate is not more possible.",
                    separator, "CANDIDATE = 1"});
  }
}

// The other cells of a cell's block, row and column.
std::vector<std::string> housesOf(const std::string& label) {
  // Collects every other cell in the same row (c / 9), column (c % 9) or block; for r1c1 that is 8
  // in the row, 8 in the column and 4 more in the block, 20 labels in all.
  const int cell = cellNamed(label);
  std::vector<std::string> out;
  for (int c = 0; c < 81; ++c)
    if (c != cell && (c / 9 == cell / 9 || c % 9 == cell % 9 || nivora::cellBlock[c] == nivora::cellBlock[cell]))
      out.push_back(nivora::cellLabel(c));
  return out;
}

// A group cell played: its colour, and red on every box of its houses still white.
MarkColours played(MarkColours shown, const std::string& label, nivora::ColourValue colour) {
  // The played cell takes its colour even if it was red before; emplace then turns only cells with
  // no entry yet red, so earlier yellow, green or red entries stay as they were.
  shown[label] = colour;
  for (const std::string& p : housesOf(label)) shown.emplace(p, colourRed);
  return shown;
}

// Adds explainStep, which scripts the light so each explanation stage is recorded before it is
// answered.
class ColourExplanationTest : public ColourTest {
 protected:
  // Clicks explain at the step's light and answers each stage with `answers` (one per stage, the
  // last also answering the step); records every stage. Further actions answer the step's later
  // waits.
  std::vector<Stage> explainStep(const std::function<void()>& command, int stageCount,
                                 std::function<void()> lastAnswer = nullptr,
                                 std::initializer_list<std::function<void()>> later = {}) {
    std::vector<Stage> stages;
    // The first answer at the step's light asks for the explanation; each later entry answers one
    // stage.
    light.script.push_back(explain());
    for (int k = 0; k < stageCount; ++k) {
      const bool last = k + 1 == stageCount;
      // Each stage's answer first records text, colours and visibility, then answers; the last
      // stage takes lastAnswer when one is given, otherwise go. stages is captured by reference,
      // and command() runs every scripted answer before explainStep returns.
      light.script.push_back(then(
          [this, &stages] {
            stages.push_back({frmactivity.shownText, painted(), frmactivity.shown});
          },
          last && lastAnswer ? lastAnswer : go()));
    }
    // Answers queued after the stages serve the step's own later waits, such as the X-colour
    // placement's second wait.
    for (const auto& a : later) light.script.push_back(a);
    command();
    // Answers left over mean the explanation ended in fewer stages than stageCount; the script is
    // then cleared so nothing carries into the next case.
    EXPECT_TRUE(light.script.empty()) << light.script.size() << " answers left: fewer stages than expected";
    light.script.clear();
    EXPECT_FALSE(frmactivity.shown) << "the window is hidden at the end";
    return stages;
  }
};

TEST_F(ColourExplanationTest, SimpleColourEliminationsArePlayedCellByCellThenTheRedCells) {
  for (const bool italian : {false, true}) {
    SCOPED_TRACE(italian ? "Italian" : "English");
    setLanguage(italian);
    // The chain r1c1, r1c5, r5c5, r5c2 alternates yellow and green along strong links on digit 1.
    putSimpleColoursChain(model);
    // Four stages show the chain cells one at a time and a fifth names the red cells.
    const std::vector<Stage> stages = explainStep([this] { guide.mnuposition_Click(); }, 5);
    ASSERT_EQ(stages.size(), 5u);
    const std::string yellow = italian ? "giallo" : "yellow";
    const std::string green = italian ? "verde" : "green";
    std::string text = header(1, italian);
    const std::vector<std::pair<std::string, nivora::ColourValue>> chain = {
        {"r1c1", colourYellow}, {"r1c5", colourGreen}, {"r5c5", colourYellow}, {"r5c2", colourGreen}};
    MarkColours shown;
    // Each chain stage adds one line such as "r1c1= yellow" and one coloured mark, so stage i
    // shows the header plus i + 1 cell lines and i + 1 marks.
    for (std::size_t i = 0; i < chain.size(); ++i) {
      text = text / (chain[i].first + "= " + (chain[i].second == colourYellow ? yellow : green));
      shown[chain[i].first] = chain[i].second;
      EXPECT_EQ(stages[i].text, text) << "stage " << i + 1;
      EXPECT_EQ(stages[i].colours, shown) << "stage " << i + 1;
      EXPECT_TRUE(stages[i].shown);
    }
    text = text /
           (italian ? "il numero 1 o nel gruppo giallo o nel gruppo verde"
                    : "the number 1 either in yellow group or in green group") /
           (italian ? "possiamo quindi eliminare il candidato 1 dalle celle rosse"
                    : "we can delete the candidate 1 from red cells");
    EXPECT_EQ(stages[4].text, text);
    // The red cells are those seeing both colours: r4c1 sees yellow r1c1 through column 1 and
    // green r5c2 through block 4, and r2c2 sees r1c1 through block 1 and r5c2 through column 2.
    EXPECT_EQ(stages[4].colours, shown + all({"r4c1", "r6c1", "r2c2", "r3c2"}, colourRed));
    // Once the last go applies the step, every painted box is white again.
    EXPECT_TRUE(painted().empty());
    EXPECT_FALSE(holds(grid, "r4c1", 1)) << "the last stage's go applied the step";
  }
}

// chainLength is the number of chain stages before the closing one; greenForced is true when
// yellow is the colour that appears twice in a house; entered is the cell list the go hint ends
// with.
struct ClashCase {
  const char* name;
  std::function<void(nivora::MainWindowModel&)> put;
  int chainLength;
  bool greenForced;
  const char* entered;
};

TEST_F(ColourExplanationTest, SimpleColourContradictionNamesTheClashingAndTheForcedColour) {
  const std::vector<ClashCase> cases = {
      {"first colour clashes",
       [](auto& m) {
         // Each entry keeps digit 1 only at the listed positions of a row or column. The five
         // linked cells alternate colours and put r1c1 and r2c2, both in block 1, in yellow, so
         // the green cells r1c5 and r5c2 are the ones entered.
         putOpenGrid(m, {{1, 'r', 1, {1, 5}}, {1, 'c', 5, {1, 5}}, {1, 'r', 5, {2, 5}}, {1, 'c', 2, {2, 5}}});
       },
       5, true, "  r1c5 ,   r5c2 , "},
      {"second colour clashes",
       [](auto& m) {
         // Row 1 keeps 1 at c1 and c2, column 1 at r1 and r2: r1c2 and r2c1 share a colour in
         // block 1, so it is the green that clashes and the yellow r1c1 takes the 1.
         putOpenGrid(m, {{1, 'r', 1, {1, 2}}, {1, 'c', 1, {1, 2}}});
       },
       3, false, "  r1c1 , "},
  };
  for (const bool italian : {false, true}) {
    for (const ClashCase& k : cases) {
      // Each case ends once with go, which applies the step and makes the hint name the entered
      // cells, and once with stop, which leaves the applier's own hint and an empty grid.
      for (const bool goAtTheEnd : {true, false}) {
        SCOPED_TRACE(std::string(k.name) + (italian ? " (Italian)" : " (English)") + (goAtTheEnd ? " go" : " stop"));
        setLanguage(italian);
        k.put(model);
        // The stage count is the chain's cells plus the closing stage, which takes the chosen
        // final answer.
        const std::vector<Stage> stages =
            explainStep([this] { colourKey(); }, k.chainLength + 1, goAtTheEnd ? go() : stop());
        ASSERT_EQ(stages.size(), static_cast<std::size_t>(k.chainLength + 1));
        const std::string clashing =
            italian ? (k.greenForced ? "giallo" : "verde") : (k.greenForced ? "yellow" : "green");
        const std::string forced =
            italian ? (k.greenForced ? "verde" : "giallo") : (k.greenForced ? "green" : "yellow");
        const std::string closing =
            italian ? lines({"1 non può quindi stare nel gruppo " + clashing, " possiamo inserire quindi il numero 1",
                             " in tutte le celle del colore  " + forced})
                    : lines({"1 can not stay on the " + clashing + " group ", " therefore, we can place 1",
                             " in ALL the cells of the " + forced + " group"});
        // The closing stage adds three lines to the stage before it; the English first line keeps
        // a trailing blank after "group".
        EXPECT_EQ(stages.back().text, stages[stages.size() - 2].text / closing);
        // Only the header's prefix is checked on the first stage, since the chain lines after it
        // differ between the two cases.
        EXPECT_EQ(stages.front().text.substr(0, header(2, italian).size()), header(2, italian));
        EXPECT_TRUE(painted().empty()) << "its chain whitened";
        if (goAtTheEnd) {
          EXPECT_EQ(hint(), std::string(italian ? "inserito 1 in " : "entered 1 in ") + k.entered);
        } else {
          // The step was not applied: the applier's own header stays, nothing says "introduced".
          EXPECT_EQ(hint(), italian ? "COLORI tipo 2, il numero 1 è forzato nelle celle " +
                                          std::string(k.greenForced ? "verdi" : "gialle")
                                    : "COLORS type 2, the number 1 it is forced in " +
                                          std::string(k.greenForced ? "green" : "yellow") + " cells");
          EXPECT_EQ(grid.filledCount, 0);
        }
      }
    }
  }
}

std::string startsLine(bool italian) {
  return italian ? "il numero 1 o in r1c1 o in r1c5" : "the number 1 or in r1c1 or in r1c5";
}
std::string groupOneLine(bool italian) {
  return italian ? "se 1 in r1c1  allora 1 in tutte le celle colorate di giallo"
                 : "if 1 in r1c1 then 1 is FALSE in red cells and TRUE in yellow cells ";
}
std::string groupTwoLine(bool italian) {
  return italian ? "se 1 in r1c5  allora 1 in tutte le celle colorate di verde"
                 : "if 1 in r1c5  then 1  is FALSE in red cells and TRUE in green cells";
}
std::string twiceLine(bool italian) {
  return italian ? "Il candidato compare due volte in un gruppo. IMPOSSIBILE - Il candidato è FALSO in TUTTE le celle "
                   "del colore"
                 : "The candidate is contained twice in a House. IMPOSSIBLE - The candidate is FALSE in ALL the cells "
                   "of the group";
}

TEST_F(ColourExplanationTest, XColourEliminationsPlayEachGroupWithTheHousesItRulesOutThenTheConclusion) {
  for (const bool italian : {false, true}) {
    SCOPED_TRACE(italian ? "Italian" : "English");
    setLanguage(italian);
    putXColourEliminations(model);
    const std::vector<Stage> stages = explainStep([this] { colourKey(); }, 7);
    ASSERT_EQ(stages.size(), 7u);
    // Stage 0 is the header plus the line naming the two starting cells.
    const std::string starts = header(3, italian) / startsLine(italian);
    EXPECT_EQ(stages[0].text, starts);
    EXPECT_EQ(stages[0].colours, all({"r1c1"}, colourYellow) + all({"r1c5"}, colourGreen));
    // r1c1: every box of 1 in block 1, row 1 and column 1 turns red, hidden ones and r1c5 included.
    EXPECT_EQ(stages[1].text, starts / groupOneLine(italian));
    // Stage 1 starts again from r1c1 alone, so r1c5's green from stage 0 is gone and r1c5 is red
    // like every other cell in r1c1's houses.
    MarkColours r1c1Played = all({"r1c1"}, colourYellow);
    for (const std::string& p : housesOf("r1c1")) r1c1Played[p] = colourRed;
    EXPECT_EQ(stages[1].colours, r1c1Played);
    EXPECT_EQ(stages[1].colours.at("r1c5"), colourRed);
    // Playing r2c4 adds colours but no line of text.
    EXPECT_EQ(stages[2].text, stages[1].text);
    EXPECT_EQ(stages[2].colours, played(stages[1].colours, "r2c4", colourYellow));
    EXPECT_EQ(stages[3].text, stages[1].text / groupTwoLine(italian));
    // Group two is played from no colours at all; group one's marks are not kept.
    EXPECT_EQ(stages[3].colours, played({}, "r1c5", colourGreen));
    EXPECT_EQ(stages[4].colours, played(stages[3].colours, "r2c2", colourGreen));
    const MarkColours groups = all({"r1c1", "r2c4"}, colourYellow) + all({"r1c5", "r2c2"}, colourGreen);
    EXPECT_EQ(stages[5].text, stages[3].text / (italian ? "Quindi 1 o nel gruppo giallo o nel gruppo verde"
                                                        : "Then 1 or in yellow group or in green group"));
    EXPECT_EQ(stages[5].colours, groups);
    EXPECT_EQ(stages[6].text,
              stages[5].text / (italian ? "possiamo quindi eliminare il candidato 1 da tutte le celle rosse"
                                        : "we can, therefore, delete 1 from all red cells"));
    // Each red cell sees a cell of each group: r3c1 sees yellow r1c1 and green r2c2 in block 1,
    // and r3c4 sees yellow r2c4 and green r1c5 in block 2.
    EXPECT_EQ(stages[6].colours, groups + all({"r3c1", "r3c2", "r3c3", "r3c4", "r3c5", "r3c6"}, colourRed));
    EXPECT_FALSE(holds(grid, "r3c3", 1)) << "the last stage's go applied the step";
    EXPECT_TRUE(painted().empty());
  }
}

TEST_F(ColourExplanationTest, XColourEliminationsWithACommonCellShowItBlueAndAddThePlacementStage) {
  for (const bool italian : {false, true}) {
    SCOPED_TRACE(italian ? "Italian" : "English");
    setLanguage(italian);
    putXColourPlacement(model);
    // Eight stages, plus one more go for the step's own wait before it places the common cell.
    const std::vector<Stage> stages = explainStep([this] { colourKey(); }, 8, nullptr, {go()});
    ASSERT_EQ(stages.size(), 8u);
    // r5c2 belongs to both groups, so each group's play colours it in that group's colour before
    // the summary shows it blue.
    EXPECT_EQ(stages[2].colours.at("r5c2"), colourYellow) << "group 1 plays the common cell";
    EXPECT_EQ(stages[4].colours.at("r5c2"), colourGreen) << "and group 2 again";
    const MarkColours groups = all({"r1c1"}, colourYellow) + all({"r1c5"}, colourGreen) + all({"r5c2"}, colourBlue);
    EXPECT_EQ(stages[5].text,
              stages[3].text / (italian ? "Quindi 1 o nel gruppo giallo-azzurro o nel gruppo verde-azzurro"
                                        : "Then 1 or in yellow-blue group or in green-blue group"));
    EXPECT_EQ(stages[5].colours, groups);
    // Red cells see both groups, counting blue as a member of each.
    const MarkColours cleaned = groups + all({"r4c1", "r6c1", "r2c2", "r5c5", "r4c3", "r6c3"}, colourRed);
    EXPECT_EQ(stages[6].colours, cleaned);
    EXPECT_EQ(stages[7].text,
              stages[6].text /
                  (italian ? "e siccome le celle azzurre sono comune ai due gruppi "
                           : "and, as the blue cell is common to the 2 groups ") /
                  (italian ? "possiamo inserire il candidato 1 nella cella azzurri" : "we can place 1 in blue cell"));
    EXPECT_EQ(stages[7].colours, cleaned);
    // The placement answered by the extra go has put 1 in the blue cell.
    EXPECT_EQ(grid.cellValue[static_cast<std::size_t>(cellNamed("r5c2"))], 1);
  }
}

TEST_F(ColourExplanationTest, XColourContradictionPlaysTheFalseStartsGroupAndNamesTheOtherStart) {
  for (const bool italian : {false, true}) {
    SCOPED_TRACE(italian ? "Italian" : "English");
    setLanguage(italian);
    putStartOneFalse(model);
    const std::vector<Stage> stages = explainStep([this] { colourKey(); }, 5);
    ASSERT_EQ(stages.size(), 5u);
    EXPECT_EQ(stages[0].text, header(4, italian) / startsLine(italian));
    EXPECT_EQ(stages[0].colours, all({"r1c1"}, colourYellow) + all({"r1c5"}, colourGreen));
    // Playing starts from r1c1 alone, as in the elimination case.
    EXPECT_EQ(stages[1].colours, played(all({"r1c1"}, colourYellow), "r1c1", colourYellow));
    EXPECT_EQ(stages[2].colours, played(stages[1].colours, "r2c4", colourYellow));
    // r3c5 already turned red when r2c4 was played, yet it turns yellow in the next stage because
    // played() gives the played cell its colour over red; yellow then appearing twice in one house
    // is the contradiction.
    EXPECT_EQ(stages[2].colours.at("r3c5"), colourRed) << "r3c5 shares block 2 with r2c4";
    EXPECT_EQ(stages[3].colours, played(stages[2].colours, "r3c5", colourYellow));
    EXPECT_EQ(stages[3].text, stages[0].text / groupOneLine(italian));
    EXPECT_EQ(stages[4].text, stages[3].text / twiceLine(italian) /
                                  (italian ? "Quindi deve essere vero nel colore verde - cella r1c5"
                                           : "Then must be TRUE in green group - cell r1c5"));
    EXPECT_EQ(stages[4].colours, stages[3].colours);
    // The yellow start is false, so the go at the last stage puts 1 in the green start r1c5.
    EXPECT_EQ(grid.cellValue[static_cast<std::size_t>(cellNamed("r1c5"))], 1);
  }
}

TEST_F(ColourExplanationTest, WhenStartTwoIsFalseItsSecondStageRepeatsTheFirstWithStartOneAlone) {
  for (const bool italian : {false, true}) {
    SCOPED_TRACE(italian ? "Italian" : "English");
    setLanguage(italian);
    putStartTwoFalse(model);
    // Stop is the last answer, so the placement the explanation ends with is never made.
    const std::vector<Stage> stages = explainStep([this] { colourKey(); }, 6, stop());
    ASSERT_EQ(stages.size(), 6u);
    // The second stage keeps the first's text and shows only the yellow start, before the green
    // group is played.
    EXPECT_EQ(stages[1].text, stages[0].text);
    EXPECT_EQ(stages[1].colours, all({"r1c1"}, colourYellow));
    EXPECT_EQ(stages[2].text, stages[0].text / groupTwoLine(italian));
    EXPECT_EQ(stages[2].colours, played({}, "r1c5", colourGreen));
    EXPECT_EQ(stages[3].colours, played(stages[2].colours, "r2c2", colourGreen));
    EXPECT_EQ(stages[4].colours, played(stages[3].colours, "r3c1", colourGreen));
    EXPECT_EQ(stages[5].text, stages[2].text / twiceLine(italian) /
                                  (italian ? "Quindi deve essere vero nel colore giallo - cella r1c1"
                                           : "Then must be TRUE in yellow group - cell r1c1"));
    // With stop no cell is filled, and the painting is still cleared.
    EXPECT_EQ(grid.filledCount, 0) << "the last stage's stop stopped the step";
    EXPECT_TRUE(painted().empty());
  }
}

TEST_F(ColourExplanationTest, AnExplanationWhosePuzzleIsReplacedEndsWithoutPaintingOrApplyingAnything) {
  putSimpleColoursChain(model);
  light.script.push_back(explain());
  // The first stage's answer replaces the puzzle with an open grid and clears the cell colours
  // before answering go.
  light.script.push_back(then(
      [this] {
        model.clearGrid();
        putOpenGrid(model, {});
        model.resetCellColours();
      },
      go()));
  guide.mnuposition_Click();
  EXPECT_TRUE(light.script.empty());
  // light.blocks counts waits at the light: one stage's wait, then the step's own wait, which
  // returns at once on the replaced puzzle.
  EXPECT_EQ(light.blocks, 2) << "one stage, then the step's wait ends at once";
  EXPECT_FALSE(frmactivity.shown);
  EXPECT_TRUE(painted().empty());
  // The simple-colour chain's red cells still hold 1, so the go answered after the replacement
  // applied nothing.
  for (const char* c : {"r4c1", "r6c1", "r2c2", "r3c2"}) EXPECT_TRUE(holds(grid, c, 1)) << c;
}

}  // namespace
}  // namespace guidetest
