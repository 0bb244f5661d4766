#pragma once
// X-wing: a digit whose candidates in two rows lie in the same two columns, while one of those
// columns holds it in another row (or the same with rows and columns exchanged). The finder
// reads the position tables and changes nothing.
#include <cstdint>
#include <string>

#include "grid/grid_state.h"

namespace nivora {

// The fields are also the scan variables: after a fruitless search kind is "", digit is 10 and
// the others hold what the scan left in them.
struct XWingResult {
  std::string kind;  // "row": base lines are rows, cover lines columns; "column": the reverse; "" none
  std::uint8_t digit = 0;
  std::uint8_t baseLine1 = 0;
  std::uint8_t baseLine2 = 0;
  std::string coverText;  // the two cover lines as two ascending position characters, e.g. "25"
};

void searchXWing(const GridState& g, XWingResult& r);

}  // namespace nivora
