#pragma once
// main.libreria: a library record goes into the main window's grid, is counted and graded like an
// opened puzzle, and its grade is written back into that record.
#include "batch/level_report.h"
#include "batch/library_store.h"

namespace nivora {

class MainWindowModel;

struct LibraryLoadRequest {
  int level = 0;         // the level the record was listed under
  int number = 0;        // its 1-based position in the list
  LibraryRecord record;  // its fields, stringa checked to be a puzzle text
};

// Loads the record: the main window's record fields show it, the grid holds its givens, and a
// puzzle with one solution is graded, the grade going to `sink` under the record's id. A puzzle with
// more solutions is not graded. A grade the library refuses leaves the record as it was and is
// told in a message; the puzzle stays loaded and graded.
void libreria(MainWindowModel& main, LibraryGradeSink* sink, const LibraryLoadRequest& request);

// The main window's boxes bound to the library record's fields show this record.
void showRecordFields(MainWindowModel& main, const LibraryRecord& record);

}  // namespace nivora
