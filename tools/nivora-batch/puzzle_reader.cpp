/*
 * PuzzleReader reads the stream buffer byte by byte and returns one puzzle per call of next. On
 * the first call it drops a leading UTF-8 byte order mark. pending_ holds bytes peeked past a
 * partial mark, and take() hands those back first. It skips comment and blank lines, checks a
 * line's cells as soon as 82 characters are in, and turns each '0' into '.'.
 */
#include "puzzle_reader.h"

#include <cstdio>
#include <ios>
#include <system_error>

namespace nivora::batchtool {

namespace {

constexpr std::size_t cellCount = 81;
constexpr int eof = std::char_traits<char>::eof();

bool isCell(int ch) { return ch == '.' || (ch >= '0' && ch <= '9'); }
bool isBlank(int ch) { return ch == ' ' || ch == '\t'; }

std::string describe(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  if (byte >= 0x21 && byte < 0x7F) return std::string("'") + ch + "'";
  char text[16];
  std::snprintf(text, sizeof text, "byte 0x%02X", byte);
  return text;
}

// The first 81 characters of a line are cells and the 82nd, when there is one, is none.
bool checkCells(const std::string& kept, std::string& error) {
  for (std::size_t c = 0; c < cellCount; ++c) {
    if (isCell(kept[c])) continue;
    error = "character " + std::to_string(c + 1) + " is " + describe(kept[c]) + ", not a digit or \".\"";
    return false;
  }
  if (kept.size() > cellCount && isCell(kept[cellCount])) {
    error = "character 82 is " + describe(kept[cellCount]) + ": a puzzle has 81 cells";
    return false;
  }
  return true;
}

// What the failed read says: the system's reason where it gives one.
std::string readFailure(const std::ios_base::failure& failure) {
  const std::error_code& code = failure.code();
  if (code.value() != 0 && (code.category() == std::generic_category() || code.category() == std::system_category()))
    return code.message();
  return failure.what();
}

}  // namespace

// Returned as unsigned char so a pending byte 0xFF cannot equal eof.
int PuzzleReader::take(std::streambuf& buffer) {
  if (pending_.empty()) return buffer.sbumpc();
  const int ch = static_cast<unsigned char>(pending_.front());
  pending_.erase(0, 1);
  return ch;
}

// Matched mark bytes are saved in pending_, so a partial mark such as EF BB followed by another
// byte is read back as ordinary line content; only a full mark is dropped.
void PuzzleReader::skipByteOrderMark(std::streambuf& buffer) {
  static const std::string mark = "\xEF\xBB\xBF";
  for (const char byte : mark) {
    if (buffer.sgetc() != static_cast<unsigned char>(byte)) return;
    pending_.push_back(static_cast<char>(buffer.sbumpc()));
  }
  pending_.clear();
}

PuzzleReader::Status PuzzleReader::next(std::string& puzzle, std::string& error) {
  std::streambuf* buffer = in_.rdbuf();
  if (!buffer) return Status::End;
  try {
    if (!started_) {
      started_ = true;
      skipByteOrderMark(*buffer);
    }
    return readPuzzle(*buffer, puzzle, error);
  } catch (const std::ios_base::failure& failure) {
    // When the failure hit between lines, the line it was reading had not been counted yet; inside
    // a line, readPuzzle has already counted it.
    if (!inLine_) ++lineNumber_;
    error = readFailure(failure);
    return Status::Unreadable;
  }
}

PuzzleReader::Status PuzzleReader::readPuzzle(std::streambuf& buffer, std::string& puzzle, std::string& error) {
  // Characters are kept only while fewer than 82 are held; later ones are counted in length but
  // not stored.
  std::string kept;  // the line's first 82 characters
  for (;;) {
    int ch = take(buffer);
    if (ch == eof) return Status::End;
    inLine_ = true;
    ++lineNumber_;
    kept.clear();
    std::size_t length = 0;  // characters of the line, line break excluded
    bool blank = true;       // only blanks so far
    bool checked = false;    // the cells were checked
    const bool comment = ch == '#';
    for (; ch != eof && ch != '\n' && ch != '\r'; ch = take(buffer)) {
      ++length;
      if (kept.size() <= cellCount) kept.push_back(static_cast<char>(ch));
      blank = blank && isBlank(ch);
      // While the line holds only blanks, neither the length limit nor the cell check applies, so
      // a line of spaces of any length is skipped as blank.
      if (blank) continue;
      // Checked as each character arrives, so an overlong line fails before its end is read.
      if (length > longestLine) {
        error = "the line is longer than " + std::to_string(longestLine) + " characters";
        return Status::Malformed;
      }
      // Cells are checked once the 82nd character is in, so a line of 82 digits fails at character
      // 82 without reading the rest.
      if (!comment && !checked && kept.size() > cellCount) {
        if (!checkCells(kept, error)) return Status::Malformed;
        checked = true;
      }
    }
    // CR LF counts as one line break; a lone CR or LF ends a line too.
    if (ch == '\r' && buffer.sgetc() == '\n') buffer.sbumpc();
    inLine_ = false;
    if (comment || blank) continue;
    if (length < cellCount) {
      error = "expected 81 cells, the line has " + std::to_string(length) + " characters";
      return Status::Malformed;
    }
    // A line of exactly 81 characters never reached 82 kept, so its cells are checked only here.
    if (!checked && !checkCells(kept, error)) return Status::Malformed;
    puzzle.assign(kept, 0, cellCount);
    for (char& cell : puzzle)
      if (cell == '0') cell = '.';
    return Status::Puzzle;
  }
}

}  // namespace nivora::batchtool
