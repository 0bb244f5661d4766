// X-wing, swordfish and jellyfish cases, for base rows and base columns in both languages.
#include "guide/deleting_step_case.h"
#include "guide/techniques/guided_fish.h"

namespace guidetest {

namespace {

using nivora::colourBlue;
using nivora::colourGreen;
using nivora::colourRed;

// The X-wing explanation's title block: the title with its level, three definition lines and a row
// of 51 '='. These are joined by lines with "\r\n" between them and none after the last, and
// fishStepCases adds one more "\r\n" before the case lines.
const std::string xWingHeadEnglish =
    lines({"TECHNIQUE X-WING  LEVEL 10", "if we find two rows (columns) containing one candidate",
           "only in two cells and if these two cells are on two same columns (rows) ",
           "then we can delete the candidate from the other cells of the 2 columns (rows)", std::string(51, '=')});
// The same block in Italian, with the same level and the same 51-character separator, so only the
// wording differs between the two X-wing languages.
const std::string xWingHeadItalian =
    lines({"TECNICA X-WING  LIVELLO 10", "si devono trovare due righe (colonne) che contengono un candidato",
           "solo su due celle, se le celle sono su due colonne (righe) uguali",
           "si può eliminare il candidato dalle altre celle delle due colonne (righe)", std::string(51, '=')});

// The swordfish and jellyfish title block, with the line count n written into the definition and a
// 46-character separator. For example, ("SWORDFISH", 3, 11) gives "TECHNIQUE SWORDFISH  LEVEL 11"
// followed by five definition lines that speak of 3 rows and 3 columns. The two spaces before
// LEVEL are part of the expected text.
std::string largeFishHeadEnglish(const std::string& name, int n, int level) {
  const std::string k = std::to_string(n);
  return lines({"TECHNIQUE " + name + "  LEVEL " + std::to_string(level),
                "When ALL candidates for number X in " + k + " rows (columns)",
                "are located in only " + k + " columns (rows), ", "we can eliminate all candidates for number X ",
                "from those " + k + " columns (rows)", "except those located on the defining " + k + " rows (columns)",
                std::string(46, '=')});
}
// The Italian block has three definition lines where the English one has five, so the two texts
// are not line-for-line translations and each language's explanation is matched on its own.
std::string largeFishHeadItalian(const std::string& name, int n, int level) {
  const std::string k = std::to_string(n);
  return lines({"TECNICA " + name + "  LIVELLO " + std::to_string(level),
                "Si devono trovare " + k + " righe(colonne) con lo stesso candidato unico",
                "solo su " + k + " celle, se le celle cadono su " + k + " colonne (righe) uguali",
                "si può eliminare il candidato dalle altre celle delle " + k + " colonne(righe)",
                std::string(46, '=')});
}

// One row of the per-language table, written in the puzzle's terms (pattern, diagonal, deletion
// set, pieces of text) rather than in colours. fishStepCases derives the painted boxes and both
// whole explanation texts from it, so a case's colours change only through pattern, deletions,
// blue and the two flags.
struct FishCase {
  const char* name;
  nivora::GuidedProcedure applier;
  const char* key;
  std::function<void(CandidateGrid&)> put;
  bool italian;
  int digit;
  std::string header;
  std::string pattern;    // the intersections holding the digit, green at the announcement
  std::string deletions;  // in the order of the hint
  bool redFromStart;      // swordfish and jellyfish show their deletion set red at once
  std::string blue;       // the X-wing explanation's second diagonal
  std::string head;       // the explanation's title, definitions and separator
  std::string stage1;     // its case lines
  std::string stage2;     // the lines its second stage adds
  bool resetsColours;     // the X-wing explanation ends with every box white
};

// Digit 5 in rows 1 and 4, each limited to two columns. The case's pattern r1c2 r1c7 r4c2 r4c7 and
// its header "rows 14 columns 27" expect those columns to be 2 and 7, and the other cells of
// columns 2 and 7 are the deletions.
void xWingRows(CandidateGrid& g) { g.onlyInRow(5, 1, {2, 7}).onlyInRow(5, 4, {2, 7}); }
// The row position mirrored on the main diagonal: columns 1 and 4 as bases, rows 2 and 7 as
// covers.
void xWingColumns(CandidateGrid& g) { g.onlyInColumn(5, 1, {2, 7}).onlyInColumn(5, 4, {2, 7}); }
// Digit 4 in rows 1, 5 and 9, each on two of columns 2, 6 and 9, so the three rows share exactly
// three cover columns. No row holds all three, which is why the pattern has six cells, not nine.
void swordfishRows(CandidateGrid& g) { g.onlyInRow(4, 1, {6, 9}).onlyInRow(4, 5, {2, 6}).onlyInRow(4, 9, {2, 9}); }
void swordfishColumns(CandidateGrid& g) {
  g.onlyInColumn(4, 1, {6, 9}).onlyInColumn(4, 5, {2, 6}).onlyInColumn(4, 9, {2, 9});
}
// Digit 7 in rows 1, 3, 5 and 7 over columns 2, 4, 7 and 9, two per row, chained so that each
// column is met by exactly two rows. The pattern therefore has eight cells.
void jellyfishRows(CandidateGrid& g) {
  g.onlyInRow(7, 1, {2, 7}).onlyInRow(7, 3, {4, 7}).onlyInRow(7, 5, {4, 9}).onlyInRow(7, 7, {2, 9});
}
void jellyfishColumns(CandidateGrid& g) {
  g.onlyInColumn(7, 1, {2, 7}).onlyInColumn(7, 3, {4, 7}).onlyInColumn(7, 5, {4, 9}).onlyInColumn(7, 7, {2, 9});
}

// Deletion sets in the hint's order: cover line by cover line, each cover's cells outside the base
// lines, in ascending order. For the row X-wing that is column 2 then column 7, rows 2 to 9
// without row 4, seven cells each and fourteen in all.
const std::string xwRowDeletions = "r2c2 r3c2 r5c2 r6c2 r7c2 r8c2 r9c2 r2c7 r3c7 r5c7 r6c7 r7c7 r8c7 r9c7";
const std::string xwColumnDeletions = "r2c2 r2c3 r2c5 r2c6 r2c7 r2c8 r2c9 r7c2 r7c3 r7c5 r7c6 r7c7 r7c8 r7c9";
// Cover columns in the finder's order 6, 9, 2, each losing rows 2, 3, 4, 6, 7 and 8 (all but the
// base rows 1, 5 and 9): 3 × 6 = 18 cells.
const std::string sfRowDeletions =
    "r2c6 r3c6 r4c6 r6c6 r7c6 r8c6 r2c9 r3c9 r4c9 r6c9 r7c9 r8c9 r2c2 r3c2 r4c2 r6c2 r7c2 r8c2";
const std::string sfColumnDeletions =
    "r6c2 r6c3 r6c4 r6c6 r6c7 r6c8 r9c2 r9c3 r9c4 r9c6 r9c7 r9c8 r2c2 r2c3 r2c4 r2c6 r2c7 r2c8";
// Four cover columns 2, 7, 4 and 9, minus the base rows 1, 3, 5 and 7, leave rows 2, 4, 6, 8 and 9
// in each: 4 × 5 = 20 cells.
const std::string jfRowDeletions =
    "r2c2 r4c2 r6c2 r8c2 r9c2 r2c7 r4c7 r6c7 r8c7 r9c7 r2c4 r4c4 r6c4 r8c4 r9c4 r2c9 r4c9 r6c9 r8c9 r9c9";
const std::string jfColumnDeletions =
    "r2c2 r2c4 r2c6 r2c8 r2c9 r7c2 r7c4 r7c6 r7c8 r7c9 r4c2 r4c4 r4c6 r4c8 r4c9 r9c2 r9c4 r9c6 r9c8 r9c9";

// Twelve cases: X-wing, swordfish and jellyfish, each on base rows and on base columns, each
// English then Italian with the same position, digit, pattern and deletions. The vector is a
// function-local static, built on the first call and shared after that. It reads the
// namespace-scope heads above, so it must first run after this file's statics are initialized.
const std::vector<FishCase>& fishCases() {
  using nivora::explainXWing;
  // In each X-wing case the blue field names the pattern's second diagonal (r1c7 and r4c2 against
  // r1c2 and r4c7), and redFromStart is false, so the announcement shows only green. resetsColours
  // is true, so stop leaves every box white. The larger fish have no blue cells and keep their red
  // after stop.
  static const std::vector<FishCase> cases = {
      {"X-wing on rows", nivora::guidedXWing, "findxwing", xWingRows, false, 5,
       "X-WING, number 5 in rows 14 columns 27", "r1c2 r1c7 r4c2 r4c7", xwRowDeletions, false, "r1c7 r4c2",
       xWingHeadEnglish,
       lines({"in our case:", "in row 1 the number 5 is present only in r1c2 and r1c7",
              "therefore 5 or in blue cell or in green cell of row 1",
              "in row 4 the number 5 is present only in r4c2 and r4c7",
              "therefore 5 or in blue cell or in green cell of row 4",
              "we don't know which cell of the two rows contain the number 5",
              "but surely the number 5 is or in blue cells or in the green ones"}),
       lines({"Then we can delete 5 from the red cells of columns 2 and 7",
              "in our case from r2c2, r3c2, r5c2, r6c2, r7c2, r8c2, r9c2, r2c7, r3c7, r5c7, r6c7, r7c7, r8c7, r9c7, "}),
       true},
      {"X-wing on rows", nivora::guidedXWing, "findxwing", xWingRows, true, 5,
       "X-WING, numero 5 nelle righe 14 colonne 27", "r1c2 r1c7 r4c2 r4c7", xwRowDeletions, false, "r1c7 r4c2",
       xWingHeadItalian,
       lines({"nel nostro caso", "nella riga 1 il numero 5 è contenuto solo in r1c2 e r1c7",
              "quindi il numero 5 o nella cella azzurra o nella cella verde della riga 1",
              "nella riga 4 il numero 5 è contenuto solo in r4c2 e r4c7",
              "quindi il numero 5 o nella cella azzurra o nella cella verde della riga 4",
              "non sappiamo in quale cella delle due righe si trovi il numero 5",
              "ma sicuramente il 5 sta o nelle celle azzurre o nelle verdi"}),
       lines({"possiamo quindi eliminare il 5 dalle altre celle delle colonne 2 e 7", "colorate in rosso ",
              "nel nostro caso da " + explanationList(xwRowDeletions)}),
       true},
      {"X-wing on columns", nivora::guidedXWing, "findxwing", xWingColumns, false, 5,
       "X-WING, number 5 in columns 14 rows 27", "r2c1 r7c1 r2c4 r7c4", xwColumnDeletions, false, "r7c1 r2c4",
       xWingHeadEnglish,
       lines({"in our case:", "in column 1 the number 5 is present only in r2c1 and r7c1",
              "therefore 5 or in blue cell or in green cell of column 1",
              "in column 4 the number 5 is present only in r2c4 and r7c4",
              "therefore 5 or in blue cell or in green cell of column 4",
              "we don't know which cell of the two columns contain the number 5",
              "but surely the number 5 is or in blue cells or in the green ones"}),
       lines({"Then we can delete 5 from the red cells of rows 2 and 7",
              "in our case from " + explanationList(xwColumnDeletions)}),
       true},
      {"X-wing on columns", nivora::guidedXWing, "findxwing", xWingColumns, true, 5,
       "X-WING, numero 5 nelle colonne 14 righe 27", "r2c1 r7c1 r2c4 r7c4", xwColumnDeletions, false, "r7c1 r2c4",
       xWingHeadItalian,
       lines({"nel nostro caso", "nella colonna 1 il numero 5 è contenuto solo in r2c1 e r7c1",
              "quindi il numero 5 o nella cella azzurra o nella cella verde della colonna 1",
              "nella colonna 4 il numero 5 è contenuto solo in r2c4 e r7c4",
              "quindi il numero 5 o nella cella azzurra o nella cella verde della colonna 4",
              "non sappiamo in quale cella delle due colonne si trovi il numero 5",
              "ma sicuramente il 5 sta o nelle celle azzurre o nelle verdi"}),
       lines({"possiamo quindi eliminare il 5 dalle altre celle delle righe 2 e 7", "colorate in rosso ",
              "nel nostro caso da " + explanationList(xwColumnDeletions)}),
       true},
      // Cover lines in the finder's order (6, 9, 2), not ascending; r1c2, r5c9 and r9c6 lack the 4.
      {"swordfish on rows", nivora::guidedSwordfish, "findswordfish", swordfishRows, false, 4,
       "SWORDFISH, number 4 in rows 159 columns 692", "r1c6 r1c9 r5c6 r5c2 r9c9 r9c2", sfRowDeletions, true, "",
       largeFishHeadEnglish("SWORDFISH", 3, 11),
       lines({"in rows 1 e 5 e 9 the number 4 is located only on green cells",
              "in consequence, also in the columns 6 , 9 , 2 the number 4", "is forced on green cells "}),
       lines({"Then we can delete 4 from the other cells of columns 6 , 9 , 2",
              "red colored, in our case from " + explanationList(sfRowDeletions)}),
       false},
      {"swordfish on rows", nivora::guidedSwordfish, "findswordfish", swordfishRows, true, 4,
       "SWORDFISH, numero 4 nelle righe 159 colonne 692", "r1c6 r1c9 r5c6 r5c2 r9c9 r9c2", sfRowDeletions, true, "",
       largeFishHeadItalian("SWORDFISH", 3, 11),
       lines({"nella righe 1 e 5 e 9 il numero 4 è contenuto solo nelle celle verdi",
              "questo comporta che anche nelle colonne 6 e 9 e 2 il numero 4",
              "deve obbligatoriamente cadere in una delle celle verdi "}),
       lines({"possiamo quindi eliminare il 4 dalle altre celle delle colonne 6 , 9 , 2", "colorate in rosso ",
              "nel nostro caso da " + explanationList(sfRowDeletions)}),
       false},
      {"swordfish on columns", nivora::guidedSwordfish, "findswordfish", swordfishColumns, false, 4,
       "SWORDFISH, number 4 in columns 159 rows 692", "r6c1 r9c1 r6c5 r2c5 r9c9 r2c9", sfColumnDeletions, true, "",
       largeFishHeadEnglish("SWORDFISH", 3, 11),
       lines({"in columns 1 e 5 e 9 the number 4 is located only on green cells",
              "in consequence, also in the rows 6 , 9 , 2 the number 4", "is forced on green cells "}),
       lines({"Then we can delete 4 from the other cells of rows 6 , 9 , 2",
              "red colored, in our case from " + explanationList(sfColumnDeletions)}),
       false},
      {"swordfish on columns", nivora::guidedSwordfish, "findswordfish", swordfishColumns, true, 4,
       "SWORDFISH, numero 4 nelle colonne 159 righe 692", "r6c1 r9c1 r6c5 r2c5 r9c9 r2c9", sfColumnDeletions, true, "",
       largeFishHeadItalian("SWORDFISH", 3, 11),
       lines({"nella colonne 1 e 5 e 9 il numero 4 è contenuto solo nelle celle verdi",
              "questo comporta che anche nelle righe 6 e 9 e 2 il numero 4",
              "deve obbligatoriamente cadere in una delle celle verdi "}),
       lines({"possiamo quindi eliminare il 4 dalle altre celle delle righe 6 , 9 , 2", "colorate in rosso ",
              "nel nostro caso da " + explanationList(sfColumnDeletions)}),
       false},
      // The second stage names the cover lines the candidates go from.
      {"jellyfish on rows", nivora::guidedJellyfish, "findjellyfish", jellyfishRows, false, 7,
       "JELLYFISH, number 7 in rows 1357 columns 2749", "r1c2 r1c7 r3c7 r3c4 r5c4 r5c9 r7c2 r7c9", jfRowDeletions, true,
       "", largeFishHeadEnglish("JELLYFISH", 4, 12),
       lines({"in rows 1357 the number 7 is located only on green cells",
              "in consequence, also in the columns 2 , 7 , 4 , 9 the number 7", "is forced on green cells "}),
       lines({"Then we can delete 7 from the red cells of columns 2 , 7 , 4 , 9",
              " in our case from " + explanationList(jfRowDeletions)}),
       false},
      {"jellyfish on rows", nivora::guidedJellyfish, "findjellyfish", jellyfishRows, true, 7,
       "JELLYFISH, numero 7 nelle righe 1357 colonne 2749", "r1c2 r1c7 r3c7 r3c4 r5c4 r5c9 r7c2 r7c9", jfRowDeletions,
       true, "", largeFishHeadItalian("JELLYFISH", 4, 12),
       lines({"nella righe 1 e 3 e 5 e 7 il numero 7 è contenuto solo nelle celle verdi",
              "questo comporta che anche nelle colonne 2 e 7 e 4 e 9 il numero 7",
              "deve obbligatoriamente cadere in una delle celle verdi "}),
       lines({"possiamo quindi eliminare il 7 dalle altre celle delle colonne 2 , 7 , 4 , 9", "colorate in rosso ",
              "nel nostro caso da " + explanationList(jfRowDeletions)}),
       false},
      {"jellyfish on columns", nivora::guidedJellyfish, "findjellyfish", jellyfishColumns, false, 7,
       "JELLYFISH, number 7 in columns 1357 rows 2749", "r2c1 r7c1 r7c3 r4c3 r4c5 r9c5 r2c7 r9c7", jfColumnDeletions,
       true, "", largeFishHeadEnglish("JELLYFISH", 4, 12),
       lines({"in columns 1357 the number 7 is located only on green cells",
              "in consequence, also in the rows 2 , 7 , 4 , 9 the number 7", "is forced on green cells "}),
       lines({"Then we can delete 7 from the red cells of rows 2 , 7 , 4 , 9",
              "in our case from " + explanationList(jfColumnDeletions)}),
       false},
      {"jellyfish on columns", nivora::guidedJellyfish, "findjellyfish", jellyfishColumns, true, 7,
       "JELLYFISH, numero 7 nelle colonne 1357 righe 2749", "r2c1 r7c1 r7c3 r4c3 r4c5 r9c5 r2c7 r9c7",
       jfColumnDeletions, true, "", largeFishHeadItalian("JELLYFISH", 4, 12),
       lines({"nella colonne 1 e 3 e 5 e 7 il numero 7 è contenuto solo nelle celle verdi",
              "questo comporta che anche nelle righe 2 e 7 e 4 e 9 il numero 7",
              "deve obbligatoriamente cadere in una delle celle verdi "}),
       lines({"possiamo quindi eliminare il 7 dalle altre celle delle righe 2 , 7 , 4 , 9", "colorate in rosso ",
              "nel nostro caso da " + explanationList(jfColumnDeletions)}),
       false},
  };
  return cases;
}

}  // namespace

// Turns each table row into a full case. announced holds the red deletion set, for the larger fish
// only, plus the green pattern; the two sets share no cell here, since the deletions lie outside
// the base lines. explained1 is the green pattern with the blue cells painted after it, and
// explained2 adds the red set. For the X-wing on rows, the wait shows 4 green boxes of digit 5.
// The first stage paints r1c7 and r4c2 blue, the second adds 14 red, and nothing is left after
// stop.
std::vector<DeletingStepCase> fishStepCases() {
  std::vector<DeletingStepCase> out;
  for (const FishCase& k : fishCases()) {
    Painted announced;
    if (k.redFromStart) paintMarks(announced, k.deletions, k.digit, colourRed);
    paintMarks(announced, k.pattern, k.digit, colourGreen);
    Painted explained1;
    paintMarks(explained1, k.pattern, k.digit, colourGreen);
    paintMarks(explained1, k.blue, k.digit, colourBlue);
    Painted explained2 = explained1;
    paintMarks(explained2, k.deletions, k.digit, colourRed);
    Painted afterStop;
    if (!k.resetsColours) paintMarks(afterStop, k.deletions, k.digit, colourRed);
    // The first stage's text is the head, a line break and the case lines. The second stage's text
    // is that same text, another line break and the added lines, so the second explanation always
    // begins with the whole first one.
    const std::string stage1 = k.head + "\r\n" + k.stage1;
    // Braced in the field order of DeletingStepCase. The digit fills both text5 and stepDigit,
    // since each fish shows its digit at the wait. The name gains the language so that the English
    // and Italian cases of one position stay distinct.
    out.push_back({std::string(k.name) + (k.italian ? " (Italian)" : " (English)"), k.applier, k.key, k.put, k.italian,
                   k.digit, k.header, std::to_string(k.digit), k.digit, announced, explained1, explained2, afterStop,
                   k.deletions, stage1, stage1 + "\r\n" + k.stage2});
  }
  return out;
}

}  // namespace guidetest
