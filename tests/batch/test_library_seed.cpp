// The puzzles an empty library starts with, and the grade write-back into the library file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "batch/library_grade_sink.h"
#include "batch/library_seed.h"
#include "batch/puzzle_entry.h"
#include "grid/puzzle_text.h"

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

// Completed by the grader (the project's sample with digits of its solution added), stuck (the
// sample's first puzzle as it stands), and with many solutions.
const std::string easy = ".83.2.69.5..8..1...2931...8....987...7.....6...674...53....698...2..5....1..3.54.";
const std::string hard = "083020090000800100029300008000098700070000060006740000300006980002005000010030540";
const std::string many = "1" + std::string(80, '.');

TEST(PuzzleListTest, TakesOnePuzzlePerLineAndSkipsCommentsBlanksAndOtherLines) {
  const std::string text = "# a comment\r\n" + easy + "\r\n\n" + hard + "\nnot a puzzle\n" + easy.substr(1) + "\n" +
                           many;  // the last line without a line break
  EXPECT_EQ(parsePuzzleList(text), (std::vector<std::string>{easy, hard, many}));
}

TEST_F(LibrarySeedTest, EachPuzzleIsStoredWithTheGradeItsGradingGives) {
  EXPECT_TRUE(libraryIsEmpty(*store_));
  EXPECT_EQ(seedLibrary(*store_, {easy, many, hard}), 2);
  EXPECT_FALSE(libraryIsEmpty(*store_));
  const std::vector<LibraryRecord> records = everyRecord();
  ASSERT_EQ(records.size(), 2u);

  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string& puzzle = i == 0 ? easy : hard;
    const LibraryRecord& r = records[i];
    SCOPED_TRACE(puzzle);
    GridState grid;
    BatchContext context;
    SolutionCounter counter;
    GradingState state;
    loadGivens(grid, *parsePuzzleText(puzzle));
    const PuzzleEntry entry = countAndGrade(grid, context, counter, state);
    EXPECT_EQ(r.livello, state.stats.puzzleLevel);
    for (int L = 1; L <= 21; ++L) EXPECT_EQ(r.f[L], state.stats.levelUseCount[L]) << L;
    EXPECT_EQ(r.difficolta, difficultyScoreOf(state.stats.levelUseCount));
    EXPECT_EQ(r.dettaglio, levelDetailText(state.stats.levelUseCount));
    std::string stringa = puzzle;
    std::replace(stringa.begin(), stringa.end(), '0', '.');
    EXPECT_EQ(r.stringa, stringa);
    EXPECT_EQ(r.numeri, 81 - std::count(stringa.begin(), stringa.end(), '.'));
    EXPECT_EQ(r.progressivo, static_cast<int>(i) + 1);
    if (i == 0) {
      EXPECT_TRUE(entry.outcome.report.has_value());
      EXPECT_EQ(r.dettaglio, state.stats.levelDetail);
    }
  }
}

TEST_F(LibrarySeedTest, TheGradeGoesToTheRecordWithTheGivenIdOnly) {
  seedLibrary(*store_, {easy, hard, easy});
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
