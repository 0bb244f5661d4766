#include "options.h"

namespace nivora::batchtool {

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  bool haveInput = false;
  for (const std::string& arg : args) {
    if (arg == "--count") {
      options.mode = Mode::Count;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
      return std::nullopt;
    } else if (haveInput) {
      error = "only one input file may be named";
      return std::nullopt;
    } else {
      options.inputPath = arg;
      haveInput = true;
    }
  }
  return options;
}

std::string usageText() {
  return "usage: nivora-batch [--count] [FILE]\n"
         "Reads puzzles one a line (81 cells: 1-9, \".\" or \"0\" for an empty cell; lines starting\n"
         "with \"#\" are skipped) from FILE, or from standard input when no FILE or \"-\" is named,\n"
         "and writes one JSON object per puzzle on standard output.\n"
         "  --count  count the solutions: {\"puzzle\":...,\"solutions\":N}, N at most 501\n"
         "           (501 stands for more than 500)\n";
}

}  // namespace nivora::batchtool
