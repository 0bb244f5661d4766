/*
 * Grades a puzzle without showing anything. Each round first tries five single searches; a single
 * found is placed and the round starts over. Only when there is no single are the table's appliers
 * tried, and the first one that sets stepFound ends the round. Steps reach the activity log and
 * the level rule through SilentStep. The loop ends when a last-empty single fills the 81st cell,
 * which gives the level report, or when nothing applies.
 */
#include "batch/silent_solver.h"

#include <string>

#include "finders/basic/singles.h"
#include "grid/language.h"
#include "grid/refresh_chain.h"
#include "platform/event_pump.h"
#include "platform/message_box.h"

namespace nivora {

namespace {

enum class SingleKind { lastEmpty, block, row, column, cell };

struct FoundSingle {
  SingleKind kind = SingleKind::cell;
  std::string result;  // the search's result text
  SingleStep step;
};

// The first single of the five searches, in the solver's order.
std::optional<FoundSingle> findSingle(const GridState& g) {
  // Each search returns an empty string when it finds nothing. The first non-empty result wins and
  // is decoded into a cell and a digit, so a last digit in a house beats a hidden single in a
  // block, and a hidden single in a row beats a naked single.
  if (std::string r = searchOneMissing(g); !r.empty())
    return FoundSingle{SingleKind::lastEmpty, r, decodeOneMissing(r)};
  if (std::string r = searchSingleInBlock(g); !r.empty())
    return FoundSingle{SingleKind::block, r, decodeSingleInBlock(r)};
  if (std::string r = searchSingleInRow(g); !r.empty()) return FoundSingle{SingleKind::row, r, decodeSingleInRow(r)};
  if (std::string r = searchSingleInColumn(g); !r.empty())
    return FoundSingle{SingleKind::column, r, decodeSingleInColumn(r)};
  if (std::string r = searchSingleInCell(g); !r.empty()) return FoundSingle{SingleKind::cell, r, decodeSingleInCell(r)};
  return std::nullopt;
}

std::string singleStepLine(const FoundSingle& f, Language language) {
  const std::string d = std::to_string(f.step.digit);
  const std::string at = cellLabel(f.step.cell);
  // The second character of the result is a 0-based house index, so '4' gives house 5. It is read
  // for every kind but used only by the hidden singles.
  const std::string house = std::to_string(f.result[1] - '0' + 1);  // hidden singles: character 2
  switch (f.kind) {
    case SingleKind::lastEmpty: {
      // The first character of the result names the house: 'r' is a row, 'c' is a column, and
      // anything else is a block.
      const char letter = f.result[0];
      const std::string english = letter == 'r' ? " row " : letter == 'c' ? " column " : " block ";
      const std::string italian = letter == 'r' ? "la riga " : letter == 'c' ? "la colonna " : " settore ";
      return pickLanguage(language, d + " last digit in " + english + ", " + at,
                          d + " unico rimanante nel" + italian + ", in " + at);
    }
    case SingleKind::block:
      return pickLanguage(language, d + " hidden single in block " + house + ", in " + at,
                          d + " hidden single  nel settore " + house + ", in " + at);
    case SingleKind::row:
      return pickLanguage(language, d + " hidden single in row " + house + ", in " + at,
                          d + " hidden single  nella riga " + house + ", in " + at);
    case SingleKind::column:
      return pickLanguage(language, d + " hidden single in column " + house + ", in " + at,
                          d + " hidden single  nella colonna " + house + ", in " + at);
    case SingleKind::cell:
      break;
  }
  return pickLanguage(language, d + " naked single in cell " + at, d + " naked single  nella cella " + at);
}

// Rows and columns give level 1 and a naked single gives level 2. A last empty cell and a hidden
// single in a block give level 0.
int singleLevel(SingleKind kind) {
  switch (kind) {
    case SingleKind::row:
    case SingleKind::column:
      return 1;
    case SingleKind::cell:
      return 2;
    default:
      return 0;
  }
}

// Places a single with its snapshot, level and StepLine.
void applySingle(SilentStep& s, const FoundSingle& f) {
  std::optional<SnapshotRecord> snapshot;
  if (s.interactive()) {
    // The snapshot is taken before placeDigit, so it shows the grid without the new digit. It is
    // later filed under the index of the single's StepLine.
    ++s.state.stepCounter;
    snapshot = takeSnapshot(s.g);  // the grid without the digit
  }
  placeDigit(s.g, f.step.cell, f.step.digit);
  refreshAfterPlacement(s.g);
  s.applyLevelRule(singleLevel(f.kind));
  const int line = s.state.log.appendLine(singleStepLine(f, s.g.language));
  if (snapshot) s.state.log.snapshots().save(line, std::move(*snapshot));
}

bool gridComplete(const GridState& g) {
  for (int c = 0; c < 81; ++c)
    if (g.cellValue[c] == 0) return false;
  return true;
}

}  // namespace

std::string stuckMessage(Language language) {
  return pickLanguage(language,
                      "                 Puzzle with 1 solution\r\n I can't solve the nivora with available algorithms",
                      "                 Schema con 1 soluzione\r\n Non riesco a risolvere il nivora con gli algoritmi "
                      "dosponibili");
}

SolveOutcome SolveNivora(GridState& g, const BatchContext& ctx, GradingState& state, const SolveInputs& inputs,
                         const SilentApplierTable& appliers) {
  SolveOutcome outcome;
  SilentStep s{g, ctx, state};
  state.stats.clearCounts();
  buildPositionTables(g);

  // A grid complete from the start with one solution is a solved puzzle of level 0.
  if (gridComplete(g)) {
    // A complete grid without exactly one solution ends silently, with the default stuckOther
    // outcome and no report.
    if (inputs.solutionCount != 1) return outcome;
    outcome.ending = SolveOutcome::Ending::complete;
    outcome.report = messaggiolivello(g, state.stats, ctx, inputs.library);
    return outcome;
  }

  for (;;) {
    if (ctx.pump) ctx.pump->processPendingEvents();
    g.stepFound = false;

    if (const std::optional<FoundSingle> single = findSingle(g)) {
      applySingle(s, *single);
      // Completion is checked only after a last-empty single. After any other kind of single, the
      // loop starts over with the searches.
      if (single->kind == SingleKind::lastEmpty && g.filledCount == 81) {
        outcome.ending = SolveOutcome::Ending::complete;
        outcome.report = messaggiolivello(g, state.stats, ctx, inputs.library);
        return outcome;
      }
      continue;
    }

    bool acted = false;
    // The first applier that sets stepFound ends the round, so the singles are searched again
    // before any later technique is tried.
    for (const SilentApplier& applier : appliers.entries()) {
      if (!applier) continue;
      applier(s);
      if (g.stepFound) {
        acted = true;
        break;
      }
    }
    if (acted) continue;

    // Stuck: nothing applies to an incomplete grid.
    if (inputs.solutionCount != 1) return outcome;
    state.stats.puzzleLevel = highestLevel;
    const std::string message = stuckMessage(g.language);
    // The counter moves by two because the message holds two lines separated by \r\n, though it is
    // written as one log entry.
    state.stepCounter += 2;
    state.log.appendLine(message);
    // The box is shown only under the empty caller tag and only when the context has one.
    if (s.interactive() && ctx.messageBox) ctx.messageBox->show(message);
    outcome.ending = SolveOutcome::Ending::stuckOneSolution;
    return outcome;
  }
}

}  // namespace nivora
