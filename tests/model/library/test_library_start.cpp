// The library at the program's start: created beside the program, given generated puzzles once.
#include <fstream>
#include <set>

#include "batch/library_seed.h"
#include "model/library/library_fixture.h"
#include "model/library/library_start.h"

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

}  // namespace
}  // namespace uitest
