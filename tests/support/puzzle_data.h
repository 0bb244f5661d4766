#pragma once
// Puzzle collections for tests: the project's own sample in tests/data, and the shared
// collections beside the project (tests over those skip where the folder is absent).
#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

// Puzzles of a file: one a line, the first 81 characters after an optional leading field
// (lines starting with "#" and blank lines skipped; "0" turned into "."). At most `limit` puzzles.
std::vector<std::string> readPuzzles(const std::string& path, std::size_t limit = SIZE_MAX);

// The project's sample of hard puzzles (public domain), always present.
std::vector<std::string> samplePuzzles(std::size_t limit = SIZE_MAX);

// Path of a file of the shared collections, or "" when the folder is absent.
std::string sharedDataFile(const std::string& name);

}  // namespace testsupport

// Skips the current test when a shared collection is absent.
#define REQUIRE_SHARED_DATA(path, name)                                             \
  const std::string path = ::testsupport::sharedDataFile(name);                     \
  if (path.empty()) GTEST_SKIP() << "shared puzzle data absent: " << name
