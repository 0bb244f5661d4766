#pragma once
// Why the library file refused an open, a read or a write, in the few kinds a user can act on.
#include <exception>
#include <string>

namespace nivora {

struct LibraryError {
  enum class Kind {
    busy,         // another program holds the file longer than the library waits
    readOnly,     // the file or its folder cannot be written
    notALibrary,  // the file is no database, or not one this program made
    damaged,      // the file's pages fail the database's check
    cannotOpen,   // no file can be opened or created at the path (a folder, a missing folder)
    other,        // anything else: `detail` says what
  };
  Kind kind = Kind::other;
  std::string detail;  // the database's own words
};

// The kind of a failure thrown by the library store (an SQLite::Exception); any other exception is
// of kind other.
LibraryError libraryErrorOf(const std::exception& failure);

}  // namespace nivora
