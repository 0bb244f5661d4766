/*
 * Feeds each piece of a file through a small state machine that fills the 81 givens and stops at
 * the 81st cell, at a failure or at the byte limit. finish turns that state into the givens or the
 * open error message.
 */
#include "model/files/puzzle_file_reader.h"

#include <algorithm>

#include "model/files/puzzle_file_texts.h"

namespace nivora {

PuzzleFileReader::PuzzleFileReader(std::string_view fileName) : format_(readFormatFor(fileName)) {}

bool PuzzleFileReader::feed(std::string_view bytes) {
  if (done()) return false;
  // Cuts the piece to the bytes left under the limit, so bytesLookedAt_ never passes
  // puzzleFilePrefixLimit.
  bytes = bytes.substr(0, puzzleFilePrefixLimit - bytesLookedAt_);
  bytesLookedAt_ += bytes.size();
  if (format_ == PuzzleFileFormat::CommaGridFormat)
    feedComma(bytes);
  else
    feedFlat(bytes);
  // Reaching the limit without 81 cells fails the read, so the next feed returns false.
  if (!done() && bytesLookedAt_ == puzzleFilePrefixLimit) failed_ = true;
  return !done();
}

void PuzzleFileReader::feedFlat(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size() && !done(); ++i) {
    const char ch = bytes[i];
    if (ch >= '1' && ch <= '9')
      digits_[cells_++] = ch - '0';
    else if (ch == '0' || ch == '.' || ch == 'x' || ch == 'X')
      digits_[cells_++] = 0;
  }
}

void PuzzleFileReader::feedComma(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size() && !done(); ++i) {
    const char ch = bytes[i];
    if (ch == ',') {
      endCommaField();
    } else if (ch == ' ' || ch == '\t') {
      if (fieldPart_ == FieldPart::number) fieldPart_ = FieldPart::trailingBlanks;
    } else if (ch >= '0' && ch <= '9' && fieldPart_ != FieldPart::trailingBlanks) {
      fieldPart_ = FieldPart::number;
      // Example: the digits of "12" give 1, then 12, which endCommaField rejects as above 9.
      fieldValue_ = std::min(10 * fieldValue_ + (ch - '0'), 1000);
    } else {
      // A line end before the 81st comma, or a character that is no part of a number.
      failed_ = true;
    }
  }
}

void PuzzleFileReader::endCommaField() {
  // An empty field or one of blanks only, as in ",," or " ,", fails here.
  if (fieldPart_ == FieldPart::leadingBlanks || fieldValue_ > 9) {
    failed_ = true;
    return;
  }
  digits_[cells_++] = fieldValue_;
  fieldPart_ = FieldPart::leadingBlanks;
  fieldValue_ = 0;
}

PuzzleFileReading PuzzleFileReader::finish(Language language) const {
  if (!failed_ && cells_ == 81) return {digits_, {}};
  return {std::nullopt, openErrorMessage(language)};
}

PuzzleFileReading readPuzzleFile(std::string_view fileName, std::string_view content, Language language) {
  PuzzleFileReader reader(fileName);
  reader.feed(content);
  return reader.finish(language);
}

}  // namespace nivora
