#include "batch/library_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <string_view>
#include <thread>

namespace nivora {

namespace {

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

std::string createTableStatement() {
  std::string definitions;
  for (const Column& column : tableColumns())
    definitions += (definitions.empty() ? "" : ", ") + column.name + " " + column.type +
                   (column.name == "id" ? " PRIMARY KEY" : "");
  return "CREATE TABLE IF NOT EXISTS \"schema\" (" + definitions + ")";
}

[[noreturn]] void refuseAsDamaged() { throw SQLite::Exception("the library file is damaged", SQLITE_CORRUPT); }
[[noreturn]] void refuseAsForeign() {
  throw SQLite::Exception("the file is not a library of this program", SQLITE_NOTADB);
}

// A file whose pages fail the check, or whose table is not the one this program makes (other
// columns, a view in its place, a trigger that would act on every record stored), is refused
// before anything is written into it. A file without the table is a new library.
void refuseWhatIsNoLibrary(SQLite::Database& db) {
  SQLite::Statement check(db, "PRAGMA quick_check");
  if (!check.executeStep() || check.getColumn(0).getString() != "ok") refuseAsDamaged();

  SQLite::Statement objects(db, "SELECT type FROM sqlite_master WHERE tbl_name = 'schema' COLLATE NOCASE");
  bool table = false;
  while (objects.executeStep()) {
    const std::string type = objects.getColumn(0).getString();
    if (type == "table")
      table = true;
    else if (type != "index")
      refuseAsForeign();
  }
  if (!table) return;

  const std::vector<Column> expected = tableColumns();
  SQLite::Statement columns(db, "PRAGMA table_info(\"schema\")");
  std::size_t n = 0;
  for (; columns.executeStep(); ++n) {
    const bool key = columns.getColumn(5).getInt() != 0;
    if (n >= expected.size() || columns.getColumn(1).getString() != expected[n].name ||
        columns.getColumn(2).getString() != expected[n].type || key != (expected[n].name == "id"))
      refuseAsForeign();
  }
  if (n != expected.size()) refuseAsForeign();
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

}  // namespace

LibraryStore::LibraryStore(const std::string& path, int busyTimeoutMs)
    : LibraryStore(path, busyTimeoutMs, libraryInsertRetryFactor * busyTimeoutMs) {}

LibraryStore::LibraryStore(const std::string& path, int busyTimeoutMs, int insertRetryMs)
    : insertRetryMs_(insertRetryMs) {
  try {
    db_ = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs);
    refuseWhatIsNoLibrary(*db_);
    db_->exec(createTableStatement());
    db_->exec("CREATE INDEX IF NOT EXISTS schema_livello ON \"schema\" (livello, difficolta DESC)");
  } catch (const SQLite::Exception& failure) {
    // The database's own words for these ("database disk image is malformed", "file is not a
    // database") become the library's.
    if ((failure.getErrorCode() & 0xFF) == SQLITE_CORRUPT) refuseAsDamaged();
    if ((failure.getErrorCode() & 0xFF) == SQLITE_NOTADB) refuseAsForeign();
    throw;
  }
}

LibraryStore::~LibraryStore() = default;

LibraryRowId LibraryStore::append(const LibraryRecord& record) {
  std::string placeholders = "?, ?, ?, ?, ?, ?, ?";
  for (int level = 1; level <= 21; ++level) placeholders += ", ?";
  SQLite::Statement insert(*db_, "INSERT INTO \"schema\" (" + appendColumns + ") VALUES (" + placeholders + ")");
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

  // A busy insert stored nothing (it is its own transaction), so trying it again cannot store it
  // twice.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(insertRetryMs_);
  for (;;) {
    try {
      insert.exec();
      return db_->getLastInsertRowid();
    } catch (const SQLite::Exception& failure) {
      const int code = failure.getErrorCode() & 0xFF;
      if ((code != SQLITE_BUSY && code != SQLITE_LOCKED) || std::chrono::steady_clock::now() >= giveUp) throw;
    }
    insert.tryReset();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // lets the holder finish
  }
}

std::optional<LibraryRecord> LibraryStore::get(LibraryRowId id) const {
  SQLite::Statement query(*db_, "SELECT " + recordColumns + " FROM \"schema\" WHERE id = ?");
  query.bind(1, static_cast<std::int64_t>(id));
  if (!query.executeStep()) return std::nullopt;
  return recordAt(query);
}

std::vector<LibraryRecord> LibraryStore::selectLevel(std::int32_t livello) const {
  SQLite::Statement query(
      *db_, "SELECT " + recordColumns + " FROM \"schema\" WHERE livello = ? ORDER BY difficolta DESC, id");
  query.bind(1, livello);
  std::vector<LibraryRecord> records;
  while (query.executeStep()) records.push_back(recordAt(query));
  return records;
}

std::vector<LibraryRowId> LibraryStore::levelIds(std::int32_t livello) const {
  SQLite::Statement query(*db_, "SELECT id FROM \"schema\" WHERE livello = ? ORDER BY difficolta DESC, id");
  query.bind(1, livello);
  std::vector<LibraryRowId> ids;
  while (query.executeStep()) ids.push_back(query.getColumn(0).getInt64());
  return ids;
}

int LibraryStore::countLevel(std::int32_t livello) const {
  SQLite::Statement query(*db_, "SELECT COUNT(*) FROM \"schema\" WHERE livello = ?");
  query.bind(1, livello);
  query.executeStep();
  return query.getColumn(0).getInt();
}

bool LibraryStore::updateGrade(LibraryRowId id, std::int32_t livello, std::int32_t difficolta,
                               const std::string& dettaglio, const std::array<std::int32_t, 22>& counts) {
  std::string assignments = "livello = ?, difficolta = ?, dettaglio = ?";
  for (int level = 1; level <= 21; ++level) assignments += ", f" + std::to_string(level) + " = ?";
  SQLite::Statement update(*db_, "UPDATE \"schema\" SET " + assignments + " WHERE id = ?");
  update.bind(1, livello);
  update.bind(2, difficolta);
  update.bind(3, dettaglio);
  for (int level = 1; level <= 21; ++level) update.bind(3 + level, counts[level]);
  update.bind(25, static_cast<std::int64_t>(id));
  return update.exec() == 1;
}

}  // namespace nivora
