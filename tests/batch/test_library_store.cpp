#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
#include "support/held_reads.h"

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

// Why a file cannot be used comes with the system's reason where the system gave one.
TEST_F(LibraryStoreTest, ReportsAFileThatCannotBeOpenedWithItsKindAndTheSystemsReason) {
  fs::create_directories(dir_ / "folder" / libraryFileName);
  std::ofstream(dir_ / "text") << std::string(200, 'x');
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  const struct {
    const char* name;
    fs::path path;
    LibraryError::Kind kind;
    std::string text;  // the detail and the system's reason
  } cases[] = {
      {"a missing folder", dir_ / "no-such-folder" / libraryFileName, LibraryError::Kind::cannotOpen,
       "unable to open database file: No such file or directory"},
      {"a folder of the file's name", dir_ / "folder" / libraryFileName, LibraryError::Kind::cannotOpen,
       "unable to open database file: Is a directory"},
      {"a name too long", dir_ / (std::string(300, 'n') + ".db"), LibraryError::Kind::cannotOpen,
       "unable to open database file: File name too long"},
      {"a text file", dir_ / "text", LibraryError::Kind::notALibrary, "the file is not a library of this program"},
      {"a pipe", dir_ / "fifo", LibraryError::Kind::notALibrary, "the file is not a library of this program"},
  };
  for (const auto& c : cases) {
    try {
      LibraryStore store(c.path.string());
      ADD_FAILURE() << c.name << ": opened";
    } catch (const std::runtime_error& failure) {
      const LibraryError error = libraryErrorOf(failure);
      EXPECT_EQ(error.kind, c.kind) << c.name << ": " << failure.what();
      EXPECT_EQ(error.text(), c.text) << c.name;
    }
  }
}

// What a user who may not write there meets, tried in a child process that gives up the
// administrator's rights (the tests run as root, whom no permission stops).
TEST_F(LibraryStoreTest, PermissionErrorsCarryTheSystemsReason) {
  const auto all = fs::perms::all;
  const auto readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const auto searchable = readable | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  const auto libraryIn = [&](const std::string& folder, fs::perms folderRights, fs::perms fileRights) {
    const fs::path dir = dir_ / folder;
    fs::create_directories(dir);
    const std::string path = (dir / libraryFileName).string();
    { const LibraryStore made(path); }
    fs::permissions(path, fileRights);
    fs::permissions(dir, folderRights);
    return path;
  };
  fs::create_directories(dir_ / "locked-empty");
  fs::permissions(dir_ / "locked-empty", searchable);
  const struct {
    const char* what;
    std::string path;
    bool append;  // else: the open alone
    LibraryError::Kind kind;
    std::string text;
  } cases[] = {
      {"a file no one may read", libraryIn("closed", all, fs::perms::none), false, LibraryError::Kind::cannotOpen,
       "unable to open database file: Permission denied"},
      {"a new file in a folder that cannot be written", (dir_ / "locked-empty" / libraryFileName).string(), false,
       LibraryError::Kind::cannotOpen, "unable to open database file: Permission denied"},
      {"a writable library in a folder that cannot be written", libraryIn("locked", searchable, all), true,
       LibraryError::Kind::readOnly, "attempt to write a readonly database: Permission denied"},
      {"a library file that cannot be written", libraryIn("read-only", all, readable), true,
       LibraryError::Kind::readOnly, "attempt to write a readonly database: Permission denied"},
  };
  const std::string withoutRights = "the rights could not be given up";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ends[0]);
      std::string answer = withoutRights;
      if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
        try {
          LibraryStore store(c.path);
          if (c.append) store.append(exampleRecord());
          answer = "used";
        } catch (const std::exception& failure) {
          const LibraryError error = libraryErrorOf(failure);
          answer = std::to_string(static_cast<int>(error.kind)) + " " + error.text();
        }
      }
      const ssize_t written = ::write(ends[1], answer.data(), answer.size());
      ::_exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    ::close(ends[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
      answer.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (answer == withoutRights) GTEST_SKIP() << "this system lets no process give up its rights";
    EXPECT_EQ(answer, std::to_string(static_cast<int>(c.kind)) + " " + c.text);
  }
  for (const char* folder : {"closed", "locked-empty", "locked", "read-only"}) fs::permissions(dir_ / folder, all);
}

