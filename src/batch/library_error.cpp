/*
 * Maps a thrown failure to a LibraryError. The message becomes the detail, a LibraryFailure's
 * nonzero error number becomes the system's reason, and the database's primary result code chooses
 * the kind.
 */
#include "batch/library_error.h"

#include <sqlite3.h>

#include <string_view>
#include <system_error>

namespace nivora {

// Detail "unable to open database file" with reason "Permission denied" prints as "unable to open
// database file: Permission denied".
std::string LibraryError::text() const { return systemReason.empty() ? detail : detail + ": " + systemReason; }

LibraryError libraryErrorOf(const std::exception& failure) {
  LibraryError error;
  error.detail = failure.what();
  const auto* database = dynamic_cast<const SQLite::Exception*>(&failure);
  // An exception that is no database failure keeps kind other and only its message.
  if (!database) return error;
  if (const auto* library = dynamic_cast<const LibraryFailure*>(&failure); library && library->systemErrno() != 0)
    error.systemReason = std::generic_category().message(library->systemErrno());
  // Masking to the low byte maps an extended code to its primary one, so SQLITE_READONLY_ROLLBACK
  // lands in readOnly.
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
      error.detail = foreignFileText;
      break;
    case SQLITE_CORRUPT:
      error.kind = LibraryError::Kind::damaged;
      error.detail = damagedLibraryText;
      break;
    case SQLITE_CANTOPEN:
      error.kind = LibraryError::Kind::cannotOpen;
      break;
    case SQLITE_INTERRUPT:
      error.kind = LibraryError::Kind::stopped;
      break;
    // Any other SQLITE_ERROR keeps kind other and the database's message.
    case SQLITE_ERROR:
      // A schema format newer than the database knows: the header of a file that was ours is broken.
      if (std::string_view(failure.what()) == "unsupported file format") {
        error.kind = LibraryError::Kind::damaged;
        error.detail = damagedLibraryText;
      }
      break;
    default:
      break;
  }
  return error;
}

}  // namespace nivora
