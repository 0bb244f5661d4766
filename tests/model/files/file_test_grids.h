#pragma once
// Grids shared by the puzzle-file tests.
#include <string>
#include <string_view>
#include <vector>

#include "grid/puzzle_text.h"

namespace filetests {

// 81 characters of "1".."9", "." or "0" as digits; the text must be valid.
nivora::Digits81 digitsOf(std::string_view text);

// Grids worth a round trip: empty, complete, givens only at the ends, sample puzzles.
std::vector<nivora::Digits81> roundTripGrids();

// A CommaGridFormat line: every digit followed by ",", then CR LF.
std::string commaLine(const nivora::Digits81& digits);

}  // namespace filetests
