#include "batch/library_grade_sink.h"

namespace nivora {

void StoreGradeSink::writeGrade(std::int64_t id, const LibraryGrade& grade) {
  store_.updateGrade(id, grade.livello, grade.difficolta, grade.dettaglio, grade.f);
}

}  // namespace nivora
