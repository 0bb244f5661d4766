#include "options.h"

namespace nivora::batchtool {

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  bool haveInput = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--count") {
      options.mode = Mode::Count;
    } else if (arg == "--log") {
      options.withLog = true;
    } else if (arg == "--snapshots") {
      options.withSnapshots = true;
    } else if (arg == "--lang") {
      const std::string code = i + 1 < args.size() ? args[++i] : std::string();
      if (code != "it" && code != "en") {
        error = "--lang takes it or en";
        return std::nullopt;
      }
      options.language = code == "it" ? 2 : 1;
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
  return "usage: nivora-batch [--count | --log --snapshots --lang it|en] [FILE]\n"
         "Reads puzzles one a line (81 cells: 1-9, \".\" or \"0\" for an empty cell; lines starting\n"
         "with \"#\" are skipped) from FILE, or from standard input when no FILE or \"-\" is named,\n"
         "and writes one JSON object per puzzle on standard output.\n"
         "By default every puzzle is counted and graded as an opened puzzle is:\n"
         "  {\"puzzle\",\"solutions\",\"solution\",\"level\",\"counts\" (levels 1..21),\"score\",\"detail\",\n"
         "   \"complete\",\"steps\"}\n"
         "  --log        add \"log\": the activity log's lines\n"
         "  --snapshots  add \"snapshots\": the grid and candidate masks before every step\n"
         "  --lang it    write the log in Italian (en: English, the default)\n"
         "  --count      count the solutions only: {\"puzzle\":...,\"solutions\":N}, N at most 501\n"
         "               (501 stands for more than 500)\n";
}

}  // namespace nivora::batchtool
