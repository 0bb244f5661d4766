#pragma once
// The puzzle library: table "schema" of an SQLite file, one record per puzzle with its grade.
// Records are added by continuous generation and given a new grade by the level report of a
// puzzle loaded from the library; none is ever deleted.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace nivora {

// The library file, kept in the program's folder.
inline constexpr const char* libraryFileName = "schemigenerati.db";

// How long every connection waits for another program's lock on the file before it gives up:
// generation, a grade write-back and a browser shared with another program wait instead of failing.
inline constexpr int libraryBusyTimeoutMs = 5000;

// Under several writers one wait may run out while others keep taking the file in turn; a new
// record is then tried again, until this many times the wait has passed (a minute for the
// library's own wait), so that a generated puzzle is not lost to a busy file.
inline constexpr int libraryInsertRetryFactor = 12;

using LibraryRowId = std::int64_t;

// One record of the table. The field `tempo` exists in the table but nothing writes or reads it.
struct LibraryRecord {
  LibraryRowId id = 0;               // set by the table when the record is added
  std::int32_t livello = 0;          // the puzzle's level 0..21
  std::int32_t difficolta = 0;       // the difficulty score
  std::string stringa;               // 81 characters: "1".."9" for a given, "." for an empty cell
  std::string dettaglio;             // per-level detail, e.g. "7x1 - 3x4 - 2x10 - 1x22 "
  std::int32_t numeri = 0;           // number of givens
  std::int32_t progressivo = 0;      // running number of the generated puzzle
  std::string supersimmetrico;       // "s" when generated with mirror symmetry, else ""
  std::array<std::int32_t, 22> f{};  // f[L], L = 1..21: uses of level L; f[0] unused

  bool operator==(const LibraryRecord&) const = default;
};

class LibraryStore {
 public:
  // Opens the library file, creating the file and the table when missing. Throws SQLite::Exception
  // (a std::runtime_error; libraryErrorOf tells its kind) when the file cannot be opened or created.
  // Every statement waits up to busyTimeoutMs for a lock another connection holds; a new record
  // is tried again for up to libraryInsertRetryFactor times as long.
  explicit LibraryStore(const std::string& path, int busyTimeoutMs = libraryBusyTimeoutMs);
  // The same, with a limit of its own for trying a new record again.
  LibraryStore(const std::string& path, int busyTimeoutMs, int insertRetryMs);
  ~LibraryStore();
  LibraryStore(const LibraryStore&) = delete;
  LibraryStore& operator=(const LibraryStore&) = delete;

  // Adds a complete record (its id is ignored) and returns the id given to it. A busy file is tried
  // again until the record is stored or the insert retry limit has passed.
  LibraryRowId append(const LibraryRecord& record);

  // The record with this id, or nothing when there is none.
  std::optional<LibraryRecord> get(LibraryRowId id) const;

  // The records of one level, the highest difficolta first (equal scores in the order added).
  std::vector<LibraryRecord> selectLevel(std::int32_t livello) const;
  // The ids of the same records in the same order.
  std::vector<LibraryRowId> levelIds(std::int32_t livello) const;
  // The number of records of one level.
  int countLevel(std::int32_t livello) const;

  // Writes a new grade into the record with this id: livello, difficolta, dettaglio and f1..f21
  // (counts[1..21]). Returns false when there is no such record.
  bool updateGrade(LibraryRowId id, std::int32_t livello, std::int32_t difficolta, const std::string& dettaglio,
                   const std::array<std::int32_t, 22>& counts);

 private:
  std::unique_ptr<SQLite::Database> db_;
  int insertRetryMs_;
};

}  // namespace nivora
