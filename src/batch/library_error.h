#pragma once
// Why the library file refused an open, a read or a write, in the few kinds a user can act on.
#include <SQLiteCpp/Exception.h>

#include <exception>
#include <string>

namespace nivora {

struct LibraryError {
  enum class Kind {
    busy,         // another program holds the file longer than the library waits
    readOnly,     // the file or its folder cannot be written
    notALibrary,  // the file is no database, or not one this program made
    damaged,      // the file fails the database's check, or its header or pages cannot be read
    cannotOpen,   // no file can be opened or created at the path (a folder, a missing folder)
    stopped,      // a stop request ended the wait for another program's lock
    other,        // anything else: `detail` says what
  };
  Kind kind = Kind::other;
  std::string detail;        // the database's own words; the library's for damaged and notALibrary
  std::string systemReason;  // the system's reason where there is one ("Permission denied"), else ""

  // The detail followed by the system's reason, as the batch tool prints it.
  std::string text() const;
};

// A failure of the library file as the store throws it: the database's result code and the
// system's error number behind it (0 for none), which the database's message does not tell.
class LibraryFailure : public SQLite::Exception {
 public:
  LibraryFailure(const std::string& message, int code, int systemErrno = 0)
      : SQLite::Exception(message, code), systemErrno_(systemErrno) {}
  int systemErrno() const { return systemErrno_; }

 private:
  int systemErrno_;
};

// The library's own words for the two kinds of file it refuses.
inline constexpr const char* damagedLibraryText = "the library file is damaged";
inline constexpr const char* foreignFileText = "the file is not a library of this program";

// The kind of a failure thrown by the library store; any exception that is no database failure
// is of kind other.
LibraryError libraryErrorOf(const std::exception& failure);

}  // namespace nivora
