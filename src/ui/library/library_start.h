#pragma once
// The program's library at start-up: the file in the program's folder, created when missing, and
// given the puzzles shipped with the program (resource seedPuzzleResource) while it holds none.
#include <string>

namespace nivora {

class LibraryAccess;

inline constexpr const char* seedPuzzleResource = ":/library/seed_puzzles.txt";

// Returns the number of puzzles added (0 when the library already held some, or cannot be opened).
int openLibraryAtStart(LibraryAccess& library, const std::string& folder);

}  // namespace nivora
