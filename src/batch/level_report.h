#pragma once
// The level report that ends a grading which completed the grid: the level name, the per-level
// detail, the difficulty score and the per-level counts for the main window's level boxes, and
// the grade written back into the library record the puzzle came from.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "batch/batch_context.h"
#include "batch/level_scale.h"
#include "batch/library_error.h"
#include "grid/grid_state.h"

namespace nivora {

// What the main window shows after a report, one text per box.
struct LevelReport {
  int puzzleLevel = 0;
  std::string txtlivello;   // the level name
  std::string txtlivello1;  // the per-level detail
  std::string testototale;  // " tot. " and the score
  // liv[L], L = 1..21: the count of level L in decimal, "0" included. liv[0] is not part of the
  // report and stays "": the window leaves its box as it is.
  std::array<std::string, highestLevel + 1> liv{};
  // The library refused the grade's write-back (locked, read-only): its record keeps the old grade.
  std::optional<LibraryError> gradeNotStored;
};

// The fields of a library record that a grading rewrites.
struct LibraryGrade {
  std::int32_t livello = 0;
  std::int32_t difficolta = 0;
  std::string dettaglio;
  LevelCounts f{};  // f[1..21]; f[0] unused
};

// The library store as the report sees it: rewrites the grade of the record with this id. Returns
// why the library refused the write, or nothing when it was written.
class LibraryGradeSink {
 public:
  virtual ~LibraryGradeSink() = default;
  virtual std::optional<LibraryError> writeGrade(std::int64_t id, const LibraryGrade& grade) = 0;
};

// The library record a grading belongs to. The report writes to it only while the context's
// filelibreria is True.
struct LibraryWriteBack {
  LibraryGradeSink* sink = nullptr;
  std::int64_t recordId = 0;
};

// messaggiolivello: clears mixedStarts, writes levelDetail and difficultyScore, returns the texts
// of the level boxes and, for a library puzzle, writes the grade back.
LevelReport messaggiolivello(GridState& g, LevelStatistics& stats, const BatchContext& ctx,
                             const LibraryWriteBack& library = {});

}  // namespace nivora
