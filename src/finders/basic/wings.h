#pragma once
// XY-wing and XYZ-wing: a pivot cell and two wing cells that see it, from which a third digit z
// can be deleted in the cells that see both wings (and, for the XYZ-wing, the pivot). The finders
// read the candidate tables and change no candidate.
//
// The fields are also the scan variables: after a fruitless search kind is "" and the others hold
// what the scan left in them. 81 stands for no cell.
#include <cstdint>
#include <string>

#include "grid/candidate.h"
#include "grid/grid_state.h"

namespace nivora {

struct XYWingResult {
  std::string kind;            // "br", "bc", "rc"; "" none
  std::string pairDigits;      // the pivot's two candidates x and y, ascending
  std::uint8_t wingDigit = 0;  // z
  std::uint8_t pivotCell = 0;
  std::uint8_t wingCell1 = 0;  // in the pivot's block ("br", "bc") or row ("rc")
  std::uint8_t wingCell2 = 0;  // in the pivot's row ("br") or column ("bc", "rc"), outside its block
  std::uint8_t elimCell1 = noCell, elimCell2 = noCell, elimCell3 = noCell;
  std::uint8_t elimCell4 = noCell, elimCell5 = noCell, elimCell6 = noCell;
  std::uint8_t crossCell1 = noCell, crossCell2 = noCell;
};

struct XYZWingResult {
  std::string kind;        // "br", "bc"; "" none
  std::string wingDigits;  // x, y, then z
  std::uint8_t pivotCell = 0;
  std::uint8_t wingCell1 = 0;  // in the pivot's block
  std::uint8_t wingCell2 = 0;  // in the pivot's row ("br") or column ("bc"), outside its block
  std::uint8_t elimCell1 = noCell, elimCell2 = noCell, elimCell3 = noCell;
};

// The search itself; it clears kind at entry.
void searchXYWing(const GridState& g, XYWingResult& r);
void searchXYZWing(const GridState& g, XYZWingResult& r);
// The same, after clearing stepFound, as the solvers once called them.
void clearStepFoundAndSearchXYWing(GridState& g, XYWingResult& r);
void clearStepFoundAndSearchXYZWing(GridState& g, XYZWingResult& r);

// z goes from the reported cells that still hold it, in the order elimCell1 .. elimCell6,
// crossCell1, crossCell2 (XYZ: elimCell1 .. elimCell3), each cell once; empty when kind is "".
CandidateList xyWingEliminations(const GridState& g, const XYWingResult& r);
CandidateList xyzWingEliminations(const GridState& g, const XYZWingResult& r);

}  // namespace nivora
