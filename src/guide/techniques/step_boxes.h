#pragma once
// Small pieces the guided uniqueness, chain and Nishio steps share: colouring one box of a cell,
// one stage of an explanation, and the activity-log line of a step shown without a snapshot.
#include <string>

#include "grid/grid_state.h"

namespace nivora {

class ExplanationText;
class GuidedSolving;
class MainWindowModel;

// The background of the pencil-mark box of a digit in a cell (box 10 cell + digit).
void paintCandidate(MainWindowModel& main, CellIndex cell, int digit, ColourValue colour);
// The background of the cell's background box Text2.
void paintBackground(MainWindowModel& main, CellIndex cell, ColourValue colour);
// The text into the explanation window, which shows, then one wait. False when the step was
// abandoned meanwhile (the puzzle was replaced or the program is ending): the explainer ends.
bool explanationStage(GuidedSolving& guide, const ExplanationText& text);
// An empty line at the end of the activity log; while the caller tag is empty the step counter
// follows it. The line has no snapshot, so the log's replay passes it by.
void addEmptyLogLine(MainWindowModel& main);

}  // namespace nivora
