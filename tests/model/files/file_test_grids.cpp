/*
 * Builds the grids the file tests share: it parses puzzle text strictly, assembles a round-trip
 * set of edge grids and sample grids, and writes the comma format by hand, without using the
 * writer.
 */
#include "model/files/file_test_grids.h"

#include <stdexcept>

#include "support/puzzle_data.h"

namespace filetests {

nivora::Digits81 digitsOf(std::string_view text) {
  const auto digits = nivora::parsePuzzleText(text);
  if (!digits) throw std::invalid_argument("not a puzzle text");
  return *digits;
}

std::vector<nivora::Digits81> roundTripGrids() {
  std::vector<nivora::Digits81> grids;
  grids.push_back({});  // empty
  nivora::Digits81 full{};
  // Row r is 1..9 rotated by 3r + r/3, that is 0,3,6,1,4,7,2,5,8; for example cell 27 (row 3,
  // column 0) gets (9+1+0)%9+1 = 2. Rows, columns and blocks all come out complete.
  for (int c = 0; c < 81; ++c) full[c] = (3 * (c / 9) + c / 27 + c % 9) % 9 + 1;
  grids.push_back(full);
  nivora::Digits81 ends{};
  ends[0] = 9;
  ends[80] = 1;
  grids.push_back(ends);
  for (const std::string& puzzle : testsupport::samplePuzzles(20)) grids.push_back(digitsOf(puzzle));
  return grids;
}

std::string commaLine(const nivora::Digits81& digits) {
  std::string line;
  for (int digit : digits) (line += std::to_string(digit)) += ',';
  return line + "\r\n";
}

}  // namespace filetests
