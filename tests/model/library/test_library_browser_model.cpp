// The library browser and the library load without widgets, over a real library file.
#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "batch/silent_solver.h"
#include "model/library/library_browser_model.h"
#include "model/library/library_browser_texts.h"
#include "model/library/library_fixture.h"
#include "model/library/library_start.h"
#include "model/model_fixture.h"
#include "platform/event_pump.h"

namespace uitest {
namespace {

using nivora::LibraryBrowserModel;
using nivora::LibraryRecord;

// Each test gets its own temporary folder, a library filled by fillLibrary, and a browser that has
// already run Form_Load over it. Draws and closings are steered through draw and closed.
class BrowserModelTest : public ModelTest {
 protected:
  // The order matters: the base fixture is set up first, then the message box is set, then the
  // library is opened and filled. Only after that does Form_Load run, so the browser starts over a
  // filled library. The ASSERT ends the test if the store could not be opened.
  void SetUp() override {
    ModelTest::SetUp();
    context.messageBox = &messages;
    library.setFolder(folder.path());
    ASSERT_NE(library.store(), nullptr);
    ids = fillLibrary(*library.store());
    // The browser's random source returns draw, so each test picks the record shown when a level
    // is chosen. onClose only counts closings.
    browser.rnd = [this] { return draw; };
    browser.onClose = [this] { ++closed; };
    browser.Form_Load();
  }

  // Joins the 81 preview cells in cell order, so the result can be compared whole with a record's
  // stringa.
  std::string previewText() const {
    std::string s;
    for (int c = 0; c < 81; ++c) s += browser.preview(c).text;
    return s;
  }
  // Dereferences without a check, so it may only be given ids that fillLibrary returned and that
  // still exist.
  LibraryRecord stored(nivora::LibraryRowId id) { return *library.store()->get(id); }
  // Collects every record of levels 0 to 21, taking them out of the temporary vectors that
  // selectLevel returns.
  std::vector<LibraryRecord> everyRecord() {
    std::vector<LibraryRecord> all;
    for (int level = 0; level <= 21; ++level)
      for (LibraryRecord& r : library.store()->selectLevel(level)) all.push_back(std::move(r));
    return all;
  }

