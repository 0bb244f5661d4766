// The library at the program's start: created beside the program, given generated puzzles once.
#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>
#include <set>

#include "batch/library_seed.h"
#include "batch/unusable_libraries.h"
#include "model/library/library_fixture.h"
#include "model/library/library_start.h"
#include "model/model_fixture.h"

namespace uitest {
namespace {

TEST(LibraryStartTest, AnEmptyLibraryGetsGeneratedPuzzlesOfSeveralLevelsOnce) {
  TempFolder folder;
  const nivora::LibrarySeedPlan plan;
  const int planned = plan.halfTurn + plan.supersymmetric;

  nivora::LibraryAccess library;
  EXPECT_EQ(nivora::openLibraryAtStart(library, folder.path()), planned);
  EXPECT_TRUE(fs::exists(fs::path(folder.path()) / nivora::libraryFileName));
  std::set<int> levels;
  int stored = 0;
  int mirrored = 0;
  for (int level = 0; level <= 21; ++level) {
    const std::vector<nivora::LibraryRecord> records = library.store()->selectLevel(level);
    if (!records.empty()) levels.insert(level);
    stored += static_cast<int>(records.size());
    for (const nivora::LibraryRecord& r : records) mirrored += r.supersimmetrico == "s" ? 1 : 0;
  }
  EXPECT_EQ(stored, planned);
  EXPECT_EQ(mirrored, plan.supersymmetric);
  EXPECT_GE(levels.size(), 4u);

  nivora::LibraryAccess again;
  EXPECT_EQ(nivora::openLibraryAtStart(again, folder.path()), 0);
  EXPECT_EQ(again.store()->countLevel(*levels.begin()), library.store()->countLevel(*levels.begin()));
}

TEST(LibraryStartTest, AFolderThatCannotHoldTheLibraryLeavesNoLibrary) {
  TempFolder folder;
  const std::string notAFolder = (fs::path(folder.path()) / "plain-file").string();
  std::ofstream(notAFolder) << "x";
  nivora::LibraryAccess library;
  EXPECT_EQ(nivora::openLibraryAtStart(library, notAFolder), 0);
  EXPECT_EQ(library.store(), nullptr);
  EXPECT_EQ(library.gradeSink(), nullptr);
}

using LibraryOpenTest = ModelTest;

// A library that cannot be opened or created is told once, with its path, in the language of the
// moment, and later uses of it show no second message.
TEST_F(LibraryOpenTest, ALibraryThatCannotBeOpenedIsToldOnceWithItsPath) {
  for (const UnopenableLibrary& c : unopenableLibraries()) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    nivora::LibraryAccess library;
    nivora::tellLibraryOpenFailures(library, model);
    grid.language = c.language;
    library.setFolder(folder.path());
    c.make(library.path());
    messages.shown.clear();
    EXPECT_EQ(nivora::openLibraryAtStart(library, folder.path()), 0);
    EXPECT_EQ(library.store(), nullptr);
    EXPECT_EQ(library.gradeSink(), nullptr);
    EXPECT_EQ(messages.shown, std::vector<std::string>{c.message(library.path())});
  }
}

// A library file that is damaged, or holds no library of this program, is not used: the start
// says why in the language of the moment, and nothing is written into the file.
TEST_F(LibraryOpenTest, ALibraryThatIsDamagedOrNoLibraryOfThisProgramIsNotUsed) {
  for (const librarytest::UnusableLibrary& c : librarytest::unusableLibraries()) {
    for (const nivora::Language language : {nivora::english, nivora::italian}) {
      SCOPED_TRACE(std::string(c.what) + (language == nivora::italian ? ", in Italian" : ""));
      TempFolder folder;
      nivora::LibraryAccess library;
      nivora::tellLibraryOpenFailures(library, model);
      grid.language = language;
      library.setFolder(folder.path());
      c.make(library.path());
      const std::string before = librarytest::libraryBytes(library.path());
      messages.shown.clear();
      EXPECT_EQ(nivora::openLibraryAtStart(library, folder.path()), 0);
      EXPECT_EQ(library.store(), nullptr);
      const std::string reason =
          language == nivora::english
              ? (c.damaged ? "the library file is damaged" : "the file is not a library of this program")
              : (c.damaged ? "il file della libreria è danneggiato" : "il file non è una libreria di questo programma");
      const std::string start = language == nivora::italian ? "La libreria " : "The library ";
      const std::string middle = language == nivora::italian ? " non può essere usata: " : " cannot be used: ";
      EXPECT_EQ(messages.shown, std::vector<std::string>{start + library.path() + middle + reason + "."});
      EXPECT_TRUE(librarytest::libraryBytes(library.path()) == before) << "the file was written";
    }
  }
}

// A library that passes the check at open but refuses the first puzzle stored: the start stores
// nothing, leaves the file as it was and says why.
TEST_F(LibraryOpenTest, AStartWhoseLibraryRefusesThePuzzlesSaysWhyAndLeavesItAsItWas) {
  TempFolder folder;
  nivora::LibraryAccess library;
  nivora::tellLibraryOpenFailures(library, model);
  library.setFolder(folder.path());
  // Our table beside another program's index that reads the puzzle text as JSON.
  librarytest::execute(library.path(), librarytest::libraryTable("tempo TEXT") +
                                           "; CREATE INDEX puzzle_as_json ON \"schema\" (json(stringa))");
  const std::string before = librarytest::libraryBytes(library.path());
  messages.shown.clear();
  EXPECT_EQ(nivora::openLibraryAtStart(library, folder.path()), 0);
  EXPECT_EQ(messages.shown,
            std::vector<std::string>{"The library " + library.path() + " cannot be used: malformed JSON."});
  EXPECT_TRUE(librarytest::libraryBytes(library.path()) == before) << "the file was written";
}

// The program started while another program held its library: the open is tried again when the
// library is next needed and then succeeds.
TEST_F(LibraryOpenTest, AnOpenThatFailedIsTriedAgainWhenTheLibraryIsNextNeeded) {
  TempFolder folder;
  nivora::LibraryAccess library(folder.path(), 50);
  nivora::tellLibraryOpenFailures(library, model);
  ASSERT_NE(library.store(), nullptr);
  const nivora::LibraryRowId id = library.store()->append(makeRecord(5, 10, easyPuzzles[0], 1));

  nivora::LibraryAccess later(folder.path(), 50);
  nivora::tellLibraryOpenFailures(later, model);
  SQLite::Database holder(library.path(), SQLite::OPEN_READWRITE);
  holder.exec("BEGIN EXCLUSIVE");
  EXPECT_EQ(later.store(), nullptr);
  EXPECT_EQ(later.store(), nullptr);
  EXPECT_EQ(messages.shown, std::vector<std::string>{"The library " + later.path() +
                                                     " cannot be used: the library is in use by another program."});
  holder.exec("COMMIT");
  ASSERT_NE(later.store(), nullptr);
  EXPECT_TRUE(later.store()->get(id));
  EXPECT_NE(later.gradeSink(), nullptr);
  EXPECT_EQ(messages.shown.size(), 1u);
}

}  // namespace
}  // namespace uitest
