/*
 * Paints the digit's pencil-mark box, 10 * cell + digit (cell 3 with digit 7 is box 37), of each
 * listed cell in one colour.
 */
#include "guide/techniques/colour_marks.h"

#include "model/main_window_model.h"

namespace nivora {

void paintMarks(MainWindowModel& main, const std::vector<CellIndex>& cells, int digit, ColourValue colour) {
  for (CellIndex c : cells) main.setBoxBackColour(BoxKind::candidate, markBox(c, digit), colour);
}

}  // namespace nivora
