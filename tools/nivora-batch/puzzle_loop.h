#pragma once
// The loop every mode of the batch tool shares: one JSON line per puzzle read, and a stop with the
// line number at the first malformed line or where the input could not be read.
#include <cstdio>
#include <functional>
#include <string>

#include "puzzle_reader.h"

namespace nivora::batchtool {

// Tells on `err` that the results could not be written, with the system's reason for the write
// that just failed (errno).
void reportWriteFailure(std::FILE* err);

// Calls `lineFor` with every puzzle and writes what it returns to `out`. Returns 0 at the end of the
// input, 1 after a malformed line or a failed read (reported on `err` with the line's number) or a
// failed write.
int forEachPuzzle(PuzzleReader& reader, std::FILE* out, std::FILE* err, const char* inputName,
                  const std::function<std::string(const std::string& puzzle)>& lineFor);

}  // namespace nivora::batchtool
