#include "batch/library_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>
#include <initializer_list>
#include <mutex>
#include <span>
#include <string_view>
#include <thread>

#include "batch/library_connection.h"
#include "batch/library_error.h"

namespace nivora {

namespace {

namespace fs = std::filesystem;

struct Column {
  std::string name;
  std::string type;
};

// The table's columns in their order, with their declared types; id is the key.
std::vector<Column> tableColumns() {
  std::vector<Column> columns = {{"id", "INTEGER"},          {"livello", "INTEGER"},      {"difficolta", "INTEGER"},
                                 {"stringa", "TEXT"},        {"dettaglio", "TEXT"},       {"numeri", "INTEGER"},
                                 {"progressivo", "INTEGER"}, {"supersimmetrico", "TEXT"}, {"tempo", "TEXT"}};
  for (int level = 1; level <= 21; ++level) columns.push_back({"f" + std::to_string(level), "INTEGER"});
  return columns;
}

// The table's definition as the database keeps it in its catalogue, as every build of this program
// has made it.
std::string tableDefinition() {
  std::string definitions;
  for (const Column& column : tableColumns())
    definitions += (definitions.empty() ? "" : ", ") + column.name + " " + column.type +
                   (column.name == "id" ? " PRIMARY KEY" : "");
  return "CREATE TABLE \"schema\" (" + definitions + ")";
}

const char* const createIndexStatement =
    "CREATE INDEX IF NOT EXISTS schema_livello ON \"schema\" (livello, difficolta DESC)";

[[noreturn]] void throwStopped() { throw LibraryFailure("the wait for the library was stopped", SQLITE_INTERRUPT); }

[[noreturn]] void refuseAsDamaged() { throw LibraryFailure(damagedLibraryText, SQLITE_CORRUPT); }
[[noreturn]] void refuseAsForeign() { throw LibraryFailure(foreignFileText, SQLITE_NOTADB); }

bool holdsNothing(SQLite::Database& db) {
  SQLite::Statement objects(db, "SELECT COUNT(*) FROM sqlite_master");
  objects.executeStep();
  return objects.getColumn(0).getInt() == 0;
}

// One look at the table, however large it is.
bool holdsARecord(SQLite::Database& db) {
  SQLite::Statement any(db, "SELECT EXISTS (SELECT 1 FROM \"schema\")");
  any.executeStep();
  return any.getColumn(0).getInt() != 0;
}

// The table's column names but those given, in the table's order, comma separated.
std::string columnNamesBut(std::initializer_list<std::string_view> left) {
  std::string names;
  for (const Column& column : tableColumns())
    if (std::find(left.begin(), left.end(), column.name) == left.end())
      names += (names.empty() ? "" : ", ") + column.name;
  return names;
}

// The columns a record is read from, in recordAt's order: all but tempo, which nothing uses.
const std::string recordColumns = columnNamesBut({"tempo"});
// The columns a new record is written to, in append's order: the key is the database's to give.
const std::string appendColumns = columnNamesBut({"id", "tempo"});

LibraryRecord recordAt(SQLite::Statement& row) {
  LibraryRecord r;
  r.id = row.getColumn(0).getInt64();
  r.livello = row.getColumn(1).getInt();
  r.difficolta = row.getColumn(2).getInt();
  r.stringa = row.getColumn(3).getString();
  r.dettaglio = row.getColumn(4).getString();
  r.numeri = row.getColumn(5).getInt();
  r.progressivo = row.getColumn(6).getInt();
  r.supersimmetrico = row.getColumn(7).getString();
  for (int level = 1; level <= 21; ++level) r.f[level] = row.getColumn(7 + level).getInt();
  return r;
}

// Runs `operation` until it meets no lock of another program, or `totalMs` has passed, or `goOn`,
// asked between two tries, says no; any failure leaves as a LibraryFailure.
void waitedFor(const std::string& path, SQLite::Database& db, int totalMs, const std::function<void()>& operation,
               const std::function<bool()>& goOn) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(totalMs);
  for (;;) {
    try {
      operation();
      return;
    } catch (const SQLite::Exception& failure) {
      if ((failure.getErrorCode() & 0xFF) == SQLITE_INTERRUPT) throwStopped();
      if (dynamic_cast<const LibraryFailure*>(&failure) || !isBusyFailure(failure) ||
          std::chrono::steady_clock::now() >= giveUp)
        throwLibraryFailure(path, db, failure);
    }
    if (!goOn()) throwStopped();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // lets the holder finish
  }
}

// What the check's own thread shares with the one that waits for it, which may leave first.
class CheckInProgress {
 public:
  // While it lives, a check that was left interrupts the connection: the check then ends at the
  // database's first look at an interrupt.
  class Watched {
   public:
    Watched(CheckInProgress& check, SQLite::Database& db) : check_(check) { check_.watch(db.getHandle()); }
    ~Watched() { check_.watch(nullptr); }
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched&) = delete;

