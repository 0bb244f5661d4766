/*
 * Drives PuzzleReader through whole inputs: the puzzles it yields, the status that ends the read,
 * and the line number and message it gives at that point. Inputs come either from strings or from
 * SourceBuffer, a stream that hands out bytes in 512-byte pieces. SourceBuffer can go on without
 * end, which shows that the reader gives up on an endless line early, or throw once its head is
 * used up, which shows how a failed read is reported.
 */
#include <gtest/gtest.h>

#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "nivora-batch/puzzle_reader.h"

namespace nivora::batchtool {
namespace {

// The puzzle on which most cases are built: 81 cells with "." for an empty cell.
const std::string kPuzzle = "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";

// What readAll gathers: the puzzles read before the read stopped, and, when the read ended on an
// error, how and where it ended.
struct ReadResult {
  std::vector<std::string> puzzles;
  PuzzleReader::Status ending = PuzzleReader::Status::End;
  long errorLine = 0;  // 0: the input ended without error
  std::string error;
};

// Calls next until it returns End, which keeps ending at End and errorLine at 0, or any status
// other than Puzzle. In that case the line number is taken from the reader at that moment, so it
// is the line the reader had reached when it stopped.
ReadResult readAll(std::istream& in) {
  PuzzleReader reader(in);
  ReadResult result;
  std::string puzzle, error;
  for (;;) {
    const auto status = reader.next(puzzle, error);
    if (status == PuzzleReader::Status::End) return result;
    if (status != PuzzleReader::Status::Puzzle) {
      result.ending = status;
      result.errorLine = reader.lineNumber();
      result.error = error;
      return result;
    }
    result.puzzles.push_back(puzzle);
  }
}

ReadResult readAll(const std::string& input) {
  std::istringstream in(input);
  return readAll(in);
}

// An input that hands out `head`, then `filler` without end (in practice up to `limit` bytes), a
// little at a time, counting what it handed out; or that fails after `head` when `fails` is set.
class SourceBuffer : public std::streambuf {
 public:
  // With fails false the stream never throws; the filler is only handed out after head is used up.
  SourceBuffer(std::string head, char filler, bool fails = false)
      : head_(std::move(head)), filler_(filler), fails_(fails) {}
  std::size_t handedOut() const { return handedOut_; }
  // Past this many bytes the stream ends, so a reader that never gives up makes its test fail
  // rather than run out of memory.
  static constexpr std::size_t limit = 50'000'000;

 protected:
  // Refills the get area each time the stream has used up the last piece.
  int_type underflow() override {
    // This check comes before the limit and before any byte is handed out, so a source with an
    // empty head throws at its first read.
    if (handedOut_ >= head_.size() && fails_) throw std::ios_base::failure("the disk went away");
    // Filler bytes count too, so the limit bounds the whole stream, head included.
    if (handedOut_ >= limit) return traits_type::eof();
    chunk_.clear();
    while (chunk_.size() < 512 && handedOut_ < head_.size()) chunk_.push_back(head_[handedOut_++]);
    // Once the head is spent, each call hands out a full 512-byte piece of filler.
    if (chunk_.empty()) {
      chunk_.assign(512, filler_);
      handedOut_ += chunk_.size();
    }
    // The get area is pointed at the piece just made, and its first byte is returned as underflow
    // requires.
    setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
    return traits_type::to_int_type(chunk_[0]);
  }

