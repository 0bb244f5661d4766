/*
 * Turns the regression library's lines into examples: only lines starting with ':' that split into
 * at least five colon fields count. The code is the first field up to '-'; it must be requested,
 * and the exact variant "-x" is dropped. The grid field loses its '+' marks with '0' made '.', and
 * fields 3 and 4 become candidate lists.
 */
#include "support/technique_library.h"

#include <fstream>
#include <sstream>

namespace testsupport {

namespace {

std::vector<std::string> splitFields(const std::string& s) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(s);
  while (std::getline(in, field, ':')) out.push_back(field);
  return out;
}

nivora::CandidateList candidates(const std::string& words) {
  nivora::CandidateList out;
  std::istringstream in(words);
  for (std::string w; in >> w;) out.push_back(libraryCandidate(w));
  return out;
}

}  // namespace

nivora::Candidate libraryCandidate(const std::string& word) {
  // Word "356" gives digit 3 in cell 9*4 + 5 = 41.
  return {static_cast<nivora::CellIndex>(9 * (word[1] - '1') + (word[2] - '1')), word[0] - '0'};
}

std::vector<LibraryExample> readTechniqueLibrary(const std::string& path, const std::set<std::string>& codes) {
  std::vector<LibraryExample> out;
  std::ifstream in(path);
  std::string line;
  // The counter advances on every line read, skipped ones too, so it stays the file's 1-based
  // line.
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 2 || line[0] != ':') continue;
    const std::vector<std::string> fields = splitFields(line.substr(1));
    if (fields.size() < 5) continue;
    const std::string code = fields[0].substr(0, fields[0].find('-'));
    const bool failCase = fields[0].size() > code.size() && fields[0].substr(code.size()) == "-x";
    if (failCase || !codes.count(code)) continue;
    LibraryExample e{number, code, fields[1], "", candidates(fields[3]), candidates(fields[4])};
    for (char ch : fields[2])
      if (ch != '+') e.grid.push_back(ch == '0' ? '.' : ch);
    out.push_back(e);
  }
  return out;
}

}  // namespace testsupport
