/*
 * Reads puzzle files for tests, stopping once `limit` puzzles are kept: each remaining line gives
 * the first run of at least 81 cell characters, cut to 81, with '0' made '.'. The sample and
 * shared-data helpers only build paths from build-time folder macros; sharedDataFile returns ""
 * when the file is absent.
 */
#include "support/puzzle_data.h"

#include <filesystem>
#include <fstream>

namespace testsupport {

namespace {
bool isCell(char ch) { return ch == '.' || (ch >= '0' && ch <= '9'); }
}  // namespace

std::vector<std::string> readPuzzles(const std::string& path, std::size_t limit) {
  std::vector<std::string> out;
  std::ifstream in(path);
  std::string line;
  while (out.size() < limit && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    // The puzzle is the first run of 81 cell characters (some files lead with a hash field).
    std::size_t start = 0;
    for (;;) {
      while (start < line.size() && !isCell(line[start])) ++start;
      std::size_t end = start;
      while (end < line.size() && isCell(line[end])) ++end;
      // Runs shorter than 81 are skipped, so a leading "id:42" field is passed over; with no long
      // run, start ends at the line's end and the line is dropped below.
      if (end - start >= 81 || start >= line.size()) break;
      start = end;
    }
    if (start + 81 > line.size()) continue;
    std::string p = line.substr(start, 81);
    for (char& ch : p)
      if (ch == '0') ch = '.';
    out.push_back(p);
  }
  return out;
}

std::vector<std::string> samplePuzzles(std::size_t limit) {
  return readPuzzles(std::string(NIVORA_TEST_DATA_DIR) + "/diabolical_sample.txt", limit);
}

std::string sharedDataFile(const std::string& name) {
  const std::string path = std::string(NIVORA_SHARED_DATA_DIR) + "/" + name;
  return std::filesystem::exists(path) ? path : std::string();
}

}  // namespace testsupport
