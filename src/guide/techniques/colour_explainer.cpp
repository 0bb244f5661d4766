/*
 * Explains a pending colour step in stages. A ColourExplanation copies the step fields and picks
 * the case by colourResult. It builds the header from the definition table of the current
 * language, then paints the step digit's pencil-mark boxes while adding lines, and each stage ends
 * with a wait. A stage that reports the step abandoned makes the explanation return at once,
 * leaving the rest unplayed. explainColors resets the cell colours before the cases run and hides
 * the explanation after them.
 */
#include "guide/techniques/colour_explainer.h"

#include <array>
#include <string>

#include "grid/language.h"
#include "guide/elimination_step.h"
#include "guide/guided_solving.h"
#include "model/main_window_model.h"

namespace nivora {

namespace {

// A definition line with its place in the header of cases 1, 2, 3 and 4-5 (0: not used there).
struct DefinitionLine {
  const char* text;
  // place[column] is the line's 1-based position in that case's header, with columns 0 for simple
  // eliminations, 1 for simple contradiction, 2 for X-colours eliminations and 3 for X-colours
  // contradiction.
  std::array<int, 4> place;
};

// A line may serve several cases at different places. For column 3 the places run from 1 to 7, so
// that header lists seven of these lines.
constexpr std::array<DefinitionLine, 17> italianDefinitions{{
    {"E' una variante della tecnica dei colori", {0, 0, 1, 0}},
    {"E'una variante della tecnica dei colori", {0, 0, 0, 1}},
    {"Si devono cercare coppie di celle all'interno di un gruppo (settore, riga o colonna) che contengano univocamente "
     "lo stesso candidato",
     {1, 0, 2, 2}},
    {"Si devono cercare coppie di celle all'interno di un gruppo (settore, riga o colonna) che contengano univocamente "
     "lo stesso candidato.",
     {0, 1, 0, 0}},
    {"Quando ci sono due celle all'interno del gruppo l'una o l'altra delle celle deve contenere il candidato.",
     {2, 2, 0, 0}},
    {" Le due celle vengono colorate con giallo e verde.", {3, 0, 0, 0}},
    {"Le due celle vengono colorate con giallo e verde.", {0, 3, 0, 0}},
    {"Se il candidato sta nelle celle gialle, non sta nelle celle verdi e viceversa.", {4, 0, 0, 0}},
    {"Se il candidato sta nelle celle gialle, non sta nelle celle azzurre e viceversa.", {0, 4, 0, 0}},
    {"Si costruiscono due gruppi di colore. il primo basato sul presupposto che il candidato stia nella prima cella, "
     "il secondo sul presupposto che il candidato stia nella seconda cella.",
     {0, 0, 3, 0}},
    {"Si costruiscono due gruppi di colore. il primo basato sul presupposto che il candidato stia nella prima cella, "
     "il secondo sul presupposto che il candidato stia nella prima cella.",
     {0, 0, 0, 3}},
    {"O il candidato sta nelle primo gruppo o nel secondo.", {0, 0, 4, 4}},
    {"Il candidato può essere eliminato dalle intersezioni tra righe e colonne di due celle di colore diverso.",
     {5, 0, 5, 0}},
    {"Uno stesso colore non può comparire 2 volte nello stesso gruppo", {0, 5, 0, 5}},
    {"Se compare una situazione simile possiamo escludere il candidato dal gruppo del colore ed assegnarlo a tutte le "
     "celle dell'altro colore.",
     {0, 6, 0, 0}},
    {"Se compare una situazione simile possiamo escludere il candidato dal tutte le celle del colore ed assegnarlo a "
     "tutte le celle dell'altro colore.",
     {0, 0, 0, 6}},
    {"Questa tecnica è coincidente con una catena NISHIO, prima di arrivare ad un gruppo con due celle dello stesso "
     "colore, possiamo trovare un gruppo dove il candidato non è più possibile.",
     {0, 0, 0, 7}},
}};

// The English contradiction column uses places 1 to 10, the highest place that header reads.
constexpr std::array<DefinitionLine, 14> englishDefinitions{{
    {"It is an extension of simple colors tecnique", {0, 0, 1, 1}},
    {"We must find inside a house (block, row, column) 2 cells that contain unequivocally the same candidate",
     {1, 1, 2, 2}},
    {"When a house contains only 2 candidates for a number, one of them must be true and the other must be false.",
     {2, 2, 3, 3}},
    {"The 2 cells containing the candidate are colored with 2 different colors.", {3, 3, 0, 0}},
    {"In our case yellow and green.", {4, 4, 0, 0}},
    {"We build 2 groups of 2 colors, the first based on the number on the first cell, the second basd on the number on "
     "the second cell.",
     {0, 0, 4, 4}},
    {"The 2 groups of cells are colored with 2 different colors.", {0, 0, 5, 5}},
    {"If the candidate is contained in yellow cells, then it is NOT contained in green cells , and vice versa.",
     {5, 0, 0, 0}},
    {"If the candidate is contained in first group, then it is NOT contained in the second group , and vice versa.",
     {0, 0, 6, 6}},
    {"The candidate may be deleted from intersections of rows and columns of differently colored cells .",
     {6, 0, 7, 0}},
    {"If the two groups have common cells, then the candidate must be true in the common cells", {0, 0, 8, 7}},
    {"A colors CAN NOT appear more than once in a house", {0, 5, 0, 8}},
    {"If we find a similar situation we can delete the candidate from the color group and place it on all the cell of "
     "the other color.",
     {0, 6, 0, 9}},
    {"This technique is coinciding with a NISHIO CHAIN, before arriving to a house with 2 cells of the same colors, we "
     "can find a house where the candidate is not more possible.",
     {0, 0, 0, 10}},
}};

std::string num(int n) { return std::to_string(n); }

class ColourExplanation {
 public:
  // The step fields are copied once here, so d_ and digit_ hold the digit of the step as it stood
  // when the explanation began.
  explicit ColourExplanation(GuidedSolving& guide)
      : guide_(guide), main_(guide.main()), s_(guide.step()), d_(s_.colourDigit), digit_(num(d_)) {}

