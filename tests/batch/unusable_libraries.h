#pragma once
// Library files that must not be used, made at run time from a real library: one whose pages fail
// the database's check, and database files that hold no library of this program (a trigger on
// the table, a view in its place, a column of another type, another program's table).
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "batch/library_store.h"

namespace librarytest {

// The file's bytes, to show that a refused file was left as it was.
inline std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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

// The database's own full check of the file, as another program would run it: "ok" or what it
// found wrong.
inline std::string integrityCheck(const std::string& path) {
  try {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    SQLite::Statement check(db, "PRAGMA integrity_check");
    return check.executeStep() ? check.getColumn(0).getString() : "";
  } catch (const SQLite::Exception& failure) {
    return failure.what();
  }
}

inline void execute(const std::string& path, const std::string& statements) {
  SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec(statements);
}

struct UnusableLibrary {
  const char* what;
  std::function<void(const std::string& path)> make;
  bool damaged;  // else: not a library of this program
};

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
  };
}

}  // namespace librarytest
