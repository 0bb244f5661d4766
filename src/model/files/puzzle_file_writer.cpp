/*
 * Builds the text of a saved puzzle in one of three layouts, each from the 81 digits in row order.
 * puzzleFileContent picks the layout from the file name's ending through writeFormatFor.
 */
#include "model/files/puzzle_file_writer.h"

#include <cassert>

#include "model/files/puzzle_file_format.h"

namespace nivora {

namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view bandLine = "=============================================================";
// Each "." of the template marks a cell column, and the boxed writer overwrites those positions.
constexpr std::string_view rowTemplate = "| .     .     .     | .     .     .     | .     .     .     |";
static_assert(bandLine.size() == 61 && rowTemplate.size() == 61);

// A cell holds 0 (empty) or a digit 1..9; anything else would corrupt the file, so it is a
// caller error, written as an empty cell when assertions are off.
char cellCharacter(int digit) {
  assert(digit >= 0 && digit <= 9);
  return digit >= 1 && digit <= 9 ? static_cast<char>('0' + digit) : '.';
}

}  // namespace

std::string flatGridText(const Digits81& digits) {
  std::string text;
  text.reserve(81 + lineEnd.size());
  for (int digit : digits) text += cellCharacter(digit);
  text += lineEnd;
  return text;
}

std::string boxedGridText(const Digits81& digits) {
  std::string text;
  text.reserve(13 * (61 + lineEnd.size()));
  for (int row = 0; row < 9; ++row) {
    // A band line goes before rows 0, 3 and 6, and one more closes the grid after the loop: 4 band
    // lines and 9 rows make the 13 lines.
    if (row % 3 == 0) (text += bandLine) += lineEnd;
    std::string line(rowTemplate);
    // Column k sits at 2 + 6k, plus 2 for each band passed: columns 0, 3 and 6 land at 2, 22 and
    // 42, the dots of the template.
    for (int column = 0; column < 9; ++column)
      line[2 + 6 * column + 2 * (column / 3)] = cellCharacter(digits[9 * row + column]);
    (text += line) += lineEnd;
  }
  (text += bandLine) += lineEnd;
  return text;
}

std::string commaGridText(const Digits81& digits) {
  std::string text;
  text.reserve(2 * 81 + lineEnd.size());
  for (int digit : digits) {
    const char cell = cellCharacter(digit);
    // The comma reader takes 0 as an empty cell, so "." becomes "0" here.
    text += cell == '.' ? '0' : cell;
    text += ',';
  }
  text += lineEnd;
  return text;
}

std::string puzzleFileContent(std::string_view fileName, const Digits81& digits) {
  switch (writeFormatFor(fileName)) {
    case PuzzleFileFormat::BoxedGridFormat:
      return boxedGridText(digits);
    case PuzzleFileFormat::CommaGridFormat:
      return commaGridText(digits);
    case PuzzleFileFormat::FlatGridFormat:
      break;
  }
  return flatGridText(digits);
}

}  // namespace nivora
