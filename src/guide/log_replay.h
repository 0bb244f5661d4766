#pragma once
// A step snapshot taken apart for the replay of a logged step.
#include <array>
#include <cstdint>
#include <optional>

#include "batch/snapshot_store.h"

namespace nivora {

struct SnapshotGrid {
  std::array<std::int32_t, 81> cellValue{};
  std::array<std::int32_t, 81> candidateMask{};
  bool mixedStarts = false;
};

// The grid of a record: 81 digit characters, then 81 masks of candidate digits each followed by
// ","; nothing when the record is not of that form.
std::optional<SnapshotGrid> readSnapshot(const SnapshotRecord& record);

}  // namespace nivora
