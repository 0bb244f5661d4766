#include "batch/library_connection.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "batch/library_error.h"

namespace nivora {

namespace {

namespace fs = std::filesystem;

// The file begins as every database file does: when it cannot be read, it is a damaged database
// rather than a file of another kind.
bool hasDatabaseHeader(const std::string& path) {
  static constexpr std::string_view header("SQLite format 3\0", 16);
  std::ifstream in(path, std::ios::binary);
  std::string start(header.size(), '\0');
  return in.read(start.data(), static_cast<std::streamsize>(start.size())) && start == header;
}

// The system's answer to using `path` so: 0 when allowed, else its error number.
int accessErrno(const fs::path& path, int mode) { return ::access(path.c_str(), mode) == 0 ? 0 : errno; }

// The system's reason behind a failure of the database on `path` (0: none); `databaseErrno` is
// the error number the database met last.
int systemErrnoOf(const std::string& path, int code, int extendedCode, int databaseErrno) {
  const fs::path file(path);
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code ignored;
  switch (code & 0xFF) {
    case SQLITE_READONLY:
      // The database keeps no reason for a journal it could not make beside the file, nor for a
      // file it could open for reading only: the system is asked.
      if (extendedCode == SQLITE_READONLY_DIRECTORY) return accessErrno(folder, W_OK | X_OK);
      return databaseErrno != 0 ? databaseErrno : accessErrno(file, W_OK);
    case SQLITE_CANTOPEN:
      // A file that its folder does not let be made is reported as missing.
      if (databaseErrno == ENOENT && !fs::exists(file, ignored) && fs::is_directory(folder, ignored))
        if (const int folderErrno = accessErrno(folder, W_OK | X_OK); folderErrno != 0) return folderErrno;
      return databaseErrno;
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_PERM:
      return databaseErrno;
    default:
      return 0;
  }
}

}  // namespace

std::unique_ptr<SQLite::Database> connectLibraryFile(const std::string& path, int flags, int busyTimeoutMs) {
  // The C interface keeps the failed connection, and with it the system's reason, which the
  // wrapper's constructor drops before it throws.
  sqlite3* handle = nullptr;
  const int code = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
  if (code != SQLITE_OK) {
    const std::string message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
    const int extendedCode = handle ? sqlite3_extended_errcode(handle) : code;
    const int systemErrno = systemErrnoOf(path, code, extendedCode, handle ? sqlite3_system_errno(handle) : 0);
    sqlite3_close(handle);
    throw LibraryFailure(message, code, systemErrno);
  }
  sqlite3_close(handle);
  try {
    return std::make_unique<SQLite::Database>(path, flags, busyTimeoutMs);
  } catch (const SQLite::Exception& failure) {
    throw LibraryFailure(failure.what(), failure.getErrorCode());
  }
}

bool isBusyFailure(const SQLite::Exception& failure) {
  const int code = failure.getErrorCode() & 0xFF;
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

void throwLibraryFailure(const std::string& path, SQLite::Database& db, const SQLite::Exception& failure) {
  if (const auto* library = dynamic_cast<const LibraryFailure*>(&failure)) throw *library;
  const int code = failure.getErrorCode();
  if ((code & 0xFF) == SQLITE_NOTADB && hasDatabaseHeader(path))
    throw LibraryFailure(damagedLibraryText, SQLITE_CORRUPT);
  // Kept whole: the caller can then put the file back to its last complete state.
  if (failure.getExtendedErrorCode() == SQLITE_READONLY_ROLLBACK)
    throw LibraryFailure(failure.what(), SQLITE_READONLY_ROLLBACK);
  throw LibraryFailure(failure.what(), code,
                       systemErrnoOf(path, code, failure.getExtendedErrorCode(), sqlite3_system_errno(db.getHandle())));
}

void inTransaction(SQLite::Database& db, const std::function<void()>& body) {
  db.exec("BEGIN IMMEDIATE");
  try {
    body();
    db.exec("COMMIT");
  } catch (...) {
    // Some failures end the transaction by themselves.
    if (!sqlite3_get_autocommit(db.getHandle())) {
      try {
        db.exec("ROLLBACK");
      } catch (const SQLite::Exception&) {
        // The connection's close rolls back what it could not.
      }
    }
    throw;
  }
}

}  // namespace nivora
