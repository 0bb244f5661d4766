#pragma once
// The default mode: every puzzle counted and graded as an opened puzzle is.
#include <cstdio>
#include <string>

#include "batch/solution_counter.h"
#include "json_line.h"
#include "options.h"
#include "puzzle_reader.h"

namespace nivora::batchtool {

// The default object of one puzzle: counted and graded as an opened puzzle is, from a fresh run.
// The object is left open so that callers may add fields.
JsonLine gradedPuzzleJson(const std::string& puzzle, const Options& options, SolutionCounter& counter);

int runGradeMode(PuzzleReader& reader, std::FILE* out, std::FILE* err, const char* inputName, const Options& options);

}  // namespace nivora::batchtool
