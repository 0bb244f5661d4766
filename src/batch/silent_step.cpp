/*
 * Writes the lines of a silent step into the grading log and picks the text for the grid's current
 * language.
 */
#include "batch/silent_step.h"

#include "grid/language.h"

namespace nivora {

std::string SilentStep::text(std::string english, std::string italian) const {
  return pickLanguage(g.language, std::move(english), std::move(italian));
}

int SilentStep::writeStepLine(const std::string& line) {
  const int index = state.log.appendLine(line);
  if (interactive()) {
    ++state.stepCounter;
    // The snapshot is taken after the line is added and is kept under that line's index.
    state.log.snapshots().save(index, takeSnapshot(g));
  }
  return index;
}

void SilentStep::writeDetailLine(const std::string& line) {
  state.log.appendLine(line);
  ++state.stepCounter;
}

}  // namespace nivora
