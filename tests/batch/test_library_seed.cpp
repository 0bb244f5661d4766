// The puzzles an empty library starts with, and the grade write-back into the library file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "batch/continuous_generation.h"
#include "batch/library_grade_sink.h"
#include "batch/library_seed.h"
#include "batch/puzzle_entry.h"
#include "grid/puzzle_text.h"
#include "support/reference_solver.h"

namespace nivora {
namespace {

namespace fs = std::filesystem;

class LibrarySeedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("nivora-seed-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    store_ = std::make_unique<LibraryStore>((dir_ / libraryFileName).string());
  }
  void TearDown() override {
    store_.reset();
    fs::remove_all(dir_);
  }
  std::vector<LibraryRecord> everyRecord() const {
    std::vector<LibraryRecord> all;
    for (int level = 0; level <= 21; ++level)
      for (LibraryRecord& r : store_->selectLevel(level)) all.push_back(std::move(r));
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return all;
  }

  fs::path dir_;
  std::unique_ptr<LibraryStore> store_;
};

// A small plan: both kinds of symmetry, each run numbered from the loop's first counter.
TEST_F(LibrarySeedTest, GeneratedPuzzlesAreStoredWithOneSolutionTheirSymmetryAndTheirOwnGrade) {
  EXPECT_TRUE(store_->holdsNoRecord());
  LibrarySeedPlan plan;
  plan.halfTurn = 5;
  plan.supersymmetric = 3;
  EXPECT_EQ(seedLibraryWithGeneratedPuzzles(*store_, plan), 8);
  EXPECT_FALSE(store_->holdsNoRecord());
  const std::vector<LibraryRecord> records = everyRecord();
  ASSERT_EQ(records.size(), 8u);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const LibraryRecord& r = records[i];
    SCOPED_TRACE(r.stringa);
    const bool mirrored = i >= 5;
    EXPECT_EQ(r.supersimmetrico, mirrored ? "s" : "");
    EXPECT_EQ(r.progressivo, firstProgressivo + static_cast<int>(mirrored ? i - 5 : i));
    EXPECT_FALSE(rejectedForLibrary(r.numeri, r.livello));
    ASSERT_EQ(testsupport::referenceSolve(r.stringa, 2).solutions, 1);
    for (int c = 0; c < 81; ++c) {
      EXPECT_EQ(r.stringa[c] == '.', r.stringa[80 - c] == '.');
      if (mirrored) {
        EXPECT_EQ(r.stringa[c] == '.', r.stringa[leftRightMirror(c)] == '.');
      }
    }
    // Loading the record grades it as it was stored.
    GridState grid;
    BatchContext context;
    SolutionCounter counter;
    GradingState state;
    loadGivens(grid, *parsePuzzleText(r.stringa));
    countAndGrade(grid, context, counter, state);
    EXPECT_EQ(r.livello, state.stats.puzzleLevel);
    EXPECT_EQ(r.difficolta, difficultyScoreOf(state.stats.levelUseCount));
    EXPECT_EQ(r.dettaglio, levelDetailText(state.stats.levelUseCount));
    EXPECT_EQ(r.numeri, 81 - std::count(r.stringa.begin(), r.stringa.end(), '.'));
  }
}

TEST_F(LibrarySeedTest, TheSameSeedGivesTheSameLibrary) {
  LibrarySeedPlan plan;
  plan.halfTurn = 3;
  plan.supersymmetric = 1;
  seedLibraryWithGeneratedPuzzles(*store_, plan);
  LibraryStore other((dir_ / "other.db").string());
  seedLibraryWithGeneratedPuzzles(other, plan);
  std::vector<std::string> mine, theirs;
  for (int level = 0; level <= 21; ++level) {
    for (const LibraryRecord& r : store_->selectLevel(level)) mine.push_back(r.stringa);
    for (const LibraryRecord& r : other.selectLevel(level)) theirs.push_back(r.stringa);
  }
  EXPECT_EQ(mine.size(), 4u);
  EXPECT_EQ(mine, theirs);
}

// Two programs start together on an empty library: both see it empty, and the second makes and
// stores its puzzles while the first is making its own. The library is filled once, by one of them.
TEST_F(LibrarySeedTest, TwoProgramsStartedTogetherOnAnEmptyLibraryFillItOnce) {
  LibrarySeedPlan plan;
  plan.halfTurn = 3;
  plan.supersymmetric = 1;
  LibraryStore second((dir_ / libraryFileName).string());
  ASSERT_TRUE(store_->holdsNoRecord());
  ASSERT_TRUE(second.holdsNoRecord());
  int secondAdded = -1;
  const int firstAdded = seedLibraryWithGeneratedPuzzles(*store_, plan, [&] {
    if (secondAdded < 0) secondAdded = seedLibraryWithGeneratedPuzzles(second, plan);
    return true;
  });
  EXPECT_EQ(secondAdded, 4);
  EXPECT_EQ(firstAdded, 0);
  const std::vector<LibraryRecord> records = everyRecord();
  ASSERT_EQ(records.size(), 4u);
  for (std::size_t i = 0; i < records.size(); ++i)
    EXPECT_EQ(records[i].progressivo, firstProgressivo + static_cast<int>(i < 3 ? i : i - 3)) << i;
}

// The answer between two puzzles ends the filling with nothing stored, and may replace the caller's
// answer while it runs (a window's command may): the filling goes on with the answer it was given.
TEST_F(LibrarySeedTest, AFillingEndedBetweenTwoPuzzlesStoresNothing) {
  LibrarySeedPlan plan;
  plan.halfTurn = 3;
  plan.supersymmetric = 1;
  const std::string kept(64, 'k');  // held by the answer's own copy
  for (const int answers : {1, 3, 4}) {
    SCOPED_TRACE(answers);
    int asked = 0;
    std::function<bool()> answer;
    answer = [&, copy = kept] {
      answer = [] { return true; };
      return copy == kept && ++asked < answers;
    };
    EXPECT_EQ(seedLibraryWithGeneratedPuzzles(*store_, plan, answer), 0);
    EXPECT_EQ(asked, answers);
    EXPECT_TRUE(store_->holdsNoRecord());
  }
}

TEST_F(LibrarySeedTest, TheGradeGoesToTheRecordWithTheGivenIdOnly) {
  LibraryRecord record;
  record.stringa = std::string(81, '.');
  for (int i = 1; i <= 3; ++i) {
    record.livello = i;
    record.progressivo = i;
    store_->append(record);
  }
  const std::vector<LibraryRecord> before = everyRecord();
  StoreGradeSink sink(*store_);
  LibraryGrade grade;
  grade.livello = 9;
  grade.difficolta = 1234;
  grade.dettaglio = "9x1 - 1x30";
  grade.f[9] = 1;
  grade.f[1] = 30;
  sink.writeGrade(before[1].id, grade);
  sink.writeGrade(before.back().id + 100, grade);  // no such record: nothing happens

  const std::vector<LibraryRecord> after = everyRecord();
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[2], before[2]);
  LibraryRecord expected = before[1];
  expected.livello = 9;
  expected.difficolta = 1234;
  expected.dettaglio = "9x1 - 1x30";
  expected.f = grade.f;
  EXPECT_EQ(after[1], expected);
}

}  // namespace
}  // namespace nivora
