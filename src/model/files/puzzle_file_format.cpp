/*
 * Picks a puzzle file's format from its name's ending; writing adds the boxed format, whose files
 * the flat reader also reads.
 */
#include "model/files/puzzle_file_format.h"

namespace nivora {

PuzzleFileFormat readFormatFor(std::string_view fileName) {
  return fileName.ends_with("sas") ? PuzzleFileFormat::CommaGridFormat : PuzzleFileFormat::FlatGridFormat;
}

PuzzleFileFormat writeFormatFor(std::string_view fileName) {
  if (fileName.ends_with("brv")) return PuzzleFileFormat::BoxedGridFormat;
  return readFormatFor(fileName);
}

}  // namespace nivora
