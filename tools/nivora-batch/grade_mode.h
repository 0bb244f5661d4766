#pragma once
// The default mode: every puzzle counted and graded as an opened puzzle is.
#include <cstdio>

#include "options.h"
#include "puzzle_reader.h"

namespace nivora::batchtool {

int runGradeMode(PuzzleReader& reader, std::FILE* out, std::FILE* err, const char* inputName, const Options& options);

}  // namespace nivora::batchtool
