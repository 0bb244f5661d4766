// The guided intersections step and its explanation: which pattern is shown first, its hint and
// colours at the light, what go and stop leave, the lesson word for word in both languages.
#include "guide/elimination_fixture.h"
#include "guide/technique_commands.h"

namespace guidetest {
namespace {

using nivora::CandidateList;

// Forty-six equals signs: the rule line each lesson puts between the general rule and the case at
// hand.
std::string separator() { return std::string(46, '='); }

// One guided-intersections scenario. put strips candidates from an empty grid so that one confined
// digit is found first. The other fields are what the light, the hint, the deletions and the
// lesson must show for that digit.
struct IntersectionCase {
  const char* name;
  std::function<void(EliminationTest&)> put;
  int digit;
  // Boxes are keyed as 10*cell+digit, so a repeated last cell collapses: {0, 1, 1} paints two
  // boxes.
  std::vector<int> pattern;  // the green cells, in painting order
  // Compared element by element with removedSince, so the deletions must come out in this same
  // order.
  CandidateList deleted;     // in examined order
  const char* englishHeader;
  const char* italianHeader;
  // An empty lesson marks a case that the lesson test skips.
  std::string englishLesson;  // without the listed cells
  std::string italianLesson;
};

// Pairs each cell with the same digit, keeping the given order; for example ({3, 4}, 5) gives
// {3,5} then {4,5}.
CandidateList digitFrom(std::initializer_list<int> cells, int digit) {
  CandidateList list;
  for (int c : cells) list.push_back({c, digit});
  return list;
}

class IntersectionTest : public EliminationTest {
 protected:
  static const std::vector<IntersectionCase>& cases();
  // The grid is emptied before the case strips, so every case starts from the same full candidates
  // whatever the previous iteration left.
  void putCase(const IntersectionCase& k) {
    emptyGrid();
    k.put(*this);
  }
};

// Built once on the first call and shared by every test. Cells are numbered 0 to 80 row by row, so
// cell c lies in row c/9+1 and column c%9+1.
const std::vector<IntersectionCase>& IntersectionTest::cases() {
  static const std::vector<IntersectionCase> all = {
      {"block against row: 5 only in r1c1 r1c2 of block 1",
       [](EliminationTest& t) {
         // Block 1 is cells 0-2, 9-11 and 18-20. Taking 5 from all of them but 0 and 1 confines it
         // to row 1, so cells 3 to 8 of that row lose it.
         t.strip({2, 9, 10, 11, 18, 19, 20}, 5);
       },
       5,
       {0, 1, 1},
       digitFrom({3, 4, 5, 6, 7, 8}, 5),
       "INTERSECTION - in block 1 is present only on row 1",
       "INTERSEZIONE - nel settore 1 un numero è presente solo nella riga 1",
       "INTERSECTIONS - LEVEL 3\r\nIf in a block a candidate is present only in one row, then we can delete the "
       "candidate from all the other cells of the same row\r\n" +
           separator() +
           "\r\non the block 1 the number 5 is present only on the row 1\r\nin the row 1 the number 5 is forced in "
           "one of green cells\r\ntherefore, we can delete the number from ",
       "INTERSEZIONE - SETTORE CONTRO RIGA - LIVELLO 3\r\nSe in un settore un candidato è presente solo su una riga, "
       "allora possiamo eliminare il candidato da tutte le altre celle della riga\r\n" +
           separator() +
           "\r\nnel settore 1 il numero 5 è presente solo nella riga 1\r\nnella riga 1 il numero 5 deve quindi stare "
           "obbligatoriamente in una delle celle verdi\r\nlo possiamo quindi eliminare da "},
      {"block against column: 3 only in column 5 of block 5",
       [](EliminationTest& t) {
         // Block 5 is cells 30-32, 39-41 and 48-50. With these stripped, 3 stays at 31, 40 and 49
         // (c%9 = 4, column 5), so 4, 13, 22, 58, 67 and 76 lose it.
         t.strip({30, 32, 39, 41, 48, 50}, 3);
       },
       3,
       {31, 40, 49},
       digitFrom({4, 13, 22, 58, 67, 76}, 3),
       "INTERSECTION - in block 5 is present only on column 5",
       "INTERSEZIONE - nel settore 5 un numero è presente solo nella colonna 5",
       "INTERSECTIONS - LEVEL 3\r\nIf in a block a candidate is present only on one column, then we can delete the "
       "candidate from all the other cells of the same column\r\n" +
           separator() +
           "\r\non the block 5 the number 3 is present only on the column 5\r\nin the column 5 the number 3 is forced "
           "in one of green cells\r\ntherefore, we can delete the number from ",
       "INTERSEZIONE - SETTORE CONTRO COLONNA - LIVELLO 3\r\nSe in un settore un candidato è presente solo su una "
       "colonna, allora possiamo eliminare il candidato da tutte le altre celle della colonna\r\n" +
           separator() +
           "\r\nnel settore 5 il numero 3 è presente solo nella colonna 5\r\nnella colonna 5 il numero 3 deve quindi "
           "stare obbligatoriamente in una delle celle verdi\r\nlo possiamo quindi eliminare da "},
      {"row against block: 7 only in r5c1 r5c2",
       [](EliminationTest& t) {
         // Row 5 is cells 36-44. Keeping 7 only at 36 and 37 puts it inside block 4, whose other
         // cells lose it; 38 is not listed because it was already stripped.
         t.strip({38, 39, 40, 41, 42, 43, 44}, 7);
       },
       7,
       {36, 37, 37},
       digitFrom({27, 28, 29, 45, 46, 47}, 7),
       "INTERSECTION - in row 5 is present only on block 4",
       "INTERSEZIONE - nella riga 5 un numero è presente solo nel settore 4",
       "INTERSECTIONS - LEVEL 3\r\nIf in a row a candidate is present only on one block, then we can delete the "
       "candidate from all the other cells of the same block\r\n" +
           separator() +
           "\r\non the row 5 the number 7 is present only on the block 4\r\nin the block 4 the number 7 is forced in "
           "one of green cells\r\ntherefore, we can delete the number from ",
       "INTERSEZIONE - RIGA CONTRO SETTORE - LIVELLO 3\r\nSe in una riga un candidato è presente solo su un settore, "
       "allora possiamo eliminare il candidato da tutte le altre celle del settore\r\n" +
           separator() +
           "\r\nnella riga 5 il numero 7 è presente solo nel settore 4\r\nnel settore 4 il numero 7 deve quindi stare "
           "obbligatoriamente in una delle celle verdi\r\nlo possiamo quindi eliminare da "},
      {"column against block: 2 only in r7c8 r9c8",
       [](EliminationTest& t) {
         // Column 8 is cells 7, 16, ..., 79. 2 stays at 61 and 79, both in block 9, so 60, 62, 69,
         // 71, 78 and 80 lose it; 70 is absent because it was stripped here.
         t.strip({7, 16, 25, 34, 43, 52, 70}, 2);
       },
       2,
       {61, 79, 79},
       digitFrom({60, 62, 69, 71, 78, 80}, 2),
       "INTERSECTION - in column 8 is present only on block 9",
       "INTERSEZIONE - nella colonna 8 un numero è presente solo nel settore 9",
       "INTERSECTIONS - LEVEL 3\r\nIf in a column a candidate is present only on one block, then we can delete the "
       "candidate from all the other cells of the same block\r\n" +
           separator() +
           "\r\non the column 8 the number 2 is present only on the block 9\r\nin the block 9 the number 2 is forced "
           "in one of green cells\r\ntherefore, we can delete the number from ",
       "INTERSEZIONE - COLONNA CONTRO SETTORE - LIVELLO 3\r\nSe in una colonna un candidato è presente solo su un "
       "settore, allora possiamo eliminare il candidato da tutte le altre celle del settore\r\n" +
           separator() +
           "\r\nnella colonna 8 il numero 2 è presente solo nel settore 9\r\nnel settore 9 il numero 2 deve quindi "
           "stare obbligatoriamente in una delle celle verdi\r\nlo possiamo quindi eliminare da "},
      // The order of the search: a block pattern before a column pattern whatever the digits, and a
      // pattern with nothing to delete passed over (9 confined to r1c1 r1c2, which row 1 and block 1
      // already agree on).
      {"a block pattern before a column pattern of a smaller digit",
       [](EliminationTest& t) {
         // The same column-8 pattern of 2 as the case before; it must lose to the block pattern of
         // 3 laid down two lines below.
         t.strip({7, 16, 25, 34, 43, 52, 70}, 2);
         // 9 is taken from the rest of row 1 and of block 1, which leaves it at 0 and 1. That is a
         // confinement with nothing to delete, so the search must pass over it.
         t.strip({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 19, 20}, 9);
         t.strip({30, 32, 39, 41, 48, 50}, 3);
       },
       3,
       {31, 40, 49},
       digitFrom({4, 13, 22, 58, 67, 76}, 3),
       "INTERSECTION - in block 5 is present only on column 5",
       "INTERSEZIONE - nel settore 5 un numero è presente solo nella colonna 5",
       "",
       ""},
      {"a house with four places is no pattern",
       [](EliminationTest& t) {
         // Block 1 then keeps 5 in three cells over two rows and two columns, so it yields no
         // pattern, and the row-5 pattern of 7 is the one reported.
         t.strip({2, 9, 11, 18, 19, 20}, 5);  // 5 in r1c1 r1c2 r2c2: not one row
         t.strip({38, 39, 40, 41, 42, 43, 44}, 7);
       },
       7,
       {36, 37, 37},
       digitFrom({27, 28, 29, 45, 46, 47}, 7),
       "INTERSECTION - in row 5 is present only on block 4",
       "INTERSEZIONE - nella riga 5 un numero è presente solo nel settore 4",
       "",
       ""},
  };
  return all;
}

// Each entry becomes lead, its cell label and " , ", with the trailing separator kept; the hint
// uses lead " " and the lesson an empty lead.
std::string listed(const CandidateList& deleted, const char* lead) {
  std::string s;
  for (const auto& e : deleted) s += lead + nivora::cellLabel(e.cell) + " , ";
  return s;
}

TEST_F(IntersectionTest, GoShowsTheFirstPatternGreenAndDeletesTheDigitFromTheCoverHouseInBothLanguages) {
  // Language is the outer loop, so every case is checked in English and then again in Italian.
  for (const bool italian : {false, true}) {
    for (const IntersectionCase& k : cases()) {
      SCOPED_TRACE(std::string(k.name) + (italian ? " (Italian)" : ""));
      setLanguage(italian);
      putCase(k);
      // A snapshot of the candidate masks, so removedSince reports only what the go deletes.
      const auto before = grid.candidateMask;
      std::map<int, nivora::ColourValue> green;
      // For case 1 this yields keys 5 and 15; the repeated cell 1 adds nothing.
      for (int c : k.pattern) green[10 * c + k.digit] = nivora::colourGreen;
      // At the light nothing is deleted yet and stepFound is still false, while the pattern is
      // green and Text5 shows the digit.
      script({then(
          [&] {
            EXPECT_EQ(guide.step().techniqueKey, "intersections");
            EXPECT_EQ(model.control("txthint").text, italian ? k.italianHeader : k.englishHeader);
            EXPECT_EQ(model.control("Text5").text, std::to_string(k.digit));
            EXPECT_EQ(paintedCandidates(), green);
            EXPECT_FALSE(grid.stepFound);
          },
          go())});
      // The script has a single entry, so it must be used up: one wait offered, answered by go.
      nivora::runTechniqueCommand(guide, "mnurestricted");
      EXPECT_TRUE(light.script.empty());
      EXPECT_EQ(removedSince(before), k.deleted);
      EXPECT_TRUE(grid.stepFound);
      // After go the header gives way to a deletion summary built in the same examined order as
      // the deletions.
      EXPECT_EQ(model.control("txthint").text, std::string(italian ? "eliminato il numero " : "deleted ") +
                                                   std::to_string(k.digit) + (italian ? " da " : " from ") +
                                                   listed(k.deleted, " "));
      EXPECT_TRUE(allWhite());
      // The hidden candidate boxes on screen must agree with the masks for each deleted candidate.
      for (const auto& e : k.deleted) EXPECT_FALSE(model.candidate(10 * e.cell + e.digit).visible) << e.cell;
    }
  }
}

TEST_F(IntersectionTest, StopChangesNoCandidateAndLeavesTheHeaderAndStepFoundClear) {
  // The first case, with no setLanguage call, so the English header is expected.
  const IntersectionCase& k = cases().front();
  putCase(k);
  const auto before = grid.candidateMask;
  // Stop at the only wait: the masks must be untouched, the hint keeps the header, stepFound stays
  // false and the colours are cleared.
  script({stop()});
  nivora::runTechniqueCommand(guide, "mnurestricted");
  EXPECT_EQ(grid.candidateMask, before);
  EXPECT_FALSE(grid.stepFound);
  EXPECT_EQ(model.control("txthint").text, k.englishHeader);
  EXPECT_TRUE(allWhite());
}

TEST_F(IntersectionTest, TheLessonListsAndPaintsRedTheCandidatesGoDeletesInBothLanguages) {
  for (const bool italian : {false, true}) {
    for (const bool goAtTheLesson : {true, false}) {
      for (const IntersectionCase& k : cases()) {
        // Ordering cases carry no lesson and are skipped.
        if (k.englishLesson.empty()) continue;
        SCOPED_TRACE(std::string(k.name) + (italian ? " (Italian)" : "") + (goAtTheLesson ? " go" : " stop"));
        setLanguage(italian);
        putCase(k);
        // Pencil marks are turned off first, so the later checks prove that the lesson switched
        // them on and left them on.
        model.mnupencil_Click();  // hidden: the lesson shows them
        const auto before = grid.candidateMask;
        // The lesson paints the deleted candidates red and the pattern green; in these cases the
        // two sets never share a key.
        auto painted = boxesOf(k.deleted, nivora::colourRed);
        for (int c : k.pattern) painted[10 * c + k.digit] = nivora::colourGreen;
        script({explain(), then(
                               [&] {
                                 // The lesson text ends with the deleted cells listed with an
                                 // empty lead.
                                 EXPECT_EQ(frmactivity.shownText,
                                           (italian ? k.italianLesson : k.englishLesson) + listed(k.deleted, ""));
                                 EXPECT_TRUE(frmactivity.shown);
                                 EXPECT_EQ(paintedCandidates(), painted);
                                 EXPECT_TRUE(model.pencilMarksShown());
                               },
                               goAtTheLesson ? go() : stop())});
        nivora::runTechniqueCommand(guide, "mnurestricted");
        EXPECT_TRUE(light.script.empty());
        EXPECT_FALSE(frmactivity.shown);
        EXPECT_TRUE(allWhite());
        EXPECT_TRUE(model.pencilMarksShown());
        // Either answer at the lesson closes it and clears the colours, but only go deletes.
        EXPECT_EQ(removedSince(before), goAtTheLesson ? k.deleted : CandidateList{});
        // After stop the hint keeps the header: nothing was deleted.
        const std::string header = italian ? k.italianHeader : k.englishHeader;
        if (!goAtTheLesson) {
          EXPECT_EQ(model.control("txthint").text, header);
        }
      }
    }
  }
}

TEST_F(IntersectionTest, APalettePickDuringTheWaitLeavesThatCellWithoutCandidatesAfterGo) {
  const IntersectionCase& k = cases().front();
  putCase(k);
  // For case 1 this is cell 3, r1c4.
  const int target = k.deleted.front().cell;
  script({then(
      [&] {
        model.candidate_Click(10 * target + 1);  // the palette opens on the cell
        model.Picture1_Click(1);                 // and puts 1 there
        ASSERT_EQ(grid.cellValue[target], 1);
      },
      go())});
  nivora::runTechniqueCommand(guide, "mnurestricted");
  // A filled cell keeps no candidates at all, so its whole mask is zero rather than only lacking
  // the digit. The other deletions still go through.
  EXPECT_EQ(grid.candidateMask[target], 0);
  for (std::size_t i = 1; i < k.deleted.size(); ++i)
    EXPECT_FALSE(grid.candidateMask[k.deleted[i].cell] & nivora::digitBit[k.digit]);
  EXPECT_EQ(grid.cellValue[target], 1);
}

}  // namespace
}  // namespace guidetest
