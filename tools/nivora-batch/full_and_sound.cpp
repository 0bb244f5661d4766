/*
 * Checks that a grid is full and sound, house by house.
 */
#include "full_and_sound.h"

#include "grid/house_geometry.h"

namespace nivora::batchtool {

bool fullAndSound(const GridState& g) {
  if (g.filledCount < 81) return false;
  for (const HouseKind kind : houseKinds)
    for (int house = 0; house < 9; ++house) {
      int seen = 0;
      for (int p = 0; p < 9; ++p) seen |= 1 << g.cellValue[houseCell(kind, house, p)];
      // The mask must hold bits 1 to 9 only: an empty cell sets bit 0, and a repeated digit leaves
      // one bit unset.
      if (seen != 0x3FE) return false;
    }
  return true;
}

}  // namespace nivora::batchtool
