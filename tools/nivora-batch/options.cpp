/*
 * parseOptions walks the arguments once, setting fields and noting which mode options appeared. It
 * checks how they combine only after the loop, so the order of options does not change which
 * combinations fail. An option that takes a value consumes the next argument whatever it is. A
 * missing value is treated as an empty string, which each such option rejects. usageText builds
 * the help text, taking the line limit from longestLine.
 */
#include "options.h"

#include <charconv>
#include <cstdint>

#include "puzzle_reader.h"

namespace nivora::batchtool {

namespace {

// A whole decimal number in [low, high], or nothing.
std::optional<std::uint64_t> wholeNumber(const std::string& text, std::uint64_t low, std::uint64_t high) {
  // from_chars into an unsigned type accepts no sign or leading space. The end check rejects
  // trailing text such as "12x". Empty text and values too large for 64 bits fail through ec. For
  // example, "0" with low 1 gives nothing.
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  bool haveInput = false;
  // These flags are kept apart from mode because mode holds only the last mode option. For
  // example, "--count --generate 5" leaves mode Generate, and only the flags let the check after
  // the loop reject the pair.
  bool count = false, generate = false, guided = false, logLanguage = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--count") {
      options.mode = Mode::Count;
      count = true;
    } else if (arg == "--guided") {
      options.mode = Mode::Guided;
      guided = true;
    } else if (arg == "--explain") {
      options.explain = true;
    } else if (arg == "--log") {
      options.withLog = true;
    } else if (arg == "--snapshots") {
      options.withSnapshots = true;
    } else if (arg == "--lang") {
      // "--lang --count" takes "--count" as the code and fails here, as "--lang" with nothing
      // after it does.
      const std::string code = i + 1 < args.size() ? args[++i] : std::string();
      if (code != "it" && code != "en") {
        error = "--lang takes it or en";
        return std::nullopt;
      }
      options.language = code == "it" ? nivora::italian : nivora::english;
      // Set for "en" too, so --count rejects any --lang, even one naming the default.
      logLanguage = true;
    } else if (arg == "--generate") {
      // The upper bound 1000000000 fits a 32-bit int, so the cast below keeps the value.
      const auto n = wholeNumber(i + 1 < args.size() ? args[++i] : std::string(), 1, 1000000000);
      if (!n) {
        error = "--generate takes a number of puzzles, 1 or more";
        return std::nullopt;
      }
      options.mode = Mode::Generate;
      generate = true;
      options.generateCount = static_cast<int>(*n);
    } else if (arg == "--supersymmetric") {
      options.supersymmetric = true;
    } else if (arg == "--seed") {
      // The seed is optional, so a given seed of 0 still counts as present in the generate-only
      // check.
      options.seed = wholeNumber(i + 1 < args.size() ? args[++i] : std::string(), 0, UINT64_MAX);
      if (!options.seed) {
        error = "--seed takes a whole number";
        return std::nullopt;
      }
    } else if (arg == "--library") {
      options.libraryPath = i + 1 < args.size() ? args[++i] : std::string();
      if (options.libraryPath.empty()) {
        error = "--library takes a file name";
        return std::nullopt;
      }
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
      return std::nullopt;
    } else if (arg.empty()) {
      error = "the input file name is empty";
      return std::nullopt;
    } else if (haveInput) {
      error = "only one input file may be named";
      return std::nullopt;
    } else {
      options.inputPath = arg;
      haveInput = true;
    }
  }
  if (count && generate) {
    error = "--count and --generate exclude each other";
    return std::nullopt;
  }
  // Catches "--count --guided" and "--guided --generate N", whichever came last and set mode.
  if (guided && (count || generate)) {
    error = "--guided goes without --count and --generate";
    return std::nullopt;
  }
  // --count rejects --log, --snapshots and --lang.
  if (count && (options.withLog || options.withSnapshots || logLanguage)) {
    error = "--count writes the number of solutions only: --log, --snapshots and --lang go without it";
    return std::nullopt;
  }
  const bool generateOnly = options.supersymmetric || options.seed || !options.libraryPath.empty();
  if (generateOnly && options.mode != Mode::Generate) {
    error = "--supersymmetric, --seed and --library go with --generate";
    return std::nullopt;
  }
  if (options.explain && options.mode != Mode::Guided) {
    error = "--explain goes with --guided";
    return std::nullopt;
  }
  if (options.mode == Mode::Guided && (options.withLog || options.withSnapshots)) {
    error = "--guided takes no --log or --snapshots";
    return std::nullopt;
  }
  // Generation reads no puzzles, so a named input is an error rather than being ignored.
  if (options.mode == Mode::Generate && haveInput) {
    error = "--generate reads no input file";
    return std::nullopt;
  }
  return options;
}

std::string usageText() {
  return "usage: nivora-batch [--count | --log --snapshots --lang it|en] [FILE]\n"
         "       nivora-batch --guided [--explain] [--lang it|en] [FILE]\n"
         "       nivora-batch --generate N [--supersymmetric] [--seed S] [--library FILE] [--log --lang it|en]\n"
         "Reads puzzles one a line (81 cells: 1-9, \".\" or \"0\" for an empty cell; lines starting\n"
         "with \"#\" and blank lines are skipped; the cells may be followed by text that does not start\n"
         "with another cell; no line may be longer than " +
         std::to_string(longestLine) +
         " characters) from FILE, or from standard\n"
         "input when no FILE or \"-\" is named, and writes one JSON object per puzzle on standard output.\n"
         "By default every puzzle is counted and graded as an opened puzzle is:\n"
         "  {\"puzzle\",\"solutions\",\"solution\",\"level\",\"counts\" (levels 1..21),\"score\",\"detail\",\n"
         "   \"complete\",\"steps\"}\n"
         "  (\"complete\" here and with --guided: the grid ended on is full and breaks no rule; a puzzle\n"
         "  that breaks a rule is graded all the same)\n"
         "  --log        add \"log\": the activity log's lines\n"
         "  --snapshots  add \"snapshots\": the grid and candidate masks before every step\n"
         "  --lang it    write the log in Italian (en: English, the default)\n"
         "  --count      count the solutions only: {\"puzzle\":...,\"solutions\":N}, N at most 501\n"
         "               (501 stands for more than 500)\n"
         "  --guided     solve by repeated hints of the guided engine, the traffic light always at go,\n"
         "               until a hint finds nothing or after 400 steps:\n"
         "               {\"puzzle\",\"solutions\",\"complete\",\"steps\":[{\"key\",\"hint\",\"grid\",\"masks\"}]}\n"
         "  --explain    with --guided: open every step's explanation before go (\"explanation\")\n";
}

}  // namespace nivora::batchtool
