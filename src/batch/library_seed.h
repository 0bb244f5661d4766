#pragma once
// The puzzles an empty library starts with: a list of puzzle texts shipped with the program, each
// counted and graded on the road every puzzle that enters the system takes, and stored with its
// grade. Generated puzzles can take their place by handing another list to seedLibrary.
#include <string>
#include <string_view>
#include <vector>

#include "batch/library_store.h"

namespace nivora {

// The puzzles of a text, one a line: 81 cells of "1".."9", "." or "0". Blank lines and lines
// starting with "#" are skipped, and so is every line that is not a puzzle.
std::vector<std::string> parsePuzzleList(std::string_view text);

// True when the library holds no record of any level.
bool libraryIsEmpty(const LibraryStore& store);

// Grades each puzzle and adds it as a record; a puzzle without exactly one solution is left out.
// A puzzle the techniques cannot finish is stored at level 21 with the counts its grading made.
// Returns the number of records added.
int seedLibrary(LibraryStore& store, const std::vector<std::string>& puzzles);

}  // namespace nivora
