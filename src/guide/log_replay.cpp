// The replay of a logged step: the grid before the step comes back from its snapshot, and the hint
// command shows the step engine's first step on it.
#include "guide/log_replay.h"

#include "grid/refresh_chain.h"
#include "guide/guided_solving.h"
#include "model/main_window_model.h"

namespace nivora {

std::optional<SnapshotGrid> readSnapshot(const SnapshotRecord& record) {
  SnapshotGrid grid;
  if (record.snapshotGrid.size() != 81) return std::nullopt;
  for (int i = 0; i < 81; ++i) {
    const char ch = record.snapshotGrid[static_cast<std::size_t>(i)];
    if (ch < '0' || ch > '9') return std::nullopt;
    grid.cellValue[i] = ch - '0';
  }
  std::size_t at = 0;
  const std::string& masks = record.snapshotMasks;
  for (int i = 0; i < 81; ++i) {
    const std::size_t comma = masks.find(',', at);
    if (comma == std::string::npos || comma == at || comma - at > 4) return std::nullopt;
    std::int32_t mask = 0;
    for (std::size_t k = at; k < comma; ++k) {
      if (masks[k] < '0' || masks[k] > '9') return std::nullopt;
      mask = 10 * mask + (masks[k] - '0');
    }
    if ((mask & ~allDigits) != 0) return std::nullopt;
    grid.candidateMask[i] = mask;
    at = comma + 1;
  }
  if (at != masks.size()) return std::nullopt;
  grid.mixedStarts = record.snapshotFlag;
  return grid;
}

void GuidedSolving::ritrova(int logIndex) {
  if (main_.refused(Command::logReplay, Entry::logLine)) return;
  // Only a line with a snapshot of the log now shown is taken up; any other does nothing.
  const std::optional<SnapshotRecord> record = main_.session.grading.log.snapshots().find(logIndex);
  if (!record) return;
  const std::optional<SnapshotGrid> snapshot = readSnapshot(*record);
  if (!snapshot) return;

  // The colours and hint of the step shown before belong to another grid.
  main_.clearStepDisplay();
  GridState& g = grid();
  main_.ins_data = true;
  g.filledCount = 0;
  for (CellIndex i = 0; i < 81; ++i) {
    const int digit = snapshot->cellValue[i];
    setCellValue(g, i, digit);
    if (digit != 0) {
      main_.setBoxText(BoxKind::Text1, i, std::string(1, static_cast<char>('0' + digit)));
      main_.setBoxVisible(BoxKind::Text1, i, true);
      ++g.filledCount;
    } else {
      main_.setBoxText(BoxKind::Text1, i, "");
      main_.setBoxVisible(BoxKind::Text1, i, false);
    }
    g.candidateMask[i] = snapshot->candidateMask[i];
  }
  computeExclusionMasks(g);
  pruneCandidates(g);
  main_.updatetext2();
  buildPositionTables(g);
  main_.ins_data = false;
  main_.setControlText("txtesposti", std::to_string(g.filledCount));
  main_.setControlText("txtvuoti", std::to_string(81 - g.filledCount));
  g.mixedStarts = snapshot->mixedStarts;
  if (!main_.pencilMarksShown()) main_.mnupencil_Click();
  mnuposition_Click();
}

}  // namespace nivora
