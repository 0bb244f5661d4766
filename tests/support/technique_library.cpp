#include "support/technique_library.h"

#include <fstream>
#include <sstream>

#include "grid/puzzle_text.h"
#include "grid/refresh_chain.h"
#include "support/reference_solver.h"

namespace testsupport {

namespace {

// "+" marks a digit placed while solving; both kinds are digits in the grid.
std::string gridDigits(const std::string& givens) {
  std::string out;
  for (char ch : givens)
    if (ch != '+') out += ch;
  return out;
}

}  // namespace

std::vector<TechniqueExample> readTechniqueExamples(const std::string& path, const std::set<std::string>& codes) {
  std::vector<TechniqueExample> out;
  std::ifstream in(path);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 6 || line[0] != ':') continue;
    std::vector<std::string> fields;
    std::stringstream ss(line.substr(1));
    for (std::string f; std::getline(ss, f, ':');) fields.push_back(f);
    if (fields.size() < 5) continue;
    const std::string code = fields[0].substr(0, 4);
    if (!codes.count(code) || fields[0].ends_with("-x")) continue;
    TechniqueExample e;
    e.line = number;
    e.technique = code;
    e.text = line;
    const std::string digits = gridDigits(fields[2]);
    if (digits.size() != 81) continue;
    nivora::loadGivens(e.g, *nivora::parsePuzzleText(digits));
    std::stringstream deleted(fields[3]);
    for (std::string d; deleted >> d;)
      e.g.candidateMask[static_cast<std::size_t>(9 * (d[1] - '1') + d[2] - '1')] &= ~nivora::digitBit[d[0] - '0'];
    nivora::refreshAfterElimination(e.g);
    e.expectedElims = fields[4];
    const auto ref = referenceSolve(digits);
    if (ref.solutions == 1) e.solution = ref.solution;
    out.push_back(e);
  }
  return out;
}

}  // namespace testsupport