  void run() {
    // Any other value, 0 included, explains nothing; explainColors still resets the colours and
    // hides the window.
    switch (s_.colourResult) {
      case 1:
        simpleColours(true);
        break;
      case 2:
        simpleColours(false);
        break;
      case 3:
        xColourEliminations();
        break;
      case 4:
      case 5:
        // Case 4 passes true, so start 1 is treated as the false start.
        xColourContradiction(s_.colourResult == 4);
        break;
      default:
        break;
    }
  }

 private:
  std::string text(const std::string& english, const std::string& italian) const {
    return guide_.text(english, italian);
  }

  // Title, the case's definition lines in their order, the separator and the digit.
  void header(int caseColumn, const std::string& englishTitle, const std::string& italianTitle) {
    explanation_ = ExplanationText{};
    explanation_.add(text(englishTitle, italianTitle));
    // The language is read once for the definition lines. Lines added later through text() follow
    // whatever language is in force when they are added.
    const bool it = guide_.grid().language == italian;
    const DefinitionLine* lines = it ? italianDefinitions.data() : englishDefinitions.data();
    const std::size_t count = it ? italianDefinitions.size() : englishDefinitions.size();
    // Every line is scanned for each place, so lines come out in place order, not table order. A
    // place that no line holds is skipped. Two lines holding the same place would both appear, in
    // table order.
    for (int place = 1; place <= 10; ++place)
      for (std::size_t i = 0; i < count; ++i)
        if (lines[i].place[static_cast<std::size_t>(caseColumn)] == place) explanation_.add(lines[i].text);
    explanation_.separator(46);
    explanation_.add(text("CANDIDATE = ", "CANDIDATO = ") + digit_);
  }

  // The text into the window, then the wait; the answer is not looked at. False when the step was
  // abandoned, so that nothing of it is painted over another puzzle.
  bool stage() { return explainStageUnlessAbandoned(guide_, explanation_.str()); }

  void paint(CellIndex c, ColourValue colour) { paintCandidate(main_, c, d_, colour); }

  // Every cell of X's block, row and column whose box of the digit is still white turns red: the
  // box colours shown are the record of what the explanation has played so far.
  void markHouses(CellIndex x) {
    // The cellBlock, cellRow and cellColumn tables are 1-based, hence the subtraction before
    // indexing.
    const int b = cellBlock[x] - 1;
    const int r = cellRow[x] - 1;
    const int c = cellColumn[x] - 1;
    // The 27 entries are the block's nine cells, then row r (9 * r + k), then column c (9 * k +
    // c). For x = 40, the row part is 36 to 44 and the column part is 4, 13, up to 76. Cells
    // shared by two houses, x among them, appear twice, which changes nothing because a box
    // already painted is no longer white.
    std::array<CellIndex, 27> visited{};
    for (int k = 0; k < 9; ++k) {
      visited[k] = blockCells[b][k];
      visited[9 + k] = 9 * r + k;
      visited[18 + k] = 9 * k + c;
    }
    // Only white boxes change, so the yellow or green boxes of group cells already played keep
    // their colour.
    for (CellIndex v : visited)
      if (main_.candidate(candidateBox(v, d_)).backColour == colourNormal) paint(v, colourRed);
  }

