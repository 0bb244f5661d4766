/*
 * Helpers for the command tests that read and write files in the temporary folder as raw bytes,
 * and render the grid as puzzle text.
 */
#include "ui/commands/command_fixture.h"

#include <fstream>
#include <sstream>

namespace uitest {

std::string CommandTest::writeFile(const std::string& name, const std::string& content) {
  const std::string p = path(name);
  std::ofstream out(p, std::ios::binary);
  out << content;
  return p;
}

std::string CommandTest::readFile(const std::string& fullPath) const {
  std::ifstream in(fullPath, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string CommandTest::boxesText() const {
  std::string s;
  // Boxes are read in cell order from 0 to 80, and an empty text becomes ".", so the result is
  // always an 81-cell puzzle text.
  for (int c = 0; c < 81; ++c) s += model.Text1(c).text.empty() ? std::string(".") : model.Text1(c).text;
  return s;
}

std::string CommandTest::givensText() const {
  std::string s;
  for (int c = 0; c < 81; ++c) s += grid.puzzleCells[c].empty() ? std::string(".") : grid.puzzleCells[c];
  return s;
}

}  // namespace uitest
