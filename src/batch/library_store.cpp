#include "batch/library_store.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace nivora {

namespace {

std::string countColumns(const char* suffix) {
  std::string text;
  for (int level = 1; level <= 21; ++level) text += ", f" + std::to_string(level) + suffix;
  return text;
}

const std::string recordColumns =
    "id, livello, difficolta, stringa, dettaglio, numeri, progressivo, supersimmetrico" + countColumns("");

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
    : db_(std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs)) {
  db_->exec(
      "CREATE TABLE IF NOT EXISTS \"schema\" (id INTEGER PRIMARY KEY, livello INTEGER, difficolta INTEGER, "
      "stringa TEXT, dettaglio TEXT, numeri INTEGER, progressivo INTEGER, supersimmetrico TEXT, tempo TEXT" +
      countColumns(" INTEGER") + ")");
  db_->exec("CREATE INDEX IF NOT EXISTS schema_livello ON \"schema\" (livello, difficolta DESC)");
}

LibraryStore::~LibraryStore() = default;

LibraryRowId LibraryStore::append(const LibraryRecord& record) {
  std::string placeholders = "?, ?, ?, ?, ?, ?, ?";
  for (int level = 1; level <= 21; ++level) placeholders += ", ?";
  SQLite::Statement insert(*db_,
                           "INSERT INTO \"schema\" (livello, difficolta, stringa, dettaglio, numeri, "
                           "progressivo, supersimmetrico" +
                               countColumns("") + ") VALUES (" + placeholders + ")");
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
  return db_->getLastInsertRowid();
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