  // --- simple colours ---

  void simpleColours(bool eliminations) {
    if (eliminations)
      header(0, " SIMPLE COLORS - LEVEL 13", "COLORI  SEMPLICI - LIVELLO 13");
    else
      header(1, "SIMPLE COLORS CONTRADICTION - LEVEL 14", " TECNICA  CONTRADDIZIONE COLORI - LIVELLO 14");
    // Shown once with no wait; each chain cell then adds its own line and waits.
    guide_.showExplanation(explanation_.str());
    for (std::size_t i = 0; i < s_.chainCell.size(); ++i) {
      // A set chainState means the yellow side of the chain, a clear one the green side.
      const bool first = s_.chainState[i];
      paint(s_.chainCell[i], first ? colourYellow : colourGreen);
      explanation_.add(cellLabel(s_.chainCell[i]) + "= " + (first ? text("yellow", "giallo") : text("green", "verde")));
      // Each chain cell is its own stage, so a chain of n cells waits n times before the closing
      // lines.
      if (!stage()) return;
    }
    if (eliminations) {
      explanation_.add(text("the number " + digit_ + " either in yellow group or in green group",
                            "il numero " + digit_ + " o nel gruppo giallo o nel gruppo verde"));
      explanation_.add(text("we can delete the candidate " + digit_ + " from red cells",
                            "possiamo quindi eliminare il candidato " + digit_ + " dalle celle rosse"));
      // The red boxes go up before the final wait and are cleared only when that wait ends without
      // abandoning the step.
      paintCandidates(main_, s_.colourElimCell, d_, colourRed);
      if (!stage()) return;
      main_.resetCellColours();
      return;
    }
    // greenForced decides the roles: when it is set, yellow is the clashing group and green is the
    // group placed.
    const std::string clashing = s_.greenForced ? text("yellow", "giallo") : text("green", "verde");
    const std::string forced = s_.greenForced ? text("green", "verde") : text("yellow", "giallo");
    explanation_.add(text(digit_ + " can not stay on the " + clashing + " group ",
                          digit_ + " non può quindi stare nel gruppo " + clashing));
    explanation_.add(text(" therefore, we can place " + digit_, " possiamo inserire quindi il numero " + digit_));
    explanation_.add(text(" in ALL the cells of the " + forced + " group", " in tutte le celle del colore  " + forced));
    if (!stage()) return;
    // Only once the step is applied: a stopped step keeps its own header in the hint.
    guide_.writeClosingHint(text("introduced " + digit_ + " in ", "introdotto " + digit_ + " in "));
    // The chain cells' boxes go white again, whereas the elimination case resets every cell
    // colour.
    paintCandidates(main_, s_.chainCell, d_, colourNormal);
  }

  // --- X-colours ---

  CellIndex start(int k) const { return s_.xColourOnCell[static_cast<std::size_t>(k)][0]; }

  // The two starts shown, the line naming them, the first stage; then start 2's box white again.
  bool showStarts() {
    // Groups are indexed 1 and 2, and start(k) is the first cell of group k, so each of those two
    // groups must have at least one cell.
    paint(start(1), colourYellow);
    paint(start(2), colourGreen);
    explanation_.add(text("the number " + digit_ + " or in " + cellLabel(start(1)) + " or in " + cellLabel(start(2)),
                          "il numero " + digit_ + " o in " + cellLabel(start(1)) + " o in " + cellLabel(start(2))));
    if (!stage()) return false;
    // Start 2's box goes back to white, so markHouses can turn it red if a cell of group 1 rules
    // it out.
    paint(start(2), colourNormal);
    return true;
  }

  std::string groupLine(int k) const {
    const std::string cell = cellLabel(start(k));
    if (k == 1)
      return text(
          "if " + digit_ + " in " + cell + " then " + digit_ + " is FALSE in red cells and TRUE in yellow cells ",
          "se " + digit_ + " in " + cell + "  allora " + digit_ + " in tutte le celle colorate di giallo");
    return text("if " + digit_ + " in " + cell + "  then " + digit_ + "  is FALSE in red cells and TRUE in green cells",
                "se " + digit_ + " in " + cell + "  allora " + digit_ + " in tutte le celle colorate di verde");
  }

