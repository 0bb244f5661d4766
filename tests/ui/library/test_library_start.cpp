// The library at the program's start: created beside the program, given the shipped puzzles once.
#include <QFile>
#include <fstream>
#include <set>

#include "batch/library_seed.h"
#include "ui/library/library_fixture.h"
#include "ui/library/library_start.h"

namespace uitest {
namespace {

TEST(LibraryStartTest, AnEmptyLibraryGetsTheShippedPuzzlesGradedAtSeveralLevelsOnce) {
  TempFolder folder;
  QFile seed(QString::fromLatin1(nivora::seedPuzzleResource));
  ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
  const std::vector<std::string> shipped = nivora::parsePuzzleList(seed.readAll().toStdString());
  // Fewer than 40 shipped puzzles fails here, before the library is opened, since the level spread
  // checked below needs a list that size.
  ASSERT_GE(shipped.size(), 40u);

  nivora::LibraryAccess library;
  // A folder with no library file gets a new one, and the returned count must equal the parsed
  // list, so every shipped puzzle is stored.
  EXPECT_EQ(nivora::openLibraryAtStart(library, folder.path()), static_cast<int>(shipped.size()));
  EXPECT_TRUE(fs::exists(fs::path(folder.path()) / nivora::libraryFileName));
  std::set<int> levels;
  std::size_t stored = 0;
  // Levels 0 to 21 are scanned, and the total must match the shipped count, so each stored record
  // falls in one of these levels.
  for (int level = 0; level <= 21; ++level) {
    const std::vector<nivora::LibraryRecord> records = library.store()->selectLevel(level);
    if (!records.empty()) levels.insert(level);
    stored += records.size();
  }
  EXPECT_EQ(stored, shipped.size());
  EXPECT_GE(levels.size(), 4u);

  nivora::LibraryAccess again;
  // The second open finds the file and adds nothing, so it returns 0 and the lowest graded level
  // keeps its count.
  EXPECT_EQ(nivora::openLibraryAtStart(again, folder.path()), 0);
  EXPECT_EQ(again.store()->countLevel(*levels.begin()), library.store()->countLevel(*levels.begin()));
}

TEST(LibraryStartTest, AFolderThatCannotHoldTheLibraryLeavesNoLibrary) {
  TempFolder folder;
  const std::string notAFolder = (fs::path(folder.path()) / "plain-file").string();
  std::ofstream(notAFolder) << "x";
  nivora::LibraryAccess library;
  // The path names a plain file, not a folder, so nothing is stored, the call returns 0 and both
  // pointers stay null.
  EXPECT_EQ(nivora::openLibraryAtStart(library, notAFolder), 0);
  EXPECT_EQ(library.store(), nullptr);
  EXPECT_EQ(library.gradeSink(), nullptr);
}

}  // namespace
}  // namespace uitest
