#pragma once
// Library files that must not be used, made at run time from a real library: damaged ones (a page
// flipped, an index or a record that disagrees with the other, a broken header), and database files
// that hold no library of this program (a trigger on the table, a view in its place, a column of
// another type or with a constraint that refuses our records, a unique index, another program's
// tables, also with changes pending in its log).
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "batch/library_store.h"

namespace librarytest {

// The file's bytes, to show that a refused file was left as it was.
inline std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bytes of the file and of the log of changes beside it, which a connection's close may write
// into the file.
inline std::string libraryBytes(const std::string& path) {
  return fileBytes(path) + "\n-wal:\n" + fileBytes(path + "-wal");
}

// A library as the program makes it, with enough records to fill several pages, added in one
// transaction; the first record's details are `firstMark`.
inline void makeFullLibrary(const std::string& path, const std::string& firstMark = "") {
  { const nivora::LibraryStore store(path); }
  SQLite::Database db(path, SQLite::OPEN_READWRITE);
  SQLite::Transaction transaction(db);
  SQLite::Statement insert(db,
                           "INSERT INTO \"schema\" (livello, difficolta, stringa, dettaglio, numeri, progressivo) "
                           "VALUES (?, ?, ?, ?, 1, ?)");
  for (int n = 0; n < 120; ++n) {
    std::string stringa(81, '.');
    stringa[static_cast<std::size_t>(n % 81)] = '5';
    insert.bind(1, 1 + n % 7);
    insert.bind(2, n);
    insert.bind(3, stringa);
    insert.bind(4, n == 0 && !firstMark.empty() ? firstMark : "1x" + std::to_string(n) + std::string(60, ' '));
    insert.bind(5, 8371 + n);
    insert.exec();
    insert.reset();
  }
  transaction.commit();
}

// The page that holds the first records has every byte flipped. Records are added at the other
// end of the table, so a store that does not check the file goes on writing into it.
inline void makeLibraryWithAFlippedPage(const std::string& path) {
  const std::string mark = "the first record, on the page to be flipped";
  makeFullLibrary(path, mark);
  std::string bytes = fileBytes(path);
  const std::size_t pageSize =
      256 * static_cast<unsigned char>(bytes.at(16)) + static_cast<unsigned char>(bytes.at(17));
  const std::size_t at = bytes.find(mark);
  ASSERT_NE(at, std::string::npos);
  const std::size_t page = at / pageSize;
  ASSERT_GT(page, 1u) << "the first records share a page with the table's root";
  ASSERT_LT((page + 1) * pageSize, bytes.size()) << "the first records are on the last page";
  for (std::size_t i = page * pageSize; i < (page + 1) * pageSize; ++i) bytes[i] = static_cast<char>(~bytes[i]);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A check of the database on the file, as another program would run it: "ok" or what it found
// wrong. The full check compares every index with its table, the quick one does not.
inline std::string databaseCheck(const std::string& path, const char* pragma) {
  try {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    SQLite::Statement check(db, std::string("PRAGMA ") + pragma);
    return check.executeStep() ? check.getColumn(0).getString() : "";
  } catch (const SQLite::Exception& failure) {
    return failure.what();
  }
}
inline std::string integrityCheck(const std::string& path) { return databaseCheck(path, "integrity_check"); }
inline std::string quickCheck(const std::string& path) { return databaseCheck(path, "quick_check"); }

// Reads a variable-length integer of the database's pages at `at`, moving past it.
inline std::uint64_t readVarint(const std::string& bytes, std::size_t& at) {
  std::uint64_t value = 0;
  for (int n = 0; n < 9; ++n) {
    const auto byte = static_cast<unsigned char>(bytes.at(at++));
    if (n == 8) return (value << 8) | byte;
    value = (value << 7) | (byte & 0x7F);
    if (!(byte & 0x80)) break;
  }
  return value;
}

// In a full library, the first cell of the leaf page reached from the root page of `object` (a
// table or an index) by the leftmost children: flips the lowest bit of the type of the record's
// column `column` (0-based), so that one level 1 reads as level 0. The pages stay well formed: only
// the full check sees that the table and its index now disagree.
inline void flipLevelInFirstCell(const std::string& path, const std::string& object, int column) {
  makeFullLibrary(path);
  int root = 0;
  {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT rootpage FROM sqlite_master WHERE name = ?");
    query.bind(1, object);
    ASSERT_TRUE(query.executeStep());
    root = query.getColumn(0).getInt();
  }
  std::string bytes = fileBytes(path);
  const std::size_t pageSize =
      256 * static_cast<unsigned char>(bytes.at(16)) + static_cast<unsigned char>(bytes.at(17));
  std::size_t page = static_cast<std::size_t>(root - 1) * pageSize;
  auto firstCell = [&](std::size_t pageStart, std::size_t header) {
    const std::size_t pointer = pageStart + header;
    return pageStart + 256 * static_cast<unsigned char>(bytes.at(pointer)) +
           static_cast<unsigned char>(bytes.at(pointer + 1));
  };
  // Interior pages (2: index, 5: table) lead down by the child pointer of their first cell.
  while (bytes.at(page) == 2 || bytes.at(page) == 5) {
    const std::size_t cell = firstCell(page, 12);
    std::uint32_t child = 0;
    for (int b = 0; b < 4; ++b) child = (child << 8) | static_cast<unsigned char>(bytes.at(cell + b));
    page = static_cast<std::size_t>(child - 1) * pageSize;
  }
  const bool tableLeaf = bytes.at(page) == 13;
  ASSERT_TRUE(tableLeaf || bytes.at(page) == 10) << "not a leaf page";
  std::size_t at = firstCell(page, 8);
  readVarint(bytes, at);                 // the payload's size
  if (tableLeaf) readVarint(bytes, at);  // the record's key
  readVarint(bytes, at);                 // the record header's size
  for (int c = 0; c < column; ++c) readVarint(bytes, at);
  ASSERT_EQ(bytes.at(at), 9) << "the first record's level is not 1";  // the constant 1
  bytes[at] = 8;                                                      // the constant 0
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A full library with header bytes changed: {offset, value}.
inline void makeLibraryWithHeaderBytes(const std::string& path,
                                       std::initializer_list<std::pair<std::size_t, char>> changes) {
  makeFullLibrary(path);
  std::string bytes = fileBytes(path);
  for (const auto& [at, value] : changes) bytes.at(at) = value;
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline void execute(const std::string& path, const std::string& statements) {
  SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec(statements);
}

struct UnusableLibrary {
  const char* what;
  std::function<void(const std::string& path)> make;
  bool damaged;                      // else: not a library of this program
  bool slipsPastQuickCheck = false;  // damaged where only the full check of the database looks
};

// The table as this program makes it, but with column tempo defined as `tempo` and `more` (a
// constraint) before its closing parenthesis.
inline std::string libraryTable(const std::string& tempo, const std::string& more = "") {
  std::string counts;
  for (int level = 1; level <= 21; ++level) counts += ", f" + std::to_string(level) + " INTEGER";
  return "CREATE TABLE \"schema\" (id INTEGER PRIMARY KEY, livello INTEGER, difficolta INTEGER, stringa TEXT, "
         "dettaglio TEXT, numeri INTEGER, progressivo INTEGER, supersimmetrico TEXT, " +
         tempo + counts + more + ")";
}

// Another program's database in write-ahead mode whose last changes are still in its log: the
// connection that made them closed without moving them into the file.
inline void makeForeignDatabaseWithPendingLog(const std::string& path) {
  SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  sqlite3_db_config(db.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  db.exec("PRAGMA journal_mode = WAL");
  db.exec("PRAGMA wal_autocheckpoint = 0");
  db.exec("CREATE TABLE \"Schema\" (name TEXT, version INTEGER)");
  db.exec("INSERT INTO \"Schema\" VALUES ('settings', 3)");
}

inline std::vector<UnusableLibrary> unusableLibraries() {
  return {
      {"a page flipped", makeLibraryWithAFlippedPage, true},
      {"a trigger that empties the table on every record added",
       [](const std::string& path) {
         makeFullLibrary(path);
         execute(path, "CREATE TRIGGER emptied AFTER INSERT ON \"schema\" BEGIN DELETE FROM \"schema\"; END");
       },
       false},
      {"a view in the table's place",
       [](const std::string& path) {
         execute(path,
                 "CREATE TABLE puzzles (id INTEGER PRIMARY KEY, stringa TEXT); "
                 "CREATE VIEW \"schema\" AS SELECT * FROM puzzles");
       },
       false},
      {"the puzzle text in a column of numbers",
       [](const std::string& path) {
         std::string counts;
         for (int level = 1; level <= 21; ++level) counts += ", f" + std::to_string(level) + " INTEGER";
         execute(path,
                 "CREATE TABLE \"schema\" (id INTEGER PRIMARY KEY, livello INTEGER, difficolta INTEGER, "
                 "stringa INTEGER, dettaglio TEXT, numeri INTEGER, progressivo INTEGER, supersimmetrico TEXT, "
                 "tempo TEXT" +
                     counts + ")");
       },
       false},
      {"another program's table of that name",
       [](const std::string& path) { execute(path, "CREATE TABLE \"Schema\" (name TEXT, version INTEGER)"); }, false},
      {"the first entry of the index with a level its record does not have",
       [](const std::string& path) { flipLevelInFirstCell(path, "schema_livello", 0); }, true, true},
      {"the first record with a level its entry of the index does not have",
       [](const std::string& path) { flipLevelInFirstCell(path, "schema", 1); }, true, true},
      {"a schema format the database does not know",
       [](const std::string& path) {
         makeLibraryWithHeaderBytes(path, {{47, 5}});
       },
       true},
      {"a page size that is no page size",
       [](const std::string& path) {
         makeLibraryWithHeaderBytes(path, {{16, 0}, {17, 3}});
       },
       true},
      {"another program's tables without ours",
       [](const std::string& path) {
         execute(path, "CREATE TABLE settings (name TEXT, value TEXT); INSERT INTO settings VALUES ('a', 'b')");
       },
       false},
      {"a check that refuses every record",
       [](const std::string& path) { execute(path, libraryTable("tempo TEXT", ", CHECK (livello > 100)")); }, false},
      {"a column that must not be empty but is never written",
       [](const std::string& path) { execute(path, libraryTable("tempo TEXT NOT NULL")); }, false},
      {"a unique index on the level",
       [](const std::string& path) {
         makeFullLibrary(path);
         execute(path, "DELETE FROM \"schema\" WHERE id > 1; CREATE UNIQUE INDEX one_a_level ON \"schema\" (livello)");
       },
       false},
      {"another program's table of that name with changes pending in its log", makeForeignDatabaseWithPendingLog,
       false},
  };
}

}  // namespace librarytest
