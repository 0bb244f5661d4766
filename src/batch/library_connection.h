#pragma once
// Connections to the library file: opened so that a failure keeps the system's reason, failures
// turned into LibraryFailure, and transactions that leave the file as it was when they fail.
#include <SQLiteCpp/Database.h>

#include <functional>
#include <memory>
#include <string>

namespace nivora {

// Opens `path` with the database's open flags; a statement waits up to busyTimeoutMs for another
// program's lock. Throws a LibraryFailure with the system's reason when the file cannot be opened.
std::unique_ptr<SQLite::Database> connectLibraryFile(const std::string& path, int flags, int busyTimeoutMs);

// True for a failure that another program's lock caused: trying again later may succeed.
bool isBusyFailure(const SQLite::Exception& failure);

// Throws `failure` of a statement on `db`, the connection to `path`, as a LibraryFailure with the
// system's reason where there is one; a file that begins as a database but cannot be read as one
// is damaged. A file that a connection which writes nothing cannot read because a writer ended in
// the middle of a change fails with the code SQLITE_READONLY_ROLLBACK itself.
[[noreturn]] void throwLibraryFailure(const std::string& path, SQLite::Database& db, const SQLite::Exception& failure);

// Runs `body` as one transaction that takes the write lock at once: a failure anywhere, the commit
// included, rolls it back whole.
void inTransaction(SQLite::Database& db, const std::function<void()>& body);

}  // namespace nivora
