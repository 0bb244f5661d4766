#pragma once
// The level report's write-back into the library file: the new grade goes to the record with the
// id the puzzle was loaded from, and to no other.
#include "batch/level_report.h"
#include "batch/library_store.h"

namespace nivora {

class StoreGradeSink final : public LibraryGradeSink {
 public:
  explicit StoreGradeSink(LibraryStore& store) : store_(store) {}
  // A record that no longer exists is left alone. A write the file refuses (another program's lock
  // held past the wait, a read-only file) changes nothing and is returned, never thrown.
  std::optional<LibraryError> writeGrade(std::int64_t id, const LibraryGrade& grade) override;

 private:
  LibraryStore& store_;
};

}  // namespace nivora
