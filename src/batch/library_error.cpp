#include "batch/library_error.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace nivora {

LibraryError libraryErrorOf(const std::exception& failure) {
  LibraryError error;
  error.detail = failure.what();
  const auto* database = dynamic_cast<const SQLite::Exception*>(&failure);
  if (!database) return error;
  switch (database->getErrorCode() & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      error.kind = LibraryError::Kind::busy;
      break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      error.kind = LibraryError::Kind::readOnly;
      break;
    case SQLITE_NOTADB:
      error.kind = LibraryError::Kind::notALibrary;
      break;
    case SQLITE_CORRUPT:
      error.kind = LibraryError::Kind::damaged;
      break;
    case SQLITE_CANTOPEN:
      error.kind = LibraryError::Kind::cannotOpen;
      break;
    default:
      break;
  }
  return error;
}

}  // namespace nivora
