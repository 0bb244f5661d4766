#pragma once
// Puzzles of the shared collections beside the project, for the benchmarks.
#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

namespace benchdata {

// The first `limit` puzzles (81 characters at the start of a line; "#" lines skipped) of a file of
// the shared collections; none when the file is absent.
inline std::vector<std::string> sharedPuzzles(const std::string& name, std::size_t limit = SIZE_MAX) {
  std::ifstream in(std::string(NIVORA_SHARED_DATA_DIR) + "/" + name);
  std::vector<std::string> puzzles;
  std::string line;
  while (puzzles.size() < limit && std::getline(in, line)) {
    if (line.size() < 81 || line[0] == '#') continue;
    puzzles.push_back(line.substr(0, 81));
  }
  return puzzles;
}

}  // namespace benchdata
