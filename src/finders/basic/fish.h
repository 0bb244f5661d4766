#pragma once
// Swordfish and jellyfish: a digit and three (four) base lines, each holding it in one to three
// (four) places, that together span exactly three (four) cover lines, while a cover line holds the
// digit outside the base lines. The finders read the position tables and change nothing.
#include <cstdint>
#include <string>

#include "grid/grid_state.h"

namespace nivora {

// The fields are also the scan variables: after a fruitless search kind is "", digit is 10 and
// the others hold what the scan left in them (the cover lines those of the last pattern that
// spanned exactly the right number of lines).
struct SwordfishResult {
  std::string kind;  // "row": base lines are rows, cover lines columns; "column": the reverse; "" none
  std::uint8_t digit = 0;
  std::uint8_t baseLine1 = 0, baseLine2 = 0, baseLine3 = 0;     // ascending
  std::uint8_t coverLine1 = 0, coverLine2 = 0, coverLine3 = 0;  // in order of first appearance
};

struct JellyfishResult {
  std::string kind;
  std::uint8_t digit = 0;
  std::uint8_t baseLine1 = 0, baseLine2 = 0, baseLine3 = 0, baseLine4 = 0;
  std::uint8_t coverLine1 = 0, coverLine2 = 0, coverLine3 = 0, coverLine4 = 0;
};

void searchSwordfish(const GridState& g, SwordfishResult& r);
void searchJellyfish(const GridState& g, JellyfishResult& r);

}  // namespace nivora
