#pragma once
// The five singles the step engine tries before the guided appliers, and how it shows and places
// one of them.
#include <string>

#include "grid/grid_state.h"

namespace nivora {

class GuidedSolving;

// A single as the engine shows it.
struct GuidedSingle {
  std::string key;       // findOneMissing, findSingleInBlock, ...InRow, ...InColumn, ...InCell
  char houseLetter = 0;  // the last digit's house: 'b', 'r' or 'c'
  int digit = 0;
  CellIndex cell = noCell;
  int house = 0;  // 0-based block, row or column of a hidden single
};

// The hint line of a single in the given language.
std::string singleHint(const GuidedSingle& single, Language language);

// Tries the singles in the engine's order, each under its key; the first found is shown, waited on
// and, on go, placed. False when there is none.
bool runGuidedSingles(GuidedSolving& guide);

}  // namespace nivora