   private:
    CheckInProgress& check_;
  };

  // The waiting thread goes: the check ends as soon as it can.
  void leave() {
    const std::lock_guard lock(mutex_);
    left_ = true;
    if (connection_) sqlite3_interrupt(connection_);
  }
  bool left() const {
    const std::lock_guard lock(mutex_);
    return left_;
  }

 private:
  mutable std::mutex mutex_;
  sqlite3* connection_ = nullptr;
  bool left_ = false;

  void watch(sqlite3* connection) {
    const std::lock_guard lock(mutex_);
    connection_ = connection;
    if (left_ && connection_) sqlite3_interrupt(connection_);
  }
};

// Unless the check's thread was joined, leaves it to end by itself when the waiting thread goes.
class LeftOnAStop {
 public:
  LeftOnAStop(std::thread& checking, CheckInProgress& check) : checking_(checking), check_(check) {}
  ~LeftOnAStop() {
    if (!checking_.joinable()) return;
    check_.leave();
    checking_.detach();
  }
  LeftOnAStop(const LeftOnAStop&) = delete;
  LeftOnAStop& operator=(const LeftOnAStop&) = delete;

 private:
  std::thread& checking_;
  CheckInProgress& check_;
};

// Checks the file at `path` on a connection of its own that writes nothing, waiting up to `totalMs`
// in tries of `tryMs` for another program's lock: true when it holds a library of this program,
// false when it holds nothing at all; else refuses it.
bool checkLibraryFile(const std::string& path, int tryMs, int totalMs, CheckInProgress& check) {
  // Nothing this connection does writes into the file, not even the log of changes that another
  // program left pending beside it.
  const std::unique_ptr<SQLite::Database> probe = connectLibraryFile(path, SQLITE_OPEN_READONLY, tryMs);
  const CheckInProgress::Watched watched(check, *probe);
  bool holds = false;
  waitedFor(path, *probe, totalMs, [&] {
    // The full check: the quick one does not see an index that disagrees with its table.
    SQLite::Statement integrity(*probe, "PRAGMA integrity_check");
    if (!integrity.executeStep() || integrity.getColumn(0).getString() != "ok") refuseAsDamaged();
    holds = !holdsNothing(*probe);
    if (!holds) return;
    // The table as this program makes it, word for word: no constraint, default or key of another
    // program that could refuse or change a record; beside it only indexes that refuse nothing.
    SQLite::Statement objects(*probe,
                              "SELECT type, name, sql FROM sqlite_master WHERE tbl_name = 'schema' COLLATE NOCASE");
    bool table = false;
    while (objects.executeStep()) {
      const std::string type = objects.getColumn(0).getString();
      if (type == "table" && objects.getColumn(1).getString() == "schema" &&
          objects.getColumn(2).getString() == tableDefinition())
        table = true;
      else if (type != "index")
        refuseAsForeign();
    }
    if (!table) refuseAsForeign();
    SQLite::Statement indexes(*probe, "PRAGMA index_list(\"schema\")");
    while (indexes.executeStep())
      if (indexes.getColumn(2).getInt() != 0) refuseAsForeign();  // a unique index
  }, [&check] { return !check.left(); });
  return holds;
}

}  // namespace

LibraryStore::LibraryStore(const std::string& path, int busyTimeoutMs)
    : LibraryStore(path, busyTimeoutMs, libraryInsertRetryFactor * busyTimeoutMs) {}

LibraryStore::LibraryStore(const std::string& path, int busyTimeoutMs, int insertRetryMs)
    : LibraryStore(path, LibraryWaits{busyTimeoutMs, insertRetryMs, {}}) {}

