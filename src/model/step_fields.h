#pragma once
// The fields of the guided step under way, shared by the guided appliers and their explainers.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "grid/chain_tables.h"
#include "grid/constant_tables.h"

namespace nivora {

struct StepFields {
  std::string techniqueKey;
  std::uint8_t lightState = 0;  // 0 waiting, 1 go, 2 stop
  std::string explanationText;
  std::uint8_t stepDigit = 0;
  std::uint8_t workCell = 0;
  std::uint8_t houseBlock = 0;
  std::uint8_t houseRow = 0;
  std::uint8_t houseColumn = 0;
  int scanVar = 0;
  std::string intersectionKind;
  std::string houseKind;
  std::string subsetDigits;
  std::string subsetKind;
  std::uint8_t patternCell1 = 0;
  std::uint8_t patternCell2 = 0;
  std::uint8_t patternCell3 = 0;
  std::uint8_t patternCell4 = 0;
  std::array<int, 17> patternCells{};
  // The candidates of pattern cells as they were when the step was announced, which its explanation
  // names: the cells may be filled or edited during the wait. The unique rectangle keeps its corners
  // p1 to p4 here, the wings their pivot and their two wings.
  std::array<std::int32_t, 4> patternMasks{};
  std::uint8_t colourDigit = 0;
  std::uint8_t colourChainLength = 0;
  bool greenForced = false;
  int xColourElimCount = 0;  // a wide count: the list grows with the groups
  // The pending colour step as its finder reported it, kept here (not in the shared search tables)
  // so that the explanation reads this step even after a later search. colourResult: 1, 2 simple
  // colours (eliminations, contradiction); 3 X-colours eliminations; 4, 5 start 1, start 2 false.
  int colourResult = 0;
  std::vector<CellIndex> chainCell;  // simple colours: the chain, chainState true = first colour
  std::vector<bool> chainState;
  std::vector<CellIndex> colourElimCell;
  std::array<std::vector<CellIndex>, 3> xColourOnCell;  // groups 1 and 2, start cell first
  std::vector<CellIndex> xColourElimCell;
  std::vector<CellIndex> xColourPlaceCell;
  std::uint8_t xyChainDigit = 0;
  std::uint8_t singleDigit = 0;
  std::uint8_t singleCell = 0;
  // The chain, loop, net or Nishio try of the step under way, as its finder left it.
  ChainTables chains;
  // The unique rectangle under way: its type (1, 2; anything else none) and type-2 deletion cells.
  int urType = 0;
  std::vector<int> urElimCell;
};

}  // namespace nivora
