#include "model/library/library_access.h"

#include <exception>
#include <filesystem>

namespace nivora {

LibraryAccess::LibraryAccess(std::string folder) : folder_(std::move(folder)) {}

LibraryAccess::~LibraryAccess() = default;

void LibraryAccess::setFolder(std::string folder) {
  sink_.reset();
  store_.reset();
  tried_ = false;
  folder_ = std::move(folder);
}

std::string LibraryAccess::path() const {
  if (folder_.empty()) return {};
  return (std::filesystem::path(folder_) / libraryFileName).string();
}

LibraryStore* LibraryAccess::store() {
  if (store_ || tried_ || folder_.empty()) return store_.get();
  tried_ = true;
  try {
    store_ = std::make_unique<LibraryStore>(path());
    sink_ = std::make_unique<StoreGradeSink>(*store_);
  } catch (const std::exception&) {
    // A folder that cannot hold the file: the browser then finds no records.
    store_.reset();
  }
  return store_.get();
}

LibraryGradeSink* LibraryAccess::gradeSink() {
  store();
  return sink_.get();
}

}  // namespace nivora
