#include "puzzle_reader.h"

#include <cstdio>

namespace nivora::batchtool {

namespace {

constexpr std::size_t cellCount = 81;

std::string describe(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  if (byte >= 0x21 && byte < 0x7F) return std::string("'") + ch + "'";
  char text[16];
  std::snprintf(text, sizeof text, "byte 0x%02X", byte);
  return text;
}

bool isBlank(const std::string& kept, std::size_t length) {
  if (length > kept.size()) return false;
  for (const char ch : kept)
    if (ch != ' ' && ch != '\t') return false;
  return true;
}

}  // namespace

PuzzleReader::Status PuzzleReader::next(std::string& puzzle, std::string& error) {
  std::streambuf* buffer = in_.rdbuf();
  if (!buffer) return Status::End;
  std::string kept;
  for (;;) {
    kept.clear();
    std::size_t length = 0;  // characters of the line, line break excluded
    int ch = buffer->sbumpc();
    if (ch == std::char_traits<char>::eof()) return Status::End;
    while (ch != std::char_traits<char>::eof() && ch != '\n') {
      if (kept.size() <= cellCount) kept.push_back(static_cast<char>(ch));
      ++length;
      ch = buffer->sbumpc();
    }
    ++lineNumber_;
    // A carriage return ends the line only where it is the line's last character.
    if (length == kept.size() && !kept.empty() && kept.back() == '\r') {
      kept.pop_back();
      --length;
    }
    if (!kept.empty() && kept[0] == '#') continue;
    if (isBlank(kept, length)) continue;
    if (length < cellCount) {
      error = "expected 81 cells, the line has " + std::to_string(length) + " characters";
      return Status::Malformed;
    }
    puzzle.assign(kept, 0, cellCount);
    for (std::size_t c = 0; c < cellCount; ++c) {
      char& cell = puzzle[c];
      if (cell == '0') cell = '.';
      if (cell != '.' && (cell < '1' || cell > '9')) {
        error = "character " + std::to_string(c + 1) + " is " + describe(cell) + ", not a digit or \".\"";
        return Status::Malformed;
      }
    }
    return Status::Puzzle;
  }
}

}  // namespace nivora::batchtool
