// Exact bytes of the written formats and the choice of format by the file name.
#include <gtest/gtest.h>

#include <string>

#include "model/files/file_test_grids.h"
#include "model/files/puzzle_file_format.h"
#include "model/files/puzzle_file_writer.h"

namespace nivora {
namespace {

// The same puzzle as in the reader tests: "0" marks an empty cell, written as "." in flat and
// boxed text and as 0 in comma text.
constexpr std::string_view samplePuzzle =
    "083020090000800100029300008000098700070000060006740000300006980002005000010030540";

// Appends CR LF after every line, the last one included, as the boxed writer does.
std::string crlfLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) (text += line) += "\r\n";
  return text;
}

// Empty cells become dots, so a grid with no givens is 81 dots.
TEST(PuzzleFileWriter, FlatGridIsOneLineOfCellsWithDotsForEmptyCells) {
  EXPECT_EQ(flatGridText(filetests::digitsOf(samplePuzzle)),
            ".83.2..9....8..1...293....8....987...7.....6...674....3....698...2..5....1..3.54.\r\n");
  EXPECT_EQ(flatGridText(Digits81{}), std::string(81, '.') + "\r\n");
}

// Each row is "| " plus three six-character cells per block, 3 × 20 + 1 = 61 characters, the same
// width as the band rule.
TEST(PuzzleFileWriter, BoxedGridFramesRowsAndBands) {
  const std::string band(61, '=');
  EXPECT_EQ(boxedGridText(filetests::digitsOf(samplePuzzle)),
            crlfLines({band, "| .     8     3     | .     2     .     | .     9     .     |",
                       "| .     .     .     | 8     .     .     | 1     .     .     |",
                       "| .     2     9     | 3     .     .     | .     .     8     |", band,
                       "| .     .     .     | .     9     8     | 7     .     .     |",
                       "| .     7     .     | .     .     .     | .     6     .     |",
                       "| .     .     6     | 7     4     .     | .     .     .     |", band,
                       "| 3     .     .     | .     .     6     | 9     8     .     |",
                       "| .     .     2     | .     .     5     | .     .     .     |",
                       "| .     1     .     | .     3     .     | 5     4     .     |", band}));
}

TEST(PuzzleFileWriter, BoxedGridOfAnEmptyGridIsTheBareTemplate) {
  const std::string band(61, '=');
  const std::string_view row = "| .     .     .     | .     .     .     | .     .     .     |";
  const std::string text = boxedGridText(Digits81{});
  EXPECT_EQ(text, crlfLines({band, row, row, row, band, row, row, row, band, row, row, row, band}));
  // Thirteen lines of 61 characters plus CR LF make 13 × 63 = 819 bytes.
  EXPECT_EQ(text.size(), 819u);
}

// Empty cells are written as 0, and the last field keeps its comma before CR LF.
TEST(PuzzleFileWriter, CommaGridIsOneLineOfDigitsEachEndedByAComma) {
  EXPECT_EQ(commaGridText(filetests::digitsOf(samplePuzzle)),
            "0,8,3,0,2,0,0,9,0,0,0,0,8,0,0,1,0,0,0,2,9,3,0,0,0,0,8,0,0,0,0,9,8,7,0,0,0,7,0,0,0,0,0,6,0,"
            "0,0,6,7,4,0,0,0,0,3,0,0,0,0,6,9,8,0,0,0,2,0,0,5,0,0,0,0,1,0,0,3,0,5,4,0,\r\n");
}

// A name's expected formats for reading and for writing; in the table below they differ only where
// the boxed format is written.
struct NamedFormat {
  const char* name;
  PuzzleFileFormat read;
  PuzzleFileFormat write;
};

// The match is on the last three characters, case-sensitive and with no dot needed: "puzzlebrv"
// and a bare "brv" write boxed, while "puzzle.BRV", "puzzle.brv " and "/dir.brv/puzzle.txt" fall
// to flat. Names shorter than three characters, the empty one included, are flat. Boxed is never a
// read format.
TEST(PuzzleFileFormat, LastThreeCharactersOfTheNameChooseCaseSensitively) {
  using enum PuzzleFileFormat;
  const NamedFormat table[] = {
      {"puzzle.sav", FlatGridFormat, FlatGridFormat},
      {"puzzle.txt", FlatGridFormat, FlatGridFormat},
      {"puzzle.nvr", FlatGridFormat, FlatGridFormat},
      {"/home/u/puzzle.brv", FlatGridFormat, BoxedGridFormat},
      {"puzzle.BRV", FlatGridFormat, FlatGridFormat},
      {"puzzle.Brv", FlatGridFormat, FlatGridFormat},
      {"puzzlebrv", FlatGridFormat, BoxedGridFormat},
      {"brv", FlatGridFormat, BoxedGridFormat},
      {"puzzle.brv ", FlatGridFormat, FlatGridFormat},
      {"/dir.brv/puzzle.txt", FlatGridFormat, FlatGridFormat},
      {"puzzle.sas", CommaGridFormat, CommaGridFormat},
      {"puzzlesas", CommaGridFormat, CommaGridFormat},
      {"sas", CommaGridFormat, CommaGridFormat},
      {"puzzle.SAS", FlatGridFormat, FlatGridFormat},
      {"as", FlatGridFormat, FlatGridFormat},
      {"", FlatGridFormat, FlatGridFormat},
      {"8x1 - 3x2 - 2x5 - 1x20 ", FlatGridFormat, FlatGridFormat},
  };
  for (const NamedFormat& row : table) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(readFormatFor(row.name), row.read);
    EXPECT_EQ(writeFormatFor(row.name), row.write);
  }
}

// Content follows the write format alone, so upper-case extensions and names without an extension
// get flat text.
TEST(PuzzleFileWriter, ContentFollowsTheWriteFormatOfTheName) {
  const Digits81 digits = filetests::digitsOf(samplePuzzle);
  EXPECT_EQ(puzzleFileContent("a.brv", digits), boxedGridText(digits));
  EXPECT_EQ(puzzleFileContent("a.BRV", digits), flatGridText(digits));
  EXPECT_EQ(puzzleFileContent("a.sas", digits), commaGridText(digits));
  EXPECT_EQ(puzzleFileContent("a.SAS", digits), flatGridText(digits));
  EXPECT_EQ(puzzleFileContent("8x1 - 3x2 ", digits), flatGridText(digits));
}

}  // namespace
}  // namespace nivora