LibraryStore::LibraryStore(const std::string& path, LibraryWaits waits) : path_(path), waits_(std::move(waits)) {
  std::error_code ignored;
  const fs::file_status status = fs::status(path_, ignored);
  // The database would read a folder until a read fails, and a pipe or a device, which is no
  // library file either, perhaps for ever.
  if (fs::is_directory(status)) throw LibraryFailure("unable to open database file", SQLITE_CANTOPEN, EISDIR);
  if (fs::exists(status) && !fs::is_regular_file(status)) refuseAsForeign();
  const bool fresh = !fs::exists(status) || (fs::is_regular_file(status) && fs::file_size(path_, ignored) == 0);
  if (!fresh && holdsOurLibrary()) {
    db_ = connectLibraryFile(path_, SQLITE_OPEN_READWRITE, tryMs());
    return;
  }
  db_ = connectLibraryFile(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, tryMs());
  createLibrary();
}

LibraryStore::~LibraryStore() = default;

int LibraryStore::tryMs() const { return std::min({libraryTryMs, waits_.readMs, waits_.storeMs}); }

bool LibraryStore::holdsOurLibrary() const {
  try {
    return checkedOnConnectionThatWritesNothing();
  } catch (const LibraryFailure& failure) {
    if (failure.getErrorCode() != SQLITE_READONLY_ROLLBACK) throw;
  }
  // A writer (this program killed in the middle of storing a record, say) left a change half made:
  // the file is put back to its last complete state, as every reader of the database does, and
  // then checked.
  const std::unique_ptr<SQLite::Database> recovery = connectLibraryFile(path_, SQLITE_OPEN_READWRITE, tryMs());
  waited(*recovery, waits_.storeMs, [&] { holdsNothing(*recovery); });
  return checkedOnConnectionThatWritesNothing();
}

bool LibraryStore::checkedOnConnectionThatWritesNothing() const {
  // The full check reads the whole file, seconds or minutes for a large library on a slow disk,
  // and the database walks each of its trees inside one step, deaf to a progress handler and to an
  // interrupt. It runs on a thread of its own, and this one answers between two looks at it: a stop
  // leaves it to end by itself. It only reads, so all it holds is its read of the file, which ends
  // with it or with the program.
  const auto check = std::make_shared<CheckInProgress>();
  std::packaged_task<bool()> task([check, path = path_, tryMs = tryMs(), totalMs = waits_.storeMs] {
    return checkLibraryFile(path, tryMs, totalMs, *check);
  });
  std::future<bool> result = task.get_future();
  std::thread checking(std::move(task));
  const LeftOnAStop leaving(checking, *check);
  while (result.wait_for(std::chrono::milliseconds(tryMs())) != std::future_status::ready)
    if (!goOn()) throwStopped();
  checking.join();
  return result.get();
}

void LibraryStore::createLibrary() {
  bool created = false;
  waited(*db_, waits_.storeMs, [&] {
    inTransaction(*db_, [&] {
      // Another program may have written into the file since it was seen empty.
      if (!holdsNothing(*db_)) return;
      db_->exec(tableDefinition());
      db_->exec(createIndexStatement);
      created = true;
    });
  });
  if (!created && !holdsOurLibrary()) refuseAsForeign();
  indexed_ = created;
}

bool LibraryStore::goOn() const {
  // A copy: what runs between two tries may install another answer for the waits to come.
  const std::function<bool()> betweenTries = waits_.betweenTries;
  return !betweenTries || betweenTries();
}

void LibraryStore::waited(SQLite::Database& db, int totalMs, const std::function<void()>& operation) const {
  waitedFor(path_, db, totalMs, operation, [this] { return goOn(); });
}

LibraryRowId LibraryStore::insert(std::span<const LibraryRecord> records) {
  if (!indexed_) db_->exec(createIndexStatement);
  std::string placeholders = "?, ?, ?, ?, ?, ?, ?";
  for (int level = 1; level <= 21; ++level) placeholders += ", ?";
  SQLite::Statement insert(*db_, "INSERT INTO \"schema\" (" + appendColumns + ") VALUES (" + placeholders + ")");
  for (const LibraryRecord& record : records) {
    insert.reset();
    insert.bind(1, record.livello);
    insert.bind(2, record.difficolta);
    insert.bind(3, record.stringa);
    insert.bind(4, record.dettaglio);
    insert.bind(5, record.numeri);
    insert.bind(6, record.progressivo);
    // Without the mirror option the field stays empty.
    if (record.supersimmetrico.empty())
      insert.bind(7);
    else
      insert.bind(7, record.supersimmetrico);
    for (int level = 1; level <= 21; ++level) insert.bind(7 + level, record.f[level]);
    insert.exec();
  }
  return db_->getLastInsertRowid();
}