  // Members are built in the order declared and destroyed in reverse. The folder therefore exists
  // before the library is opened, and it is removed only after the browser and the library are
  // gone.
  TempFolder folder;
  nivora::LibraryAccess library;
  LibraryContents ids;
  // 0.0 draws the first record of a level.
  double draw = 0.0;
  int closed = 0;
  // Declared after library, so the access it is built from already exists.
  LibraryBrowserModel browser{model, library, messages};
};

// With 12 records and a draw of 0.5, the browser shows record Int(0.5 * 12) + 1 = 7. That is the
// record fillLibrary numbered 7, with difficulty 70.
TEST_F(BrowserModelTest, ChoosingALevelCountsItsRecordsAndShowsTheOneDrawnAtRandom) {
  draw = 0.5;  // Int(0.5 * 12) + 1
  browser.Option1_Click(7);
  EXPECT_EQ(browser.numerototale, "12");
  EXPECT_EQ(browser.contatore, 12);
  EXPECT_EQ(browser.livelloscelto, "7");
  EXPECT_EQ(browser.numeroselezionato, "7");
  // ids.level7 counts from 0, so record 7 of the browser is element 6.
  const LibraryRecord seventh = stored(ids.level7[6]);
  EXPECT_EQ(browser.id, "7");
  EXPECT_EQ(browser.dettagliotxt, seventh.dettaglio);
  EXPECT_EQ(browser.difftxt, "70");
  EXPECT_EQ(previewText(), seventh.stringa);
  for (int c = 0; c < 81; ++c) EXPECT_TRUE(browser.preview(c).visible);
  // The main window's record fields follow the record shown.
  EXPECT_EQ(model.control("txtprogressivo").text, "7");
  EXPECT_EQ(model.control("txtstringa").text, seventh.stringa);
  EXPECT_TRUE(messages.shown.empty());

  // 0.999 * 12 = 11.988; Int gives 11, plus 1 gives 12.
  draw = 0.999;  // the last record is the highest that can be drawn
  browser.Option1_Click(7);
  EXPECT_EQ(browser.numeroselezionato, "12");
}

// fillLibrary sets progressivo to the position in the browser's order, so id n at step n proves
// the sort. Difficulty falls from 120 down to 20. The tie at 110 (positions 2, 3) and the tie at
// 90 (position 4 added before 5) keep the order added.
TEST_F(BrowserModelTest, RecordsRunFromTheMostToTheLeastDifficultWithTiesInTheOrderAdded) {
  browser.Option1_Click(7);
  browser.Command5_Click();
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(browser.numeroselezionato, std::to_string(n));
    EXPECT_EQ(browser.id, std::to_string(n)) << "record " << n;
    // The thirteenth click comes after the last record; NavigationStopsAtBothEnds shows that it
    // stays on 12.
    browser.Command3_Click();
  }
}

// Command5 is first, Command2 previous, Command3 next and Command4 last. Previous from 1 and next
// from 12 leave the number where it was.
TEST_F(BrowserModelTest, NavigationStopsAtBothEnds) {
  struct Case {
    const char* from;
    // A pointer to a member function, called on browser below through .*.
    void (LibraryBrowserModel::*button)();
    const char* to;
  };
  const Case cases[] = {
      {"5", &LibraryBrowserModel::Command5_Click, "1"},   {"5", &LibraryBrowserModel::Command2_Click, "4"},
      {"1", &LibraryBrowserModel::Command2_Click, "1"},   {"5", &LibraryBrowserModel::Command3_Click, "6"},
      {"12", &LibraryBrowserModel::Command3_Click, "12"}, {"5", &LibraryBrowserModel::Command4_Click, "12"},
  };
  browser.Option1_Click(7);
  for (const Case& c : cases) {
    // Each case first puts the browser on its starting record, so the cases do not depend on each
    // other.
    browser.setNumeroselezionato(c.from);
    (browser.*c.button)();
    EXPECT_EQ(browser.numeroselezionato, c.to) << "from " << c.from;
    EXPECT_EQ(browser.id, c.to) << "from " << c.from;
  }
  EXPECT_TRUE(messages.shown.empty());
}

// Record 3 is shown first. Then "0", "abc", "-2" and "" are typed: each is expected to change
// nothing and say nothing.
TEST_F(BrowserModelTest, ATypedNumberBeyondTheCountIsOutOfRangeAndOneThatIsNoRecordDoesNothing) {
  browser.Option1_Click(7);
  browser.setNumeroselezionato("3");
  for (const char* typed : {"0", "abc", "-2", ""}) {
    browser.setNumeroselezionato(typed);
    EXPECT_TRUE(messages.shown.empty()) << typed;
    EXPECT_EQ(browser.id, "3") << typed;
  }
  // 13 is one past the 12 records, so a message is expected while record 3 stays in view.
  browser.setNumeroselezionato("13");
  EXPECT_EQ(messages.shown, std::vector<std::string>{"record fuori dal campo"});
  EXPECT_EQ(browser.id, "3");
}

// fillLibrary puts nothing at level 12. The count is 0 and the number still reads "1", so the
// out-of-range message is expected and no preview cell shows.
TEST_F(BrowserModelTest, AnEmptyLevelOrAMissingLibraryShowsNoRecord) {
  browser.Option1_Click(12);
  EXPECT_EQ(browser.numerototale, "0");
  EXPECT_EQ(browser.numeroselezionato, "1");
  EXPECT_EQ(messages.shown, std::vector<std::string>{"record fuori dal campo"});
  EXPECT_FALSE(browser.preview(0).visible);

  messages.shown.clear();
  // An access with no folder set; a browser over it is expected to count 0 and give the same
  // message.
  nivora::LibraryAccess none;
  LibraryBrowserModel orphan{model, none, messages};
  orphan.Form_Load();
  orphan.Option1_Click(7);
  EXPECT_EQ(orphan.numerototale, "0");
  EXPECT_EQ(messages.shown, std::vector<std::string>{"record fuori dal campo"});
}

// The number stays "1" across both clicks, but the record must still be read again. Level 5's
// first record is 501, because its difficulty of 10 sorts above 502's 5.
TEST_F(BrowserModelTest, ChoosingAnotherLevelShowsItsRecordEvenWhenTheNumberStaysTheSame) {
  browser.Option1_Click(7);  // record 1 of level 7
  browser.Option1_Click(5);  // record 1 of level 5
  EXPECT_EQ(browser.id, "501");
  EXPECT_EQ(browser.numerototale, "2");
}

// Loading record 12 must close the browser, put its givens on the grid, grade it, and store the
// new grade in that record alone.
TEST_F(BrowserModelTest, LoadingARecordGradesItAndWritesTheGradeBackToThatRecordOnly) {
  browser.Option1_Click(7);
  browser.Command4_Click();  // puzzle 12, the least difficult
  const nivora::LibraryRowId loadedId = ids.level7[11];
  const LibraryRecord before = stored(loadedId);
  std::vector<LibraryRecord> others = everyRecord();
  // The loaded record is taken out of the snapshot, so the rest can be compared after the load.
  std::erase_if(others, [&](const LibraryRecord& r) { return r.id == loadedId; });

  // Set to a known text, so the test can see that the load replaces it.
  model.setControlText("filetxt", "previous puzzle");
  browser.Command1_Click();

  EXPECT_EQ(closed, 1);
  EXPECT_EQ(model.control("filetxt").text, "Level 7, puzzle 12");
  EXPECT_TRUE(context.filelibreria);
  for (int c = 0; c < 81; ++c) {
    const char ch = before.stringa[static_cast<std::size_t>(c)];
    const std::string given = ch == '.' ? "" : std::string(1, ch);
    EXPECT_EQ(grid.puzzleCells[c], given) << c;
    EXPECT_EQ(model.Text1(c).text, given) << c;
    // Givens show in red; empty cells show in the window text colour.
    EXPECT_EQ(model.Text1(c).foreColour, given.empty() ? nivora::colourWindowText : nivora::colourRed) << c;
    EXPECT_EQ(grid.cellValue[c], given.empty() ? 0 : given[0] - '0') << c;  // the givens again after grading
  }

  // The grade the program's grader gives the same puzzle.
  nivora::GridState reference;
  nivora::BatchContext referenceContext;
  nivora::SolutionCounter counter;
  nivora::GradingState state;
  // before.stringa is one of easyPuzzles, so parsing it gives a value to dereference.
  nivora::loadGivens(reference, *nivora::parsePuzzleText(before.stringa));
  const nivora::PuzzleEntry entry = nivora::countAndGrade(reference, referenceContext, counter, state);
  // Without a report from the reference run, the comparisons below would mean nothing, so the test
  // stops there.
  ASSERT_TRUE(entry.outcome.report.has_value());

  const LibraryRecord after = stored(loadedId);
  EXPECT_EQ(after.livello, state.stats.puzzleLevel);
  EXPECT_EQ(after.difficolta, state.stats.difficultyScore);
  EXPECT_EQ(after.dettaglio, state.stats.levelDetail);
  for (int L = 1; L <= 21; ++L) EXPECT_EQ(after.f[L], state.stats.levelUseCount[L]) << L;
  EXPECT_NE(after, before);  // the stored grade was a made-up one
  EXPECT_EQ(after.stringa, before.stringa);
  EXPECT_EQ(after.progressivo, before.progressivo);

  std::vector<LibraryRecord> othersAfter = everyRecord();
  std::erase_if(othersAfter, [&](const LibraryRecord& r) { return r.id == loadedId; });
  // Both lists are sorted by id, so the comparison does not depend on the order in which
  // selectLevel lists records.
  std::sort(others.begin(), others.end(), [](auto& a, auto& b) { return a.id < b.id; });
  std::sort(othersAfter.begin(), othersAfter.end(), [](auto& a, auto& b) { return a.id < b.id; });
  EXPECT_EQ(othersAfter, others);

  EXPECT_EQ(model.control("txtlivello1").text, state.stats.levelDetail);
  EXPECT_EQ(model.control("testototale").text, " tot. " + std::to_string(state.stats.difficultyScore));
  EXPECT_EQ(model.control("txtesposti").text,
            std::to_string(before.stringa.size() - std::count(before.stringa.begin(), before.stringa.end(), '.')));
  // bkglabel is expected hidden after a graded load.
  EXPECT_FALSE(model.control("bkglabel").visible);
  EXPECT_GT(model.session.grading.log.lineCount(), 1);  // the grading's log
}

// Level 3 holds only the record with a 1 and 80 dots, so it is record 1 whatever the draw. The
// load is expected to put it on the grid with the message and leave the stored record as it was.
TEST_F(BrowserModelTest, APuzzleWithSeveralSolutionsIsLoadedButNotGraded) {
  browser.Option1_Click(3);
  const LibraryRecord before = stored(ids.manySolutionsId);
  browser.Command1_Click();
  // The message is compared as the program writes it.
  EXPECT_EQ(messages.shown, std::vector<std::string>{"more then 1 solution"});
  EXPECT_EQ(stored(ids.manySolutionsId), before);
  EXPECT_EQ(grid.puzzleCells[0], "1");
  EXPECT_EQ(grid.cellValue[0], 1);
  EXPECT_EQ(grid.filledCount, 1);
  EXPECT_EQ(model.control("txtvuoti").text, "80");
  EXPECT_EQ(model.control("filetxt").text, "Level 3, puzzle 1");
  EXPECT_EQ(model.control("testototale").text, " tot. 1");  // the record has a detail text
  EXPECT_EQ(model.session.grading.log.lineCount(), 1);      // no grading
}

// The sample puzzle goes on the grid first. Each case then fails a load in its own way, and the
// grid, filetxt and filelibreria must all stay as they were.
TEST_F(BrowserModelTest, ALoadWithoutAValidRecordChangesNothing) {
  putPuzzle(samplePuzzle);
  const std::string filetxt = model.control("filetxt").text;
  const nivora::GridState gridBefore = grid;

  // Shows a record of a level by typing its number.
  const auto showRecord = [&](int level, const char* number) {
    browser.Option1_Click(level);
    browser.setNumeroselezionato(number);
  };
  // Changes the stringa of the 70-character record (progressivo 901) through a second connection.
  // The value is put into the SQL as written, so callers pass NULL or a quoted text.
  const auto changeStringa = [&](const std::string& value) {
    SQLite::Database db(library.path(), SQLite::OPEN_READWRITE);
    db.exec("UPDATE \"schema\" SET stringa = " + value + " WHERE progressivo = 901");
  };
  const std::string outOfRange = "record fuori dal campo";
  struct Case {
    const char* what;
    std::function<void()> prepare;
    int language;
    std::string message;
  };
  const std::vector<Case> cases{
      {"no level chosen", [] {}, nivora::english, outOfRange},
      {"an empty level", [&] { browser.Option1_Click(12); }, nivora::english, outOfRange},
      {"a number typed past the count",
       [&] {
         browser.Option1_Click(7);
         // Assigned directly rather than through setNumeroselezionato, so no read happens now; the
         // number past the count is met only at the load.
         browser.numeroselezionato = "40";
       },
       nivora::italian, outOfRange},
      {"a record gone since it was listed",
       [&] {
         // Level 5 is listed first, then record 501 is deleted behind the browser's back, so the
         // load finds record 1 gone.
         browser.Option1_Click(5);
         SQLite::Database db(library.path(), SQLite::OPEN_READWRITE);
         db.exec("DELETE FROM \"schema\" WHERE progressivo = 501");
       },
       nivora::english, outOfRange},
      // A record that exists but holds no puzzle says why.
      {"a stringa of 70 characters", [&] { showRecord(9, "1"); }, nivora::english,
       "This library record holds no puzzle: its text has 70 characters, not 81."},
      {"a stringa holding an x", [&] { showRecord(9, "2"); }, nivora::english,
       "This library record holds no puzzle: character 6 of its text is not 1-9, \".\" or \"0\"."},
      {"the same in Italian", [&] { showRecord(9, "2"); }, nivora::italian,
       "Questo record della libreria non contiene uno schema: il carattere 6 del testo non è 1-9, \".\" o \"0\"."},
      {"a NULL stringa",
       [&] {
         // Record 1 of level 9 is the short text: its difficulty of 2 sorts above the bad
         // character's 1.
         changeStringa("NULL");
         showRecord(9, "1");
       },
       nivora::english, "This library record holds no puzzle: it has no puzzle text."},
      {"a stringa of 82 characters in Italian",
       [&] {
         // Replaces the short text with 82 dots, to check the length message in Italian.
         changeStringa("'" + std::string(82, '.') + "'");
         showRecord(9, "1");
       },
       nivora::italian, "Questo record della libreria non contiene uno schema: il testo ha 82 caratteri, non 81."},
  };
  // The message about character 6 comes from bad[5] = 'x': index 5 is the sixth character.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    grid.language = static_cast<nivora::Language>(c.language);
    // Clearing these gives each case a browser with no level chosen, so one case's state does not
    // carry into the next.
    browser.livelloscelto.clear();
    browser.numeroselezionato.clear();
    browser.contatore = 0;
    c.prepare();
    // Cleared after prepare, so only the message the load gives is checked, not the one an empty
    // level gives while being chosen.
    messages.shown.clear();
    browser.Command1_Click();
    EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(model.control("filetxt").text, filetxt);
    EXPECT_FALSE(context.filelibreria);
    EXPECT_EQ(grid.puzzleCells, gridBefore.puzzleCells);
    EXPECT_EQ(grid.cellValue, gridBefore.cellValue);
    EXPECT_EQ(grid.candidateMask, gridBefore.candidateMask);
    // The main grid must still show the sample puzzle, whose cell 1 the test expects to be 8.
    EXPECT_EQ(model.Text1(1).text, "8");
  }
}

