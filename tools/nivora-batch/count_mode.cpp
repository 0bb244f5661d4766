/*
 * Counts each puzzle's solutions with one SolutionCounter and one GridState reused across puzzles,
 * and writes one JSON line per puzzle through forEachPuzzle.
 */
#include "count_mode.h"

#include "batch/solution_counter.h"
#include "json_line.h"
#include "puzzle_loop.h"

namespace nivora::batchtool {

int runCountMode(PuzzleReader& reader, std::FILE* out, std::FILE* err, const char* inputName) {
  SolutionCounter counter;
  GridState grid;
  return forEachPuzzle(reader, out, err, inputName, [&](const std::string& puzzle) {
    // A '.' leaves the cell empty; any other character is stored as its one given.
    for (int c = 0; c < 81; ++c) grid.puzzleCells[c].assign(puzzle[c] == '.' ? 0 : 1, puzzle[c]);
    BatchContext ctx;  // headless: the counter's messages go nowhere
    ctx.CallingRoutine = "conta";
    const int solutions = counter.conta(grid, ctx);
    return JsonLine().field("puzzle", puzzle).field("solutions", solutions).line();
  });
}

}  // namespace nivora::batchtool
