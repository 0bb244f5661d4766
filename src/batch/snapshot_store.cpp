/*
 * Turns a grid into a SnapshotRecord of decimal texts, and looks up the record saved under a log
 * line index, returning a copy when one exists and nothing otherwise.
 */
#include "batch/snapshot_store.h"

namespace nivora {

SnapshotRecord takeSnapshot(const GridState& g) {
  SnapshotRecord r;
  r.snapshotGrid.reserve(81);
  r.snapshotMasks.reserve(81 * 4);
  for (int i = 0; i < 81; ++i) {
    r.snapshotGrid += std::to_string(g.cellValue[i]);
    r.snapshotMasks += std::to_string(g.candidateMask[i]);
    r.snapshotMasks += ',';
  }
  r.snapshotFlag = g.mixedStarts;
  return r;
}

std::optional<SnapshotRecord> SnapshotStore::find(int line) const {
  const auto it = records_.find(line);
  if (it == records_.end()) return std::nullopt;
  return it->second;
}

}  // namespace nivora
