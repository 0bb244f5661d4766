/*
 * Makes one puzzle per call through a fresh Generation, which repeats attempts until one ends
 * without a contradiction or a stop request comes. An attempt clears the grid, and then
 * placeSymmetricClues draws random digits for symmetric groups of cells, recording every entry in
 * clues_. Once more than 21 entries exist, it runs quickSolve after each placement until the quick
 * solve fills the grid. finish then turns the recorded entries into the givens and the digit boxes
 * (board_). reduceClues removes half-turn pairs while the counter still finds one solution, and
 * then grades what remains with SolveNivora.
 */
#include "batch/generator.h"

#include <cmath>
#include <string>
#include <vector>

#include "batch/appliers/intersections.h"
#include "batch/appliers/naked_pair.h"
#include "finders/basic/singles.h"
#include "grid/refresh_chain.h"
#include "platform/candidate_display.h"
#include "platform/cell_box_display.h"
#include "platform/event_pump.h"
#include "platform/progress_text.h"
#include "platform/random_source.h"
#include "platform/stop_request.h"
#include "platform/supersymmetry_option.h"

namespace nivora {

namespace {

struct ClueEntry {
  CellIndex cell;
  int digit;
};

std::string digitText(int digit) { return std::string(1, static_cast<char>('0' + digit)); }

// ⌊count × r⌋ in single precision, kept below count.
int drawIndex(RandomSource& random, int count) {
  // In float, 9 × 0.99999997 rounds to 9.0, so the index is clamped to 8 (count - 1).
  const float product = static_cast<float>(count) * random.next();
  const int index = static_cast<int>(std::floor(product));
  return index < count ? index : count - 1;
}

class Generation {
 public:
  Generation(GridState& g, BatchContext& ctx, GradingState& state, SolutionCounter& counter,
             const GeneratorServices& services)
      : g_(g), ctx_(ctx), state_(state), counter_(counter), services_(services) {}

  GeneraOutcome run() {
    GeneraOutcome outcome;
    // The toggle runs again on every way out of run, at the end, so the pencil marks are switched
    // back.
    if (services_.cells) services_.cells->togglePencilMarks();
    state_.stats.clearCounts();
    for (;;) {
      if (stopRequested()) break;
      ++outcome.attempts;
      // These flags are reset for each attempt. stopped_ is not, but once it is set the loop ends.
      contradictionFound_ = false;
      g_.stepFound = false;
      solvedFlag_ = false;
      if (services_.progress) services_.progress->clear();
      state_.log.clear();
      resetGrid();
      placeSymmetricClues();
      if (stopped_) break;
      // Reaching this point with no contradiction means finish ran and the grading is complete.
      if (!contradictionFound_) {
        outcome.made = true;
        outcome.reductions = reductions_;
        outcome.grading = grading_;
        break;
      }
    }
    if (services_.cells) services_.cells->togglePencilMarks();
    return outcome;
  }

 private:
  bool supersymmetric() const { return services_.option && services_.option->supersymmetric(); }
  bool stopRequested() const { return services_.stop && services_.stop->requested(); }

  void setBox(CellIndex c, const std::string& text) {
    board_[c] = text;
    if (services_.cells) services_.cells->setDigitText(c, text);
  }

  void resetGrid() {
    for (CellIndex i = 0; i < 81; ++i) {
      g_.cellValue[i] = 0;
      g_.candidateMask[i] = allDigits;
      board_[i].clear();
      g_.candidateText[i] = "123456789";
      if (services_.cells) services_.cells->resetCellBox(i);
    }
    g_.filledCount = 0;
  }

  void enter(CellIndex c, int digit) { clues_.push_back({c, digit}); }

  // Fills a cell with one of its candidates, drawn at random, and enters it. False when the cell
  // has none left: the attempt must start again.
  bool fillAtRandom(CellIndex x) {
    const std::string& text = g_.candidateText[x];
    if (text.empty()) {
      contradictionFound_ = true;
      return false;
    }
    // For the candidate text "258", a draw of 0.5 gives 3 × 0.5 = 1.5, so index 1 and the digit 5.
    const int digit = text[drawIndex(services_.random, static_cast<int>(text.size()))] - '0';
    setBox(x, digitText(digit));
    if (services_.cells) services_.cells->showDigitBox(x);
    placeDigit(g_, x, digit);
    refreshAfterPlacement(g_, services_.candidates);
    enter(x, digit);
    return true;
  }

