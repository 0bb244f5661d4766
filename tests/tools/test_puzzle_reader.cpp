#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "nivora-batch/puzzle_reader.h"

namespace nivora::batchtool {
namespace {

const std::string kPuzzle = "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";

struct ReadResult {
  std::vector<std::string> puzzles;
  long errorLine = 0;  // 0: the input ended without error
  std::string error;
};

ReadResult readAll(const std::string& input) {
  std::istringstream in(input);
  PuzzleReader reader(in);
  ReadResult result;
  std::string puzzle, error;
  for (;;) {
    const auto status = reader.next(puzzle, error);
    if (status == PuzzleReader::Status::End) return result;
    if (status == PuzzleReader::Status::Malformed) {
      result.errorLine = reader.lineNumber();
      result.error = error;
      return result;
    }
    result.puzzles.push_back(puzzle);
  }
}

std::string withZeros(std::string p) {
  for (char& ch : p)
    if (ch == '.') ch = '0';
  return p;
}

TEST(PuzzleReader, ReadsPuzzleLinesAndSkipsCommentsAndBlanks) {
  const std::string second = std::string("1").append(kPuzzle, 1);
  const struct {
    const char* name;
    std::string input;
    std::vector<std::string> puzzles;
  } cases[] = {
      {"empty input", "", {}},
      {"only comments and blanks", "# a\n\n   \r\n#\n", {}},
      {"LF", kPuzzle + "\n" + second + "\n", {kPuzzle, second}},
      {"CRLF and no final line break", kPuzzle + "\r\n" + second, {kPuzzle, second}},
      {"zeros for empty cells", withZeros(kPuzzle) + "\n", {kPuzzle}},
      {"text after the 81st character", kPuzzle + " 7.2 rating\n" + second + "12345\r\n", {kPuzzle, second}},
      {"comments between", "# head\r\n" + kPuzzle + "\n#" + std::string(200, 'x') + "\n\n" + second, {kPuzzle, second}},
      {"a very long line", kPuzzle + std::string(3'000'000, 'z') + "\n" + second, {kPuzzle, second}},
  };
  for (const auto& c : cases) {
    const ReadResult r = readAll(c.input);
    EXPECT_EQ(r.errorLine, 0) << c.name << ": " << r.error;
    EXPECT_EQ(r.puzzles, c.puzzles) << c.name;
  }
}

TEST(PuzzleReader, StopsAtTheFirstMalformedLineWithItsNumber) {
  const struct {
    const char* name;
    std::string input;
    std::size_t goodPuzzles;
    long line;
    std::string error;
  } cases[] = {
      {"short line", kPuzzle + "\n#\n" + kPuzzle.substr(0, 80) + "\n" + kPuzzle, 1, 3,
       "expected 81 cells, the line has 80 characters"},
      {"short line before CRLF", kPuzzle.substr(0, 80) + "\r\n", 0, 1, "expected 81 cells, the line has 80 characters"},
      {"letter", std::string("\n").append(kPuzzle, 0, 10).append("x").append(kPuzzle, 11), 0, 2,
       "character 11 is 'x', not a digit or \".\""},
      {"hash field before the puzzle", std::string("00015097c6c3 ").append(kPuzzle), 0, 1,
       "character 9 is 'c', not a digit or \".\""},
      {"NUL byte", std::string(40, '.') + std::string(1, '\0') + std::string(40, '.'), 0, 1,
       "character 41 is byte 0x00, not a digit or \".\""},
      {"high byte", std::string(80, '.') + "\xE9", 0, 1, "character 81 is byte 0xE9, not a digit or \".\""},
      {"carriage return inside", std::string(40, '.') + "\r" + std::string(40, '.'), 0, 1,
       "character 41 is byte 0x0D, not a digit or \".\""},
  };
  for (const auto& c : cases) {
    const ReadResult r = readAll(c.input);
    EXPECT_EQ(r.puzzles.size(), c.goodPuzzles) << c.name;
    EXPECT_EQ(r.errorLine, c.line) << c.name;
    EXPECT_EQ(r.error, c.error) << c.name;
  }
}

}  // namespace
}  // namespace nivora::batchtool
