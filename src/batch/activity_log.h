#pragma once
// The activity log of the silent side: lines joined by carriage return and line feed. Line 0 is
// the empty text before the first separator, so the first line written is line 1. The log is
// only ever extended at its end, and it owns the snapshots of its StepLines, which go with it
// when it is emptied.
#include <cstdint>
#include <string>
#include <vector>

#include "batch/snapshot_store.h"

namespace nivora {

class ActivityLog {
 public:
  // Adds a new line (log := log & CR LF & text) and returns the index of the last line now in
  // the log. A CR LF inside the text starts further lines.
  int appendLine(const std::string& text);
  // Adds an entry to the end of the last line (log := log & entry).
  void appendToLast(const std::string& entry);
  // Empties the log and its snapshots.
  void clear();

  // The whole text, lines joined by CR LF.
  std::string text() const;
  // The number of lines, line 0 included (1 for an empty log).
  int lineCount() const { return static_cast<int>(lines_.size()); }
  // Line i (0 <= i < lineCount()).
  const std::string& line(int i) const { return lines_.at(static_cast<std::size_t>(i)); }
  // The index of the last line.
  int lastLine() const { return lineCount() - 1; }
  // Changes with every change of the text, so a window shows the log anew only when it changed.
  // Each change draws a number no log has had, so two logs (or one log and its copy) with the same
  // revision hold the same text, even when one replaced the other.
  std::uint64_t revision() const { return revision_; }

  SnapshotStore& snapshots() { return snapshots_; }
  const SnapshotStore& snapshots() const { return snapshots_; }

 private:
  void changed();

  std::vector<std::string> lines_{std::string()};
  SnapshotStore snapshots_;
  std::uint64_t revision_ = 0;  // 0: the empty text, never changed
};

}  // namespace nivora