  // Enters a cell the quick solve has filled with the digit it derived, or fills it at random.
  bool enterOrFill(CellIndex x) {
    // A value below 1 means the quick solve has not derived this cell, so it gets a random
    // candidate instead.
    if (g_.cellValue[x] < 1) return fillAtRandom(x);
    enter(x, g_.cellValue[x]);
    return true;
  }

  void checkPoint() {
    // The threshold counts entries, not distinct cells, and entries can repeat.
    if (clues_.size() > 21) quickSolve();
  }

  void placeSymmetricClues() {
    clues_.clear();
    CellIndex lastEmpty = 0;
    std::vector<CellIndex> pairs;
    pairs.reserve(81);
    for (;;) {
      if (stopRequested()) {
        stopped_ = true;
        return;
      }
      pairs.clear();
      CellIndex lastPair = 0;
      for (CellIndex i = 0; i < 81; ++i) {
        if (g_.cellValue[i] == 0) lastEmpty = i;
        // Both members of an empty pair are listed, and the centre cell 40 is listed when it is
        // empty.
        if (g_.cellValue[i] == 0 && g_.cellValue[80 - i] == 0) {
          pairs.push_back(i);
          lastPair = i;
        }
      }
      CellIndex c;
      // Under 20 listed cells the choice is fixed: the highest listed cell, or the last empty cell
      // when no pair is left.
      if (pairs.size() < 20)
        c = lastPair > 0 ? lastPair : lastEmpty;
      else
        c = pairs[drawIndex(services_.random, static_cast<int>(pairs.size()))];
      const CellIndex partner = 80 - c;
      const bool mirrors = supersymmetric();

      if (!fillAtRandom(c)) return;
      checkPoint();
      // The quick solve completed the grid, so the rest of the group is entered with the digits it
      // derived.
      if (solvedFlag_) {
        enter(partner, g_.cellValue[partner]);
        if (mirrors) {
          enter(leftRightMirror(c), g_.cellValue[leftRightMirror(c)]);
          enter(topBottomMirror(c), g_.cellValue[topBottomMirror(c)]);
        }
        finish();
        return;
      }
      // The centre is its own partner and its own mirror, so its digit is entered a second time
      // and the next pass begins.
      if (c == 40) {
        enter(40, g_.cellValue[40]);
        continue;
      }
      if (!enterOrFill(partner)) return;
      if (mirrors) {
        // Mirroring the partner gives the same two cells in swapped order, since
        // leftRightMirror(80 - c) == topBottomMirror(c). For c = 10 the group is 10, 70, 16 and
        // 64. A cell on the middle row or column is its own mirror and is only entered again.
        for (const CellIndex m : {leftRightMirror(c), topBottomMirror(c)}) {
          if (m == c)
            enter(m, g_.cellValue[m]);
          else if (!enterOrFill(m))
            return;
        }
      }
      checkPoint();
      if (solvedFlag_) {
        finish();
        return;
      }
    }
  }

  // Singles first (the naked single before the hidden ones), then intersections and naked pairs,
  // until nothing applies or the grid is full.
  void quickSolve() {
    state_.stats.clearCounts();
    solvedFlag_ = false;
    buildPositionTables(g_);
    SilentStep step{g_, ctx_, state_};
    for (;;) {
      if (ctx_.pump) ctx_.pump->processPendingEvents();
      g_.stepFound = false;
      SingleStep single;
      // The first search that finds something wins: in-cell, then block, row and column.
      if (std::string r = searchSingleInCell(g_); !r.empty())
        single = decodeSingleInCell(r);
      else if (std::string r = searchSingleInBlock(g_); !r.empty())
        single = decodeSingleInBlock(r);
      else if (std::string r = searchSingleInRow(g_); !r.empty())
        single = decodeSingleInRow(r);
      else if (std::string r = searchSingleInColumn(g_); !r.empty())
        single = decodeSingleInColumn(r);
      if (single.cell != noCell) {
        placeDigit(g_, single.cell, single.digit);
        // A full grid returns at once, with no recomputation.
        if (g_.filledCount == 81) {
          solvedFlag_ = true;
          return;
        }
        // Exclusions, candidates and position tables are rebuilt so the next round searches the
        // grid as it now stands.
        computeExclusionMasks(g_);
        pruneCandidates(g_);
        buildPositionTables(g_);
        continue;
      }
      intersections(step);
      if (g_.stepFound) continue;
      nakedpair(step);
      // If neither intersections nor nakedpair found a step, the quick solve stops unsolved and
      // placement goes on.
      if (!g_.stepFound) return;
    }
  }

