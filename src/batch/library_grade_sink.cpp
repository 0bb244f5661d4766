/*
 * Passes a grade to the store's updateGrade and returns, rather than throws, the LibraryError of
 * any std::exception.
 */
#include "batch/library_grade_sink.h"

#include <exception>

namespace nivora {

std::optional<LibraryError> StoreGradeSink::writeGrade(std::int64_t id, const LibraryGrade& grade) {
  try {
    // The bool it returns is dropped, so a missing record counts as written.
    store_.updateGrade(id, grade.livello, grade.difficolta, grade.dettaglio, grade.f);
  } catch (const std::exception& failure) {
    return libraryErrorOf(failure);
  }
  return std::nullopt;
}

}  // namespace nivora