// Another program holds the library while a record loads: the puzzle is loaded and graded all the
// same, a message says the grade was not stored, and the record keeps its old grade.
TEST_F(BrowserModelTest, AGradeTheLibraryRefusesLeavesTheRecordAsItWasAndSaysSo) {
  // One case per language, each with the exact message expected.
  const struct {
    int language;
    std::string message;
  } cases[] = {
      {nivora::english, "The grade could not be stored in the library: the library is in use by another program."},
      {nivora::italian, "Il livello non è stato salvato nella libreria: la libreria è in uso da un altro programma."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    grid.language = static_cast<nivora::Language>(c.language);
    // A second access with a short wait of 50, so the refused write gives up soon.
    nivora::LibraryAccess waitsBriefly(folder.path(), 50);
    LibraryBrowserModel browsing{model, waitsBriefly, messages};
    browsing.rnd = [] { return 0.0; };
    browsing.Form_Load();
    browsing.Option1_Click(7);
    // Command4 goes to the last record, the one ids.level7[11] names.
    browsing.Command4_Click();
    const LibraryRecord before = stored(ids.level7[11]);

    SQLite::Database holder(library.path(), SQLite::OPEN_READWRITE);
    holder.exec("BEGIN IMMEDIATE");  // another program writes: reading goes on, writing waits
    messages.shown.clear();
    browsing.Command1_Click();
    // The lock is released right after the load, so stored() and the next case can read and write
    // again.
    holder.exec("ROLLBACK");

    EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
    // The stored record keeps its old grade, and the record's fields in the main window show that
    // old grade, while txtlivello1 shows the new one.
    EXPECT_EQ(stored(ids.level7[11]), before);
    EXPECT_EQ(model.control("testolivello").text, std::to_string(before.livello));  // the record's fields
    EXPECT_EQ(model.control("txtdettaglio").text, before.dettaglio);
    // Loaded and graded as without the lock.
    nivora::GridState reference;
    nivora::BatchContext referenceContext;
    nivora::SolutionCounter counter;
    nivora::GradingState state;
    nivora::loadGivens(reference, *nivora::parsePuzzleText(before.stringa));
    nivora::countAndGrade(reference, referenceContext, counter, state);
    EXPECT_EQ(model.control("txtlivello1").text, state.stats.levelDetail);
    // This proves the new grade differs from the stored one, so the checks above can tell them
    // apart.
    EXPECT_NE(state.stats.levelDetail, before.dettaglio);
    EXPECT_EQ(grid.puzzleCells, reference.puzzleCells);
    EXPECT_TRUE(context.filelibreria);
    EXPECT_FALSE(model.control("bkglabel").visible);
  }
}

// Another program holds the library exclusively (a second connection with its lock): whatever the
// user asks of the browser says, after the wait, that the library is in use, as a failed open does,
// and shows no record of another level; the lock gone, the browser reads again.
TEST_F(BrowserModelTest, ALibraryAnotherProgramHoldsIsSaidToBeInUse) {
  // The sample puzzle is on the grid, so the test can check that no command that is refused
  // changes it.
  putPuzzle(samplePuzzle);
  const nivora::GridState gridBefore = grid;
  const struct {
    const char* what;
    bool openBeforeTheLock;  // opened at start-up, or first opened by the browser
    nivora::Language language;
    std::function<void(LibraryBrowserModel&)> ask;
  } cases[] = {
      {"choosing a level", true, nivora::english, [](LibraryBrowserModel& b) { b.Option1_Click(5); }},
      {"choosing a level, the library first opened then", false, nivora::italian,
       [](LibraryBrowserModel& b) { b.Option1_Click(5); }},
      {"the next record", true, nivora::english, [](LibraryBrowserModel& b) { b.Command3_Click(); }},
      {"a typed record number", true, nivora::italian, [](LibraryBrowserModel& b) { b.setNumeroselezionato("9"); }},
      {"loading the record", true, nivora::english, [](LibraryBrowserModel& b) { b.Command1_Click(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    grid.language = c.language;
    // An empty folder leaves the library unopened, so in that case the first open happens under
    // the lock.
    nivora::LibraryAccess waitsBriefly(c.openBeforeTheLock ? folder.path() : std::string(), 50);
    // Open failures are routed to the model's messages; each case expects exactly one.
    nivora::tellLibraryOpenFailures(waitsBriefly, model);
    LibraryBrowserModel browsing{model, waitsBriefly, messages};
    browsing.rnd = [] { return 0.0; };
    browsing.onClose = [this] { ++closed; };
    browsing.Form_Load();
    // Only a library opened before the lock has a level 7 record in view to keep.
    if (c.openBeforeTheLock) browsing.Option1_Click(7);
    const std::string shownId = browsing.id;

    SQLite::Database holder(library.path(), SQLite::OPEN_READWRITE);
    // EXCLUSIVE keeps other connections from reading as well as writing, unlike the IMMEDIATE of
    // the previous test.
    holder.exec("BEGIN EXCLUSIVE");
    // The folder is set only now, so the browser's first open meets the lock.
    if (!c.openBeforeTheLock) waitsBriefly.setFolder(folder.path());
    messages.shown.clear();
    c.ask(browsing);
    holder.exec("ROLLBACK");

    const std::string inUse =
        c.language == nivora::italian
            ? "La libreria " + library.path() + " non può essere usata: la libreria è in uso da un altro programma."
            : "The library " + library.path() + " cannot be used: the library is in use by another program.";
    EXPECT_EQ(messages.shown, std::vector<std::string>{inUse});
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(grid.puzzleCells, gridBefore.puzzleCells);
    EXPECT_EQ(grid.cellValue, gridBefore.cellValue);
    // rfind at position 0 tests for a prefix, so this matches the first two cases.
    if (std::string(c.what).rfind("choosing a level", 0) == 0) {
      // No record of the level shown before stays in view under the level chosen.
      EXPECT_EQ(browsing.livelloscelto, "5");
      EXPECT_EQ(browsing.contatore, 0);
      EXPECT_EQ(browsing.id, "");
      EXPECT_FALSE(browsing.preview(0).visible);
    } else {
      EXPECT_EQ(browsing.id, shownId) << "the record shown stays";
    }

    // The lock gone, the browser reads the library again.
    messages.shown.clear();
    browsing.Option1_Click(5);
    EXPECT_EQ(browsing.contatore, 2);
    EXPECT_EQ(browsing.id, "501");
    EXPECT_TRUE(messages.shown.empty());
  }
}

// A read the library refuses puts the record number back on the record still in view, so that
// "carica schema", once the library is free again, loads the record the browser shows.
TEST_F(BrowserModelTest, AfterARefusedReadTheNumberNamesTheRecordShownAndTheLoadTakesThatOne) {
  const struct {
    const char* what;
    std::function<void(LibraryBrowserModel&)> ask;
  } cases[] = {
      {"the next record", [](LibraryBrowserModel& b) { b.Command3_Click(); }},
      {"the previous record", [](LibraryBrowserModel& b) { b.Command2_Click(); }},
      {"the first record", [](LibraryBrowserModel& b) { b.Command5_Click(); }},
      {"the last record", [](LibraryBrowserModel& b) { b.Command4_Click(); }},
      {"a typed number", [](LibraryBrowserModel& b) { b.setNumeroselezionato("9"); }},
  };
  // Record 2 in the browser's order is element 1.
  const std::string secondPuzzle = stored(ids.level7[1]).stringa;
  const auto previewOf = [](const LibraryBrowserModel& b) {
    std::string text;
    for (int cell = 0; cell < 81; ++cell) text += b.preview(cell).text;
    return text;
  };
  // A wait of 10 keeps each of the five refused reads short.
  nivora::LibraryAccess waitsBriefly(folder.path(), 10);
  LibraryBrowserModel browsing{model, waitsBriefly, messages};
  browsing.rnd = [] { return 0.0; };
  browsing.onClose = [this] { ++closed; };
  browsing.Form_Load();
  browsing.Option1_Click(7);
  // Record 2 is the one in view before every refused read.
  browsing.setNumeroselezionato("2");
  // One holder connection serves every case; each case begins and rolls back its own exclusive
  // transaction.
  SQLite::Database holder(library.path(), SQLite::OPEN_READWRITE);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    holder.exec("BEGIN EXCLUSIVE");
    messages.shown.clear();
    c.ask(browsing);
    holder.exec("ROLLBACK");
    // Each refused read gives one message.
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(browsing.numeroselezionato, "2");
    EXPECT_EQ(browsing.id, "2");
    EXPECT_EQ(previewOf(browsing), secondPuzzle);
  }

  // The library is free again, so the load takes record 2, the one in view, and not the record the
  // refused command aimed at.
  browsing.Command1_Click();
  EXPECT_EQ(model.control("filetxt").text, "Level 7, puzzle 2");
  // Rebuilds an 81-character text with a dot for each empty cell, to compare with the stored
  // stringa.
  std::string loaded(81, '.');
  for (int cell = 0; cell < 81; ++cell)
    if (!grid.puzzleCells[cell].empty()) loaded[static_cast<std::size_t>(cell)] = grid.puzzleCells[cell][0];
  EXPECT_EQ(loaded, secondPuzzle);
}

// A level without puzzles leaves none of the level shown before in view.
TEST_F(BrowserModelTest, ALevelWithoutPuzzlesClearsThePreviousLevelsRecord) {
  // Level 7 is shown first, so there is a record that must disappear.
  browser.Option1_Click(7);
  ASSERT_TRUE(browser.preview(0).visible);
  messages.shown.clear();
  // Level 12 is empty in fillLibrary.
  browser.Option1_Click(12);
  EXPECT_EQ(browser.numerototale, "0");
  EXPECT_EQ(browser.id, "");
  EXPECT_EQ(browser.dettagliotxt, "");
  EXPECT_EQ(browser.difftxt, "");
  for (int c = 0; c < 81; ++c) {
    EXPECT_FALSE(browser.preview(c).visible) << c;
    EXPECT_EQ(browser.preview(c).text, "") << c;
  }
  EXPECT_EQ(messages.shown, std::vector<std::string>{"record fuori dal campo"});
}

// While another program holds the library, the window answers between two tries of the browser's
// read; a command of the browser that comes meanwhile is refused with a message over the browser,
// and the read goes on until the library is free.
TEST_F(BrowserModelTest, ACommandThatComesWhileTheBrowserWaitsIsRefusedAndTheReadGoesOn) {
  putPuzzle(samplePuzzle);
  const nivora::GridState gridBefore = grid;
  // The wait is long enough that the read keeps trying until the pump's ROLLBACK releases the
  // lock.
  nivora::LibraryAccess waitsLong(folder.path(), 60'000);
  // As the program's library answers while it waits.
  waitsLong.setBetweenTries([this] { return model.answerWhileLibraryWaits(); });
  // The test expects pump.run to be called at least once while the browser's read waits.
  CallbackPump pump;
  generating.betweenPuzzles.chosen = &pump;
  LibraryBrowserModel browsing{model, waitsLong, messages};
  browsing.rnd = [] { return 0.0; };
  browsing.onClose = [this] { ++closed; };
  browsing.Form_Load();
  browsing.Option1_Click(7);
  browsing.setNumeroselezionato("2");

  SQLite::Database holder(library.path(), SQLite::OPEN_READWRITE);
  holder.exec("BEGIN EXCLUSIVE");
  int calls = 0;
  // Only the first call acts. Its four commands come while the browser is busy, and each must be
  // refused with the waiting message. It then releases the lock, so the read begun by Command3
  // succeeds.
  pump.run = [&] {
    if (++calls > 1) return;
    EXPECT_TRUE(browsing.busy());
    browsing.Command4_Click();
    browsing.Option1_Click(5);
    browsing.setNumeroselezionato("7");
    browsing.Command1_Click();
    holder.exec("ROLLBACK");
  };
  messages.shown.clear();
  // Moves from record 2 to record 3 under the lock.
  browsing.Command3_Click();
  EXPECT_GE(calls, 1);
  const std::string refusal = "Waiting for the library: try again once it has answered.";
  // One refusal for each of the four commands in the pump.
  EXPECT_EQ(messages.shown, std::vector<std::string>(4, refusal));
  EXPECT_EQ(browsing.livelloscelto, "7");
  // Only Command3's read took effect; the level, record and grid are as if the refused commands
  // never came.
  EXPECT_EQ(browsing.numeroselezionato, "3");
  EXPECT_EQ(browsing.id, "3");
  EXPECT_FALSE(browsing.busy());
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(grid.puzzleCells, gridBefore.puzzleCells);
}

// Captions are fixed when Form_Load runs: a language change leaves an open browser as it was, and
// only a browser loaded afterwards shows the new language.
TEST_F(BrowserModelTest, CaptionsFollowTheLanguageOfTheMomentTheWindowOpens) {
  struct Case {
    const char* control;
    const char* english;
    const char* italian;
  };
  const Case cases[] = {
      {"frmlivello", "Select Level", "Selezione Livello"},
      {"LabelL2", "Level 2 - MEDIUM - Naked Single , unique number possible for the cell",
       "Livello 2 - MEDIO - Naked Single , Unico numero possibile per la cella "},
      {"LabelL11", "Level 11 - VERY HARD - Sfordfish", "Livello 11 - MOLTO DIFFICILE - Sfordfish"},
      {"LabelL12", "Level 12 - VERY HARD - Jellyfish", "Level 12 - MOLTO DIFFICILE - Jellyfish"},
      {"labelL14", "Level 14 - EXTREME - SIMPLE COLORS Contradiction",
       "Level 14 - ESTREMO - COLORI SEMPLICI Contraddizione"},
      {"Label13", "puzzles           puzzle selected", "schemi         schema selezionato"},
      {"Label1", "grid  id ", "schema nr."},
      {"Command5", "primo record", "primo record"},
      {"Command1", "carica schema", "carica schema"},
  };
  for (const Case& c : cases) EXPECT_EQ(browser.caption(c.control), c.english) << c.control;
  // Switches the language from English, so the browser loaded after this must show the Italian
  // captions.
  model.cmdlan_Click();
  for (const Case& c : cases) EXPECT_EQ(browser.caption(c.control), c.english) << c.control;  // already open
  // A new browser over the same library; its Form_Load reads the language now in force.
  LibraryBrowserModel reopened{model, library, messages};
  reopened.Form_Load();
  for (const Case& c : cases) EXPECT_EQ(reopened.caption(c.control), c.italian) << c.control;
}

// Opening from the toolbar counts through windows.libraryOpened and must reset levelUseCount.
TEST_F(BrowserModelTest, OpeningTheLibraryClearsThePerLevelCountsAndIsRefusedFromTheToolbarWhileGoShows) {
  model.session.grading.stats.levelUseCount[3] = 4;
  model.Toolbar2_ButtonClick("libreria");
  EXPECT_EQ(windows.libraryOpened, 1);
  EXPECT_EQ(model.session.grading.stats.levelUseCount[3], 0);

  // With Pictgo visible, the toolbar is expected to refuse with the traffic-light message, while
  // openLibrary called directly still opens.
  model.setControlVisible("Pictgo", true);
  model.Toolbar2_ButtonClick("libreria");
  EXPECT_EQ(windows.libraryOpened, 1);
  EXPECT_EQ(messages.shown, std::vector<std::string>{"to proceed, click on green traffic light"});
  model.openLibrary();  // the menu item runs inside the wait
  EXPECT_EQ(windows.libraryOpened, 2);
}

}  // namespace
}  // namespace uitest
