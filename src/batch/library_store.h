#pragma once
// The puzzle library: table "schema" of an SQLite file, one record per puzzle with its grade.
// Records are added by continuous generation and given a new grade by the level report of a
// puzzle loaded from the library; none is ever deleted.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace SQLite {
class Database;
}

namespace nivora {

// The library file, kept in the program's folder.
inline constexpr const char* libraryFileName = "schemigenerati.db";

// How long a read or a grade write-back waits for another program's lock on the file before it
// gives up: generation, a grade write-back and a browser shared with another program wait instead
// of failing.
inline constexpr int libraryBusyTimeoutMs = 5000;

// Under several writers one wait may run out while others keep taking the file in turn; opening the
// file and storing a new record wait this many times as long (a minute for the library's own
// wait), so that a generated puzzle is not lost to a busy file.
inline constexpr int libraryInsertRetryFactor = 12;

// Every wait for a lock is made of tries this long, so that between two of them a stop request is
// seen and a window answers its input.
inline constexpr int libraryTryMs = 100;

// How long the library waits for another program's lock, and what happens between two tries.
struct LibraryWaits {
  int readMs = libraryBusyTimeoutMs;                              // a read or a grade write-back
  int storeMs = libraryInsertRetryFactor * libraryBusyTimeoutMs;  // the open and a new record
  // Called between two tries of a wait (a window lets its events through); false ends the wait,
  // which then fails as stopped. None: the wait goes on until its time has passed.
  std::function<bool()> betweenTries;
};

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

// Where continuous generation puts each record it accepts.
class LibraryRecordSink {
 public:
  // Keeps a complete record (its id is ignored) and returns the id given to it.
  virtual LibraryRowId append(const LibraryRecord& record) = 0;

 protected:
  ~LibraryRecordSink() = default;
};

class LibraryStore final : public LibraryRecordSink {
 public:
  // Opens the library file. An absent or empty file, or a database that holds nothing, becomes a
  // new library with its table; any other file is first checked on a connection that writes nothing
  // (the database's full check, the table as this program makes it) and refused, left as it was,
  // when it is damaged or no library of this program. Throws a LibraryFailure (libraryErrorOf tells
  // its kind) when the file cannot be opened, created or used.
  LibraryStore(const std::string& path, LibraryWaits waits);
  // The same, waiting busyTimeoutMs for a read and libraryInsertRetryFactor times as long for the
  // open and a new record.
  explicit LibraryStore(const std::string& path, int busyTimeoutMs = libraryBusyTimeoutMs);
  // The same, with a limit of its own for the open and a new record.
  LibraryStore(const std::string& path, int busyTimeoutMs, int insertRetryMs);
  ~LibraryStore();
  LibraryStore(const LibraryStore&) = delete;
  LibraryStore& operator=(const LibraryStore&) = delete;

  // What happens between two tries of every wait from now on.
  void setBetweenTries(std::function<bool()> betweenTries) { waits_.betweenTries = std::move(betweenTries); }
  const std::function<bool()>& betweenTries() const { return waits_.betweenTries; }

  // Adds a complete record (its id is ignored) and returns the id given to it. The first record a
  // store adds also gives the table its index (a library of an earlier build may lack it), in the
  // same transaction: a file that refuses either is left as it was. A busy file is tried again
  // until the record is stored or the store's wait has passed.
  LibraryRowId append(const LibraryRecord& record) override;
  // Adds the records, in their order, in one transaction that first makes sure the table holds no
  // record: another program may have filled it since it was seen empty. Returns the number added,
  // all of them or none.
  int appendToEmptyLibrary(const std::vector<LibraryRecord>& records);

  // The record with this id, or nothing when there is none.
  std::optional<LibraryRecord> get(LibraryRowId id) const;

  // The records of one level, the highest difficolta first (equal scores in the order added).
  std::vector<LibraryRecord> selectLevel(std::int32_t livello) const;
  // The ids of the same records in the same order.
  std::vector<LibraryRowId> levelIds(std::int32_t livello) const;
  // The number of records of one level.
  int countLevel(std::int32_t livello) const;
  // True when the table holds no record; quick on a library of any size.
  bool holdsNoRecord() const;

  // Writes a new grade into the record with this id: livello, difficolta, dettaglio and f1..f21
  // (counts[1..21]). Returns false when there is no such record.
  bool updateGrade(LibraryRowId id, std::int32_t livello, std::int32_t difficolta, const std::string& dettaglio,
                   const std::array<std::int32_t, 22>& counts);

 private:
  // Runs `operation` until it meets no lock of another program, or `totalMs` has passed, or the
  // wait is stopped; any failure leaves as a LibraryFailure.
  void waited(SQLite::Database& db, int totalMs, const std::function<void()>& operation) const;
  // What happens between two tries: false ends the wait.
  bool goOn() const;
  // How long one try waits for a lock.
  int tryMs() const;
  // Checks the file on a connection of its own that writes nothing: true when it holds a library of
  // this program, false when it holds nothing at all; else refuses it. A change that a writer left
  // half made is first undone. The check answers between two tries as a wait does, also while the
  // database walks the file, and a stop ends it at once.
  bool holdsOurLibrary() const;
  bool checkedOnConnectionThatWritesNothing() const;
  // Makes the table and its index in a file that holds nothing, unless another program has
  // written into it meanwhile.
  void createLibrary();
  // Inside a write transaction: adds the records in their order, and first the table's index if it
  // may lack it; returns the id given to the last.
  LibraryRowId insert(std::span<const LibraryRecord> records);

  std::string path_;
  LibraryWaits waits_;
  std::unique_ptr<SQLite::Database> db_;
  bool indexed_ = false;  // the table's index is known to be there
};

}  // namespace nivora