// A file whose pages fail the full check, or that holds no library of this program, is refused on
// a connection that writes nothing: the file and the log of changes beside it stay as they were.
TEST_F(LibraryStoreTest, RefusesADamagedFileOrOneThatHoldsNoLibraryAndLeavesItAsItWas) {
  int n = 0;
  for (const librarytest::UnusableLibrary& c : librarytest::unusableLibraries()) {
    SCOPED_TRACE(c.what);
    const std::string path = (dir_ / ("unusable-" + std::to_string(++n) + ".db")).string();
    c.make(path);
    EXPECT_EQ(librarytest::integrityCheck(path) == "ok", !c.damaged);
    if (c.slipsPastQuickCheck) {
      EXPECT_EQ(librarytest::quickCheck(path), "ok");
    }
    const std::string before = librarytest::libraryBytes(path);
    try {
      LibraryStore store(path);
      store.append(exampleRecord());
      ADD_FAILURE() << "opened and written";
    } catch (const std::runtime_error& failure) {
      const LibraryError error = libraryErrorOf(failure);
      EXPECT_EQ(error.kind, c.damaged ? LibraryError::Kind::damaged : LibraryError::Kind::notALibrary);
      EXPECT_EQ(error.text(), c.damaged ? "the library file is damaged" : "the file is not a library of this program");
    }
    EXPECT_TRUE(librarytest::libraryBytes(path) == before) << "the file was written";
  }
}

// Libraries made by earlier builds (the same table, with or without its index), an empty file and
// a database with nothing in it are all used; the first record stored gives the table its index.
TEST_F(LibraryStoreTest, UsesALibraryOfAnEarlierBuildAndMakesOneInAFileThatHoldsNothing) {
  const std::string earlierTable = librarytest::libraryTable("tempo TEXT").insert(13, "IF NOT EXISTS ");
  const std::string earlierIndex = "CREATE INDEX IF NOT EXISTS schema_livello ON \"schema\" (livello, difficolta DESC)";
  const std::string oneRecord =
      "INSERT INTO \"schema\" (livello, difficolta, stringa, dettaglio, numeri, progressivo) VALUES (4, 40, '" +
      std::string(81, '.') + "', '4x1 ', 20, 8371)";
  const struct {
    const char* what;
    std::string statements;  // none: an empty file
    int records;
  } cases[] = {
      {"an earlier build's library", earlierTable + "; " + earlierIndex + "; " + oneRecord, 1},
      {"an earlier build's library without the index", earlierTable + "; " + oneRecord, 1},
      {"an empty file", "", 0},
      {"a database with nothing in it", "PRAGMA user_version = 7", 0},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = (dir_ / ("library-" + std::to_string(++n) + ".db")).string();
    if (c.statements.empty())
      std::ofstream(path, std::ios::binary).flush();
    else
      librarytest::execute(path, c.statements);
    LibraryStore store(path);
    EXPECT_EQ(store.countLevel(4), c.records);
    const LibraryRowId id = store.append(exampleRecord());
    EXPECT_EQ(store.get(id)->dettaglio, exampleRecord().dettaglio);
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    EXPECT_EQ(db.execAndGet("SELECT COUNT(*) FROM sqlite_master WHERE name = 'schema_livello'").getInt(), 1);
    EXPECT_EQ(librarytest::integrityCheck(path), "ok");
  }
}

