#pragma once
// The grid before every StepLine written under the caller tag "", keyed by the index of that
// line in the activity log, so that the main window can take the step up again. The store grows
// as needed; a line without a snapshot has none, and asking for it says so.
#include <map>
#include <optional>
#include <string>

#include "grid/grid_state.h"

namespace nivora {

struct SnapshotRecord {
  std::string snapshotGrid;   // the 81 cell values in decimal, "0" for an empty cell
  std::string snapshotMasks;  // the 81 candidate masks in decimal, each followed by ","
  bool snapshotFlag = false;  // mixedStarts
};

// The record of the grid as it stands now.
SnapshotRecord takeSnapshot(const GridState& g);

class SnapshotStore {
 public:
  void save(int line, SnapshotRecord record) { records_[line] = std::move(record); }
  // The snapshot of a line, or nothing when that line has none.
  std::optional<SnapshotRecord> find(int line) const;
  bool empty() const { return records_.empty(); }
  std::size_t size() const { return records_.size(); }
  void clear() { records_.clear(); }
  // Every snapshot, by line index.
  const std::map<int, SnapshotRecord>& all() const { return records_; }

 private:
  std::map<int, SnapshotRecord> records_;
};

}  // namespace nivora
