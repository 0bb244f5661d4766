#include "model/library/library_load.h"

#include "batch/puzzle_entry.h"
#include "batch/silent_solver.h"
#include "model/library/library_browser_texts.h"
#include "model/library/library_messages.h"
#include "model/main_window_model.h"
#include "platform/message_box.h"

namespace nivora {

void showRecordFields(MainWindowModel& main, const LibraryRecord& record) {
  main.setControlText("testolivello", std::to_string(record.livello));
  main.setControlText("txttotale", std::to_string(record.difficolta));
  main.setControlText("txtstringa", record.stringa);
  main.setControlText("txtdettaglio", record.dettaglio);
  main.setControlText("txtprogressivo", std::to_string(record.progressivo));
  main.setControlText("txtnumeri", std::to_string(record.numeri));
  main.setControlText("txtsuper", record.supersimmetrico);
  for (int level = 1; level <= highestLevel; ++level)
    main.setControlText("liv_" + std::to_string(level), std::to_string(record.f[level]));
}

void libreria(MainWindowModel& main, LibraryGradeSink* sink, const LibraryLoadRequest& request) {
  GridState& grid = main.grid();
  BatchContext& context = main.context();
  SolvingSession& session = main.session;
  const LibraryRecord& record = request.record;

  context.filelibreria = true;
  main.showBusyLabel(true);
  session.grading.stats.puzzleLevel = request.level;
  main.clearGrid();

  main.ins_data = true;
  showRecordFields(main, record);
  for (CellIndex c = 0; c < 81; ++c) {
    const char ch = record.stringa[static_cast<std::size_t>(c)];
    const bool empty = ch == '.' || ch == '0';
    const std::string given = empty ? std::string() : std::string(1, ch);
    if (empty) main.setBoxForeColour(BoxKind::Text1, c, colourWindowText);
    grid.puzzleCells[c] = given;
    main.setBoxText(BoxKind::Text1, c, given);
  }
  main.ins_data = false;
  if (!record.dettaglio.empty() || request.level == 14)
    main.setControlText("testototale", " tot. " + std::to_string(record.difficolta));

  // A record with several solutions is shown but not graded.
  const PuzzleEntry entry = countAndGrade(grid, context, session.counter, session.grading,
                                          LibraryWriteBack{sink, record.id}, [&main](int solutions) {
                                            if (solutions > 1) main.messageBox().show(severalSolutionsText);
                                            main.showCounts();
                                            return solutions <= 1;
                                          });
  if (entry.outcome.report) main.showLevelReport(*entry.outcome.report);
  if (entry.outcome.report && !entry.outcome.report->gradeNotStored) {
    // The record's fields now hold the new grade.
    const LevelStatistics& stats = session.grading.stats;
    main.setControlText("testolivello", std::to_string(stats.puzzleLevel));
    main.setControlText("txttotale", std::to_string(stats.difficultyScore));
    main.setControlText("txtdettaglio", stats.levelDetail);
  }

  main.reloadFromGivens();
  main.updatetext2();
  main.showDigitBoxesForMarks();
  main.showBusyLabel(false);
  // The puzzle is in the grid and graded; only its record kept the old grade.
  if (entry.outcome.report && entry.outcome.report->gradeNotStored)
    main.messageBox().show(gradeNotStoredText(grid.language, *entry.outcome.report->gradeNotStored));
}

}  // namespace nivora