// A program killed in the middle of storing records (a second Ctrl-C, say) leaves its change half
// made beside the file: the library is put back to its last complete state and used.
TEST_F(LibraryStoreTest, ALibraryAWriterLeftInTheMiddleOfAChangeIsUsedAsItWasBefore) {
  const LibraryRowId first = LibraryStore(path_).append(exampleRecord());
  const pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    SQLite::Database db(path_, SQLite::OPEN_READWRITE);
    db.exec("PRAGMA cache_size = 1");  // the change reaches the file before its end
    db.exec("BEGIN");
    for (int n = 0; n < 300; ++n)
      db.exec("INSERT INTO \"schema\" (livello, dettaglio) VALUES (7, '" + std::string(500, 'x') + "')");
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(writer, &status, 0);
  ASSERT_TRUE(fs::exists(path_ + "-journal")) << "the writer left nothing half made";
  LibraryStore store(path_);
  EXPECT_EQ(store.levelIds(7), std::vector<LibraryRowId>{first});
  const LibraryRowId second = store.append(exampleRecord());
  EXPECT_EQ(store.levelIds(7), (std::vector<LibraryRowId>{first, second}));
  EXPECT_EQ(librarytest::integrityCheck(path_), "ok");
}

// The first record a store adds gives the table its index in the same transaction: when the file
// refuses the record, neither is written.
TEST_F(LibraryStoreTest, AFirstStoreTheFileRefusesLeavesItAsItWas) {
  // Our table, without our index, beside another program's index that reads the puzzle text as JSON.
  librarytest::execute(
      path_, librarytest::libraryTable("tempo TEXT") + "; CREATE INDEX puzzle_as_json ON \"schema\" (json(stringa))");
  const std::string before = librarytest::libraryBytes(path_);
  LibraryStore store(path_);
  try {
    store.append(exampleRecord());
    ADD_FAILURE() << "stored";
  } catch (const std::runtime_error& failure) {
    EXPECT_EQ(libraryErrorOf(failure).text(), "malformed JSON");
  }
  EXPECT_TRUE(librarytest::libraryBytes(path_) == before) << "the file was written";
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

// Opening the file waits for another program's lock as long as storing a record does, well past
// the wait of a read.
TEST_F(LibraryStoreTest, TheOpenWaitsForALockAsLongAsANewRecordDoes) {
  { const LibraryStore created(path_); }
  const LockHolder lock(path_, std::chrono::milliseconds(500));
  EXPECT_NO_THROW(LibraryStore(path_, 10, 60'000));
}

// Every wait for a lock is made of short tries: between two of them the caller is asked whether
// to go on (a window answers its events there, the batch tool looks at its stop request).
TEST_F(LibraryStoreTest, BetweenTwoTriesTheWaitAsksWhetherToGoOnAndAStopEndsIt) {
  const LibraryRowId first = LibraryStore(path_).append(exampleRecord());
  const auto recordCount = [&] {
    const LibraryStore reader(path_);
    int count = 0;
    for (int level = 0; level <= 21; ++level) count += reader.countLevel(level);
    return count;
  };
  std::array<std::int32_t, 22> counts{};
  counts[3] = 1;
  const struct {
    const char* what;
    bool opened;  // before the lock is taken
    std::function<void(std::unique_ptr<LibraryStore>&, const LibraryWaits&)> use;
  } operations[] = {
      {"open", false,
       [&](auto& store, const LibraryWaits& waits) { store = std::make_unique<LibraryStore>(path_, waits); }},
      {"append", true, [&](auto& store, const LibraryWaits&) { store->append(exampleRecord()); }},
      {"read", true, [&](auto& store, const LibraryWaits&) { EXPECT_TRUE(store->get(first)); }},
      {"write a grade", true,
       [&](auto& store, const LibraryWaits&) { EXPECT_TRUE(store->updateGrade(first, 3, 5, "3x1 ", counts)); }},
  };
  for (const auto& operation : operations) {
    for (const bool stop : {false, true}) {
      SCOPED_TRACE(std::string(operation.what) + (stop ? ", stopped" : ", the lock given up"));
      int tries = 0;
      SQLite::Database holder(path_, SQLite::OPEN_READWRITE);
      LibraryWaits waits{60'000, 60'000, [&] {
                           ++tries;
                           if (stop) return false;
                           holder.exec("ROLLBACK");
                           return true;
                         }};
      std::unique_ptr<LibraryStore> store;
      if (operation.opened) store = std::make_unique<LibraryStore>(path_, waits);
      const int before = recordCount();
      holder.exec("BEGIN EXCLUSIVE");
      if (stop) {
        try {
          operation.use(store, waits);
          ADD_FAILURE() << "done under the lock";
        } catch (const std::runtime_error& failure) {
          EXPECT_EQ(libraryErrorOf(failure).kind, LibraryError::Kind::stopped) << failure.what();
        }
        holder.exec("ROLLBACK");
      } else {
        EXPECT_NO_THROW(operation.use(store, waits));
      }
      EXPECT_EQ(tries, 1);
      EXPECT_EQ(recordCount(), before + (!stop && std::string(operation.what) == "append" ? 1 : 0));
    }
  }
}

// The full check at the open reads the whole file: seconds to minutes for a large library out of
// the page cache or on a slow disk, and the database walks it inside one step that calls nothing
// back. The caller is asked whether to go on all along, as between two tries of a wait, and a stop
// ends the open at once as a stopped wait, without waiting for the walk; the file stays as it was.
TEST_F(LibraryStoreTest, TheCheckAtTheOpenAnswersAllAlongAndAStopEndsItWhileTheDiskHoldsItsRead) {
  librarytest::makeFullLibrary(path_);
  const std::string before = librarytest::libraryBytes(path_);
  for (const bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "stopped" : "gone on");
    {
      testsupport::HeldReads reads(path_);
      int askedWhileHeld = 0;
      const LibraryWaits waits{60'000, 60'000, [&] {
                                 if (!reads.holding()) return true;  // the walk has not reached the disk yet
                                 ++askedWhileHeld;
                                 if (stop) return false;
                                 if (askedWhileHeld == 3) reads.letGo();
                                 return true;
                               }};
      if (stop) {
        try {
          LibraryStore store(path_, waits);
          ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& failure) {
          EXPECT_EQ(libraryErrorOf(failure).kind, LibraryError::Kind::stopped) << failure.what();
        }
        EXPECT_TRUE(reads.holding()) << "the open waited for the walk to end";
        EXPECT_EQ(askedWhileHeld, 1);
      } else {
        const LibraryStore store(path_, waits);
        EXPECT_EQ(store.countLevel(1), 18);
        EXPECT_EQ(askedWhileHeld, 3);
      }
      EXPECT_FALSE(reads.ranOut()) << "nothing was asked while the disk held the read";
    }
    EXPECT_TRUE(librarytest::libraryBytes(path_) == before) << "the file was written";
  }
}

// What runs between two tries may give the store another answer for the waits to come (a window's
// command that uses the library): the answer that runs is not destroyed under itself.
TEST_F(LibraryStoreTest, AnAnswerBetweenTwoTriesMayReplaceItselfWhileItRuns) {
  { const LibraryStore created(path_); }
  SQLite::Database holder(path_, SQLite::OPEN_READWRITE);
  std::unique_ptr<LibraryStore> store = std::make_unique<LibraryStore>(path_, 60'000);
  int laterAnswers = 0;
  const std::string kept(64, 'k');  // held by the answer's own copy
  store->setBetweenTries([&, copy = kept] {
    store->setBetweenTries([&] {
      ++laterAnswers;
      holder.exec("ROLLBACK");
      return true;
    });
    return copy == kept;
  });
  holder.exec("BEGIN EXCLUSIVE");
  EXPECT_NO_THROW(store->append(exampleRecord()));
  EXPECT_EQ(laterAnswers, 1) << "the new answer serves the tries that follow";
  EXPECT_EQ(store->countLevel(7), 1);
}

}  // namespace
}  // namespace nivora