  void finish() {
    for (CellIndex i = 0; i < 81; ++i) {
      setBox(i, "");
      // The solution is saved before cellValue is cleared.
      g_.solutionDigit[i] = static_cast<char>('0' + g_.cellValue[i]);
      g_.cellValue[i] = 0;
      g_.puzzleCells[i].clear();
    }
    // Going in reverse, a cell entered more than once is written last with its earliest entry.
    for (auto it = clues_.rbegin(); it != clues_.rend(); ++it) {
      setBox(it->cell, digitText(it->digit));
      g_.puzzleCells[it->cell] = digitText(it->digit);
      g_.cellValue[it->cell] = it->digit;
    }
    reduceClues();
  }

  void progressLine(const std::string& line) {
    if (services_.progress) services_.progress->prependLine(line);
  }

  void reduceClues() {
    std::array<std::string, 82> kept = g_.puzzleCells;
    int attempts = 0;
    reductions_ = 0;
    // Each cell 0..40 stands for itself and 80 - i, which covers the grid. An empty box means the
    // cell is no given or was already removed.
    for (CellIndex i = 0; i <= 40; ++i) {
      if (board_[i].empty()) continue;
      if (supersymmetric()) {
        setBox(leftRightMirror(i), "");
        setBox(topBottomMirror(i), "");
      }
      ++attempts;
      progressLine("coppia analizzata " + std::to_string(attempts));
      setBox(i, "");
      setBox(80 - i, "");
      for (CellIndex j = 0; j < 81; ++j) g_.puzzleCells[j] = board_[j];
      counter_.conta(g_, ctx_);
      // With any count other than one, every box is restored from kept, the mirrors cleared above
      // included.
      if (counter_.solutionCount == 1) {
        kept = g_.puzzleCells;
        progressLine("1 RIDUZIONE ESEGUITA ");
        ++reductions_;
      } else {
        for (CellIndex j = 0; j < 81; ++j) setBox(j, kept[j]);
      }
    }
    progressLine("executed " + std::to_string(reductions_) + " reductions");
    if (ctx_.pump) ctx_.pump->processPendingEvents();

    g_.filledCount = 0;
    for (CellIndex j = 0; j < 81; ++j) {
      g_.puzzleCells[j] = kept[j];
      if (!kept[j].empty()) {
        // The surviving givens become cellValue, and filledCount is recounted, before the
        // candidates are rebuilt for the grading.
        setCellValue(g_, j, kept[j][0] - '0');
        ++g_.filledCount;
      } else {
        setBox(j, "");
        g_.cellValue[j] = 0;
      }
    }
    computeExclusionMasks(g_);
    refreshcandidates(g_);
    pruneCandidates(g_);

    state_.resetLog();
    grading_ = SolveNivora(g_, ctx_, state_, SolveInputs{1, {}});
  }

  GridState& g_;
  BatchContext& ctx_;
  GradingState& state_;
  SolutionCounter& counter_;
  const GeneratorServices& services_;

  std::vector<ClueEntry> clues_;       // grows as needed: cells may be entered more than once
  std::array<std::string, 81> board_;  // the digit boxes: the reduction's working givens
  bool contradictionFound_ = false;
  bool solvedFlag_ = false;
  bool stopped_ = false;
  int reductions_ = 0;
  SolveOutcome grading_;
};

}  // namespace

GeneraOutcome genera(GridState& g, BatchContext& ctx, GradingState& state, SolutionCounter& counter,
                     const GeneratorServices& services) {
  // A temporary Generation is built per call, so clues, flags and boxes start fresh each time.
  return Generation(g, ctx, state, counter, services).run();
}

GeneraOutcome generateNewPuzzle(GridState& g, BatchContext& ctx, GradingState& state, SolutionCounter& counter,
                                const GeneratorServices& services) {
  ctx.CallingRoutine = "genera";
  ctx.filelibreria = false;
  GeneraOutcome outcome = genera(g, ctx, state, counter, services);
  if (outcome.made) enterGeneratedGivens(g, services.candidates);
  return outcome;
}

void enterGeneratedGivens(GridState& g, CandidateDisplay* display) {
  g.filledCount = 0;
  for (CellIndex i = 0; i < 81; ++i) {
    // An empty puzzle cell is set to 0, so a digit the grading left in it is cleared.
    setCellValue(g, i, g.puzzleCells[i].empty() ? 0 : g.puzzleCells[i][0] - '0');
    if (g.cellValue[i] > 0) ++g.filledCount;
  }
  refreshRebuild(g, display);
}

}  // namespace nivora
