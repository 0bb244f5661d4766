#include "batch/library_seed.h"

#include <sstream>

#include "batch/puzzle_entry.h"
#include "grid/puzzle_text.h"

namespace nivora {

std::vector<std::string> parsePuzzleList(std::string_view text) {
  std::vector<std::string> puzzles;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (parsePuzzleText(line)) puzzles.push_back(line);
  }
  return puzzles;
}

bool libraryIsEmpty(const LibraryStore& store) {
  for (int level = 0; level <= highestLevel; ++level)
    if (store.countLevel(level) > 0) return false;
  return true;
}

int seedLibrary(LibraryStore& store, const std::vector<std::string>& puzzles) {
  int added = 0;
  for (const std::string& text : puzzles) {
    const std::optional<Digits81> givens = parsePuzzleText(text);
    if (!givens) continue;
    // Graded as an interactive load grades it, so that loading the record finds the same grade.
    GridState grid;
    BatchContext context;
    SolutionCounter counter;
    GradingState state;
    loadGivens(grid, *givens);
    const PuzzleEntry entry = countAndGrade(grid, context, counter, state);
    if (entry.solutionCount != 1) continue;

    const LevelStatistics& stats = state.stats;
    LibraryRecord record;
    record.livello = stats.puzzleLevel;
    record.f = stats.levelUseCount;
    record.f[0] = 0;
    // The report of a completed grading wrote the score and detail; a stuck one did not.
    record.difficolta = entry.outcome.report ? stats.difficultyScore : difficultyScoreOf(stats.levelUseCount);
    record.dettaglio = entry.outcome.report ? stats.levelDetail : levelDetailText(stats.levelUseCount);
    record.stringa = std::string(81, '.');
    for (int c = 0; c < 81; ++c) {
      if ((*givens)[c] == 0) continue;
      record.stringa[c] = static_cast<char>('0' + (*givens)[c]);
      ++record.numeri;
    }
    record.progressivo = added + 1;
    store.append(record);
    ++added;
  }
  return added;
}

}  // namespace nivora