 private:
  std::string head_;
  char filler_;
  bool fails_;
  std::string chunk_;
  std::size_t handedOut_ = 0;
};

// The same puzzle with "0" for each empty cell, the other notation the reader accepts.
std::string withZeros(std::string p) {
  for (char& ch : p)
    if (ch == '.') ch = '0';
  return p;
}

TEST(PuzzleReader, ReadsPuzzleLinesAndSkipsCommentsAndBlanks) {
  // kPuzzle with its first cell changed from 4 to 1, so two puzzles can be told apart in the
  // output.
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
      {"old Mac line ends", kPuzzle + "\r" + second + "\r\r" + kPuzzle + "\r", {kPuzzle, second, kPuzzle}},
      {"text after a separator",
       kPuzzle + " 7.2 rating\n" + second + ":0000:x\r\n" + kPuzzle + "#c\n" + second + "\t\n" + kPuzzle + ",csv",
       {kPuzzle, second, kPuzzle, second, kPuzzle}},
      {"comments between", "# head\r\n" + kPuzzle + "\n#" + std::string(200, 'x') + "\n\n" + second, {kPuzzle, second}},
      {"blank lines of any length",
       std::string(82, ' ') + "\n" + std::string(3'000'000, ' ') + "\r\n" + std::string(longestLine + 1, '\t') + "\r" +
           kPuzzle,
       {kPuzzle}},
      {"byte-order mark", "\xEF\xBB\xBF" + kPuzzle + "\n" + second, {kPuzzle, second}},
      {"byte-order mark before a comment", "\xEF\xBB\xBF# head\n" + kPuzzle, {kPuzzle}},
      {"a line as long as a line may be",
       kPuzzle + " " + std::string(longestLine - 82, 'z') + "\n" + second,
       {kPuzzle, second}},
  };
  // Every case must end without an error line and give exactly the listed puzzles, in order.
  for (const auto& c : cases) {
    const ReadResult r = readAll(c.input);
    EXPECT_EQ(r.errorLine, 0) << c.name << ": " << r.error;
    EXPECT_EQ(r.puzzles, c.puzzles) << c.name;
  }
}

TEST(PuzzleReader, StopsAtTheFirstMalformedLineWithItsNumber) {
  // The message for any line past longestLine, whether it is a puzzle with text after it, a
  // comment, or blanks.
  const std::string tooLong = "the line is longer than " + std::to_string(longestLine) + " characters";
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
      {"a carriage return ends a line", std::string(40, '.') + "\r" + std::string(41, '.'), 0, 1,
       "expected 81 cells, the line has 40 characters"},
      {"lines counted across CR, CRLF and LF", kPuzzle + "\r" + kPuzzle + "\r\n#\n\r" + kPuzzle + "9\n", 2, 5,
       "character 82 is '9': a puzzle has 81 cells"},
      {"an 82nd cell", kPuzzle + "\n" + kPuzzle + "5\n", 1, 2, "character 82 is '5': a puzzle has 81 cells"},
      {"an 82nd empty cell", withZeros(kPuzzle) + "0", 0, 1, "character 82 is '0': a puzzle has 81 cells"},
      {"a byte-order mark after the start", kPuzzle + "\n\xEF\xBB\xBF" + kPuzzle, 1, 2,
       "character 1 is byte 0xEF, not a digit or \".\""},
      {"part of a byte-order mark", "\xEF\xBB" + kPuzzle.substr(2), 0, 1,
       "character 1 is byte 0xEF, not a digit or \".\""},
      {"blanks before a puzzle", "  " + kPuzzle, 0, 1, "character 1 is byte 0x20, not a digit or \".\""},
      {"too long after a separator", kPuzzle + " " + std::string(longestLine - 81, 'z'), 0, 1, tooLong},
      {"too long a comment", "#" + std::string(longestLine, '#'), 0, 1, tooLong},
      {"a long run of blanks before text", std::string(longestLine, ' ') + "7", 0, 1, tooLong},
  };
  for (const auto& c : cases) {
    const ReadResult r = readAll(c.input);
    EXPECT_EQ(r.puzzles.size(), c.goodPuzzles) << c.name;
    EXPECT_EQ(r.errorLine, c.line) << c.name;
    EXPECT_EQ(r.error, c.error) << c.name;
  }
}

// A line without end is given up once it cannot be valid any more, long before the input ends.
TEST(PuzzleReader, GivesUpOnAnEndlessLineEarly) {
  const struct {
    const char* name;
    std::string head;
    char filler;
    std::string error;
  } cases[] = {
      {"digits", kPuzzle + "\n", '5', "character 82 is '5': a puzzle has 81 cells"},
      {"a letter among the cells", "12x", '5', "character 3 is 'x', not a digit or \".\""},
      {"text after a puzzle", kPuzzle + " ", 'z',
       "the line is longer than " + std::to_string(longestLine) + " characters"},
      {"a comment", "#", '#', "the line is longer than " + std::to_string(longestLine) + " characters"},
  };
  for (const auto& c : cases) {
    SourceBuffer source(c.head, c.filler);
    std::istream in(&source);
    const ReadResult r = readAll(in);
    EXPECT_EQ(r.ending, PuzzleReader::Status::Malformed) << c.name;
    EXPECT_EQ(r.error, c.error) << c.name;
    // The bound allows the head, one line of the longest length, and two 512-byte pieces that the
    // stream may have buffered. A reader that waited for the line to end would reach the 50
    // million byte limit instead.
    EXPECT_LT(source.handedOut(), c.head.size() + longestLine + 1024) << c.name;
  }
}

// A read that throws ends with Unreadable. The message keeps the exception text, and the line
// number is that of the line being read when the read failed.
TEST(PuzzleReader, AFailedReadNamesTheLineReached) {
  const struct {
    const char* name;
    std::string head;
    std::size_t puzzles;
    long line;
  } cases[] = {
      {"at the start", "", 0, 1},
      {"after two lines", kPuzzle + "\n#\r\n", 1, 3},
      {"inside a line", kPuzzle + "\r" + kPuzzle.substr(0, 30), 1, 2},
  };
  for (const auto& c : cases) {
    // The filler is never read, because the source throws as soon as its head is spent.
    SourceBuffer source(c.head, '.', true);
    std::istream in(&source);
    const ReadResult r = readAll(in);
    EXPECT_EQ(r.ending, PuzzleReader::Status::Unreadable) << c.name;
    EXPECT_EQ(r.puzzles.size(), c.puzzles) << c.name;
    EXPECT_EQ(r.errorLine, c.line) << c.name;
    EXPECT_NE(r.error.find("the disk went away"), std::string::npos) << c.name << ": " << r.error;
  }
}

}  // namespace
}  // namespace nivora::batchtool
