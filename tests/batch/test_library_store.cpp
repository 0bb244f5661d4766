#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "batch/library_error.h"
#include "batch/library_store.h"
#include "batch/unusable_libraries.h"

namespace nivora {
namespace {

namespace fs = std::filesystem;

class LibraryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("nivora-library-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / libraryFileName).string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  std::string path_;
};

// The generated puzzle of the example: 24 givens, mirror option, level 7 once, 3 four times,
// 2 ten times, 1 twenty-two times.
LibraryRecord exampleRecord() {
  LibraryRecord r;
  r.livello = 7;
  r.difficolta = 98;
  r.stringa = std::string(81, '.');
  for (int c = 0; c < 24; ++c) r.stringa[3 * c] = static_cast<char>('1' + c % 9);
  r.dettaglio = "7x1 - 3x4 - 2x10 - 1x22 ";
  r.numeri = 24;
  r.progressivo = 8371;
  r.supersimmetrico.assign(1, 's');  // (not = "s": a false -Wrestrict of GCC 12)
  r.f[7] = 1;
  r.f[3] = 4;
  r.f[2] = 10;
  r.f[1] = 22;
  return r;
}

LibraryRecord graded(std::int32_t livello, std::int32_t difficolta, std::int32_t progressivo) {
  LibraryRecord r = exampleRecord();
  r.livello = livello;
  r.difficolta = difficolta;
  r.progressivo = progressivo;
  r.supersimmetrico = "";
  return r;
}

TEST_F(LibraryStoreTest, CreatesTheTableWithTheFieldNamesAndKeepsRecordsAcrossOpenings) {
  ASSERT_FALSE(fs::exists(path_));
  LibraryRecord stored = exampleRecord();
  {
    LibraryStore store(path_);
    stored.id = store.append(exampleRecord());
    EXPECT_EQ(store.get(stored.id), stored);
    EXPECT_EQ(std::count(stored.stringa.begin(), stored.stringa.end(), '.'), 57);
  }
  ASSERT_TRUE(fs::exists(path_));
  LibraryStore reopened(path_);
  EXPECT_EQ(reopened.get(stored.id), stored);
  EXPECT_EQ(reopened.get(stored.id + 1), std::nullopt);

  SQLite::Database db(path_);
  SQLite::Statement columns(db, "PRAGMA table_info(\"schema\")");
  std::vector<std::string> names;
  while (columns.executeStep()) names.push_back(columns.getColumn(1).getString());
  std::vector<std::string> expected = {"id",     "livello",     "difficolta",      "stringa", "dettaglio",
                                       "numeri", "progressivo", "supersimmetrico", "tempo"};
  for (int level = 1; level <= 21; ++level) expected.push_back(std::string("f").append(std::to_string(level)));
  EXPECT_EQ(names, expected);
}

TEST_F(LibraryStoreTest, LeavesSymmetryAndTimeEmptyWhenNotGiven) {
  LibraryStore store(path_);
  const LibraryRowId id = store.append(graded(3, 20, 8372));
  EXPECT_EQ(store.get(id)->supersimmetrico, "");
  SQLite::Database db(path_);
  SQLite::Statement raw(db, "SELECT supersimmetrico IS NULL, tempo IS NULL FROM \"schema\" WHERE id = ?");
  raw.bind(1, static_cast<std::int64_t>(id));
  ASSERT_TRUE(raw.executeStep());
  EXPECT_EQ(raw.getColumn(0).getInt(), 1);
  EXPECT_EQ(raw.getColumn(1).getInt(), 1);
}

TEST_F(LibraryStoreTest, SelectsOneLevelMostDifficultFirst) {
  LibraryStore store(path_);
  const LibraryRowId a = store.append(graded(5, 40, 1));
  store.append(graded(4, 900, 2));
  const LibraryRowId b = store.append(graded(5, 120, 3));
  const LibraryRowId c = store.append(graded(5, 40, 4));  // as difficult as a: added later, listed later
  store.append(graded(6, 41, 5));
  const LibraryRowId d = store.append(graded(5, -3, 6));

  const std::vector<LibraryRowId> order = {b, a, c, d};
  EXPECT_EQ(store.levelIds(5), order);
  const auto records = store.selectLevel(5);
  ASSERT_EQ(records.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(records[i], store.get(order[i]));
  EXPECT_EQ(store.countLevel(5), 4);
  EXPECT_EQ(store.countLevel(4), 1);
  EXPECT_EQ(store.countLevel(21), 0);
  EXPECT_TRUE(store.selectLevel(21).empty());
}

TEST_F(LibraryStoreTest, WritesTheGradeBackIntoTheGivenRecordOnly) {
  LibraryStore store(path_);
  const LibraryRowId first = store.append(exampleRecord());
  const LibraryRowId second = store.append(exampleRecord());
  std::array<std::int32_t, 22> counts{};
  counts[21] = 1;
  counts[20] = 70;
  counts[1] = 3;
  ASSERT_TRUE(store.updateGrade(second, 21, 70503, "21x1 - 20x70 - 1x3 ", counts));

  LibraryRecord expected = exampleRecord();
  expected.id = second;
  expected.livello = 21;
  expected.difficolta = 70503;
  expected.dettaglio = "21x1 - 20x70 - 1x3 ";
  expected.f = counts;
  EXPECT_EQ(store.get(second), expected);
  LibraryRecord untouched = exampleRecord();
  untouched.id = first;
  EXPECT_EQ(store.get(first), untouched);
  EXPECT_EQ(store.levelIds(21), std::vector<LibraryRowId>{second});

  // Grading again with the same result leaves the record as it was.
  ASSERT_TRUE(store.updateGrade(second, 21, 70503, "21x1 - 20x70 - 1x3 ", counts));
  EXPECT_EQ(store.get(second), expected);
  EXPECT_FALSE(store.updateGrade(second + 1, 1, 1, "1x1 ", counts));
}

TEST_F(LibraryStoreTest, StoresTextsVerbatim) {
  LibraryStore store(path_);
  LibraryRecord r = exampleRecord();
  r.dettaglio = "x'); DROP TABLE \"schema\"; --";
  r.id = store.append(r);
  EXPECT_EQ(store.get(r.id), r);
  std::array<std::int32_t, 22> counts{};
  ASSERT_TRUE(store.updateGrade(r.id, 0, 0, "' OR 1=1 --", counts));
  EXPECT_EQ(store.get(r.id)->dettaglio, "' OR 1=1 --");
  EXPECT_EQ(store.countLevel(0), 1);
}

TEST_F(LibraryStoreTest, ReportsAFileThatCannotBeOpenedWithItsKind) {
  fs::create_directories(dir_ / "folder" / libraryFileName);
  std::ofstream(dir_ / "text") << std::string(200, 'x');
  const struct {
    const char* name;
    fs::path path;
    LibraryError::Kind kind;
  } cases[] = {
      {"a missing folder", dir_ / "no-such-folder" / libraryFileName, LibraryError::Kind::cannotOpen},
      {"a folder of the file's name", dir_ / "folder" / libraryFileName, LibraryError::Kind::cannotOpen},
      {"a text file", dir_ / "text", LibraryError::Kind::notALibrary},
  };
  for (const auto& c : cases) {
    try {
      LibraryStore store(c.path.string());
      ADD_FAILURE() << c.name << ": opened";
    } catch (const std::runtime_error& failure) {
      EXPECT_EQ(libraryErrorOf(failure).kind, c.kind) << c.name << ": " << failure.what();
    }
  }
}

// A file whose pages fail the check, or that holds no library of this program, is refused before
// anything is written into it.
TEST_F(LibraryStoreTest, RefusesADamagedFileOrOneThatHoldsNoLibraryAndLeavesItAsItWas) {
  int n = 0;
  for (const librarytest::UnusableLibrary& c : librarytest::unusableLibraries()) {
    SCOPED_TRACE(c.what);
    const std::string path = (dir_ / ("unusable-" + std::to_string(++n) + ".db")).string();
    c.make(path);
    EXPECT_EQ(librarytest::integrityCheck(path) == "ok", !c.damaged);
    const std::string before = librarytest::fileBytes(path);
    try {
      LibraryStore store(path);
      store.append(exampleRecord());
      ADD_FAILURE() << "opened and written";
    } catch (const std::runtime_error& failure) {
      const LibraryError error = libraryErrorOf(failure);
      EXPECT_EQ(error.kind, c.damaged ? LibraryError::Kind::damaged : LibraryError::Kind::notALibrary);
      EXPECT_EQ(error.detail, c.damaged ? "the library file is damaged" : "the file is not a library of this program");
    }
    EXPECT_TRUE(librarytest::fileBytes(path) == before) << "the file was written";
  }
}

// Another connection that holds the file: in a transaction from another thread for a moment, or
// here for longer than the store waits.
class LockHolder {
 public:
  // Holds an exclusive lock on the file for `duration` in a thread of its own; returns once held.
  LockHolder(const std::string& path, std::chrono::milliseconds duration) {
    std::promise<void> held;
    std::future<void> isHeld = held.get_future();
    thread_ = std::thread([path, duration, &held] {
      SQLite::Database db(path, SQLite::OPEN_READWRITE);
      db.exec("BEGIN EXCLUSIVE");
      held.set_value();
      std::this_thread::sleep_for(duration);
      db.exec("COMMIT");
    });
    isHeld.wait();
  }
  ~LockHolder() { thread_.join(); }

 private:
  std::thread thread_;
};

TEST_F(LibraryStoreTest, WaitsForALockAnotherConnectionHoldsForAMoment) {
  LibraryStore store(path_);
  const LibraryRowId id = store.append(exampleRecord());
  std::array<std::int32_t, 22> counts{};
  counts[3] = 1;
  const struct {
    const char* name;
    std::function<void()> operation;
  } cases[] = {
      {"open", [&] { EXPECT_TRUE(LibraryStore(path_).get(id)); }},
      {"append", [&] { EXPECT_GT(store.append(exampleRecord()), id); }},
      {"write a grade", [&] { EXPECT_TRUE(store.updateGrade(id, 3, 5, "3x1 ", counts)); }},
      {"read a level", [&] { EXPECT_EQ(store.levelIds(3).front(), id); }},
  };
  for (const auto& c : cases) {
    const LockHolder lock(path_, std::chrono::milliseconds(300));
    EXPECT_NO_THROW(c.operation()) << c.name;
  }
}

// Writers with connections of their own add records at the same moment. Their connections do
// not wait for one another at all, so every collision is a busy insert, as a wait that runs out
// under load is: each such insert is tried again until the record is stored.
TEST_F(LibraryStoreTest, WritersThatCollideStoreEveryRecordOnce) {
  constexpr int writers = 4, each = 60;
  { const LibraryStore created(path_); }
  std::vector<std::unique_ptr<LibraryStore>> stores;
  for (int w = 0; w < writers; ++w) stores.push_back(std::make_unique<LibraryStore>(path_, 0, 60'000));
  const auto recordOf = [](int writer, int n) { return graded(1 + writer, n, 1000 * writer + n); };

  std::atomic<int> started{0};
  std::vector<std::future<std::vector<LibraryRowId>>> writing;
  for (int w = 0; w < writers; ++w)
    writing.push_back(std::async(std::launch::async, [&, w] {
      ++started;
      while (started < writers) std::this_thread::yield();
      std::vector<LibraryRowId> ids;
      for (int n = 0; n < each; ++n) ids.push_back(stores[static_cast<std::size_t>(w)]->append(recordOf(w, n)));
      return ids;
    }));
  std::vector<std::vector<LibraryRowId>> ids;
  for (auto& writer : writing) {
    try {
      ids.push_back(writer.get());
    } catch (const std::runtime_error& failure) {
      ADD_FAILURE() << "a writer stopped: " << failure.what();
    }
  }
  ASSERT_EQ(ids.size(), static_cast<std::size_t>(writers));

  bool interleaved = false;  // the writers stored at the same time, not one after another
  std::vector<LibraryRowId> all;
  for (int w = 0; w < writers; ++w) {
    const std::vector<LibraryRowId>& mine = ids[static_cast<std::size_t>(w)];
    interleaved = interleaved || mine.back() - mine.front() != each - 1;
    for (int n = 0; n < each; ++n) {
      LibraryRecord expected = recordOf(w, n);
      expected.id = mine[static_cast<std::size_t>(n)];
      EXPECT_EQ(stores.front()->get(expected.id), expected);
      all.push_back(expected.id);
    }
  }
  EXPECT_TRUE(interleaved);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
  int stored = 0;
  for (int level = 1; level <= writers; ++level) stored += stores.front()->countLevel(level);
  EXPECT_EQ(stored, writers * each);
}

TEST_F(LibraryStoreTest, GivesUpOnALockHeldLongerThanItWaitsAndTellsItIsBusy) {
  LibraryStore store(path_, 50);
  const LibraryRowId id = store.append(exampleRecord());
  SQLite::Database holder(path_, SQLite::OPEN_READWRITE);
  holder.exec("BEGIN IMMEDIATE");  // readers may read, no one else may write
  EXPECT_TRUE(store.get(id));
  try {
    store.append(exampleRecord());
    ADD_FAILURE() << "stored under another connection's write lock";
  } catch (const std::runtime_error& failure) {
    EXPECT_EQ(libraryErrorOf(failure).kind, LibraryError::Kind::busy) << failure.what();
  }
  holder.exec("ROLLBACK");
  EXPECT_GT(store.append(exampleRecord()), id);
}

}  // namespace
}  // namespace nivora
