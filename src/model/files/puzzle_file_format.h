#pragma once
// Which text format a puzzle file is read or written in. Only the last three characters of the
// chosen name decide, compared case-sensitively; the filter picked in the dialog plays no part.
// A file is written in the format its name is read in, so whatever is saved opens again.
#include <string_view>

namespace nivora {

enum class PuzzleFileFormat {
  FlatGridFormat,   // one line of 81 cells, "." for empty
  BoxedGridFormat,  // 13 lines of 61 characters with "=" and "|" frames
  CommaGridFormat,  // 81 whole numbers, each ended by ","
};

// CommaGridFormat for a name ending in "sas"; FlatGridFormat for every other name (its lenient
// reader also reads boxed files).
PuzzleFileFormat readFormatFor(std::string_view fileName);

// BoxedGridFormat for a name ending in "brv", CommaGridFormat for one ending in "sas";
// FlatGridFormat for every other name.
PuzzleFileFormat writeFormatFor(std::string_view fileName);

}  // namespace nivora
