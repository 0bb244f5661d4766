#pragma once
// The program's library at start-up: the file in the program's folder, created when missing, and
// filled with puzzles of the program's own generator while it holds none.
#include <string>

namespace nivora {

class LibraryAccess;

// Returns the number of puzzles added (0 when the library already held some, or cannot be opened).
int openLibraryAtStart(LibraryAccess& library, const std::string& folder);

}  // namespace nivora
