#pragma once
// The program's library at start-up: the file in the program's folder, created when missing, and
// filled with puzzles of the program's own generator while it holds none.
#include <string>

namespace nivora {

class LibraryAccess;
class MainWindowModel;

// Returns the number of puzzles added (0 when the library already held some, or cannot be opened).
// A library that refuses the puzzles is told as one that cannot be opened is. The library's answer
// between two tries of its waits also runs between two puzzles it is filled with; false ends the
// filling with nothing added.
int openLibraryAtStart(LibraryAccess& library, const std::string& folder);

// A library file that cannot be opened or created is told in the main window's message box, in
// its language of that moment, with the file's path.
void tellLibraryOpenFailures(LibraryAccess& library, MainWindowModel& main);

}  // namespace nivora
