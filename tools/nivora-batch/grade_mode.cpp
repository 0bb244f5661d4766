/*
 * Grades puzzles for the batch tool. gradedPuzzleJson counts and grades one puzzle on a fresh grid
 * and grading state and builds its JSON object, which runGradeMode writes per puzzle and generate
 * mode reuses. snapshotsJson turns the snapshots of the grading log into a JSON array.
 */
#include "grade_mode.h"

#include "batch/puzzle_entry.h"
#include "full_and_sound.h"
#include "grid/puzzle_text.h"
#include "json_line.h"
#include "puzzle_loop.h"

namespace nivora::batchtool {

namespace {

// Each number must end with a comma: "3,5,12," gives [3, 5, 12], and text after the last comma is
// not read.
std::vector<int> maskNumbers(const std::string& masksText) {
  std::vector<int> masks;
  std::size_t start = 0;
  for (std::size_t comma; (comma = masksText.find(',', start)) != std::string::npos; start = comma + 1)
    masks.push_back(std::stoi(masksText.substr(start, comma - start)));
  return masks;
}

std::string snapshotsJson(const SnapshotStore& store) {
  std::string json = "[";
  for (const auto& [line, record] : store.all()) {
    // A comma goes before every object but the first, known by the array holding more than its
    // "[".
    if (json.size() > 1) json += ',';
    json += JsonLine()
                .field("line", line)
                .field("grid", record.snapshotGrid)
                .field("masks", maskNumbers(record.snapshotMasks))
                .object();
  }
  return json + "]";
}

}  // namespace

JsonLine gradedPuzzleJson(const std::string& puzzle, const Options& options, SolutionCounter& counter) {
  // Each puzzle starts from a fresh run: no level, score or detail carried over from the last.
  GridState grid;
  grid.language = options.language;
  GradingState state;
  BatchContext ctx;  // caller tag "": snapshots are taken; the stuck message box goes nowhere
  setPuzzleCells(grid, *parsePuzzleText(puzzle));
  const PuzzleEntry entry = countAndGrade(grid, ctx, counter, state);

  // The solution is given only for a puzzle with exactly one; none or several give an empty
  // string.
  const std::string solution = entry.solutionCount == 1 ? std::string(grid.solutionDigit.data(), 81) : "";
  std::vector<int> counts(state.stats.levelUseCount.begin() + 1, state.stats.levelUseCount.end());
  std::vector<std::string> lines;
  for (int i = 1; i < state.log.lineCount(); ++i) lines.push_back(state.log.line(i));

  JsonLine json;
  json.field("puzzle", puzzle)
      .field("solutions", entry.solutionCount)
      .field("solution", solution)
      .field("level", state.stats.puzzleLevel)
      .field("counts", counts)
      .field("score", static_cast<std::int64_t>(state.stats.difficultyScore))
      .field("detail", state.stats.levelDetail)
      .field("complete", fullAndSound(grid))
      .field("steps", static_cast<int>(state.log.snapshots().size()));
  if (options.withLog) json.field("log", lines);
  if (options.withSnapshots) json.rawField("snapshots", snapshotsJson(state.log.snapshots()));
  return json;
}

int runGradeMode(PuzzleReader& reader, std::FILE* out, std::FILE* err, const char* inputName, const Options& options) {
  // One counter serves every puzzle, while each puzzle gets a fresh grid and state.
  SolutionCounter counter;
  return forEachPuzzle(reader, out, err, inputName,
                       [&](const std::string& puzzle) { return gradedPuzzleJson(puzzle, options, counter).line(); });
}

}  // namespace nivora::batchtool
