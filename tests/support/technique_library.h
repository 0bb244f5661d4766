#pragma once
// The technique examples of hodoku_reglib-1.4.txt (format in the file's header): each example's
// grid set up as the file describes it (givens and placed digits, then the deleted candidates),
// with its solution.
#include <set>
#include <string>
#include <vector>

#include "grid/grid_state.h"

namespace testsupport {

struct TechniqueExample {
  int line = 0;
  std::string technique;  // the four-digit code, e.g. "0500"
  std::string text;
  nivora::GridState g;
  std::string solution;       // "" unless the grid has exactly one solution
  std::string expectedElims;  // "dRC dRC ..." as in the file
};

// The examples of the given technique codes, fail cases ("-x") left out.
std::vector<TechniqueExample> readTechniqueExamples(const std::string& path, const std::set<std::string>& codes);

}  // namespace testsupport