LibraryRowId LibraryStore::append(const LibraryRecord& record) {
  LibraryRowId id = 0;
  // A busy try stored nothing (it is one transaction), so trying again cannot store it twice.
  waited(*db_, waits_.storeMs, [&] { inTransaction(*db_, [&] { id = insert({&record, 1}); }); });
  indexed_ = true;
  return id;
}

int LibraryStore::appendToEmptyLibrary(const std::vector<LibraryRecord>& records) {
  int added = 0;
  waited(*db_, waits_.storeMs, [&] {
    added = 0;
    inTransaction(*db_, [&] {
      if (holdsARecord(*db_)) return;
      insert(records);
      added = static_cast<int>(records.size());
    });
  });
  if (added > 0) indexed_ = true;
  return added;
}

std::optional<LibraryRecord> LibraryStore::get(LibraryRowId id) const {
  std::optional<LibraryRecord> record;
  waited(*db_, waits_.readMs, [&] {
    SQLite::Statement query(*db_, "SELECT " + recordColumns + " FROM \"schema\" WHERE id = ?");
    query.bind(1, static_cast<std::int64_t>(id));
    record = query.executeStep() ? std::optional(recordAt(query)) : std::nullopt;
  });
  return record;
}

std::vector<LibraryRecord> LibraryStore::selectLevel(std::int32_t livello) const {
  std::vector<LibraryRecord> records;
  waited(*db_, waits_.readMs, [&] {
    SQLite::Statement query(
        *db_, "SELECT " + recordColumns + " FROM \"schema\" WHERE livello = ? ORDER BY difficolta DESC, id");
    query.bind(1, livello);
    records.clear();
    while (query.executeStep()) records.push_back(recordAt(query));
  });
  return records;
}

std::vector<LibraryRowId> LibraryStore::levelIds(std::int32_t livello) const {
  std::vector<LibraryRowId> ids;
  waited(*db_, waits_.readMs, [&] {
    SQLite::Statement query(*db_, "SELECT id FROM \"schema\" WHERE livello = ? ORDER BY difficolta DESC, id");
    query.bind(1, livello);
    ids.clear();
    while (query.executeStep()) ids.push_back(query.getColumn(0).getInt64());
  });
  return ids;
}

bool LibraryStore::holdsNoRecord() const {
  bool none = true;
  waited(*db_, waits_.readMs, [&] { none = !holdsARecord(*db_); });
  return none;
}

int LibraryStore::countLevel(std::int32_t livello) const {
  int count = 0;
  waited(*db_, waits_.readMs, [&] {
    SQLite::Statement query(*db_, "SELECT COUNT(*) FROM \"schema\" WHERE livello = ?");
    query.bind(1, livello);
    query.executeStep();
    count = query.getColumn(0).getInt();
  });
  return count;
}

bool LibraryStore::updateGrade(LibraryRowId id, std::int32_t livello, std::int32_t difficolta,
                               const std::string& dettaglio, const std::array<std::int32_t, 22>& counts) {
  std::string assignments = "livello = ?, difficolta = ?, dettaglio = ?";
  for (int level = 1; level <= 21; ++level) assignments += ", f" + std::to_string(level) + " = ?";
  bool updated = false;
  waited(*db_, waits_.readMs, [&] {
    SQLite::Statement update(*db_, "UPDATE \"schema\" SET " + assignments + " WHERE id = ?");
    update.bind(1, livello);
    update.bind(2, difficolta);
    update.bind(3, dettaglio);
    for (int level = 1; level <= 21; ++level) update.bind(3 + level, counts[level]);
    update.bind(25, static_cast<std::int64_t>(id));
    updated = update.exec() == 1;
  });
  return updated;
}

}  // namespace nivora
