#pragma once
// --count: the number of solutions of every puzzle, counted as the user's count command counts.
#include <cstdio>

#include "puzzle_reader.h"

namespace nivora::batchtool {

// Writes {"puzzle":...,"solutions":N} per puzzle to `out`; returns the exit status of the tool.
int runCountMode(PuzzleReader& reader, std::FILE* out, std::FILE* err, const char* inputName);

}  // namespace nivora::batchtool
