#pragma once
// Where the main window finds its library: the file libraryFileName in a folder (the program's
// folder in the program, a temporary folder in tests). The file is opened, and created with its
// table when missing, on first use, and stays open for the run. An open that fails is tried again
// whenever the library is next needed: another program may have held the file for a while.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "batch/library_error.h"
#include "batch/library_grade_sink.h"
#include "batch/library_store.h"

namespace nivora {

class LibraryAccess {
  friend class BetweenTriesScope;

 public:
  // No folder: there is no library until one is set. Every connection waits up to busyTimeoutMs
  // for another program's lock.
  explicit LibraryAccess(std::string folder = {}, int busyTimeoutMs = libraryBusyTimeoutMs);
  ~LibraryAccess();

  // Uses the library of another folder from now on (an open file is closed).
  void setFolder(std::string folder);
  const std::string& folder() const { return folder_; }
  // The library file's path; "" without a folder.
  std::string path() const;

  // The open library, or nullptr when there is no folder or the file cannot be opened or created.
  LibraryStore* store();
  // The same for a command the user gave that needs the library: when the file cannot be opened,
  // onOpenFailure is told even if it was told before, so the command never fails in silence.
  LibraryStore* storeTellingWhyNot();
  // The same without telling onOpenFailure: `whyNot` says why there is no library (stays empty when
  // there is no folder), for a window that tells it over itself.
  LibraryStore* storeOrWhyNot(std::optional<LibraryError>& whyNot);
  // Writes a grade into the record of the open library; nullptr when there is no library.
  LibraryGradeSink* gradeSink();

  // What happens between two tries while the library waits for another program's lock (the
  // program's window lets its events through); false, the program is to close, ends the wait. Holds
  // for the open library and every later one, under every wait of its own as well.
  void setBetweenTries(std::function<bool()> betweenTries);
  const std::function<bool()>& betweenTries() const { return programs_; }

  // Told when the file cannot be opened or created: once, and again only after an open succeeded
  // or the folder changed, so a user is not asked to close the same message at every use. A wait
  // for another program's lock that a stop request ended is not told.
  std::function<void(const std::string& path, const LibraryError& error)> onOpenFailure;

 private:
  // The answer of the waits from now on.
  void answerWith(std::function<bool()> betweenTries);

  std::string folder_;
  int busyTimeoutMs_;
  bool failureTold_ = false;
  std::function<bool()> programs_;  // the program's answer between two tries
  std::function<bool()> inUse_;     // the answer of the waits now: the program's, or a wait's own
  std::unique_ptr<LibraryStore> store_;
  std::unique_ptr<StoreGradeSink> sink_;
};

// A wait of its own on the library for as long as it lives (a window's read or a run's stores):
// between two tries the program's window answers, and the wait ends on the program's close or when
// `ended` says so (its own window's close), never on the end of a wait around it. Then the waits
// answer as before again.
class BetweenTriesScope {
 public:
  BetweenTriesScope(LibraryAccess& library, std::function<bool()> ended);
  ~BetweenTriesScope();
  BetweenTriesScope(const BetweenTriesScope&) = delete;
  BetweenTriesScope& operator=(const BetweenTriesScope&) = delete;

 private:
  LibraryAccess& library_;
  std::function<bool()> before_;
};

}  // namespace nivora
