#pragma once
// Reads puzzles one a line: 81 cells of "1".."9", "." or "0". After the 81st cell a line may go on
// with any text that does not start with another cell character (the public collections add
// ratings and comments after a blank, ":" or "#"). Lines starting with "#" and blank lines are
// skipped; LF, CRLF and a lone CR each end a line; a UTF-8 byte-order mark at the start is skipped.
// Only the first characters of a line are kept and a line longer than longestLine is refused as
// soon as it is, so any input, however long its lines, is read in little memory and time.
#include <cstddef>
#include <istream>
#include <string>

namespace nivora::batchtool {

// No valid line is longer (line break excluded); blank lines are skipped whatever their length.
inline constexpr std::size_t longestLine = 4096;

class PuzzleReader {
 public:
  explicit PuzzleReader(std::istream& in) : in_(in) {}

  enum class Status { Puzzle, End, Malformed, Unreadable };

  // The next puzzle, as 81 characters with "." for an empty cell. On Malformed, `error` tells what
  // is wrong with line lineNumber(); on Unreadable, why the input could not be read there. After
  // either the reader should not be asked again.
  Status next(std::string& puzzle, std::string& error);

  // 1-based number of the line last read, or of the line being read when the input failed.
  long lineNumber() const { return lineNumber_; }

 private:
  Status readPuzzle(std::streambuf& buffer, std::string& puzzle, std::string& error);
  // The next byte of the input, or eof.
  int take(std::streambuf& buffer);
  // Skips a byte-order mark at the start; the bytes of a partial one are read as they are.
  void skipByteOrderMark(std::streambuf& buffer);

  std::istream& in_;
  long lineNumber_ = 0;
  bool started_ = false;  // the byte-order mark was looked for
  bool inLine_ = false;   // a line was begun and not yet ended
  std::string pending_;   // bytes read ahead, returned before the stream's
};

}  // namespace nivora::batchtool
