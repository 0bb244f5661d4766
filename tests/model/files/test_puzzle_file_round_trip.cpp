// Every writable format, and comma files written by hand, read back as the same puzzle.
#include <gtest/gtest.h>

#include <string>

#include "grid/language.h"
#include "model/files/file_test_grids.h"
#include "model/files/puzzle_file_reader.h"
#include "model/files/puzzle_file_writer.h"

namespace nivora {
namespace {

// Each name is written in its write format and read back in its read format, and these differ for
// lower-case brv: boxed text must read back through the flat reader. The directory parts and
// trailing blanks check that the name's last three characters decide the format.
TEST(PuzzleFileRoundTrip, EveryWrittenFormatReadsBackTheSameGrid) {
  const char* names[] = {"p.sav",
                         "p.txt",
                         "p.nvr",
                         "p.brv",
                         "p.BRV",
                         "p.sas",
                         "p.SAS",
                         "noextension",
                         "8x1 - 3x2 - 2x5 ",
                         "/tmp/dir.sas/p.brv",
                         "/tmp/dir.brv/p.sas"};
  for (const Digits81& grid : filetests::roundTripGrids()) {
    for (const char* name : names) {
      SCOPED_TRACE(std::string(name) + " " + flatGridText(grid));
      const PuzzleFileReading reading = readPuzzleFile(name, puzzleFileContent(name, grid), english);
      ASSERT_TRUE(reading.givens.has_value()) << reading.errorMessage;
      EXPECT_EQ(*reading.givens, grid);
      EXPECT_TRUE(reading.errorMessage.empty());
    }
  }
}

// Checks the reader against commaLine, which is built without the writer, so a writer and reader
// that agreed on a wrong format would still be caught.
TEST(PuzzleFileRoundTrip, CommaFilesWrittenByHandReadAsTheirGrid) {
  for (const Digits81& grid : filetests::roundTripGrids()) {
    SCOPED_TRACE(flatGridText(grid));
    const PuzzleFileReading reading = readPuzzleFile("p.sas", filetests::commaLine(grid), english);
    ASSERT_TRUE(reading.givens.has_value()) << reading.errorMessage;
    EXPECT_EQ(*reading.givens, grid);
  }
}

// Feeding a file byte by byte cuts every field and line end; the result must not change.
TEST(PuzzleFileRoundTrip, ReadingInPiecesGivesTheSameAsReadingWhole) {
  for (const Digits81& grid : filetests::roundTripGrids()) {
    const std::pair<std::string, std::string> files[] = {
        {"p.sav", flatGridText(grid)}, {"p.brv", boxedGridText(grid)}, {"p.sas", filetests::commaLine(grid)}};
    for (const auto& [name, content] : files) {
      SCOPED_TRACE(name + " " + flatGridText(grid));
      PuzzleFileReader reader(name);
      // Each byte is fed as a one-byte view and feed's result is ignored, so pieces fed after
      // completion must not disturb the result.
      for (char ch : content) reader.feed(std::string_view(&ch, 1));
      const PuzzleFileReading reading = reader.finish(english);
      ASSERT_TRUE(reading.givens.has_value());
      EXPECT_EQ(*reading.givens, grid);
    }
  }
}

}  // namespace
}  // namespace nivora
