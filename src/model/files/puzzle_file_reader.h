#pragma once
// Reading a puzzle file into 81 givens before anything of the grid is touched.
//
// Flat reader (every name not ending in "sas"): the bytes are scanned in order and only "0".."9",
// ".", "x" and "X" count as cells; "1".."9" is a given, the other four an empty cell, and every
// other byte (line ends, blanks, frames, commas, title letters) is skipped. Digits in a title line
// are therefore cells too. Reading stops at the 81st cell; lines have no length limit. It reads
// flat and boxed files alike.
//
// Comma reader (a name ending in "sas"): only the first line counts. It must hold 81 fields, each
// ended by ","; a field is a whole number (blanks around it allowed): 0 is an empty cell, 1..9 a
// given, and anything else, an empty field or a line end before the 81st comma is a read error.
// The rest of the file after the 81st comma is ignored.
//
// A file with fewer than 81 cells is a read error, and so is a file whose first
// puzzleFilePrefixLimit bytes have not given a puzzle: nothing that size is a puzzle file, and a
// disk image or an endless stream must not keep the program reading. The work is linear in the
// bytes looked at, and the memory is fixed, whatever the file holds.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "grid/language.h"
#include "grid/puzzle_text.h"
#include "model/files/puzzle_file_format.h"

namespace nivora {

// The bytes of a file looked at before its reading gives up.
inline constexpr std::size_t puzzleFilePrefixLimit = std::size_t{4} << 20;

// The givens of a file (0 for an empty cell), or the message to show when it cannot be read.
struct PuzzleFileReading {
  std::optional<Digits81> givens;  // set when the read succeeded
  std::string errorMessage;        // set when it failed
};

// Reads a file in pieces as they come, so that a caller can stop reading a huge file as soon as
// the puzzle is complete.
class PuzzleFileReader {
 public:
  explicit PuzzleFileReader(std::string_view fileName);

  // Takes the next bytes of the file. Returns false once nothing more is needed (the puzzle is
  // complete or the read has failed); bytes fed after that are ignored.
  bool feed(std::string_view bytes);

  // The result, once the file has been fed to its end or until feed returned false.
  PuzzleFileReading finish(Language language) const;

 private:
  bool done() const { return failed_ || cells_ == 81; }
  void feedFlat(std::string_view bytes);
  void feedComma(std::string_view bytes);
  void endCommaField();

  enum class FieldPart { leadingBlanks, number, trailingBlanks };

  PuzzleFileFormat format_;
  std::size_t bytesLookedAt_ = 0;
  Digits81 digits_{};
  int cells_ = 0;
  bool failed_ = false;
  FieldPart fieldPart_ = FieldPart::leadingBlanks;
  int fieldValue_ = 0;  // held below 1000 so that a long run of digits cannot overflow
};

// Reads the whole content of a file in one call.
PuzzleFileReading readPuzzleFile(std::string_view fileName, std::string_view content, Language language);

}  // namespace nivora