  // Group k played cell by cell: its colour, the houses it rules out in red, a stage each.
  bool playGroup(int k) {
    explanation_.add(groupLine(k));
    // The group's start is played too: each cell is coloured and its houses marked, then a wait,
    // so there is one stage per cell.
    for (CellIndex x : s_.xColourOnCell[static_cast<std::size_t>(k)]) {
      paint(x, k == 1 ? colourYellow : colourGreen);
      markHouses(x);
      if (!stage()) return false;
    }
    return true;
  }

  void xColourEliminations() {
    header(2, " TECHNIQUE X-COLORS - LEVEL 15", " TECNICA COLORI-X - LIVELLO 15");
    // The || stops at the first stage that reports the step abandoned, before anything else is
    // painted.
    if (!showStarts() || !playGroup(1)) return;
    // Colours are reset between the groups so that the red marks of group 2 come only from its own
    // cells.
    main_.resetCellColours();
    if (!playGroup(2)) return;
    main_.resetCellColours();
    // A non-empty place list selects the blue wording and the extra closing stage.
    const bool common = !s_.xColourPlaceCell.empty();
    paintCandidates(main_, s_.xColourOnCell[1], d_, colourYellow);
    paintCandidates(main_, s_.xColourOnCell[2], d_, colourGreen);
    // Blue is painted last, so a common cell shows blue over the yellow or green of either group.
    paintCandidates(main_, s_.xColourPlaceCell, d_, colourBlue);
    if (common)
      explanation_.add(text("Then " + digit_ + " or in yellow-blue group or in green-blue group",
                            "Quindi " + digit_ + " o nel gruppo giallo-azzurro o nel gruppo verde-azzurro"));
    else
      explanation_.add(text("Then " + digit_ + " or in yellow group or in green group",
                            "Quindi " + digit_ + " o nel gruppo giallo o nel gruppo verde"));
    if (!stage()) return;
    // The red deletions are added to the combined picture, not over a cleared grid.
    paintCandidates(main_, s_.xColourElimCell, d_, colourRed);
    explanation_.add(text("we can, therefore, delete " + digit_ + " from all red cells",
                          "possiamo quindi eliminare il candidato " + digit_ + " da tutte le celle rosse"));
    if (!stage()) return;
    if (common) {
      explanation_.add(text("and, as the blue cell is common to the 2 groups ",
                            "e siccome le celle azzurre sono comune ai due gruppi "));
      explanation_.add(text("we can place " + digit_ + " in blue cell",
                            "possiamo inserire il candidato " + digit_ + " nella cella azzurri"));
      if (!stage()) return;
    }
    main_.resetCellColours();
  }

  void xColourContradiction(bool startOneFalse) {
    header(3, " TECHNIQUE X-COLORS - CONTRADICTION - LEVEL 16", " TECNICA COLORI-X - CONTRADDIZIONE  - LIVELLO 16");
    if (!showStarts()) return;
    // Case 5 adds a stage that shows start 1 alone with the text unchanged, then clears the
    // colours before group 2 is played.
    if (!startOneFalse) {
      // Start 1 alone shown, the text as it stood.
      if (!stage()) return;
      main_.resetCellColours();
    }
    // Case 4 plays group 1 and case 5 plays group 2; the played group's colours stay up for the
    // closing lines.
    if (!playGroup(startOneFalse ? 1 : 2)) return;
    // The true start is the one whose group is not played: start 2, green, for case 4 and start 1,
    // yellow, for case 5.
    const int trueStart = startOneFalse ? 2 : 1;
    explanation_.add(
        text("The candidate is contained twice in a House. IMPOSSIBLE - The candidate is FALSE in ALL the "
             "cells of the group",
             "Il candidato compare due volte in un gruppo. IMPOSSIBILE - Il candidato è FALSO in TUTTE "
             "le celle del colore"));
    explanation_.add(
        text("Then must be TRUE in " + std::string(startOneFalse ? "green" : "yellow") + " group - cell ",
             "Quindi deve essere vero nel colore " + std::string(startOneFalse ? "verde" : "giallo") + " - cella ") +
        cellLabel(start(trueStart)));
    if (!stage()) return;
    main_.resetCellColours();
  }

  GuidedSolving& guide_;
  MainWindowModel& main_;
  const StepFields s_;  // a copy: commands run inside a stage's wait cannot change what is explained
  const int d_;
  const std::string digit_;
  // Built up line by line across stages; header replaces it with an empty text first.
  ExplanationText explanation_;
};

}  // namespace

void explainColors(GuidedSolving& guide) {
  // Reset before any stage, so the box colours, which markHouses reads as the record of play,
  // start all white.
  guide.main().resetCellColours();
  ColourExplanation(guide).run();
  // Reached after every return from run, including one made because a stage reported the step
  // abandoned.
  guide.hideExplanation();
}

}  // namespace nivora
