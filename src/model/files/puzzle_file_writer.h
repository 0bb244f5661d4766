#pragma once
// The content of a saved puzzle file, built whole so that the caller can write it in one atomic
// step. Every line ends with CR LF; cells go in cell order, "." for an empty cell.
#include <string>
#include <string_view>

#include "grid/puzzle_text.h"

namespace nivora {

// FlatGridFormat: the 81 cells on one line.
std::string flatGridText(const Digits81& digits);

// BoxedGridFormat: 13 lines of 61 characters, the rows framed by "|" and the bands by "=".
std::string boxedGridText(const Digits81& digits);

// CommaGridFormat: the 81 cells on one line, each a digit ("0" for an empty cell) ended by ",".
std::string commaGridText(const Digits81& digits);

// The content to write under the chosen name, in the format writeFormatFor gives.
std::string puzzleFileContent(std::string_view fileName, const Digits81& digits);

}  // namespace nivora
