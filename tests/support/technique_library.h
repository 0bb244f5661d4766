#pragma once
// The technique examples of another program's regression library (hodoku_reglib-1.4.txt; the
// format is described in the file's header): one example a line, a grid with its placed digits,
// the candidates deleted before the step, and the candidates the step deletes.
#include <set>
#include <string>
#include <vector>

#include "grid/candidate.h"

namespace testsupport {

struct LibraryExample {
  int line = 0;                          // 1-based line of the file
  std::string code;                      // the technique, e.g. "0300", without its variant
  std::string digits;                    // the candidates the step is about
  std::string grid;                      // 81 characters, givens and placed digits alike, "." empty
  nivora::CandidateList deleted;       // before the step
  nivora::CandidateList eliminations;  // by the step
};

// The examples of the given technique codes; fail cases (variant "x") are left out.
std::vector<LibraryExample> readTechniqueLibrary(const std::string& path, const std::set<std::string>& codes);

// "<digit><row><column>" as the library writes a candidate.
nivora::Candidate libraryCandidate(const std::string& word);

}  // namespace testsupport
