/*
 * Small helpers the guided steps share: two colour a box of a cell, one shows an explanation text
 * and waits once, and one appends an empty activity-log line.
 */
#include "guide/techniques/step_boxes.h"

#include "guide/guided_solving.h"
#include "model/main_window_model.h"

namespace nivora {

void paintCandidate(MainWindowModel& main, CellIndex cell, int digit, ColourValue colour) {
  // Same numbering as candidateBox: cell 12 with digit 3 is box 123.
  main.setBoxBackColour(BoxKind::candidate, 10 * cell + digit, colour);
}

void paintBackground(MainWindowModel& main, CellIndex cell, ColourValue colour) {
  main.setBoxBackColour(BoxKind::Text2, cell, colour);
}

bool explanationStage(GuidedSolving& guide, const ExplanationText& text) {
  guide.showExplanation(text.str());
  guide.waitAtLight();
  // The answer of the wait is ignored; only whether the step was abandoned decides the result.
  return !guide.stepAbandoned();
}

void addEmptyLogLine(MainWindowModel& main) {
  GradingState& grading = main.session.grading;
  grading.log.appendLine("");
  if (main.context().CallingRoutine.empty()) ++grading.stepCounter;
}

}  // namespace nivora
