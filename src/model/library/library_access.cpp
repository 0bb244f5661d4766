/*
 * Opens the library file in the set folder on first need and keeps it open, retrying a failed open
 * at each later use. store() reports an open failure through onOpenFailure once, until an open
 * succeeds or the folder changes. The answer given between lock-wait tries is held in inUse_ and
 * handed to the open store; BetweenTriesScope swaps in a stricter answer and puts the earlier one
 * back when it ends.
 */
#include "model/library/library_access.h"

#include <exception>
#include <filesystem>
#include <utility>

namespace nivora {

LibraryAccess::LibraryAccess(std::string folder, int busyTimeoutMs)
    : folder_(std::move(folder)), busyTimeoutMs_(busyTimeoutMs) {}

LibraryAccess::~LibraryAccess() = default;

void LibraryAccess::setFolder(std::string folder) {
  // The sink was made over *store_, so it is dropped before the store it refers to.
  sink_.reset();
  store_.reset();
  failureTold_ = false;
  folder_ = std::move(folder);
}

std::string LibraryAccess::path() const {
  if (folder_.empty()) return {};
  return (std::filesystem::path(folder_) / libraryFileName).string();
}

LibraryStore* LibraryAccess::storeOrWhyNot(std::optional<LibraryError>& whyNot) {
  whyNot.reset();
  if (store_ || folder_.empty()) return store_.get();
  try {
    store_ = std::make_unique<LibraryStore>(
        path(), LibraryWaits{busyTimeoutMs_, libraryInsertRetryFactor * busyTimeoutMs_, inUse_});
    sink_ = std::make_unique<StoreGradeSink>(*store_);
    failureTold_ = false;
  } catch (const std::exception& failure) {
    // The sink's creation can also throw after the store exists; resetting leaves no library, so
    // the next use tries the open again.
    store_.reset();
    whyNot = libraryErrorOf(failure);
  }
  return store_.get();
}

LibraryStore* LibraryAccess::store() {
  std::optional<LibraryError> whyNot;
  LibraryStore* store = storeOrWhyNot(whyNot);
  // A wait the user stopped needs no message.
  if (whyNot && whyNot->kind != LibraryError::Kind::stopped && !failureTold_ && onOpenFailure) {
    failureTold_ = true;
    onOpenFailure(path(), *whyNot);
  }
  return store;
}

void LibraryAccess::setBetweenTries(std::function<bool()> betweenTries) {
  programs_ = std::move(betweenTries);
  answerWith(programs_);
}

void LibraryAccess::answerWith(std::function<bool()> betweenTries) {
  inUse_ = std::move(betweenTries);
  // The store already open takes the new answer at once; a store opened later gets inUse_ when it
  // is built.
  if (store_) store_->setBetweenTries(inUse_);
}

BetweenTriesScope::BetweenTriesScope(LibraryAccess& library, std::function<bool()> ended)
    : library_(library), before_(library.inUse_) {
  // Waiting goes on only while the program's answer allows it (no answer counts as allowing) and
  // ended() is false.
  library_.answerWith([program = library.programs_, ended = std::move(ended)] {
    return (!program || program()) && !ended();
  });
}

BetweenTriesScope::~BetweenTriesScope() { library_.answerWith(std::move(before_)); }

LibraryStore* LibraryAccess::storeTellingWhyNot() {
  // Clearing the flag makes store() tell onOpenFailure even when it was told before.
  failureTold_ = false;
  return store();
}

LibraryGradeSink* LibraryAccess::gradeSink() {
  store();
  return sink_.get();
}

}  // namespace nivora
