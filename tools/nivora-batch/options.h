#pragma once
// The command line of the batch tool, parsed in this one place.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "grid/language.h"

namespace nivora::batchtool {

enum class Mode {
  Grade,     // the default: solve and grade every puzzle
  Count,     // --count: count the solutions as the count command does
  Generate,  // --generate N: make new puzzles
  Guided,    // --guided: solve every puzzle by repeated hints of the guided engine
};

struct Options {
  Mode mode = Mode::Grade;
  std::string inputPath;  // "" or "-": standard input
  bool help = false;
  bool withLog = false;               // --log: the activity log's lines
  bool withSnapshots = false;         // --snapshots: the grid before every StepLine
  Language language = english;        // --lang it: the log (or the guided texts) in Italian
  bool explain = false;               // --explain: with --guided, every step's explanation
  int generateCount = 0;              // --generate N: the number of puzzles to make (or to accept)
  bool supersymmetric = false;        // --supersymmetric: the givens symmetric under both mirrors too
  std::optional<std::uint64_t> seed;  // --seed S: the random numbers' seed (else the time of day)
  std::string libraryPath;            // --library FILE: continuous generation into that library
};

// The options, or nothing with `error` set when the command line is not understood.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

// What the tool prints for --help and after a usage error.
std::string usageText();

}  // namespace nivora::batchtool
