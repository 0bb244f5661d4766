/*
 * Scans digits 1 to 9, first with rows as base lines and then with columns, for two base lines
 * whose position texts for the digit are the same two-position text. It returns at the first such
 * pair where a cover line holds the digit somewhere other than the two base lines.
 */
#include "finders/basic/xwing.h"

namespace nivora {

void searchXWing(const GridState& g, XWingResult& r) {
  for (r.digit = 1; r.digit <= 9; ++r.digit) {
    for (int pass = 0; pass < 2; ++pass) {
      const PositionTable& base = pass == 0 ? g.rowPositions : g.columnPositions;
      const PositionTable& cover = pass == 0 ? g.columnPositions : g.rowPositions;
      for (r.baseLine1 = 0; r.baseLine1 <= 7; ++r.baseLine1) {
        r.coverText = base[r.digit][r.baseLine1];
        if (r.coverText.size() != 2) continue;
        for (r.baseLine2 = r.baseLine1 + 1; r.baseLine2 <= 8; ++r.baseLine2) {
          if (base[r.digit][r.baseLine2] != r.coverText) continue;
          r.kind = pass == 0 ? "row" : "column";
          // The pattern deletes something when a cover line holds the digit outside the base lines.
          const std::string bases{static_cast<char>('0' + r.baseLine1), static_cast<char>('0' + r.baseLine2)};
          // A cover line whose text is exactly the two base positions deletes nothing; any other
          // text ends the search, with r describing the wing.
          for (char coverLine : r.coverText)
            if (cover[r.digit][coverLine - '0'] != bases) return;
        }
      }
    }
  }
  r.kind = "";
}

}  // namespace nivora
