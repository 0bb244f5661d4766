#pragma once
// Reads puzzles one a line: 81 cells of "1".."9", "." or "0"; text after the 81st character is
// ignored, lines starting with "#" and blank lines are skipped, CRLF is accepted. Only the first
// characters of a line are kept, so any input, however long its lines, is read in little memory.
#include <istream>
#include <string>

namespace nivora::batchtool {

class PuzzleReader {
 public:
  explicit PuzzleReader(std::istream& in) : in_(in) {}

  enum class Status { Puzzle, End, Malformed };

  // The next puzzle, as 81 characters with "." for an empty cell. On Malformed, `error` tells what
  // is wrong with line lineNumber() and the reader should not be asked again.
  Status next(std::string& puzzle, std::string& error);

  // 1-based number of the line last read.
  long lineNumber() const { return lineNumber_; }

 private:
  std::istream& in_;
  long lineNumber_ = 0;
};

}  // namespace nivora::batchtool
