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

namespace {

// Keeps the grade the grading writes back until the puzzle stands in the grid: written during the
// grading, a wait for another program's lock would let the window's input reach a grid the
// grading holds.
class HeldGrade final : public LibraryGradeSink {
 public:
  std::optional<LibraryError> writeGrade(std::int64_t, const LibraryGrade& grade) override {
    held = grade;
    return std::nullopt;
  }
  std::optional<LibraryGrade> held;
};

}  // namespace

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
  HeldGrade grade;
  const PuzzleEntry entry = countAndGrade(grid, context, session.counter, session.grading,
                                          LibraryWriteBack{&grade, record.id}, [&main](int solutions) {
                                            if (solutions > 1) main.messageBox().show(severalSolutionsText);
                                            main.showCounts();
                                            return solutions <= 1;
                                          });
  if (entry.outcome.report) main.showLevelReport(*entry.outcome.report);

  main.reloadFromGivens();
  main.updatetext2();
  main.showDigitBoxesForMarks();
  main.showBusyLabel(false);
  if (!grade.held) return;  // not graded
  if (const std::optional<LibraryError> whyNot = sink ? sink->writeGrade(record.id, *grade.held) : std::nullopt) {
    // The puzzle is in the grid and graded; only its record kept the old grade. A wait the
    // program's close ended needs no message.
    if (whyNot->kind != LibraryError::Kind::stopped) main.messageBox().show(gradeNotStoredText(grid.language, *whyNot));
    return;
  }
  // The record's fields now hold the new grade, unless another puzzle entered while it was written.
  if (!context.filelibreria) return;
  main.setControlText("testolivello", std::to_string(grade.held->livello));
  main.setControlText("txttotale", std::to_string(grade.held->difficolta));
  main.setControlText("txtdettaglio", grade.held->dettaglio);
}

}  // namespace nivora
