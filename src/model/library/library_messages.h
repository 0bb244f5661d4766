#pragma once
// The messages of a library that fails, in the language of the moment: why the file could not be
// used, a grade that could not be stored, a generation that stopped, a record that holds no puzzle.
#include <string>

#include "batch/library_error.h"
#include "grid/language.h"

namespace nivora {

// The library file at `path` cannot be opened or created.
std::string libraryNotOpenedText(Language language, const std::string& path, const LibraryError& error);

// The grade of the loaded record could not be written back; the record keeps its old grade.
std::string gradeNotStoredText(Language language, const LibraryError& error);

// Continuous generation ended because the library refused a record.
std::string generationStoppedText(Language language, const LibraryError& error);

// The record's text `stringa` is not 81 cells of "1".."9", "." or "0": which rule it breaks.
std::string recordNotAPuzzleText(Language language, const std::string& stringa);

}  // namespace nivora
