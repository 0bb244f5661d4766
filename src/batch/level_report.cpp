/*
 * Turns the counts of a finished grading into the level boxes' texts and, for a library puzzle,
 * hands the grade to the sink. Detail and score are first computed into the statistics, and the
 * grade then copies them from there.
 */
#include "batch/level_report.h"

namespace nivora {

LevelReport messaggiolivello(GridState& g, LevelStatistics& stats, const BatchContext& ctx,
                             const LibraryWriteBack& library) {
  g.mixedStarts = false;  // the loop-search mode of a Nishio step ends with the grading
  LevelReport report;
  report.puzzleLevel = stats.puzzleLevel;
  report.txtlivello = levelName(stats.puzzleLevel, g.language);
  stats.levelDetail = levelDetailText(stats.levelUseCount);
  // Only levels 1..21 get a text; liv[0] keeps its empty string.
  for (int level = 1; level <= highestLevel; ++level) report.liv[level] = std::to_string(stats.levelUseCount[level]);
  stats.difficultyScore = difficultyScoreOf(stats.levelUseCount);
  report.testototale = std::string(" tot. ") + std::to_string(stats.difficultyScore);
  report.txtlivello1 = stats.levelDetail;

  // A default LibraryWriteBack has no sink, so nothing is written.
  if (ctx.filelibreria && library.sink) {
    LibraryGrade grade;
    grade.livello = stats.puzzleLevel;
    grade.difficolta = stats.difficultyScore;
    grade.dettaglio = stats.levelDetail;
    grade.f = stats.levelUseCount;
    // Slot 0 of the copy is zeroed whatever the statistics hold there.
    grade.f[0] = 0;
    report.gradeNotStored = library.sink->writeGrade(library.recordId, grade);
  }
  return report;
}

}  // namespace nivora
