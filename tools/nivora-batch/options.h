#pragma once
// The command line of the batch tool, parsed in this one place.
#include <optional>
#include <string>
#include <vector>

namespace nivora::batchtool {

enum class Mode {
  Grade,  // the default: solve and grade every puzzle
  Count,  // --count: count the solutions as the count command does
};

struct Options {
  Mode mode = Mode::Grade;
  std::string inputPath;  // "" or "-": standard input
  bool help = false;
  bool withLog = false;        // --log: the activity log's lines
  bool withSnapshots = false;  // --snapshots: the grid before every StepLine
  int language = 1;            // --lang it: the log in Italian
};

// The options, or nothing with `error` set when the command line is not understood.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

// What the tool prints for --help and after a usage error.
std::string usageText();

}  // namespace nivora::batchtool
